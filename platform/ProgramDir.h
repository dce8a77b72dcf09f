#pragma once
// The program folder: where the settings, language and band default files of a program live.
// It is $VQ_PROGRAM_DIR when set, otherwise $XDG_DATA_HOME/<program> (~/.local/share/<program>).
#include <string>
#include <vector>

namespace platform {

// The built-in folders a programming program reads: its language files and band default files.
inline const std::vector<std::string> ProgramResourceFolders = {"language", "Init"};

// Chooses the folder for the named program, creates it and copies in the built-in folders named
// in seed where their files are missing (nothing for an empty list). A program whose built-in files
// lie under a folder of their own in the resources names it in resourceRoot ("model2":
// ":/model2/language" and ":/model2/Init"). Returns false when the folder cannot be made.
bool InitProgramDir(const std::string& programName, const std::string& resourceRoot = "",
                    const std::vector<std::string>& seed = ProgramResourceFolders);

// Uses exactly this folder (tests); nothing is seeded, and no folder has built-in files behind it
// until SeedResourceFolder names them.
void SetProgramDir(const std::string& dir);

// The program folder without a trailing separator (App.Path).
const std::string& AppPath();

// True once InitProgramDir or SetProgramDir has chosen the folder. Until then AppPath() is the
// current folder, which nothing may write into.
bool ProgramDirChosen();

// Copies the built-in resource folder ":/<resourceRoot>/<name>" (":/<name>" for an empty root) into
// <AppPath>/<name> where files are missing, and remembers that folder <name> came from there.
void SeedResourceFolder(const std::string& name, const std::string& resourceRoot = "");

// The built-in file (":/...") that the program folder's file rel ("language/english.ini", a
// leading "/" allowed) was seeded from; "" when its folder was not seeded or there is no such
// built-in file.
std::string BuiltInFile(const std::string& rel);

}  // namespace platform

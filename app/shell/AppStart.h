#pragma once
// What every program does before its first window: the program folder with its built-in files,
// the real message boxes and file dialogs, and the application title.
#include "platform/ProgramDir.h"

#include <string>
#include <vector>

namespace AppStart {
// Returns false (after telling the person) when the program folder cannot be made. The program
// folder gets the built-in folders named in seed; a program whose built-in language and band
// default files lie under a resource folder of their own names it in resourceRoot (see
// platform::InitProgramDir).
bool Prepare(const std::string& programName, const std::string& title,
             const std::string& resourceRoot = "",
             const std::vector<std::string>& seed = platform::ProgramResourceFolders);

// Qt's own texts (message-box buttons, file dialogs, context menus) in the program's language:
// langIndex 2 loads Qt's Simplified Chinese translation, any other index leaves them English.
// The start-up calls it once the language is settled, and a change of language again.
void UseQtTranslations(int langIndex);
}

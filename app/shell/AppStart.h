#pragma once
// What every program does before its first window: the program folder with its built-in files,
// the real message boxes and file dialogs, and the application title.
#include <string>

namespace AppStart {
// Returns false (after telling the person) when the program folder cannot be made. A program whose
// built-in language and band default files lie under a resource folder of their own names it in
// resourceRoot (see platform::InitProgramDir).
bool Prepare(const std::string& programName, const std::string& title,
             const std::string& resourceRoot = "");
}

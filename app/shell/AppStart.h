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

// Qt's own texts (message-box buttons, file dialogs, context menus) in the program's language:
// langIndex 2 loads Qt's Simplified Chinese translation, any other index leaves them English.
// The start-up calls it once the language is settled, and a change of language again.
void UseQtTranslations(int langIndex);
}

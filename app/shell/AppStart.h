#pragma once
// What every program does before its first window: the program folder with its built-in files,
// the real message boxes and file dialogs, and the application title.
#include <string>

namespace AppStart {
// Returns false (after telling the person) when the program folder cannot be made.
bool Prepare(const std::string& programName, const std::string& title);

// Qt's own texts (message-box buttons, file dialogs, context menus) in the program's language:
// langIndex 2 loads Qt's Simplified Chinese translation, any other index leaves them English.
// A program calls it once its language is settled, and again when the language changes.
void UseQtTranslations(int langIndex);
}

#pragma once
// The second program's start-up: the shared start-up with this program's profile (its own
// program folder and language files, English whatever the system's language, the second model's
// constants, data and message tables, the feature flags of "Setting.ini") and its main window.
namespace Model2::ModMain {

// Returns after the main window has been shown (frmMain::Instance()); false when the program
// folder cannot be made.
bool Main();

}  // namespace Model2::ModMain

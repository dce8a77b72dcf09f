#pragma once
// The start-up every program runs: prepares the process-wide state in a fixed order and shows the
// main window. The program then lives in the event loop until the main window closes. What differs
// between the programs (program folder, language, model constants, data initialisers, feature
// flags, main window) comes from the program's start profile.
#include <functional>
#include <string>

class QMainWindow;

namespace ModMain {

struct StartProfile {
  std::string programName;   // program folder, used when no folder has been chosen yet
  std::string resourceRoot;  // built-in files of the program ("" the first program's)
  std::function<void()> prepare;           // runs first, before the language is chosen
  std::function<int()> languageIndex;      // 1 English, 2 Chinese
  std::function<void()> setModelConstants; // model, version and band in force
  std::function<void()> initialise;        // data and text initialisers, after the serial settings
  std::function<void()> loadFeatureFlags;  // "Setting.ini"
  std::function<QMainWindow*()> createMainWindow;
};

// In this order: the program folder, prepare, the language (Qt's own texts follow it), the model
// constants, the system version, the serial settings of "mysetup.ini", the initialisers, the
// feature flags, the main window made, the port check (a saved port that is no longer listed
// gives way to the first port found, 0 when there is none; the port in force is written back with
// its device path; the system's ports are listed meanwhile on a worker thread), and the main
// window shown without owner.
// Returns false when the program folder cannot be made or no window was created.
bool Main(const StartProfile& profile);

// The first program's start-up; returns after the main window has been shown
// (frmMain::Instance()).
bool Main();

}  // namespace ModMain

#pragma once
// The first program's start-up: prepares the process-wide state in a fixed order and shows the
// main window. The program then lives in the event loop until the main window closes.
namespace ModMain {

// Returns after the main window has been shown (frmMain::Instance()); false when it could not be.
bool Main();

}  // namespace ModMain

#pragma once
// The common open and save file dialogs. Tests install a scripted responder.
#include <functional>
#include <string>

namespace platform {

struct FileDialogRequest {
  bool save = false;        // save dialog (otherwise open)
  std::string title;        // UTF-8
  std::string filter;       // "Data files (*.dat)|*.dat|All files (*.*)|*.*"
  std::string initialDir;
  std::string fileName;     // proposed name
  std::string defaultExt;   // "dat"
  bool overwritePrompt = false;  // the caller asks itself; the dialog never does
};

// Returns the chosen path, or an empty string when the person cancelled.
using FileDialogHandler = std::function<std::string(const FileDialogRequest&)>;

std::string ShowFileDialog(const FileDialogRequest& r);
FileDialogHandler SetFileDialogHandler(FileDialogHandler h);

}  // namespace platform

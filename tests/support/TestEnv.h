#pragma once
// Helpers for tests: a temporary program folder, scripted message-box and file-dialog responders
// and a whole-file reader.
#include "platform/MsgBox.h"
#include "platform/FileDialog.h"

#include <QTemporaryDir>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace testenv {

// Every byte of a file; empty when it cannot be read.
std::vector<std::uint8_t> ReadBytes(const std::string& path);

// A fresh program folder for one test; the language folder is filled from the built-in files
// when withLanguage is set (needs the resources linked in): the first program's, or those under
// resourceRoot ("model2" for the second program's).
class TempProgramDir {
 public:
  explicit TempProgramDir(bool withLanguage = false, const std::string& resourceRoot = "");
  ~TempProgramDir();
  std::string path() const;
  std::string file(const std::string& rel) const { return path() + "/" + rel; }
  void write(const std::string& rel, const std::string& content) const;

 private:
  QTemporaryDir dir_;
};

// Answers message boxes from a script and records every one shown.
class ScriptedMsgBox {
 public:
  ScriptedMsgBox();
  ~ScriptedMsgBox();
  void answer(int result) { answers_.push_back(result); }
  std::vector<platform::MsgBoxRequest> shown;
  // Answer given when the script is empty: the first button of the box.
  int fallback(int style) const;

 private:
  std::deque<int> answers_;
  platform::MsgBoxHandler old_;
};

// Answers file dialogs from a script ("" = cancel) and records every request.
class ScriptedFileDialog {
 public:
  ScriptedFileDialog();
  ~ScriptedFileDialog();
  void answer(const std::string& path) { answers_.push_back(path); }
  std::vector<platform::FileDialogRequest> shown;

 private:
  std::deque<std::string> answers_;
  platform::FileDialogHandler old_;
};

}  // namespace testenv

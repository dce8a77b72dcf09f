/*
 * Redirects the program's folder, message boxes and file dialogs for tests. TempProgramDir points
 * the platform's program folder at a QTemporaryDir and creates its language and Init folders,
 * filling them from the resources when asked. The scripted responders install a handler that
 * captures this, and they restore the handler they replaced on destruction. They must therefore
 * outlive every box or dialog they answer, and when nested they must be destroyed in reverse
 * order.
 */
#include "tests/support/TestEnv.h"

#include "platform/AtomicFile.h"
#include "platform/ProgramDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fstream>

namespace testenv {

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::vector<std::uint8_t> b;
  platform::ReadWholeFile(path, b);
  return b;
}

TempProgramDir::TempProgramDir(bool withLanguage, const std::string& resourceRoot) {
  platform::SetProgramDir(dir_.path().toStdString());
  QDir(dir_.path()).mkpath("language");
  QDir(dir_.path()).mkpath("Init");
  if (withLanguage) {
    platform::SeedResourceFolder("language", resourceRoot);
    platform::SeedResourceFolder("Init", resourceRoot);
  }
}

TempProgramDir::~TempProgramDir() = default;

std::string TempProgramDir::path() const { return dir_.path().toStdString(); }

void TempProgramDir::write(const std::string& rel, const std::string& content) const {
  const std::string p = file(rel);
  // Creates the parent folders first, so that a nested path such as "language/x" works.
  QDir().mkpath(QFileInfo(QString::fromStdString(p)).absolutePath());
  // trunc replaces any earlier content, and binary writes the bytes as given.
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << content;
}

ScriptedMsgBox::ScriptedMsgBox() {
  old_ = platform::SetMsgBoxHandler([this](const platform::MsgBoxRequest& r) {
    shown.push_back(r);
    // Once the script runs out, the box is answered with its first button.
    if (answers_.empty()) return fallback(r.style);
    int a = answers_.front();
    answers_.pop_front();
    return a;
  });
}

ScriptedMsgBox::~ScriptedMsgBox() { platform::SetMsgBoxHandler(std::move(old_)); }

int ScriptedMsgBox::fallback(int style) const {
  // Only the low three bits choose the button set, so higher flag bits do not change the answer.
  switch (style & 7) {
    case platform::vbOKCancel: return platform::vbOK;
    case platform::vbAbortRetryIgnore: return platform::vbAbort;
    case platform::vbYesNoCancel:
    case platform::vbYesNo: return platform::vbYes;
    case platform::vbRetryCancel: return platform::vbRetry;
    default: return platform::vbOK;
  }
}

ScriptedFileDialog::ScriptedFileDialog() {
  old_ = platform::SetFileDialogHandler([this](const platform::FileDialogRequest& r) {
    shown.push_back(r);
    // An empty script answers with the empty string, which means cancel.
    if (answers_.empty()) return std::string();
    std::string a = answers_.front();
    answers_.pop_front();
    return a;
  });
}

ScriptedFileDialog::~ScriptedFileDialog() { platform::SetFileDialogHandler(std::move(old_)); }

}  // namespace testenv

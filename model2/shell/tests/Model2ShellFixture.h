#pragma once
// The second program started offscreen against a temporary program folder seeded with its own
// language files, with message boxes answered by a script, the window position kept in a settings
// folder of the test's own, and a machine with the serial ports a test chooses.
#include "common/link/ModSetComm2.h"
#include "model2/shell/ModMainApp.h"
#include "model2/shell/frmMain.h"
#include "platform/MsgBox.h"
#include "tests/support/TestEnv.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace Model2 {

class ShellFixture {
 public:
  // Once per test program.
  void InitTestCase() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
    QCoreApplication::setApplicationVersion("1.0.0");
    platform::SetAppTitle("VQ_MB72");
    SetPorts(3);
  }

  // Ports /dev/ttyUSB0 .. /dev/ttyUSB<count-1>: port numbers 1 .. count.
  static void SetPorts(int count) {
    ModSetComm2::SetSystemPortSource([count] {
      std::vector<std::string> ports;
      for (int i = 0; i < count; ++i) ports.push_back("/dev/ttyUSB" + std::to_string(i));
      return ports;
    });
  }

  // A program folder with the built-in files and the given "mysetup.ini" ("" for none).
  void Prepare(const std::string& setup = "[language]\nIsFirstRun=0\ncomPort=1\n") {
    dir = std::make_unique<testenv::TempProgramDir>(true, "model2");
    if (!setup.empty()) dir->write("language/mysetup.ini", setup);
    msg = std::make_unique<testenv::ScriptedMsgBox>();
  }

  frmMain* Start() {
    if (!ModMain::Main()) return nullptr;
    return frmMain::Instance();
  }

  // Closes the main window and lets it be deleted.
  static void CloseMain() {
    if (frmMain* w = frmMain::Instance()) {
      w->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }

  void Cleanup() {
    // what a test left unsaved is not saved when the window closes
    msg.reset();
    msg = std::make_unique<testenv::ScriptedMsgBox>();
    msg->answer(platform::vbNo);
    CloseMain();
    msg.reset();
    dir.reset();
    SetPorts(3);
  }

  std::unique_ptr<testenv::TempProgramDir> dir;
  std::unique_ptr<testenv::ScriptedMsgBox> msg;

 private:
  QTemporaryDir settingsDir_;
};

}  // namespace Model2

// The serial-port dialog, headless.
#include "app/link/FrmComSet.h"
#include "common/link/ModSetComm2.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"
#include "platform/Profile.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// One QApplication for the whole test binary, made on first use and never deleted; argc and argv
// are static because QApplication keeps referring to them.
QApplication* App() {
  static int argc = 1;
  static char name[] = "app_link_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return app;
}

class ComSet : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    ModMain::SetLanguage(1);
    // The language file gives the dialog's title and the text of the refused-path message.
    dir.write("language/english.ini", "[OTHER]\n1401=Serial Port\n1402=Port:\n1405=bad path\n");
    // The dialog lists whatever the fixture's system vector holds, so a test plugs and unplugs
    // devices by changing it; the previous source is kept for TearDown.
    old = ModSetComm2::SetSystemPortSource([this] { return system; });
  }
  void TearDown() override { ModSetComm2::SetSystemPortSource(old); }
  // One key of mysetup.ini in the temporary program directory; empty when OK wrote nothing.
  std::string Saved(const char* key) {
    return platform::GetPrivateProfileString("language", key, "", dir.file("language/mysetup.ini"));
  }
  std::string Shown(const FrmComSet& d) { return d.Combo1->currentText().toStdString(); }

  testenv::TempProgramDir dir;
  testenv::ScriptedMsgBox msg;
  std::vector<std::string> system;
  ModSetComm2::SystemPortSource old;
};

// ComPortNo 5 names no listed port, so the first is shown and chosen and the one-second refresh
// timer runs; OK stores port 1 with its device path and stops the timer.
TEST_F(ComSet, SavedPortNotListedShowsTheFirstAndOkStoresIt) {
  system = {"/dev/ttyUSB0", "/dev/ttyUSB1"};
  ModGlobeV::ComPortNo = 5;
  FrmComSet d;
  EXPECT_EQ(d.windowTitle().toStdString(), "Serial Port");
  EXPECT_EQ(d.Combo1->count(), 2);
  EXPECT_EQ(Shown(d), "COM1  /dev/ttyUSB0");
  EXPECT_EQ(d.ChosenPort, 1);
  EXPECT_TRUE(d.ReShowComPortTimer->isActive());
  EXPECT_EQ(d.ReShowComPortTimer->interval(), 1000);
  d.CommandOK_Click();
  EXPECT_EQ(ModGlobeV::ComPortNo, 1);
  EXPECT_EQ(Saved("comPort"), "1");
  EXPECT_EQ(Saved("comPortPath"), "/dev/ttyUSB0");
  EXPECT_FALSE(d.ReShowComPortTimer->isActive());
}

// ChosenPort is the list index plus one. The refresh keeps the choice while its device is listed,
// falls back to the first port when it goes, and with no ports left chooses nothing and gives 0.
TEST_F(ComSet, RefreshKeepsTheChosenPortWhileItExists) {
  system = {"/dev/ttyUSB0", "/dev/ttyUSB1", "/dev/ttyUSB2"};
  ModGlobeV::ComPortNo = 1;
  FrmComSet d;
  d.Combo1->setCurrentIndex(2);
  d.Combo1_Click();
  EXPECT_EQ(d.ChosenPort, 3);
  system.push_back("/dev/ttyUSB3");  // a port is added: offered at the next tick
  d.ReShowComPortTimer_Timer();
  EXPECT_EQ(d.Combo1->count(), 4);
  EXPECT_EQ(d.ChosenPort, 3);
  system = {"/dev/ttyUSB0", "/dev/ttyUSB1"};  // the chosen port is unplugged
  d.ReShowComPortTimer_Timer();
  EXPECT_EQ(d.ChosenPort, 1);
  EXPECT_EQ(Shown(d), "COM1  /dev/ttyUSB0");
  system.clear();  // every port gone
  d.ReShowComPortTimer_Timer();
  EXPECT_EQ(d.Combo1->currentIndex(), -1);
  EXPECT_EQ(d.ChosenPort, 0);
}

// Port numbers follow device paths: the stored /dev/ttyUSB1 is found at place 3 once a device is
// listed before it, and at place 2 after that device goes.
TEST_F(ComSet, PortsFollowTheirDevicesWhenOthersComeOrGo) {
  system = {"/dev/ttyUSB0", "/dev/ttyUSB1"};
  ModSetComm2::StorePort(2);  // /dev/ttyUSB1 in force
  ModGlobeV::ComPortNo = 2;
  system = {"/dev/ttyACM0", "/dev/ttyUSB0", "/dev/ttyUSB1"};  // plugged in while the program runs
  FrmComSet d;
  EXPECT_EQ(Shown(d), "COM3  /dev/ttyUSB1");
  EXPECT_EQ(d.ChosenPort, 3);
  system = {"/dev/ttyUSB0", "/dev/ttyUSB1"};  // a port before the chosen one is unplugged
  d.ReShowComPortTimer_Timer();
  EXPECT_EQ(Shown(d), "COM2  /dev/ttyUSB1");
  EXPECT_EQ(d.ChosenPort, 2);
  d.CommandOK_Click();
  EXPECT_EQ(ModGlobeV::ComPortNo, 2);
  EXPECT_EQ(Saved("comPortPath"), "/dev/ttyUSB1");
}

// With an empty list, OK sets ComPortNo to 0 and no setup file is created.
TEST_F(ComSet, EmptyListOkSetsNoPortAndWritesNothing) {
  ModGlobeV::ComPortNo = 3;
  FrmComSet d;
  EXPECT_EQ(d.Combo1->currentIndex(), -1);
  d.CommandOK_Click();
  EXPECT_EQ(ModGlobeV::ComPortNo, 0);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(dir.file("language/mysetup.ini"))));
}

// A choice made and then cancelled leaves ComPortNo as it was and writes no comPort key.
TEST_F(ComSet, CancelChangesNothing) {
  system = {"/dev/ttyUSB0", "/dev/ttyUSB1"};
  ModGlobeV::ComPortNo = 2;
  FrmComSet d;
  EXPECT_EQ(d.ChosenPort, 2);
  d.Combo1->setCurrentIndex(0);
  d.Combo1_Click();
  d.CommandCancel_Click();
  EXPECT_EQ(ModGlobeV::ComPortNo, 2);
  EXPECT_EQ(Saved("comPort"), "");
}

// A path that is not a device is refused with the message and not added; /dev/pts/4 is added as
// COM2 and chosen, and OK stores it both as the port path and in PortPaths.
TEST_F(ComSet, TypedDevicePathIsAddedAndChosen) {
  system = {"/dev/ttyUSB0"};
  ModGlobeV::ComPortNo = 1;
  FrmComSet d;
  d.TextDevice->setText("/tmp/not-a-device");
  d.CommandAdd_Click();
  ASSERT_EQ(msg.shown.size(), 1u);
  EXPECT_EQ(msg.shown[0].text, "bad path");
  EXPECT_EQ(d.Combo1->count(), 1);
  d.TextDevice->setText("/dev/pts/4");
  d.CommandAdd_Click();
  EXPECT_EQ(d.Combo1->count(), 2);
  EXPECT_EQ(Shown(d), "COM2  /dev/pts/4");
  d.CommandOK_Click();
  EXPECT_EQ(ModGlobeV::ComPortNo, 2);
  EXPECT_EQ(Saved("comPortPath"), "/dev/pts/4");
  EXPECT_EQ(Saved("PortPaths"), "/dev/pts/4");
}

}  // namespace

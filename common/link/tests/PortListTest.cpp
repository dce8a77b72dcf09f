// The program's serial-port list and the saved-port check at start-up.
#include "common/link/ModSetComm2.h"
#include "platform/Profile.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

// The system port source is process-wide, so each test replaces it with a lambda returning its own
// `system` list, and TearDown puts back the source it displaced. Setup() reads the stored port
// keys from the [language] section of mysetup.ini in the temporary program directory.
class PortList : public ::testing::Test {
 protected:
  void SetUp() override {
    old = ModSetComm2::SetSystemPortSource([this] { return system; });
  }
  void TearDown() override { ModSetComm2::SetSystemPortSource(old); }
  std::string Setup(const char* key) {
    return platform::GetPrivateProfileString("language", key, "", dir.file("language/mysetup.ini"));
  }

  testenv::TempProgramDir dir;
  std::vector<std::string> system;
  ModSetComm2::SystemPortSource old;
};

// System ports sort with their numbers compared as numbers (ttyUSB2 before ttyUSB10), and typed
// paths follow them. A port's number is its place in the list counted from 1. AddTypedPort returns
// that number, adding and saving under PortPaths only a path not yet listed.
TEST_F(PortList, SystemPortsInNaturalOrderThenTypedPaths) {
  system = {"/dev/ttyUSB10", "/dev/ttyS0", "/dev/ttyUSB2"};
  EXPECT_EQ(ModSetComm2::AddTypedPort("/dev/pts/7"), 4);
  EXPECT_EQ(ModSetComm2::AddTypedPort("/dev/ttyUSB2"), 2);  // already listed: nothing added
  const auto list = ModSetComm2::ComPortList();
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].Device, "/dev/ttyS0");
  EXPECT_EQ(list[1].Device, "/dev/ttyUSB2");
  EXPECT_EQ(list[2].Device, "/dev/ttyUSB10");
  EXPECT_EQ(list[3].Device, "/dev/pts/7");
  EXPECT_EQ(ModSetComm2::PortItemText(list[3]), "COM4  /dev/pts/7");
  EXPECT_EQ(Setup("PortPaths"), "/dev/pts/7");
  EXPECT_TRUE(ModSetComm2::ComPortExists(4));
  EXPECT_FALSE(ModSetComm2::ComPortExists(5));
  EXPECT_EQ(ModSetComm2::PortDevice(2), "/dev/ttyUSB2");
  EXPECT_EQ(ModSetComm2::FirstComPort(), 1);
  // FirstComPort stays 1 with no system ports because the typed path still holds place 1.
  system.clear();
  EXPECT_EQ(ModSetComm2::FirstComPort(), 1);  // the typed path is still listed
}

// Only absolute paths under /dev/ are accepted, with something after it and no "..", space or ';'.
// A refused path gives 0 and is not saved.
TEST_F(PortList, TypedPathsMustLieUnderDev) {
  struct Case {
    const char* path;
    bool ok;
  };
  const Case cases[] = {{"/dev/ttyACM0", true},
                        {"/dev/serial/by-id/usb-Cable_A1-if00-port0", true},
                        {"/dev/pts/3", true},
                        {"/tmp/x", false},
                        {"dev/ttyS0", false},
                        {"/dev/../etc/passwd", false},
                        {"/dev/tty S0", false},
                        {"/dev/a;b", false},
                        {"/dev/", false}};
  for (const auto& c : cases) EXPECT_EQ(ModSetComm2::IsAcceptableDevicePath(c.path), c.ok) << c.path;
  EXPECT_EQ(ModSetComm2::AddTypedPort("/tmp/x"), 0);
  EXPECT_EQ(Setup("PortPaths"), "");
}

// The saved device path is tried first, so a device that moved keeps its new number. Otherwise the
// saved number is used if it is listed, then port 1, and 0 when no port exists.
TEST_F(PortList, SavedPortCheck) {
  struct Case {
    std::vector<std::string> system;
    int savedNo;
    std::string savedPath;
    int want;
  };
  const Case cases[] = {
      {{"/dev/ttyUSB0", "/dev/ttyUSB1"}, 1, "/dev/ttyUSB1", 2},  // the device moved: follow it
      {{"/dev/ttyUSB0", "/dev/ttyUSB1"}, 2, "/dev/ttyUSB7", 2},  // device gone, number exists
      {{"/dev/ttyUSB0", "/dev/ttyUSB1"}, 5, "", 1},              // neither: the first port
      {{}, 3, "/dev/ttyUSB0", 0},                                 // no ports at all
  };
  for (const auto& c : cases) {
    system = c.system;
    EXPECT_EQ(ModSetComm2::CheckSavedPort(c.savedNo, c.savedPath), c.want) << c.savedNo;
  }
}

// StorePort writes both the number and the device listed there, so the device can be found again
// after the list reorders.
TEST_F(PortList, StoringThePortRemembersItsDevice) {
  system = {"/dev/ttyUSB0", "/dev/ttyUSB1"};
  ASSERT_TRUE(ModSetComm2::StorePort(2));
  EXPECT_EQ(Setup("comPort"), "2");
  EXPECT_EQ(Setup("comPortPath"), "/dev/ttyUSB1");
  EXPECT_EQ(ModSetComm2::SavedPortPath(), "/dev/ttyUSB1");
}

// Once stored, port 1 means the stored device wherever it now sorts, and is empty or 0 when that
// device is gone. Other numbers still map by list position, and storing 0 clears the remembered
// device.
TEST_F(PortList, PortInForceKeepsItsDeviceWhileOtherPortsComeAndGo) {
  system = {"/dev/ttyUSB0", "/dev/ttyUSB1"};
  ASSERT_TRUE(ModSetComm2::StorePort(1));  // /dev/ttyUSB0
  struct Case {
    std::vector<std::string> system;
    std::string device;  // opened for port 1
    int listed;          // where the port in force now stands
  };
  const Case cases[] = {
      {{"/dev/ttyUSB0", "/dev/ttyUSB1"}, "/dev/ttyUSB0", 1},
      {{"/dev/ttyACM0", "/dev/ttyUSB0"}, "/dev/ttyUSB0", 2},  // a new adapter sorts before it
      {{"/dev/ttyUSB1"}, "", 0},                               // its adapter is gone
  };
  for (const auto& c : cases) {
    system = c.system;
    EXPECT_EQ(ModSetComm2::DeviceOfPort(1), c.device) << c.system.size();
    EXPECT_EQ(ModSetComm2::ListedNumberOfPort(1), c.listed) << c.system.size();
  }
  system = {"/dev/ttyACM0", "/dev/ttyUSB0"};
  EXPECT_EQ(ModSetComm2::DeviceOfPort(2), "/dev/ttyUSB0");  // other numbers: as listed
  EXPECT_EQ(ModSetComm2::ListedNumberOfPort(2), 2);
  ModSetComm2::StorePort(0);
  EXPECT_EQ(ModSetComm2::DeviceOfPort(0), "");
}

}  // namespace

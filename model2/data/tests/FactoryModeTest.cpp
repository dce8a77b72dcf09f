// The second program's factory-mode check: its marker text in "TestData.ini", the setting that
// replaces it, and the calibration bytes it clears.
#include "common/model/ModTestData.h"
#include "model2/data/ModTestComm.h"
#include "model2/data/ModTestData.h"
#include "platform/Profile.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Model2 {
namespace {

// TearDown clears both flags, so every test starts with factory mode off and no calibration data
// marked as set, whatever an earlier test left.
class FactoryMode2 : public ::testing::Test {
 protected:
  void TearDown() override {
    ModTestData::FactoryMode = false;
    ModTestData::TestDataSet = false;
  }
  bool Check() {
    // The flag is flipped before the check, so a check that left it alone would return the
    // opposite of the last result; consecutive rows with the same expected value therefore still
    // prove the check wrote it.
    ModTestData::FactoryMode = !ModTestData::FactoryMode;  // whatever it was, the check decides
    ModTestComm::CheckFactoryMode();
    return ModTestData::FactoryMode;
  }
  testenv::TempProgramDir dir;
};

TEST_F(FactoryMode2, MarkerFileSwitchesTheFactoryModeOn) {
  const std::string marker = "KPWX20_7731_Bench_CalibrationSet";
  struct Row { const char* what; std::string content; bool on; };
  // The match ignores trailing blanks and anything after a NUL, but CR LF breaks it, and the
  // comparison is case-sensitive.
  const Row rows[] = {
      {"exact", marker, true},
      {"followed by blanks", marker + "     ", true},
      {"followed by a NUL and more", marker + std::string(1, '\0') + "more text" + std::string(200, 'x'), true},
      {"followed by CR LF", marker + "\r\n", false},
      {"other case", "kpwx20_7731_bench_calibrationset", false},
      {"the first program's marker", "KP-902_7731_Bench_CalibrationSet", false},
      {"empty", "", false},
  };
  for (const auto& r : rows) {
    dir.write("TestData.ini", r.content);
    EXPECT_EQ(Check(), r.on) << r.what;
  }
  // With TestData.ini gone the check reports factory mode off.
  std::filesystem::remove(dir.file("TestData.ini"));
  EXPECT_FALSE(Check());
}

TEST_F(FactoryMode2, MarkerTextIsASettingOfMysetup) {
  // Once mysetup.ini gives FactoryMarker under [language], that text replaces the built-in marker:
  // the old marker no longer switches the mode on, and the configured one does.
  ASSERT_TRUE(platform::WritePrivateProfileString("language", "FactoryMarker", "Bench-7",
                                                  dir.file("language/mysetup.ini")));
  dir.write("TestData.ini", "KPWX20_7731_Bench_CalibrationSet");
  EXPECT_FALSE(Check());
  dir.write("TestData.ini", "Bench-7");
  EXPECT_TRUE(Check());
}

TEST_F(FactoryMode2, CheckClearsTheCalibrationBytes) {
  dir.write("TestData.ini", "KPWX20_7731_Bench_CalibrationSet");
  // Non-zero fills make it visible that the check clears both buffers back to a
  // default-constructed buffer.
  ModTestData::TestData.fill(3);
  ModTestData::SavedTestData.fill(4);
  ModTestData::TestDataSet = true;
  EXPECT_TRUE(Check());
  EXPECT_EQ(ModTestData::TestData, ModTestData::TestDataBuffer{});
  EXPECT_EQ(ModTestData::SavedTestData, ModTestData::TestDataBuffer{});
  EXPECT_FALSE(ModTestData::TestDataSet);  // nothing set yet: a factory write leaves the radio's
}

}  // namespace
}  // namespace Model2

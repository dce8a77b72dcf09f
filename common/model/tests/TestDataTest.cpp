// Calibration files and the factory-mode marker check.
#include "common/model/ModTestComm.h"
#include "common/model/ModTestData.h"
#include "platform/Profile.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <QDir>

#include <filesystem>

namespace fs = std::filesystem;
using ModTestData::FileResult;
using ModTestData::TestDataBuffer;
using testenv::ReadBytes;

namespace {

// Returns a calibration buffer with every byte set to v, used both to fill and to compare.
TestDataBuffer Filled(std::uint8_t v) {
  TestDataBuffer b;
  b.fill(v);
  return b;
}

class TestDataFiles : public ::testing::Test {
 protected:
  // TestDataFileName and SavedTestData are shared state that the tests read, so each test starts
  // with the name empty and the copy zeroed; dir gives each test its own program folder.
  void SetUp() override {
    ModTestData::TestDataFileName.clear();
    ModTestData::SavedTestData.fill(0);
  }
  testenv::TempProgramDir dir;
};

TEST_F(TestDataFiles, SaveAndLoadRecordOne) {
  const std::string p = dir.file("cal.ted");
  TestDataBuffer b;
  for (int i = 0; i < 32; ++i) b[i] = static_cast<std::uint8_t>(i * 7);
  // A successful save records the path in TestDataFileName; the name is cleared before the load to
  // show that the load sets it as well.
  EXPECT_EQ(ModTestData::SaveTestDataFile(p, b), FileResult::Done);
  EXPECT_EQ(ModTestData::TestDataFileName, p);
  EXPECT_EQ(ReadBytes(p), std::vector<std::uint8_t>(b.begin(), b.end()));  // exactly 32 bytes

  ModTestData::TestDataFileName.clear();
  TestDataBuffer got = Filled(0xAA);
  EXPECT_EQ(ModTestData::LoadTestDataFile(p, got), FileResult::Done);
  EXPECT_EQ(got, b);
  EXPECT_EQ(ModTestData::TestDataFileName, p);
}

TEST_F(TestDataFiles, SavingIntoALongerFileKeepsItsTail) {
  const std::string p = dir.file("long.ted");
  dir.write("long.ted", std::string(40, 'x'));
  // Only the first 32 bytes are overwritten; the eight trailing x bytes stay.
  EXPECT_EQ(ModTestData::SaveTestDataFile(p, Filled(1)), FileResult::Done);
  auto bytes = ReadBytes(p);
  ASSERT_EQ(bytes.size(), 40u);
  EXPECT_EQ(bytes[31], 1);
  EXPECT_EQ(bytes[32], 'x');

  TestDataBuffer got{};
  EXPECT_EQ(ModTestData::LoadTestDataFile(p, got), FileResult::Done);  // record 1 only
  EXPECT_EQ(got, Filled(1));
}

TEST_F(TestDataFiles, FilesThatCannotBeReadOrWrittenChangeNothing) {
  dir.write("short.ted", std::string(31, 'x'));
  QDir().mkpath(QString::fromStdString(dir.file("folder.ted")));
  struct Row { const char* name; FileResult want; };
  // A missing file gives Missing, while a 31-byte file (one byte short of a record) or a folder
  // gives Failed; in each case the buffer and the file name stay unchanged.
  const Row rows[] = {{"none.ted", FileResult::Missing},
                      {"short.ted", FileResult::Failed},
                      {"folder.ted", FileResult::Failed}};
  for (const auto& r : rows) {
    TestDataBuffer b = Filled(5);
    EXPECT_EQ(ModTestData::LoadTestDataFile(dir.file(r.name), b), r.want) << r.name;
    EXPECT_EQ(b, Filled(5)) << r.name;
    EXPECT_TRUE(ModTestData::TestDataFileName.empty()) << r.name;
  }
  // Saving fails into a folder, under a parent folder that does not exist, or with an empty path.
  EXPECT_EQ(ModTestData::SaveTestDataFile(dir.file("folder.ted"), Filled(1)), FileResult::Failed);
  EXPECT_EQ(ModTestData::SaveTestDataFile(dir.file("no/such.ted"), Filled(1)), FileResult::Failed);
  EXPECT_EQ(ModTestData::SaveTestDataFile("", Filled(1)), FileResult::Failed);
  EXPECT_TRUE(ModTestData::TestDataFileName.empty());
}

TEST_F(TestDataFiles, SideFileOfADataFileMovesTheSavedCopy) {
  ModTestData::SavedTestData = Filled(9);
  // The side file takes the data file's name with .ted in place of .dat; saving writes
  // SavedTestData there and loading reads it back into SavedTestData, while a missing side file
  // leaves it as it was.
  EXPECT_EQ(ModTestData::SaveTestDataByDataFile(dir.file("radio.dat")), FileResult::Done);
  EXPECT_TRUE(fs::exists(dir.file("radio.ted")));
  ModTestData::SavedTestData = Filled(0);
  EXPECT_EQ(ModTestData::LoadTestDataByDataFile(dir.file("radio.dat")), FileResult::Done);
  EXPECT_EQ(ModTestData::SavedTestData, Filled(9));
  EXPECT_EQ(ModTestData::LoadTestDataByDataFile(dir.file("other.dat")), FileResult::Missing);
  EXPECT_EQ(ModTestData::SavedTestData, Filled(9));
}

TEST_F(TestDataFiles, MarkerFileCheck) {
  const std::string marker = "KP-902_7731_Bench_CalibrationSet";
  struct Row { const char* what; std::string content; bool on; };
  // The marker is 32 characters long, and only the first 128 bytes of the file are compared; it
  // must be followed by the end, blanks or NUL, and 32 plus 96 blanks reach exactly 128, so the
  // tail after them is ignored.
  const Row rows[] = {
      {"exact", marker, true},
      {"followed by blanks", marker + "    ", true},
      {"followed by NUL characters", marker + std::string(5, '\0') + "junk", true},
      {"followed by a line break", marker + "\r\n", false},
      {"other case", "kp-902_7731_bench_calibrationset", false},
      {"cut", marker.substr(0, 31), false},
      {"after 128 bytes only", std::string(128, ' ') + marker, false},
      {"128 bytes count, the rest not", marker + std::string(96, ' ') + "tail", true},
      {"empty", "", false},
  };
  for (const auto& r : rows) {
    dir.write("TestData.ini", r.content);
    EXPECT_EQ(ModTestComm::MarkerFileMatches(), r.on) << r.what;
  }
  // A missing file never matches, and neither does a folder in its place.
  fs::remove(dir.file("TestData.ini"));
  EXPECT_FALSE(ModTestComm::MarkerFileMatches());
  QDir().mkpath(QString::fromStdString(dir.file("TestData.ini")));
  EXPECT_FALSE(ModTestComm::MarkerFileMatches());
}

TEST_F(TestDataFiles, MarkerTextIsASettingWithTheBuiltInDefault) {
  EXPECT_EQ(ModTestComm::FactoryModeMarker(), "KP-902_7731_Bench_CalibrationSet");
  // The marker is read from the FactoryMarker key in section language of language/mysetup.ini; the
  // built-in text applies while that key is absent.
  ASSERT_TRUE(platform::WritePrivateProfileString("language", "FactoryMarker", "Bench-2",
                                                  dir.file("language/mysetup.ini")));
  EXPECT_EQ(ModTestComm::FactoryModeMarker(), "Bench-2");
  dir.write("TestData.ini", "Bench-2");
  EXPECT_TRUE(ModTestComm::MarkerFileMatches());
}

TEST_F(TestDataFiles, FirstProgramKeepsTheFactoryModeOff) {
  dir.write("TestData.ini", "KP-902_7731_Bench_CalibrationSet");
  ModTestData::TestData.fill(3);
  ModTestData::SavedTestData.fill(4);
  ModTestData::FactoryMode = true;
  // Even with a matching marker file, CheckFactoryMode turns FactoryMode off, zeroes TestData and
  // SavedTestData, and keeps the marker text in MarkerFileText.
  ModTestComm::CheckFactoryMode();
  EXPECT_FALSE(ModTestData::FactoryMode);
  EXPECT_EQ(ModTestData::TestData, Filled(0));
  EXPECT_EQ(ModTestData::SavedTestData, Filled(0));
  EXPECT_EQ(ModTestData::MarkerFileText.text(), "KP-902_7731_Bench_CalibrationSet");
}

}  // namespace

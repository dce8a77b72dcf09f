// The band default files shipped in resources/Init: they are the defaults of their band type, and
// new data built over them are those defaults, unchanged.
#include "common/model/tests/BandDefaultsGen.h"
#include "common/model/ModMainText.h"
#include "common/model/Pack.h"
#include "platform/AtomicFile.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using testenv::ReadBytes;

namespace {

std::vector<std::uint8_t> PackedChannels() {
  std::vector<std::uint8_t> out;
  for (int i = 0; i < ModGlobeV::WorkingRadioData.ChannelCount; ++i) {
    auto c = pack::Pack(ModDataDefine::WorkingChannels[i]);
    out.insert(out.end(), c.begin(), c.end());
  }
  return out;
}

TEST(BandDefaultFiles, ShippedFilesHoldTheDefaultsOfTheirBandType) {
  for (int t = 0; t < bandgen::BandTypeCount; ++t) {
    const std::string dat = std::string(VQ_INIT_DIR) + "/" + bandgen::FileName(t);
    bandgen::BuildDefaults(t);
    // out of date after a change of the defaults: run vq_make_band_defaults resources/Init
    EXPECT_EQ(ReadBytes(dat), ModPreFile::PackDataFile(ModGlobeV::WorkingRadioData)) << dat;
    EXPECT_EQ(ReadBytes(ModPreFile::ChannelFileName(dat)), PackedChannels()) << dat;
  }
}

TEST(BandDefaultFiles, NewDataOverTheShippedFilesAreTheDefaultsUnchanged) {
  testenv::TempProgramDir dir;
  testenv::ScriptedMsgBox box;
  ModMain::InitMessageTexts();
  for (const auto& e : fs::directory_iterator(VQ_INIT_DIR))
    fs::copy_file(e.path(), dir.file("Init/" + e.path().filename().string()));
  ModGlobeV::SkipFirstRunInit = false;
  ModGlobeV::UseFactoryFreqs = 0;
  ModGlobeV::InitialiseMode = false;
  for (int t = 0; t < bandgen::BandTypeCount; ++t) {
    bandgen::BuildDefaults(t);
    const RadioDataRecord defaults = ModGlobeV::WorkingRadioData;
    const ChannelTable defaultCh = ModDataDefine::WorkingChannels;

    ModPreFile::NewDataFile();
    EXPECT_EQ(ModGlobeV::WorkingRadioData, defaults) << t;
    for (int i = 0; i < defaults.ChannelCount; ++i)
      EXPECT_EQ(ModDataDefine::WorkingChannels[i], defaultCh[i]) << t;
    EXPECT_FALSE(ModPreFile::IsDataModified()) << t;
    EXPECT_TRUE(ModGlobeV::FileUntitled);
    EXPECT_EQ(ModGlobeV::DataFileName, "new.dat");
  }
  EXPECT_TRUE(box.shown.empty());

  // The file is what new data take: a value changed in it shows up.
  auto bytes = ReadBytes(dir.file("Init/VQ-471_1.dat"));
  bytes[8308] = 77;  // FiveToneDecodeTime
  ASSERT_TRUE(platform::WriteFileAtomic(dir.file("Init/VQ-471_1.dat"), bytes));
  bandgen::BuildDefaults(1);
  ModPreFile::NewDataFile();
  EXPECT_EQ(ModGlobeV::WorkingRadioData.FiveToneDecodeTime, 77);
  EXPECT_FALSE(ModPreFile::IsDataModified());

  // Without its own file a band type takes everything but the channels from the fallback file.
  fs::remove(dir.file("Init/VQ-471_2.dat"));
  bandgen::BuildDefaults(2);
  const ChannelTable defaultCh = ModDataDefine::WorkingChannels;
  const Integer count = ModGlobeV::WorkingRadioData.ChannelCount;
  ModPreFile::NewDataFile();
  ASSERT_EQ(ModGlobeV::WorkingRadioData.ChannelCount, count);
  for (int i = 0; i < count; ++i) EXPECT_EQ(ModDataDefine::WorkingChannels[i], defaultCh[i]);
  EXPECT_EQ(ModGlobeV::WorkingRadioData.BandType, 2);
  EXPECT_FALSE(ModPreFile::IsDataModified());
}

}  // namespace

// Data files, channel side files, change detection and the band default files.
#include "common/model/DataFileIO.h"
#include "common/model/ModComm.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModMain.h"
#include "common/model/ModMainText.h"
#include "common/model/ModPreFile.h"
#include "common/model/ModShowFreFun.h"
#include "common/model/ModTestData.h"
#include "common/model/Pack.h"
#include "common/model/tests/ChannelOrderCases.h"
#include "platform/AtomicFile.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <QDir>

#include <filesystem>
#include <functional>
#include <random>

namespace fs = std::filesystem;
using ModGlobeV::SavedRadioData;
using ModGlobeV::WorkingRadioData;
using ModDataDefine::SavedChannels;
using ModDataDefine::WorkingChannels;
using testenv::ReadBytes;

namespace {

// Goes through the atomic writer so a fixture file is either written whole or the failure names
// its path. A failed ASSERT here returns only from this helper, so the calling test carries on.
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& b) {
  ASSERT_TRUE(platform::WriteFileAtomic(path, b)) << path;
}

// Builds a valid channel whose offset, step and tone fields are fixed, so two channels differ only
// by number, receive frequency and name. Whole-record comparisons in the tests then depend on just
// those three.
ChannelRecord Channel(int no, const char* rx, const char* name) {
  ChannelRecord c;
  c.ChannelNo = static_cast<Integer>(no);
  c.Valid = 1;
  c.RxFreq = rx;
  c.Offset = "000500000";
  c.Name = name;
  c.Step = 1;
  c.TxCTCSS = 20;
  c.RxCTCSS = 20;
  c.CustomCTCSS = 1511;
  return c;
}

class DataFiles : public ::testing::Test {
 protected:
  // Each test starts from the unmodified sample data. The globals the data-file code reads are
  // reset first, band type 1 is put in force, and the sample is filled before SaveWorkToFileCopy.
  // That order makes the saved copy equal the working data, including the band type, which itself
  // counts as a change. The name is then set to an untitled "new.dat".
  void SetUp() override {
    ModMain::InitMessageTexts();
    ModGlobeV::LangIndex = 1;
    ModTestData::FactoryMode = false;
    ModTestData::TestData.fill(0);
    ModTestData::SavedTestData.fill(0);
    ModTestData::TestDataFileName.clear();
    ModGlobeV::UseFactoryFreqs = 0;
    ModGlobeV::InitialiseMode = false;
    // Counts redraws so tests can check that a good open redraws exactly once and a failed open
    // not at all.
    ModShowFreFun::ReShowListByData = [this] { ++redraws; };
    ModMain::BandType = 1;
    FillSample();
    ModPreFile::SaveWorkToFileCopy();
    ModGlobeV::DataFileName = "new.dat";
    ModGlobeV::FileUntitled = true;
  }
  // The hook captures this, so it is cleared before the fixture goes away.
  void TearDown() override { ModShowFreFun::ReShowListByData = nullptr; }

  // Working data with something in every part of the record.
  static void FillSample() {
    // Whole records are reset first, so every field not set below is default in the working data
    // and in both channel tables. The saved record is then overwritten by SaveWorkToFileCopy in
    // SetUp.
    WorkingRadioData = RadioDataRecord{};
    WorkingChannels = ChannelTable{};
    SavedChannels = ChannelTable{};
    auto& d = WorkingRadioData;
    // The trailing blank is what the "DTMF own ID blank to NUL" row turns into a NUL, which must
    // count as a change.
    d.Signal.DTMF.OwnID = "12 ";
    // The kill code has length 4, so digits at index 4 and beyond are outside it and must not
    // count.
    d.Signal.DTMF.KillCode = {FixedText<14>("1234"), 4};
    d.Signal.DTMF.Memories[3] = {FixedText<24>("555"), 3};
    d.Signal.DTMF.DecodeResponse = 1;
    d.Signal.TwoTone.Header[5] = 7;
    d.Signal.TwoTone.Entries[2].Name = "CALL";
    d.Signal.FiveTone.IDLength = 5;
    d.Signal.FiveTone.OwnID = "12345";
    // The five-tone entry holds 5 code digits, so a digit at index 20 lies past its length and is
    // ignored by comparison.
    d.Signal.FiveTone.Entries[9] = {0, 0, 1, 5, 0, FixedText<40>("54321"), FixedText<7>("FIVE")};
    // The full 24-digit PTT-ID code makes a change to the last digit, index 23, count.
    d.Signal.FiveTone.PTTIDBegin = {0, 0, 1, 24, 0, FixedText<40>("123456789012345678901234"),
                                    FixedText<7>("BOT")};
    d.Signal.Option.Settings[7] = 3;
    d.Signal.Option.PowerOnText = "HELLO";
    d.Signal.Option.Scrambler1 = 123456;
    d.Signal.Scan.Mode = 2;
    d.Signal.Alert.EmgChannel = 4;
    d.CommBook[0] = {1, FixedText<5>("12345"), FixedText<7>("BASE")};
    d.FiveToneDecodeTime = 9;
    d.LimitChannels[0] = Channel(1, "014500000", "LOW");
    d.HyperSets[1].Header.Words[33] = 5;
    d.HyperSets[0].ChannelsHigh[5] = Channel(12, "043500000", "HYP");
    d.BroadcastMemory[128] = {129, 1, FixedText<8>("01080000")};
    d.NoteList.Notes[0] = "NOTE";
    d.HyperSetOption = {1, 2};
    d.BeepTone = 1;
    d.AlarmKey = 1;
    d.UpDownKeyLock = 1;
    d.XRep = 1;
    // The count of 3 matches the three channels below, which is why the channel side file is 3 ×
    // 88 = 264 bytes.
    d.ChannelCount = 3;
    // The table holds channel numbers 1, 2, 7 in that order. Channel 7 sits at index 2, the slot
    // the side-file checks and FindFileChannel look at.
    WorkingChannels[0] = Channel(1, "015500000", "ONE");
    WorkingChannels[1] = Channel(2, "045600000", "TWO");
    WorkingChannels[2] = Channel(7, "014600000", "SEVEN");
  }

  std::string path(const std::string& rel) const { return dir.file(rel); }

  // Everything a failed open must leave as it was.
  struct Snapshot {
    RadioDataRecord work, saved;
    ChannelTable workCh, savedCh;
    std::string name;
    bool untitled;
    Integer band;
    // The defaulted equality compares every member, so one check covers all state a failed open
    // must leave alone.
    bool operator==(const Snapshot&) const = default;
  };
  // Captures the working and saved data, both channel tables, the file name, the untitled flag and
  // the band type in force.
  static Snapshot Take() {
    return {WorkingRadioData, SavedRadioData, WorkingChannels, SavedChannels,
            ModGlobeV::DataFileName, ModGlobeV::FileUntitled, ModMain::BandType};
  }

  // The temporary program folder holds every file the tests write. The scripted message box
  // records each message instead of showing it.
  testenv::TempProgramDir dir;
  testenv::ScriptedMsgBox box;
  int redraws = 0;
};

// Round trip: save, replace what is in memory, reopen, and expect the saved record, name and band
// type back with nothing counted as modified.
TEST_F(DataFiles, SaveThenOpenGivesTheSameDataUnmodified) {
  ModGlobeV::DataFileName = path("radio.dat");
  ASSERT_TRUE(ModPreFile::SaveDataFile());
  EXPECT_TRUE(box.shown.empty());
  EXPECT_FALSE(ModGlobeV::FileUntitled);
  // A full record is 13129 bytes. The side file holds 88 bytes per channel for the 3 channels in
  // use.
  EXPECT_EQ(fs::file_size(path("radio.dat")), 13129u);
  EXPECT_EQ(fs::file_size(path("radio.fre")), 3u * 88u);
  // No calibration side file is written because FactoryMode is false in SetUp.
  EXPECT_FALSE(fs::exists(path("radio.ted")));  // no calibration side file outside factory mode

  // The file is the packed record: band type at 0, channel count at 6906, XRep last.
  const auto bytes = ReadBytes(path("radio.dat"));
  // Byte 0 is the band type in force, 1.
  EXPECT_EQ(bytes[0], 1);
  // Offset 6906 is the low byte of the little-endian channel count, 3. The high byte at 6907 is 0.
  EXPECT_EQ(bytes[6906], 3);
  EXPECT_EQ(bytes[13127], 1);
  // The side file holds the channels in table order; ChannelNo at 0, RxFreq at 6.
  const auto fre = ReadBytes(path("radio.fre"));
  // 88 × 2 = 176 is the start of the third channel's record, whose ChannelNo is 7.
  EXPECT_EQ(fre[88 * 2], 7);
  // Bytes 182 to 190 are the nine receive-frequency characters of that channel.
  EXPECT_EQ(std::string(fre.begin() + 88 * 2 + 6, fre.begin() + 88 * 2 + 15), "014600000");

  // Copies are taken before memory is disturbed, so the comparison after the open has something
  // fixed to check against.
  const RadioDataRecord written = WorkingRadioData;
  const ChannelTable writtenCh = WorkingChannels;
  // A different band type and edited defaults in memory make the open prove it overwrites them,
  // including putting band type 1 back in force.
  ModMain::BandType = 2;
  ModPreFile::NewDataFile();  // something else in memory (defaults) before the open
  WorkingRadioData.XRep = 0;
  WorkingChannels[0].Name = "OTHER";
  // Only the redraw caused by the open itself is counted.
  redraws = 0;

  ASSERT_TRUE(ModPreFile::OpenDataFile(path("radio.dat")));
  EXPECT_TRUE(box.shown.empty());
  EXPECT_FALSE(ModPreFile::IsDataModified());
  EXPECT_EQ(WorkingRadioData, written);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(WorkingChannels[i], writtenCh[i]);
  EXPECT_EQ(ModMain::BandType, 1);  // the file's band type is put in force
  EXPECT_EQ(ModGlobeV::DataFileName, path("radio.dat"));
  EXPECT_FALSE(ModGlobeV::FileUntitled);
  EXPECT_EQ(redraws, 1);
}

// The short form is 13123 bytes, 6 fewer than the full record. Members past its end open as zero,
// while BeepTone, the member before them, still reads its saved 1.
TEST_F(DataFiles, ShortFormOpensWithTheLastThreeMembersZero) {
  ModGlobeV::DataFileName = path("old.dat");
  ASSERT_TRUE(ModPreFile::SaveDataFile());
  auto bytes = ReadBytes(path("old.dat"));
  // Truncation drops AlarmKey, UpDownKeyLock and XRep, all of which the sample set to 1.
  bytes.resize(13123);
  WriteBytes(path("old.dat"), bytes);

  ASSERT_TRUE(ModPreFile::OpenDataFile(path("old.dat")));
  EXPECT_EQ(WorkingRadioData.AlarmKey, 0);
  EXPECT_EQ(WorkingRadioData.UpDownKeyLock, 0);
  EXPECT_EQ(WorkingRadioData.XRep, 0);
  EXPECT_EQ(WorkingRadioData.ExtSpeaker, 0);
  EXPECT_EQ(WorkingRadioData.BeepTone, 1);  // the member before them is read
  // The saved copy is taken from the data just opened, so the zeroed members do not count as a
  // change.
  EXPECT_FALSE(ModPreFile::IsDataModified());
}

// Change detection compares channels by their channel number and content, not by slot.
TEST_F(DataFiles, ChannelOrderDoesNotCountAsAChange) {
  ASSERT_FALSE(ModPreFile::IsDataModified());
  // Swapping slots 0 and 2 keeps the same set of channels 1, 2, 7.
  std::swap(WorkingChannels[0], WorkingChannels[2]);
  EXPECT_FALSE(ModPreFile::IsDataModified());

  // but a channel number the saved copy does not have does
  WorkingChannels[1].ChannelNo = 9;
  EXPECT_TRUE(ModPreFile::IsDataModified());
  WorkingChannels[1].ChannelNo = 2;
  EXPECT_FALSE(ModPreFile::IsDataModified());

  // and so does a table that holds one channel twice instead of two different ones
  WorkingChannels[1] = WorkingChannels[0];
  EXPECT_TRUE(ModPreFile::IsDataModified());
}

// Every stored field counts; of the channel table's order only what changes a channel does.
TEST_F(DataFiles, EveryStoredFieldCountsAsAChange) {
  // `modified` defaults to true, so only the channel-order rows appended below need to state their
  // expected result.
  struct Row { const char* what; std::function<void()> change; bool modified = true; };
  std::vector<Row> rows = {
      {"channel count", [] { WorkingRadioData.ChannelCount = 2; }},
      {"decode time", [] { WorkingRadioData.FiveToneDecodeTime = 1; }},
      {"channel name", [] { WorkingChannels[1].Name = "TW0"; }},
      {"limit channel number", [] { WorkingRadioData.LimitChannels[0].ChannelNo = 2; }},
      {"hyper channel", [] { WorkingRadioData.HyperSets[0].ChannelsHigh[5].Squelch = 3; }},
      {"hyper header word", [] { WorkingRadioData.HyperSets[1].Header.Words[0] = 1; }},
      {"hyper set option", [] { WorkingRadioData.HyperSetOption[1] = 0; }},
      {"note", [] { WorkingRadioData.NoteList.Notes[15] = "X"; }},
      {"note head", [] { WorkingRadioData.NoteList.NoteHead = 3; }},
      {"DTMF own ID blank to NUL", [] { WorkingRadioData.Signal.DTMF.OwnID[2] = '\0'; }},
      {"DTMF decode response", [] { WorkingRadioData.Signal.DTMF.DecodeResponse = 0; }},
      {"DTMF kill code digit", [] { WorkingRadioData.Signal.DTMF.KillCode.Code[3] = '5'; }},
      {"DTMF memory digit 24",
       [] {
         auto& m = WorkingRadioData.Signal.DTMF.Memories[0];
         m.Code = "111111111111111111111111";
         m.CodeLen = 24;
       }},
      {"two-tone first tone", [] { WorkingRadioData.Signal.TwoTone.Header[0] = 1; }},
      {"two-tone tone A", [] { WorkingRadioData.Signal.TwoTone.Header[12] = 1; }},
      {"two-tone entry name", [] { WorkingRadioData.Signal.TwoTone.Entries[2].Name = "CALX"; }},
      {"two-tone entry tone", [] { WorkingRadioData.Signal.TwoTone.Entries[2].Tone1[1] = 9; }},
      {"two-tone entry empty", [] { WorkingRadioData.Signal.TwoTone.Entries[0].IsEmpty = 1; }},
      {"five-tone own ID", [] { WorkingRadioData.Signal.FiveTone.OwnID[4] = '9'; }},
      {"five-tone entry name", [] { WorkingRadioData.Signal.FiveTone.Entries[9].Name = "FIVX"; }},
      {"five-tone entry empty", [] { WorkingRadioData.Signal.FiveTone.Entries[9].IsEmpty = 1; }},
      {"five-tone PTT-ID digit 24",
       [] { WorkingRadioData.Signal.FiveTone.PTTIDBegin.Code[23] = '7'; }},
      {"five-tone PTT-ID name", [] { WorkingRadioData.Signal.FiveTone.PTTIDEnd.Name = "P"; }},
      {"five-tone user tone", [] { WorkingRadioData.Signal.FiveTone.UserTones[15] = 1; }},
      {"info code name", [] { WorkingRadioData.Signal.FiveTone.InfoCodes[0].Name = "I"; }},
      {"broadcast memory", [] { WorkingRadioData.BroadcastMemory[0].Used = 1; }},
      {"power-on text", [] { WorkingRadioData.Signal.Option.PowerOnText = "HELLO!"; }},
      {"RF squelch", [] { WorkingRadioData.Signal.Option.RFSquelchLeft = 2; }},
      {"option setting", [] { WorkingRadioData.Signal.Option.Settings[33] = 1; }},
      {"scrambler", [] { WorkingRadioData.Signal.Option.Scrambler2 = 1; }},
      {"extra flags", [] { WorkingRadioData.ExtSpeaker = 1; }},
      {"book entry number", [] { WorkingRadioData.CommBook[0].EntryNo = 2; }},
      {"book call ID", [] { WorkingRadioData.CommBook[99].CallID = "1"; }},
      {"scan", [] { WorkingRadioData.Signal.Scan.Priority2 = 1; }},
      {"alert", [] { WorkingRadioData.Signal.Alert.LoneWorkerTime = 1; }},
      {"band type in force", [] { ModMain::BandType = 2; }},
  };
  // Each shared channel-order case lays out the working and saved tables and counts through Lay,
  // and brings its own expected result. The case is captured by reference and used within this
  // loop.
  for (const auto& c : channelorder::Cases)
    rows.push_back({c.what,
                    [&c] {
                      channelorder::Lay<ChannelRecord>(c, WorkingChannels[0], SavedChannels,
                                                       SavedRadioData.ChannelCount,
                                                       WorkingChannels,
                                                       WorkingRadioData.ChannelCount);
                    },
                    c.modified});
  // SetUp runs again before every row, and the ASSERT confirms the previous row's change is gone
  // before this row's change is tried.
  for (const auto& r : rows) {
    SetUp();
    ASSERT_FALSE(ModPreFile::IsDataModified()) << r.what;
    r.change();
    EXPECT_EQ(ModPreFile::IsDataModified(), r.modified) << r.what;
  }
}

// Texts are compared as text, so NUL padding equals blank padding. Codes are compared only up to
// their stored length, and channels past the count are not compared at all.
TEST_F(DataFiles, TextsCompareAsTextAndCodesUpToTheirLength) {
  struct Row { const char* what; std::function<void()> change; };
  const Row rows[] = {
      {"name padded with NUL instead of blanks",
       [] { WorkingChannels[0].Name.b = {'O', 'N', 'E', '\0', '\0', '\0'}; }},
      {"empty note NUL first", [] { WorkingRadioData.NoteList.Notes[5].setEmpty(); }},
      {"kill code digits after its length",
       [] { WorkingRadioData.Signal.DTMF.KillCode.Code[10] = '9'; }},
      {"five-tone code digits after its length",
       [] { WorkingRadioData.Signal.FiveTone.Entries[9].Code[20] = '9'; }},
      {"saved channel beyond the count", [] { SavedChannels[3] = Channel(9, "1", "X"); }},
      {"working channel beyond the count", [] { WorkingChannels[5] = Channel(9, "1", "X"); }},
  };
  for (const auto& r : rows) {
    SetUp();
    r.change();
    EXPECT_FALSE(ModPreFile::IsDataModified()) << r.what;
  }
}

// Packing for a radio write rewrites some working fields. Those rewrites must not count as
// changes, while an edit to a DCS code still does.
TEST_F(DataFiles, AWriteToTheRadioLeavesSavedDataUnmodified) {
  // DCS codes above 255 set by an editor, which does not touch the DCS bit-8 copies; packing for
  // a write refreshes those copies in the working channels.
  WorkingChannels[0].TxDCS = 300;
  WorkingChannels[2].RxDCS = 411;
  WorkingRadioData.LimitChannels[0].TxDCS = 260;
  WorkingRadioData.HyperSets[1].ChannelsHigh[5].RxDCS = 500;
  // values a write would not take as they are: a scrambler above 16 bits, an own ID the packer
  // completes to three digits, book entry numbers that the packer's sort renumbers
  WorkingRadioData.Signal.Option.Scrambler1 = 1234;
  WorkingRadioData.Signal.DTMF.OwnID = "120";
  // Entry numbers 0 up to CommBookSize − 1 give the packer's sort something to renumber.
  for (int i = 0; i < CommBookSize; ++i)
    WorkingRadioData.CommBook[i].EntryNo = static_cast<Integer>(i);
  // The saved copy is taken from these edited values, so any difference afterwards can only come
  // from packing.
  ModPreFile::SaveWorkToFileCopy();
  // Collects any messages packing shows, separately from the fixture's box.
  testenv::ScriptedMsgBox quiet;
  ModComm::InitCommData();
  // The flag is set before packing, so the ASSERT below sees whether SetCommData cleared it.
  ModGlobeV::CommDataOK = true;
  ModComm::SetCommData();
  ASSERT_TRUE(ModGlobeV::CommDataOK);
  // 300 is above 255, so after packing the bit-8 copy of the transmit DCS must be 1.
  ASSERT_EQ(WorkingChannels[0].TxDCSHigh, 1);
  EXPECT_FALSE(ModPreFile::IsDataModified());
  WorkingChannels[0].TxDCS = 301;  // the code itself still counts
  EXPECT_TRUE(ModPreFile::IsDataModified());
}

// Calibration bytes count as a change only in factory mode, and SaveWorkToFileCopy copies them
// into the saved buffer as well.
TEST_F(DataFiles, CalibrationBytesCountOnlyInFactoryMode) {
  // Index 31 is the last of the 32 calibration bytes, as the 32-byte side file later shows.
  ModTestData::TestData[31] = 0x5A;
  EXPECT_FALSE(ModPreFile::IsDataModified());
  ModTestData::FactoryMode = true;
  EXPECT_TRUE(ModPreFile::IsDataModified());
  ModPreFile::SaveWorkToFileCopy();
  EXPECT_EQ(ModTestData::SavedTestData[31], 0x5A);
  EXPECT_FALSE(ModPreFile::IsDataModified());
}

// FindFileChannel returns the slot of the in-use channel with the given number, or −1. Channel 7
// is in slot 2. Channel 3 placed in slot 3 lies past the count of 3, so it is still not found.
TEST_F(DataFiles, FindFileChannelLooksOnlyAtUsedChannels) {
  EXPECT_EQ(ModPreFile::FindFileChannel(Channel(7, "", "")), 2);
  EXPECT_EQ(ModPreFile::FindFileChannel(Channel(3, "", "")), -1);
  WorkingChannels[3] = Channel(3, "", "");
  EXPECT_EQ(ModPreFile::FindFileChannel(Channel(3, "", "")), -1);
}

// A failed save shows one "file error." message, leaves the data modified and the name untitled,
// and leaves the earlier radio.dat unchanged byte for byte.
TEST_F(DataFiles, FailedSaveKeepsOldFilesAndTheDataModified) {
  // An earlier save that must survive every failure below byte for byte.
  ModGlobeV::DataFileName = path("radio.dat");
  ASSERT_TRUE(ModPreFile::SaveDataFile());
  const auto oldDat = ReadBytes(path("radio.dat"));
  const auto oldFre = ReadBytes(path("radio.fre"));

  struct Row { const char* what; std::string name; std::function<void()> prepare; };
  const Row rows[] = {
      {"data file is a folder", path("folder.dat"),
       [this] { QDir().mkpath(QString::fromStdString(path("folder.dat"))); }},
      {"folder missing", path("missing/radio.dat"), [] {}},
      {"channel side file is a folder", path("radio.dat"),
       [this] {
         fs::remove(path("radio.fre"));
         QDir().mkpath(QString::fromStdString(path("radio.fre")));
       }},
  };
  for (const auto& r : rows) {
    r.prepare();
    // BeepTone was 1 in the sample, so setting it to 0 makes every row start from modified data.
    WorkingRadioData.BeepTone = 0;  // a change to save
    ASSERT_TRUE(ModPreFile::IsDataModified());
    // The flag is set true so a save that wrongly cleared it would show up.
    ModGlobeV::FileUntitled = true;
    ModGlobeV::DataFileName = r.name;
    box.shown.clear();
    EXPECT_FALSE(ModPreFile::SaveDataFile()) << r.what;
    ASSERT_EQ(box.shown.size(), 1u) << r.what;
    EXPECT_EQ(box.shown[0].text, "file error.") << r.what;
    EXPECT_EQ(box.shown[0].style, platform::vbOKOnly);
    EXPECT_TRUE(ModPreFile::IsDataModified()) << r.what;
    EXPECT_TRUE(ModGlobeV::FileUntitled) << r.what;
    EXPECT_EQ(ReadBytes(path("radio.dat")), oldDat) << r.what;
  }
  // Neither the missing folder nor a side file next to the folder-named data file may be left
  // behind by a failed group write.
  EXPECT_FALSE(fs::exists(path("missing")));
  EXPECT_FALSE(fs::exists(path("folder.fre")));
  EXPECT_FALSE(oldFre.empty());
}

// Saving over longer files truncates both to exactly the record and 3 × 88 side-file bytes, and
// the result still opens.
TEST_F(DataFiles, SaveOverALongerFileLeavesExactlyTheRecord) {
  WriteBytes(path("long.dat"), std::vector<std::uint8_t>(20000, 0xEE));
  WriteBytes(path("long.fre"), std::vector<std::uint8_t>(88 * 10, 0xEE));
  ModGlobeV::DataFileName = path("long.dat");
  ASSERT_TRUE(ModPreFile::SaveDataFile());
  EXPECT_EQ(fs::file_size(path("long.dat")), 13129u);
  EXPECT_EQ(fs::file_size(path("long.fre")), 3u * 88u);
  EXPECT_TRUE(ModPreFile::OpenDataFile(path("long.dat")));
}

// A ".dat" extension is replaced whatever its case. Any other or no extension gets the side
// extension appended. A dot in a folder name is not an extension, and a bare ".dat" becomes just
// ".fre".
TEST_F(DataFiles, SideFileNames) {
  struct Row { const char* data; const char* ext; const char* want; };
  const Row rows[] = {
      {"/data/radio.dat", ".fre", "/data/radio.fre"},
      {"/data/radio.dat", ".ted", "/data/radio.ted"},
      {"RADIO.DAT", ".fre", "RADIO.fre"},
      {"x.Dat", ".ted", "x.ted"},
      {"x.da1", ".fre", "x.da1.fre"},
      {"x.data", ".ted", "x.data.ted"},
      {"a.dt", ".ted", "a.dt.ted"},
      {"abc", ".ted", "abc.ted"},
      {".dat", ".fre", ".fre"},
      {"/d.dat/radio", ".fre", "/d.dat/radio.fre"},
  };
  for (const auto& r : rows) EXPECT_EQ(ModPreFile::SideFileName(r.data, r.ext), r.want) << r.data;
  EXPECT_EQ(ModPreFile::ChannelFileName("a.dat"), "a.fre");
  EXPECT_EQ(ModTestData::TestDataFileOf("a.dat"), "a.ted");

  struct Name { const char* in; const char* want; };
  // WithDataExtension adds ".dat" when there is no extension or only a trailing dot, and keeps any
  // other extension such as ".txt".
  const Name names[] = {
      {"/d/radio", "/d/radio.dat"}, {"/d/radio.dat", "/d/radio.dat"},
      {"/d/radio.txt", "/d/radio.txt"}, {"/d.x/radio", "/d.x/radio.dat"},
      {"/d/radio.", "/d/radio.dat"},
  };
  for (const auto& n : names) EXPECT_EQ(ModPreFile::WithDataExtension(n.in), n.want) << n.in;
}

// Each bad file must fail the open with one message and leave the snapshot, and the redraw count,
// untouched.
TEST_F(DataFiles, BadFilesChangeNothing) {
  // A good file to start from, and data in memory that differ from it.
  ModGlobeV::DataFileName = path("good.dat");
  ASSERT_TRUE(ModPreFile::SaveDataFile());
  const auto good = ReadBytes(path("good.dat"));
  // Memory is made to differ from good.dat, so an open that loaded anything would change the
  // snapshot.
  WorkingRadioData.BeepTone = 0;
  ModGlobeV::DataFileName = path("current.dat");

  // A fixed seed makes the random bytes the same on every run.
  std::mt19937 rng(4711);
  auto random = [&rng](std::size_t n) {
    std::vector<std::uint8_t> b(n);
    for (auto& x : b) x = static_cast<std::uint8_t>(rng());
    return b;
  };
  // Writes the count as 16-bit little endian. 759 gives 0xF7 at 6906 and 0x02 at 6907. −1 gives
  // 0xFF in both.
  auto withCount = [&good](int count) {
    auto b = good;
    b[6906] = static_cast<std::uint8_t>(count & 0xFF);
    b[6907] = static_cast<std::uint8_t>((count >> 8) & 0xFF);
    return b;
  };

  struct Row {
    const char* what;
    std::function<void(const std::string&)> make;  // writes the data file (and side file)
    const char* message;
  };
  const Row rows[] = {
      {"empty", [&](const std::string& p) { WriteBytes(p, {}); }, "Unknown file!"},
      {"truncated",
       [&](const std::string& p) { WriteBytes(p, {good.begin(), good.end() - 1}); },
       "Unknown file!"},
      {"oversized",
       [&](const std::string& p) {
         auto b = good;
         b.push_back(0);
         WriteBytes(p, b);
       },
       "Unknown file!"},
      {"random bytes of another length",
       [&](const std::string& p) { WriteBytes(p, random(5000)); }, "Unknown file!"},
      {"missing file", [](const std::string&) {}, "file error."},
      {"a folder",
       [](const std::string& p) { QDir().mkpath(QString::fromStdString(p)); }, "file error."},
      {"channel count above the table",
       [&](const std::string& p) {
         // 759 is one past the largest count the tables hold, 758. A full side file is written so
         // that only the count can be at fault.
         WriteBytes(p, withCount(759));
         WriteBytes(ModPreFile::ChannelFileName(p), random(759 * 88));
       },
       "file error."},
      {"negative channel count",
       [&](const std::string& p) { WriteBytes(p, withCount(-1)); }, "file error."},
      {"random record", [&](const std::string& p) { WriteBytes(p, random(13129)); },
       "file error."},
      {"channel side file missing",
       [&](const std::string& p) { WriteBytes(p, good); }, "file error."},
      {"channel side file short",
       [&](const std::string& p) {
         WriteBytes(p, good);
         WriteBytes(ModPreFile::ChannelFileName(p), random(3 * 88 - 1));
       },
       "file error."},
  };
  int n = 0;
  for (const auto& r : rows) {
    // Each row gets its own file, so files left by earlier rows cannot affect it.
    const std::string p = path("bad" + std::to_string(n++) + ".dat");
    r.make(p);
    // The snapshot is taken after the bad file is written and before the open.
    const Snapshot before = Take();
    box.shown.clear();
    redraws = 0;
    EXPECT_FALSE(ModPreFile::OpenDataFile(p)) << r.what;
    ASSERT_EQ(box.shown.size(), 1u) << r.what;
    EXPECT_EQ(box.shown[0].text, r.message) << r.what;
    EXPECT_TRUE(Take() == before) << r.what;
    EXPECT_EQ(redraws, 0) << r.what;
    if (r.what == std::string("channel side file missing"))  // reading never creates one
      EXPECT_FALSE(fs::exists(ModPreFile::ChannelFileName(p)));
  }
}

// Random bytes of either accepted length open as long as the count fits the tables. The count is
// kept, and the opened data becomes the saved copy.
TEST_F(DataFiles, RandomFilesOfTheRightLengthNeverCrash) {
  std::mt19937 rng(99);
  for (int i = 0; i < 40; ++i) {
    // Odd passes use the full 13129 bytes and even passes the 13123-byte short form.
    std::vector<std::uint8_t> b(i % 2 ? 13129 : 13123);
    for (auto& x : b) x = static_cast<std::uint8_t>(rng());
    // a channel count the tables hold, so the side file is read as well
    const int count = static_cast<int>(rng() % 759);
    b[6906] = static_cast<std::uint8_t>(count & 0xFF);
    // A count below 759 fits in two bytes, so no mask is needed on the high byte.
    b[6907] = static_cast<std::uint8_t>(count >> 8);
    // The side file is at least count × 88 bytes with up to 99 extra, so trailing bytes must be
    // tolerated.
    std::vector<std::uint8_t> fre(static_cast<std::size_t>(count) * 88 + rng() % 100);
    for (auto& x : fre) x = static_cast<std::uint8_t>(rng());
    WriteBytes(path("r.dat"), b);
    WriteBytes(path("r.fre"), fre);
    ASSERT_TRUE(ModPreFile::OpenDataFile(path("r.dat")));
    EXPECT_EQ(WorkingRadioData.ChannelCount, count);
    EXPECT_FALSE(ModPreFile::IsDataModified());
  }
}

// A group write that fails puts back the old contents of files it replaced and removes files it
// created. A group where every file can be written writes all of them.
TEST(DataFileIO, AFailedGroupPutsBackWhatItReplaced) {
  testenv::TempProgramDir dir;
  const std::string a = dir.file("a.dat");
  const std::string b = dir.file("missing/b.fre");  // cannot be written: no such folder
  WriteBytes(a, {1, 2, 3});
  EXPECT_FALSE(platform::WriteFilesAtomic({{a, {9, 9}}, {b, {7}}}));
  EXPECT_EQ(ReadBytes(a), (std::vector<std::uint8_t>{1, 2, 3}));

  fs::remove(a);
  EXPECT_FALSE(platform::WriteFilesAtomic({{a, {9, 9}}, {b, {7}}}));
  EXPECT_FALSE(fs::exists(a));  // a file that was not there before is removed again

  EXPECT_TRUE(platform::WriteFilesAtomic({{a, {9, 9}}, {dir.file("b.fre"), {7}}}));
  EXPECT_EQ(ReadBytes(a), (std::vector<std::uint8_t>{9, 9}));
}

// ---- band default files ----------------------------------------------------------------------

class BandDefaults : public DataFiles {
 protected:
  // A band default file with channels 1, 5, 0, 4, -2, 9 and band type 3 stored in it.
  void WriteDefaultFile(const std::string& p) {
    // Marker settings and six channels, numbered {1, 5, 0, 4, −2, 9}, are saved under band type 3,
    // then band type 1 and the sample are restored, so loaders are seen to take the marker but not
    // the stored band type.
    WorkingRadioData.Signal.Option.Settings[0] = 42;
    WorkingRadioData.ChannelCount = 6;
    const int nos[] = {1, 5, 0, 4, -2, 9};
    for (int i = 0; i < 6; ++i) WorkingChannels[i] = Channel(nos[i], "014500000", "D");
    const Integer band = ModMain::BandType;
    ModMain::BandType = 3;
    ModGlobeV::DataFileName = p;
    ASSERT_TRUE(ModPreFile::SaveDataFile());
    ModMain::BandType = band;
    // defaults in memory before the load
    FillSample();
  }
};

// With neither factory frequencies nor initialise mode, only channels numbered up to 4 are kept,
// in file order. From {1, 5, 0, 4, −2, 9} that leaves 1, 0, 4, −2, a count of 4.
TEST_F(BandDefaults, ModelAndBandFileKeepsChannelsUpToFour) {
  WriteDefaultFile(path("Init/VQ-471_1.dat"));
  ModPreFile::LoadInitFile(path("Init/VQ-471_1.dat"));
  EXPECT_EQ(WorkingRadioData.Signal.Option.Settings[0], 42);
  EXPECT_EQ(WorkingRadioData.BandType, 1);  // the band type in force wins
  EXPECT_EQ(ModMain::BandType, 1);
  ASSERT_EQ(WorkingRadioData.ChannelCount, 4);
  const int want[] = {1, 0, 4, -2};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(WorkingChannels[i].ChannelNo, want[i]);
  // The loader also refreshes the saved copy, so the loaded data is not counted as a change.
  EXPECT_FALSE(ModPreFile::IsDataModified());
}

// Either factory frequencies or initialise mode keeps all six channels, including channel 9 in
// slot 5.
TEST_F(BandDefaults, FactoryFrequenciesOrInitialiseKeepEveryChannel) {
  WriteDefaultFile(path("Init/VQ-471_1.dat"));
  for (int mode = 0; mode < 2; ++mode) {
    ModGlobeV::UseFactoryFreqs = mode == 0 ? 1 : 0;
    ModGlobeV::InitialiseMode = mode == 1;
    FillSample();
    ModPreFile::LoadInitFile(path("Init/VQ-471_1.dat"));
    EXPECT_EQ(WorkingRadioData.ChannelCount, 6) << mode;
    EXPECT_EQ(WorkingChannels[5].ChannelNo, 9) << mode;
    EXPECT_FALSE(ModPreFile::IsDataModified());
  }
}

// The fallback "_0" file supplies settings, but its channels are replaced by the defaults of the
// band type in force. Those defaults are computed first from a count of 0 for comparison.
TEST_F(BandDefaults, FallbackFileGetsTheBandTypesDefaultChannels) {
  WriteDefaultFile(path("Init/VQ-471_0.dat"));
  // what the default channels of the band type in force are
  WorkingRadioData.ChannelCount = 0;
  ModDataDefine::InitDefaultChannels();
  const int defaults = WorkingRadioData.ChannelCount;
  const ChannelTable defaultCh = WorkingChannels;
  FillSample();

  ModPreFile::LoadBandDefaultFile(path("Init/VQ-471_0.dat"));
  EXPECT_EQ(WorkingRadioData.Signal.Option.Settings[0], 42);
  EXPECT_EQ(WorkingRadioData.BandType, 1);
  ASSERT_EQ(WorkingRadioData.ChannelCount, defaults);
  for (int i = 0; i < defaults; ++i) EXPECT_EQ(WorkingChannels[i], defaultCh[i]);
  EXPECT_FALSE(ModPreFile::IsDataModified());
}

// A default file whose side file is gone, a 100-byte file, and a missing file all load silently
// under both loaders, changing neither the count nor the options.
TEST_F(BandDefaults, UnreadableDefaultFileLeavesTheDefaultsUnchanged) {
  WriteDefaultFile(path("Init/VQ-471_0.dat"));
  fs::remove(path("Init/VQ-471_0.fre"));
  WriteBytes(path("Init/short.dat"), std::vector<std::uint8_t>(100, 1));
  for (const std::string p : {path("Init/VQ-471_0.dat"), path("Init/short.dat"),
                              path("Init/none.dat")}) {
    for (int loader = 0; loader < 2; ++loader) {
      FillSample();
      const RadioDataRecord before = WorkingRadioData;
      // The saved record is blanked, so an unmodified result afterwards shows that the loader
      // copied the working data to the saved copy even when the load failed.
      SavedRadioData = RadioDataRecord{};
      if (loader == 0)
        ModPreFile::LoadInitFile(p);
      else
        ModPreFile::LoadBandDefaultFile(p);
      EXPECT_TRUE(box.shown.empty()) << p;
      EXPECT_EQ(WorkingRadioData.ChannelCount, before.ChannelCount) << p;
      EXPECT_EQ(WorkingRadioData.Signal.Option, before.Signal.Option) << p;
      EXPECT_FALSE(ModPreFile::IsDataModified()) << p;
    }
  }
}

// In factory mode the 32 calibration bytes travel in a ".ted" side file, both on save and on open.
TEST_F(BandDefaults, FactoryModeCarriesTheCalibrationSideFile) {
  ModTestData::FactoryMode = true;
  ModTestData::TestData.fill(0x11);
  ModGlobeV::DataFileName = path("cal.dat");
  ASSERT_TRUE(ModPreFile::SaveDataFile());
  EXPECT_EQ(ReadBytes(path("cal.ted")), std::vector<std::uint8_t>(32, 0x11));
  EXPECT_EQ(ModTestData::TestDataFileName, path("cal.ted"));

  // opening it brings the bytes back into both buffers
  ModTestData::TestData.fill(0);
  ModTestData::SavedTestData.fill(0);
  ASSERT_TRUE(ModPreFile::OpenDataFile(path("cal.dat")));
  EXPECT_EQ(ModTestData::TestData[0], 0x11);
  EXPECT_FALSE(ModPreFile::IsDataModified());

  // a data file without calibration side file keeps the bytes held before
  fs::remove(path("cal.ted"));
  // With no ".ted" file, the open takes the saved calibration bytes (0x22) into the working buffer
  // rather than keeping the working ones (0x33).
  ModTestData::SavedTestData.fill(0x22);
  ModTestData::TestData.fill(0x33);
  ASSERT_TRUE(ModPreFile::OpenDataFile(path("cal.dat")));
  EXPECT_EQ(ModTestData::TestData[5], 0x22);

  // a calibration side file that cannot be written fails the whole save
  QDir().mkpath(QString::fromStdString(path("cal.ted")));
  const auto oldDat = ReadBytes(path("cal.dat"));
  WorkingRadioData.BeepTone = 0;
  box.shown.clear();
  EXPECT_FALSE(ModPreFile::SaveDataFile());
  EXPECT_EQ(ReadBytes(path("cal.dat")), oldDat);
  EXPECT_TRUE(ModPreFile::IsDataModified());

  // band default files bring their calibration side file too
  WriteDefaultFile(path("Init/VQ-471_2.dat"));
  // Overwrites the ".ted" file that WriteDefaultFile saved while in factory mode, so the loaded
  // 0x44 can only have come from this file.
  WriteBytes(path("Init/VQ-471_2.ted"), std::vector<std::uint8_t>(32, 0x44));
  ModPreFile::LoadInitFile(path("Init/VQ-471_2.dat"));
  EXPECT_EQ(ModTestData::TestData[0], 0x44);
  EXPECT_FALSE(ModPreFile::IsDataModified());
}

}  // namespace

// The second model's memory image codec: golden bytes of the units, the driver's order, failure
// and marking rules, and round trips of random configurations.
#include "model2/codec/ModComm.h"
#include "model2/codec/Mod_AutoTest.h"
#include "model2/codec/Mod_CommSpeed.h"
#include "model2/codec/tests/Model2CodecSupport.h"
#include "model2/data/ModDataDefine.h"
#include "model2/data/ModGlobeV.h"
#include "model2/data/ModMain.h"
#include "model2/data/ModPreFile.h"
#include "model2/data/tests/Model2TestFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Model2 {

using ModComm::CommData;
using ModDataDefine::WorkingChannels;
using ModGlobeV::WorkingRadioData;

namespace {

// Returns the bytes as ints, so gtest prints a mismatch as numbers rather than as characters.
std::vector<int> Bytes(int addr, int n) {
  return std::vector<int>(CommData.begin() + addr, CommData.begin() + addr + n);
}
// Writes consecutive bytes from addr upward, each truncated to 8 bits.
void Put(int addr, std::vector<int> bytes) {
  for (int b : bytes) CommData[static_cast<std::size_t>(addr++)] = static_cast<std::uint8_t>(b);
}
// Both ends of the range are checked, so from 0x0380 to 0x0383 covers four bytes.
bool AllAre(int from, int to, int v) {
  for (int a = from; a <= to; ++a)
    if (CommData[static_cast<std::size_t>(a)] != v) return false;
  return true;
}
// Marked blocks as (first address, last address) runs.
std::vector<std::pair<int, int>> Runs(const std::array<std::uint8_t, Mod_CommSpeed::BlockCount>& map) {
  // Any nonzero map value counts, whatever its pass. A block that starts one byte past the last
  // run's end extends that run by 16, so blocks 0x10 to 0x13 give the single run (0x0100, 0x013F).
  std::vector<std::pair<int, int>> runs;
  for (int b = 0; b < Mod_CommSpeed::BlockCount; ++b) {
    if (!map[static_cast<std::size_t>(b)]) continue;
    if (!runs.empty() && runs.back().second == 16 * b - 1)
      runs.back().second = 16 * b + 15;
    else
      runs.push_back({16 * b, 16 * b + 15});
  }
  return runs;
}

// Each test starts from the reset model and the blank image pattern, and the model is reset again
// afterwards. msg, from the base fixture, collects the messages the codec shows.
class Codec2 : public Model2Data {
 protected:
  void SetUp() override {
    Model2Data::SetUp();
    codectest::ResetModel();
    ModComm::InitCommData();
  }
  void TearDown() override {
    codectest::ResetModel();
    Model2Data::TearDown();
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> m;
    for (const auto& r : msg->shown) m.push_back(r.text);
    return m;
  }
  // Appends a default channel at index ChannelCount and increments the count. The default receive
  // text 014500000 packs as bytes 01 45 00 00.
  static ChannelRecord& Add(int no, const char* rx = "014500000") {
    auto& c = WorkingChannels[static_cast<std::size_t>(WorkingRadioData.ChannelCount++)];
    c = ModDataDefine::DefaultChannel(no);
    c.RxFreq = rx;
    return c;
  }
  // Empties the channel table and marks every two-tone and five-tone entry vacant, so packing
  // touches only the fixed areas.
  static void NothingInUse() {
    WorkingRadioData.ChannelCount = 0;
    for (auto& e : WorkingRadioData.Signal.TwoTone.Entries) e.IsEmpty = 1;
    for (auto& e : WorkingRadioData.Signal.FiveTone.Entries) e.IsEmpty = 1;
  }
  // Sets CommDataOK true first, as at the start of a transfer, then packs the working records into
  // CommData and returns the result.
  static bool Pack() {
    ModGlobeV::CommDataOK = true;
    return ModComm::SetCommData();
  }
  // Unpacks into fresh records, as a read does.
  static void Unpack() {
    // The records are cleared first, so every value found afterwards can only have come from the
    // image.
    WorkingRadioData = RadioDataRecord{};
    WorkingChannels = ChannelTable{};
    ModComm::GetCommData();
  }
  // A linear search over the first ChannelCount entries. It returns the first entry with that
  // number, or nullptr.
  static const ChannelRecord* Find(int no) {
    for (int i = 0; i < WorkingRadioData.ChannelCount; ++i)
      if (WorkingChannels[static_cast<std::size_t>(i)].ChannelNo == no) return &WorkingChannels[static_cast<std::size_t>(i)];
    return nullptr;
  }
};

// ---- driver ------------------------------------------------------------------------------------

TEST_F(Codec2, BlankPatternKeepsCalibrationBytes) {
  // 0x5A tells kept bytes from rewritten ones; only the first sixteen bytes keep it.
  CommData.fill(0x5A);
  ModComm::InitCommData();
  EXPECT_TRUE(AllAre(0x0000, 0x000F, 0x5A));
  for (int a = 0x0010; a < ModComm::CommDataSize; ++a) {
    const bool ff = (a >= 0x0100 && a <= 0x01FF) || (a >= 0x0380 && a <= 0x039F) ||
                    (a >= 0x03F0 && a <= 0x03FF);
    ASSERT_EQ(CommData[static_cast<std::size_t>(a)], ff ? 0xFF : 0x00) << std::hex << a;
  }
}

TEST_F(Codec2, PackForTheRadioWithNothingInUseMarksTheFixedAreas) {
  NothingInUse();
  ASSERT_TRUE(Pack());
  // These are the units' areas in ascending address order. Adjacent ones are merged below, because
  // Runs cannot tell areas apart that share a run of blocks.
  const std::vector<std::pair<int, int>> expect = {
      {0x0100, 0x013F}, {0x0210, 0x024F}, {0x02E0, 0x02FF}, {0x0300, 0x031F},
      {0x0320, 0x033F}, {0x0340, 0x037F}, {0x0380, 0x039F}, {0x03A0, 0x03BF},
      {0x03E0, 0x03EF}, {0x0400, 0x05FF}, {0x1980, 0x1FFF}};
  // 0300h-033Fh is one run of blocks; the expectation lists the units' areas.
  std::vector<std::pair<int, int>> merged;
  for (auto r : expect)
    if (!merged.empty() && merged.back().second + 1 == r.first)
      merged.back().second = r.second;
    else
      merged.push_back(r);
  EXPECT_EQ(Runs(Mod_CommSpeed::BlockMap), merged);
  EXPECT_TRUE(AllAre(0x0380, 0x0383, 0xFF));  // two-tone entries all vacant
  EXPECT_TRUE(AllAre(0x0390, 0x039C, 0xFF));
  // PackForRadio is on, so the export map stays all zero.
  EXPECT_TRUE(Mod_AutoTest::ExportBlockMap == decltype(Mod_AutoTest::ExportBlockMap){});
}

TEST_F(Codec2, ChannelFailureLeavesTheSettingsAreasBlank) {
  WorkingRadioData.Signal.Scan.Mode = 3;
  Add(1).Step = 300;  // does not fit its byte
  EXPECT_FALSE(Pack());
  EXPECT_EQ(Messages(), std::vector<std::string>{"SetCommDataByFrequencyError"});
  EXPECT_EQ(CommData[0x03B0], 3);  // scan runs first
  // Every area after the channel unit, including the two-tone FF bytes, keeps its blank value, so
  // one channel failure stops all later units.
  EXPECT_TRUE(AllAre(0x0210, 0x024F, 0x00));
  EXPECT_TRUE(AllAre(0x02E0, 0x037F, 0x00));
  EXPECT_TRUE(AllAre(0x0380, 0x039F, 0xFF));
  EXPECT_TRUE(AllAre(0x0400, 0x05FF, 0x00));
  EXPECT_TRUE(AllAre(0x1980, 0x1FFF, 0x00));
}

TEST_F(Codec2, FailingUnitSkipsTheUnitsAfterIt) {
  struct Case {
    const char* message;
    std::function<void()> spoil;
    int packedAddr;    // a byte of the unit before the failing one
    int blankFrom, blankTo;  // an area of a unit after it
  };
  // Taken together, the cases give the packing order: the unit at 0x03A0, then options, five-tone,
  // two-tone, DTMF and the book. Each failure blanks the area of the unit after it.
  const Case cases[] = {
      {"SetCommDataByOptionError", [] { WorkingRadioData.Signal.Option.OptionValues[0] = -1; },
       0x03A0, 0x0320, 0x0334},
      {"SetCommDataBy5ToneError",
       [] {
         auto& f = WorkingRadioData.Signal.FiveTone;
         f.IDLength = 3;
         // The blank inside the three-digit ID is what makes the five-tone unit fail.
         f.OwnID = "1 3";
       },
       0x0220, 0x0300, 0x0317},
      {"SetCommDataBy2ToneError", [] { WorkingRadioData.Signal.TwoTone.Entries[4].IsEmpty = 2; },
       0x0322, 0x02E0, 0x02FF},
      {"SetCommDataByDTMFError",
       [] {
         auto& k = WorkingRadioData.Signal.DTMF.KillCode;
         k.Code = "12";
         k.CodeLen = 4;  // fewer digits than its length
       },
       0x0300, 0x1980, 0x1FFF},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // Band, records and image are rebuilt for each case, so a spoiled value from an earlier case
    // cannot carry over.
    UseBand(3);
    codectest::ResetModel();
    ModDataDefine::InitAllRecords();
    ModComm::InitCommData();
    // These nonzero settings give the unit before the failing one a nonzero byte to find at
    // packedAddr.
    WorkingRadioData.Signal.Alert.Mode = 1;
    WorkingRadioData.Signal.Option.OptionValues[0] = 2;
    WorkingRadioData.Signal.FiveTone.Standard = 5;
    WorkingRadioData.CommBook[0].CallID = "12";
    c.spoil();
    EXPECT_FALSE(Pack());
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
    EXPECT_NE(CommData[static_cast<std::size_t>(c.packedAddr)], 0);
    EXPECT_TRUE(AllAre(c.blankFrom, c.blankTo, 0x00));
  }
}

TEST_F(Codec2, ExportMarksOnlyTheSelectedPartsInTheExportMap) {
  Mod_CommSpeed::PackForRadio = false;
  Mod_AutoTest::ExportDialogOpen = true;
  // Stale values are placed here so the test can see InitCommData clear the export map and row
  // count while the dialog is open.
  Mod_AutoTest::ExportBlockMap.fill(7);
  Mod_AutoTest::ExportRowCount = 5;
  ModComm::InitCommData();
  EXPECT_EQ(Runs(Mod_AutoTest::ExportBlockMap).size(), 0u);
  EXPECT_EQ(Mod_AutoTest::ExportRowCount, 0);

  Add(3);
  Add(PAChannelNo);
  // Only the twelfth field is selected, and it marks just block 0x03B0. The transfer plan stays
  // empty because PackForRadio is off.
  Mod_AutoTest::ExportFields = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  ASSERT_TRUE(Pack());
  EXPECT_EQ(Runs(Mod_AutoTest::ExportBlockMap), (std::vector<std::pair<int, int>>{{0x03B0, 0x03BF}}));
  EXPECT_EQ(Runs(Mod_CommSpeed::BlockMap).size(), 0u);
  EXPECT_EQ(Mod_AutoTest::ExportRowCount, 0);
  EXPECT_EQ(CommData[0x2040 + 8], WorkingChannels[0].Step);  // every unit still packs

  // The channel selection marks the bitmaps and each slot, and adds a row per memory channel.
  ModComm::InitCommData();
  // Selecting the first field, the channels, marks the bitmaps, channel 3's slot and PA's area. It
  // adds one row, for the only memory channel.
  Mod_AutoTest::ExportFields = {1};
  ASSERT_TRUE(Pack());
  EXPECT_EQ(Runs(Mod_AutoTest::ExportBlockMap),
            (std::vector<std::pair<int, int>>{{0x0100, 0x013F}, {0x0280, 0x029F}, {0x2040, 0x205F}}));
  EXPECT_EQ(Mod_AutoTest::ExportRowCount, 1);
  EXPECT_EQ(Mod_AutoTest::ExportRows[0], "显示信道ID|2");  // the channel number minus one
  EXPECT_EQ(Mod_AutoTest::ExportRows[1], "通信信道ID|2");

  // With the dialog closed the packer marks the transfer plan and adds no rows.
  Mod_CommSpeed::PackForRadio = true;
  Mod_AutoTest::ExportDialogOpen = false;
  // Cleared so that any row written by this pack would show. The count of 1 remains from the
  // previous export.
  Mod_AutoTest::ExportRows[0].clear();
  ASSERT_TRUE(Pack());
  EXPECT_EQ(Mod_AutoTest::ExportRowCount, 1);
  EXPECT_TRUE(Mod_AutoTest::ExportRows[0].empty());
  // Channel 3's slot at 0x2040 is now marked in the transfer plan instead, with pass 1.
  EXPECT_EQ(Mod_CommSpeed::BlockMap[0x2040 / 16], 1);
}

TEST_F(Codec2, ReadOfBand16GivesTheFixedChannels) {
  // Slots 1-80 hold numeric frequencies but their presence bits stay set; slot 5 holds none.
  for (int j = 0; j < 80; ++j) Put(0x2000 + 32 * j, {0x01, 0x50, 0x00, 0x00});
  // Slot 5 (index 4) holds FF bytes and so has no frequency, which drops channel 5.
  Put(0x2000 + 32 * 4, {0xFF, 0xFF, 0xFF, 0xFF});
  ModMain::RadioBand = 16;
  ModMain::RadioBandText = ModPreFile::GetBandText(16);
  // Copies the band the radio reported into BandType and BandText, which the unpacker then uses.
  ModComm::ApplyRadioBand();
  EXPECT_EQ(ModMain::BandType, 16);
  EXPECT_EQ(ModMain::BandText, ModPreFile::GetBandText(16));
  Unpack();
  EXPECT_EQ(WorkingRadioData.ChannelCount, 79 + 2);  // and CALL, VFO
  EXPECT_EQ(Find(5), nullptr);
  for (int n : {1, 2, 80}) {
    const auto* c = Find(n);
    ASSERT_NE(c, nullptr) << n;
    // The frequencies come from a fixed grid by slot, not from the stored 01 50 bytes. Each slot
    // adds 1250 to the digits, so slot 80 is 024500000 + 79 x 1250 = 024598750, and Offset repeats
    // the receive text.
    const std::string expect = n == 1 ? "024500000" : n == 2 ? "024501250" : "024598750";
    EXPECT_EQ(c->RxFreq.text(), expect);
    EXPECT_EQ(c->Offset.text(), expect);
  }
  // Band 3 is restored so later tests do not unpack as band 16.
  ModMain::RadioBand = 3;
  ModMain::RadioBandText = ModPreFile::GetBandText(3);
}

// ---- channels ----------------------------------------------------------------------------------

TEST_F(Codec2, PresenceAndScanBits) {
  Add(1).ScanSkip = 0;
  Add(9).ScanSkip = 1;
  Add(PAChannelNo).ScanSkip = 0;
  ASSERT_TRUE(Pack());
  // Channel n owns bit (n-1)%8 of byte (n-1)/8, and a cleared bit means present, so channels 1 and
  // 9 each clear bit 0 of their byte. The scan bitmap at 0x0120 uses the same layout with a
  // cleared bit for a scanned channel, so channel 9 with ScanSkip 1 leaves 0xFF.
  EXPECT_EQ(Bytes(0x0100, 2), (std::vector<int>{0xFE, 0xFE}));
  EXPECT_EQ(CommData[0x0119], 0xFE);
  EXPECT_EQ(Bytes(0x0120, 2), (std::vector<int>{0xFE, 0xFF}));
  EXPECT_EQ(CommData[0x0139], 0xFE);
  // Slots are 32 bytes wide, so channel 9's slot is 0x2000 + 8 x 32 = 0x2100. PA's slot sits at
  // 0x0280, and each slot starts with the receive frequency.
  for (int a : {0x2000, 0x2100, 0x0280}) EXPECT_EQ(Bytes(a, 4), (std::vector<int>{0x01, 0x45, 0x00, 0x00}));
  EXPECT_TRUE(AllAre(0x02A0, 0x02DF, 0x00));  // CALL and VFO not in the table

  // A read lists the channels ascending; CALL and VFO are always present, here with the blank
  // slot's frequency 0.
  Unpack();
  ASSERT_EQ(WorkingRadioData.ChannelCount, 5);
  EXPECT_EQ(WorkingChannels[0].ChannelNo, 1);
  EXPECT_EQ(WorkingChannels[1].ChannelNo, 9);
  EXPECT_EQ(WorkingChannels[1].ScanSkip, 1);
  EXPECT_EQ(WorkingChannels[2].ChannelNo, PAChannelNo);
  EXPECT_EQ(WorkingChannels[3].ChannelNo, CallChannelNo);
  EXPECT_EQ(WorkingChannels[4].ChannelNo, VfoChannelNo);
  EXPECT_EQ(WorkingChannels[4].RxFreq.text(), "000000000");
}

TEST_F(Codec2, FrequencyDigitsAndTheRebuilt10HzDigit) {
  const struct {
    const char* rx;
    std::vector<int> bytes;
    const char* back;
  } cases[] = {{"014500625", {0x01, 0x45, 0x00, 0x62}, "014500625"},
               {"013600833", {0x01, 0x36, 0x00, 0x83}, "013600833"},
               {"014500001", {0x01, 0x45, 0x00, 0x00}, "014500000"},
               {"01450", {0x01, 0x45, 0x00, 0x00}, "014500000"}};
  // The first eight digits are stored as BCD and the ninth is rebuilt on read: 014500625 stores
  // 0x62 and reads back 625, while the 1 of 014500001 is lost. The short text 01450 packs as if
  // padded with zeros.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rx);
    ModComm::InitCommData();
    WorkingRadioData.ChannelCount = 0;
    // The offset is stored the same way: 000600000 packs as 00 06 00 00.
    Add(7, c.rx).Offset = "000600000";
    ASSERT_TRUE(Pack());
    EXPECT_EQ(Bytes(0x20C0, 4), c.bytes);
    EXPECT_EQ(Bytes(0x20C4, 4), (std::vector<int>{0x00, 0x06, 0x00, 0x00}));
    Unpack();
    ASSERT_NE(Find(7), nullptr);
    EXPECT_EQ(Find(7)->RxFreq.text(), c.back);
    EXPECT_EQ(Find(7)->Offset.text(), "000600000");
  }
}

TEST_F(Codec2, SlotBitFieldsBothWays) {
  auto& c = Add(1);
  c.TxDCS = 300;
  c.Direction = 1;
  c.TxPower = 2;
  ASSERT_TRUE(Pack());
  // Only the low eight bits of TxDCS go to byte 14, 300 - 256 = 0x2C. The ninth bit comes back as
  // TxDCSHigh 1.
  EXPECT_EQ(CommData[0x2000 + 14], 0x2C);
  EXPECT_EQ(CommData[0x2000 + 9] & 0x20, 0x20);
  EXPECT_EQ(CommData[0x2000 + 10] & 0x03, 2);
  Unpack();
  EXPECT_EQ(WorkingChannels[0].TxDCS, 300);
  EXPECT_EQ(WorkingChannels[0].TxDCSHigh, 1);
  EXPECT_EQ(WorkingChannels[0].Direction, 1);

  // Stored direction code 1 reads as 0, power code 3 as 2.
  CommData[0x2000 + 10] = 0x01 | (3 << 2);
  Unpack();
  EXPECT_EQ(WorkingChannels[0].Direction, 0);
  EXPECT_EQ(WorkingChannels[0].TxPower, 2);
}

TEST_F(Codec2, ValuesThatDoNotFitAreThePackersError) {
  // Each spoiler puts one field outside what its byte or digit set holds. Every one is reported
  // with the channel unit's single message.
  const std::function<void(ChannelRecord&)> spoil[] = {
      [](ChannelRecord& c) { c.Valid = 2; },        [](ChannelRecord& c) { c.ScanSkip = -1; },
      [](ChannelRecord& c) { c.Bandwidth = 4; },     [](ChannelRecord& c) { c.Direction = 3; },
      [](ChannelRecord& c) { c.TxDCS = 512; },       [](ChannelRecord& c) { c.DTMFCodeNo = 16; },
      [](ChannelRecord& c) { c.PTTIDCode = "12G"; }, [](ChannelRecord& c) { c.RxFreq = "01450X000"; }};
  for (const auto& s : spoil) {
    // Messages are cleared for each spoiler, so every case must produce exactly one.
    msg->shown.clear();
    WorkingRadioData.ChannelCount = 0;
    s(Add(1));
    EXPECT_FALSE(Pack());
    EXPECT_EQ(Messages(), std::vector<std::string>{"SetCommDataByFrequencyError"});
  }
}

TEST_F(Codec2, NameAndPTTIDDigits) {
  auto& c = Add(1);
  c.Name = "AB";
  c.PTTIDCode = "12";
  Add(2).Name.setEmpty();
  ASSERT_TRUE(Pack());
  // A channel name is padded with 0x20 to seven bytes, while an empty name writes seven zeros.
  EXPECT_EQ(Bytes(0x2000 + 19, 7), (std::vector<int>{0x41, 0x42, 0x20, 0x20, 0x20, 0x20, 0x20}));
  EXPECT_EQ(Bytes(0x2020 + 19, 7), std::vector<int>(7, 0));
  // The PTT-ID code is stored one digit per byte and zero-padded to five.
  EXPECT_EQ(Bytes(0x0600, 5), (std::vector<int>{1, 2, 0, 0, 0}));

  // A 0x00 inside the name ends it on read, so the C after it is dropped.
  Put(0x2000 + 19, {0x41, 0x00, 0x43});
  // A first byte of 0x1A reads back as digit 0, and the read also writes 0x00 over it in the
  // image.
  Put(0x0600, {0x1A});
  Unpack();
  EXPECT_EQ(WorkingChannels[0].Name.text(), "A");
  EXPECT_EQ(WorkingChannels[0].PTTIDCode.text(), "02000");
  EXPECT_EQ(CommData[0x0600], 0x00);  // the image itself is mended
}

TEST_F(Codec2, InvalidAndRepeatedChannels) {
  Add(4).Valid = 0;
  Add(6).Name = "FIRST";
  Add(6).Name = "SECOND";  // a number held twice: the first entry is the channel
  ASSERT_TRUE(Pack());
  // Only bit 5, channel 6, is cleared; bit 3, for channel 4, stays set.
  EXPECT_EQ(CommData[0x0100], 0xFF & ~0x20);  // channel 4 stays absent
  EXPECT_EQ(Bytes(0x2060, 4), (std::vector<int>{0x01, 0x45, 0x00, 0x00}));  // but its slot is written
  EXPECT_EQ(Mod_CommSpeed::BlockMap[0x2060 / 16], 1);
  // Channel 6's slot, 0x2000 + 5 x 32 = 0x20A0, holds the first entry's name. The second entry
  // with the same number did not overwrite it.
  EXPECT_EQ(Bytes(0x20A0 + 19, 5), (std::vector<int>{'F', 'I', 'R', 'S', 'T'}));
  Unpack();
  EXPECT_EQ(Find(4), nullptr);
  ASSERT_NE(Find(6), nullptr);
  EXPECT_EQ(Find(6)->Name.text(), "FIRST");
}

TEST_F(Codec2, RandomConfigurationsSurviveAWriteAndARead) {
  // Forty fixed seeds, so SCOPED_TRACE names a seed that reproduces any failure.
  for (unsigned seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    codectest::ResetModel();
    codectest::Install(codectest::RandomConfiguration(seed));
    ModComm::InitCommData();
    ASSERT_TRUE(Pack()) << (Messages().empty() ? "" : Messages().back());
    auto written = codectest::Capture();  // packing sorts the book and normalises the own ID
    Unpack();
    auto read = codectest::Capture();
    codectest::NormaliseForImage(written, read);
    std::string where;
    EXPECT_TRUE(codectest::Equal(written, read, &where)) << where;
  }
}

TEST_F(Codec2, FullConfigurationSurvivesAWriteAndARead) {
  codectest::Install(codectest::FullConfiguration());
  ASSERT_TRUE(Pack());
  auto written = codectest::Capture();
  Unpack();
  // Every one of the table's channels comes back from a read.
  EXPECT_EQ(WorkingRadioData.ChannelCount, ChannelTableSize);
  auto read = codectest::Capture();
  codectest::NormaliseForImage(written, read);
  std::string where;
  EXPECT_TRUE(codectest::Equal(written, read, &where)) << where;
}

// ---- signalling --------------------------------------------------------------------------------

TEST_F(Codec2, DTMFArea) {
  auto& d = WorkingRadioData.Signal.DTMF;
  d.PTTIDBegin.Code = "123";
  d.PTTIDBegin.CodeLen = 3;
  d.Memories[2].Code = "1";
  d.Memories[2].CodeLen = 30;
  d.GroupCode = 255;
  d.Separator = 9;
  d.PreDelay = 77;
  d.OwnID = "7";
  ASSERT_TRUE(Pack());
  // The PTT-ID begin code "123" is packed two digits a byte, high nibble first, with the last
  // nibble filled with 0 (0x12, 0x30). Its length goes to 0x034C.
  EXPECT_EQ(Bytes(0x0340, 2), (std::vector<int>{0x12, 0x30}));
  EXPECT_EQ(CommData[0x034C], 3);
  // A CodeLen of 30 leaves this length byte at 0.
  EXPECT_EQ(CommData[0x0400 + 32 + 12], 0);
  EXPECT_EQ(CommData[0x02E1], 0xFF);
  // GroupCode 255 is stored as 0xFF and Separator 9 as 0x0E. Further down, a stored 0x09 reads
  // back as Separator 14.
  EXPECT_EQ(CommData[0x02E0], 0x0E);
  EXPECT_EQ(CommData[0x02E3], 77);
  // The own ID "7" is padded with zeros to three digits, one digit per byte.
  EXPECT_EQ(Bytes(0x02E7, 3), (std::vector<int>{7, 0, 0}));
  EXPECT_EQ(d.OwnID.text(), "700");  // packing writes the normalised ID back

  // A stored 0x05 reads back as DecodeResponse 0, and the read writes 0x00 back to the image.
  CommData[0x02E2] = 0x05;
  CommData[0x02E0] = 0x09;
  Unpack();
  const auto& r = WorkingRadioData.Signal.DTMF;
  EXPECT_EQ(r.PTTIDBegin.Code.text(), "123");
  EXPECT_EQ(r.PTTIDBegin.CodeLen, 3);
  EXPECT_EQ(r.GroupCode, 255);  // "off" survives a write and a read
  EXPECT_EQ(r.Separator, 14);
  EXPECT_EQ(r.PreDelay, 77);
  EXPECT_EQ(r.DecodeResponse, 0);
  EXPECT_EQ(CommData[0x02E2], 0x00);

  // An ID containing a non-digit packs as three zeros and sets the record to "000", without
  // failing the pack.
  WorkingRadioData.Signal.DTMF.OwnID = "1A";
  ModComm::InitCommData();
  ASSERT_TRUE(Pack());
  EXPECT_EQ(Bytes(0x02E7, 3), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(WorkingRadioData.Signal.DTMF.OwnID.text(), "000");
}

TEST_F(Codec2, TwoToneArea) {
  NothingInUse();
  auto& t = WorkingRadioData.Signal.TwoTone;
  t.Header[0] = 0x27;  // first tone 1000.0 Hz, high byte first
  t.Header[1] = 0x10;
  t.Header[12] = 0x10;  // tone A 1000.0 Hz, low byte first
  t.Header[13] = 0x27;
  t.Entries[3].Name = "KEEP";
  ASSERT_TRUE(Pack());
  EXPECT_EQ(Bytes(0x0300, 2), (std::vector<int>{0x10, 0x27}));
  EXPECT_EQ(Bytes(0x0310, 2), (std::vector<int>{0x27, 0x10}));
  EXPECT_TRUE(AllAre(0x0380, 0x0383, 0xFF));
  EXPECT_EQ(Bytes(0x0B30 + 8, 4), (std::vector<int>{'K', 'E', 'E', 'P'}));  // written though vacant
  // Vacant entries mark no block between 0x0B00 and 0x0CFF, so nothing of them is transferred.
  for (int b = 0x0B00 / 16; b < 0x0D00 / 16; ++b) EXPECT_EQ(Mod_CommSpeed::BlockMap[static_cast<std::size_t>(b)], 0);

  // A vacant entry keeps what the record held.
  t.Entries[3].Name = "OLD";
  // Reading only the two-tone unit leaves entry 3 vacant, so its record keeps "OLD" and ignores
  // the "KEEP" still in the image.
  ModComm::GetCommDataBy2Tone();
  EXPECT_EQ(WorkingRadioData.Signal.TwoTone.Entries[3].Name.text(), "OLD");
  EXPECT_EQ(WorkingRadioData.Signal.TwoTone.Header[12], 0x10);
}

TEST_F(Codec2, FiveToneArea) {
  auto& f = WorkingRadioData.Signal.FiveTone;
  auto& e = f.Entries[0];
  e.IsEmpty = 0;
  e.Code = "1234";
  e.CodeLen = 5;
  e.ToneLen = 2;
  auto& ic = f.InfoCodes[0];
  ic.Code = "19";
  ic.CodeLen = 2;
  ic.Name = "AB";
  ASSERT_TRUE(Pack());
  // Code "1234" with CodeLen 5 packs as 0x12 0x34 0xEE, with E filling the unused nibbles. Reading
  // it back with length 5 gives "1234E".
  EXPECT_EQ(Bytes(0x0D00 + 1, 6), (std::vector<int>{e.Standard, 5, 7, 0x12, 0x34, 0xEE}));
  // Information code 0 stores its length and then one digit per byte; its name is blank-padded to
  // seven bytes.
  EXPECT_EQ(Bytes(0x0500 + 2, 3), (std::vector<int>{2, 1, 9}));
  EXPECT_EQ(Bytes(0x0500 + 16, 7), (std::vector<int>{0x41, 0x42, 0x20, 0x20, 0x20, 0x20, 0x20}));
  // An entry in use marks its block in the transfer plan.
  EXPECT_EQ(Mod_CommSpeed::BlockMap[0x0D00 / 16], 1);

  // A digit byte of 0x0A reads back as "A".
  Put(0x0500 + 2, {2, 0x01, 0x0A});
  // 0xFF as the first name byte reads back as an empty name.
  Put(0x0500 + 16, {0xFF});
  CommData[0x0D00 + 3] = 0;
  Unpack();
  const auto& r = WorkingRadioData.Signal.FiveTone;
  EXPECT_EQ(r.InfoCodes[0].Code.text(), "1A");
  EXPECT_EQ(r.InfoCodes[0].Name.text(), "");
  EXPECT_EQ(r.Entries[0].ToneLen, 7);
  EXPECT_EQ(r.Entries[0].Code.text(), "1234E");
}

// ---- options, scan, alarm, book ---------------------------------------------------------------

TEST_F(Codec2, OptionScanAndAlarmBytes) {
  auto& d = WorkingRadioData;
  auto& v = d.Signal.Option.OptionValues;
  v[12] = 1;
  v[13] = 0;
  d.Signal.DTMF.ANI = 1;
  d.UpDownKeyLock = 1;
  d.AlarmKey = 0;
  d.Signal.Option.PowerOnText = "HI";
  d.Signal.Scan.ChannelRef2 = 1;
  d.Signal.Scan.ChannelRef4 = 0;
  d.Signal.Alert.EmgChannel = 0xFF;
  ASSERT_TRUE(Pack());
  EXPECT_EQ(CommData[0x0230], 0x45);
  // The power-on text is padded with zeros, unlike channel names, which are padded with 0x20.
  EXPECT_EQ(Bytes(0x03E0, 7), (std::vector<int>{0x48, 0x49, 0, 0, 0, 0, 0}));
  EXPECT_EQ(CommData[0x03BB], 0x00);
  EXPECT_EQ(CommData[0x03BD], 0xFF);
  EXPECT_EQ(CommData[0x03A8], 0xFF);
  EXPECT_EQ(CommData[0x03A7], 0x00);

  // 0xFF ends the power-on text on read, so the "A" after it is dropped.
  Put(0x03E0, {0x48, 0x49, 0xFF, 0x41});
  CommData[0x021A] = 2;
  CommData[0x0226] = 3;
  Unpack();
  EXPECT_EQ(d.Signal.Option.PowerOnText.text(), "HI");
  EXPECT_EQ(d.KeyLock, 1);
  EXPECT_EQ(d.Signal.Option.OptionValues[5], 0);
  EXPECT_EQ(d.Signal.Option.OptionValues[12], 1);
  EXPECT_EQ(d.Signal.DTMF.ANI, 1);
  EXPECT_EQ(d.UpDownKeyLock, 1);
  EXPECT_EQ(d.Signal.Scan.ChannelRef2, 1);
  EXPECT_EQ(d.Signal.Scan.ChannelRef4, 0);
  EXPECT_EQ(d.Signal.Alert.EmgChannel, 0xFF);
}

TEST_F(Codec2, BookIsSortedAndPackedByCallID) {
  auto& book = WorkingRadioData.CommBook;
  book[0].CallID = "500";
  book[1].CallID = "1A2";
  book[2].CallID = "12";
  ASSERT_TRUE(Pack());
  // The working book is left in call-ID order (keys 12BBBh, 1A2BBh, 500BBh) and renumbered.
  EXPECT_EQ(book[0].CallID.text(), "12");
  EXPECT_EQ(book[1].CallID.text(), "1A2");
  EXPECT_EQ(book[2].CallID.text(), "500");
  // EntryNo is rewritten to follow each entry's new position.
  EXPECT_EQ(book[2].EntryNo, 2);
  // Call IDs take five bytes each from 0x1980, as ASCII digits padded with 0. "12" fills the first
  // slot and "500" the third, at 0x198A.
  EXPECT_EQ(Bytes(0x1980, 15), (std::vector<int>{0x31, 0x32, 0, 0, 0, 0, 0, 0, 0, 0, 0x35, 0x30, 0x30, 0, 0}));

  Put(0x1980, {0x31, 0x32, 0x41, 0x33, 0x34});
  // Book names sit in eight-byte slots from 0x1C00, but only seven characters are read, so the H
  // is not part of the name.
  Put(0x1C00, {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'});
  Unpack();
  EXPECT_EQ(book[0].CallID.text(), "12");
  EXPECT_EQ(book[0].Name.text(), "ABCDEFG");
}

TEST_F(Codec2, InformationArea) {
  struct Case {
    int fill;
    int band;
  };
  // The information area is checked all FF and all zero. The band reads as the raw byte (255 or
  // 0), an FF serial comes back as sixteen FF characters, and zeros give an empty text.
  for (Case c : {Case{0xFF, 255}, Case{0x00, 0}}) {
    std::fill(CommData.begin() + 0x10, CommData.begin() + 0x100, static_cast<std::uint8_t>(c.fill));
    ModComm::GetRadioInfoFromComm();
    const auto& info = ModGlobeV::RadioInfo;
    EXPECT_EQ(info.Band, c.band);
    EXPECT_EQ(info.AreaCode, std::string(1, '\0'));
    EXPECT_EQ(info.SerialNo.text(), c.fill ? std::string(16, '\xFF') : "");
  }
  std::fill(CommData.begin() + 0x20, CommData.begin() + 0x30, 'S');
  std::fill(CommData.begin() + 0xA0, CommData.begin() + 0x100, 'R');
  // The band is byte 0x0017. The area code keeps its terminating NUL, so the X after it is
  // dropped.
  Put(0x17, {7, 0, 'C', 'N', 0, 'X'});
  Put(0x40, {'L', 'O', 'T'});
  ModComm::GetRadioInfoFromComm();
  const auto& info = ModGlobeV::RadioInfo;
  EXPECT_EQ(info.Band, 7);
  EXPECT_EQ(info.AreaCode, std::string("CN") + '\0');
  // SerialNo holds 16 bytes and RepairReason holds 0x0100 - 0x00A0 = 96 bytes.
  EXPECT_EQ(info.SerialNo.raw(), std::string(16, 'S'));
  EXPECT_EQ(info.RepairReason.raw(), std::string(96, 'R'));
  EXPECT_EQ(info.LotNo.text(), "LOT");
}

// A text that ends before its slot keeps the blanks in front of its end: information texts ended
// by 00h, book names ended by FFh, decode information-code names ended by 00h.
TEST_F(Codec2, TextsKeepTheBlanksBeforeTheirEnd) {
  const auto& info = ModGlobeV::RadioInfo;
  struct Slot {
    int addr;
    std::function<std::string()> text;
  };
  const Slot fields[] = {
      {0x0020, [&] { return info.SerialNo.text(); }},
      {0x0030, [&] { return info.ProduceDate.text(); }},
      {0x0040, [&] { return info.LotNo.text(); }},
      {0x0048, [&] { return info.CustomerCode.text(); }},
      {0x0050, [&] { return info.RepairDate.text(); }},
      {0x0060, [&] { return info.DealerCode.text(); }},
      {0x0070, [&] { return info.StockDate.text(); }},
      {0x0080, [&] { return info.SellDate.text(); }},
      {0x0090, [&] { return info.Seller.text(); }},
      {0x00A0, [&] { return info.RepairReason.text(); }},
  };
  // Each slot gets "AB", a blank and then 0x00; the blank before the end survives the read.
  for (const Slot& s : fields) Put(s.addr, {'A', 'B', ' ', 0x00});
  ModComm::GetRadioInfoFromComm();
  for (const Slot& s : fields) EXPECT_EQ(s.text(), "AB ") << std::hex << s.addr;
  // a slot filled up to its end has nothing after it to stop the trimming
  std::fill(CommData.begin() + 0x20, CommData.begin() + 0x30, ' ');
  Put(0x20, {'S', 'N'});
  ModComm::GetRadioInfoFromComm();
  EXPECT_EQ(info.SerialNo.text(), "SN");

  auto& book = WorkingRadioData.CommBook;
  Put(0x1C00, {'A', 'B', ' ', 0xFF});
  Put(0x1C08, {'C', 'D', ' ', 0x00});
  // A name that fills its eight bytes with blanks has no end marker, so it is trimmed to "EF".
  Put(0x1C10, {'E', 'F', ' ', ' ', ' ', ' ', ' ', ' '});
  ModComm::GetCommDataByDTMFCommuBook();
  EXPECT_EQ(book[0].Name.text(), "AB ");
  EXPECT_EQ(book[1].Name.text(), "CD ");
  EXPECT_EQ(book[2].Name.text(), "EF");

  auto& codes = WorkingRadioData.Signal.FiveTone.InfoCodes;
  Put(0x0500 + 16, {'K', 0x00});
  Put(0x0520 + 16, {'K', 'U', ' ', 0x00});
  Put(0x0540 + 16, {'K', 'U', ' ', 0xFF});
  for (int j = 0; j < 3; ++j)
    ModComm::GetInfoCodeCommData(codes[static_cast<std::size_t>(j)], 0x0500 + 32 * j);
  // The raw name keeps "K" and the NUL, then holds blanks in the five bytes after them, although
  // the image has zeros there.
  EXPECT_EQ(codes[0].Name.raw(), std::string("K\0     ", 7));
  EXPECT_EQ(codes[1].Name.text(), "KU ");
  // For information-code names, ending with 0xFF gives the same text as ending with 0x00.
  EXPECT_EQ(codes[2].Name.text(), "KU ");
}


// ---- production export ---------------------------------------------------------------------------

class Export2 : public Codec2 {
 protected:
  // Puts the codec in export mode, where packing marks ExportBlockMap instead of the transfer
  // plan. The dialog's items are initialised and the records start with nothing in use.
  void SetUp() override {
    Codec2::SetUp();
    Mod_CommSpeed::PackForRadio = false;
    Mod_AutoTest::ExportDialogOpen = true;
    Mod_AutoTest::InitAutoTestItems();
    NothingInUse();
  }
  // The export as the dialog's Export runs it.
  static bool Export() {
    ModComm::InitCommData();
    return Pack();
  }
  // Splits the text at CRLF and expects it to end with one, so a missing final line end fails the
  // test.
  static std::vector<std::string> Lines(const std::vector<std::uint8_t>& bytes) {
    std::vector<std::string> lines;
    std::string text(bytes.begin(), bytes.end());
    std::size_t at = 0;
    for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
      lines.push_back(text.substr(at, end - at));
    EXPECT_EQ(at, text.size()) << "text after the last line end";
    return lines;
  }
  // Each row has nine cells, so row r starts at cell 9 * r.
  static std::vector<std::string> Row(int r) {
    const auto& cells = Mod_AutoTest::ExportRows;
    return {cells.begin() + 9 * r, cells.begin() + 9 * r + 9};
  }
};

TEST_F(Export2, DefaultsMarkTheChannelAreasAndAddARowPerMemoryChannel) {
  Add(5);
  Add(1);
  Add(PAChannelNo);
  Add(VfoChannelNo);
  ASSERT_TRUE(Export());
  // Channels 1 and 5 mark their slots at 0x2000 and 0x2080. The bitmaps, PA's area at 0x0280 and
  // VFO's at 0x02C0 are marked as well.
  EXPECT_EQ(Runs(Mod_AutoTest::ExportBlockMap),
            (std::vector<std::pair<int, int>>{
                {0x0100, 0x013F}, {0x0280, 0x029F}, {0x02C0, 0x02DF}, {0x2000, 0x201F}, {0x2080, 0x209F}}));
  ASSERT_EQ(Mod_AutoTest::ExportRowCount, 2);  // PA and VFO add none
  // Rows follow table order rather than channel number, so row 0 is channel 5, shown as 4, and row
  // 1 is channel 1, shown as 0.
  EXPECT_EQ(Row(0)[0], "显示信道ID|4");
  EXPECT_EQ(Row(1)[1], "通信信道ID|0");
  // the image holds the channels packed as for the radio
  EXPECT_EQ(CommData[0x2080 + 8], WorkingChannels[0].Step);
  EXPECT_TRUE(Runs(Mod_CommSpeed::BlockMap).empty());

  // A new export starts from an empty map and table.
  Mod_AutoTest::ExportFields = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  ASSERT_TRUE(Export());
  EXPECT_EQ(Runs(Mod_AutoTest::ExportBlockMap), (std::vector<std::pair<int, int>>{{0x03B0, 0x03BF}}));
  EXPECT_EQ(Mod_AutoTest::ExportRowCount, 0);
}

TEST_F(Export2, ChannelRowCells) {
  ChannelRecord& c = Add(1, "014550000");
  c.Direction = 1;
  c.Offset = "000060000";  // 0.6 MHz
  c.RxToneType = 2;
  c.RxDCS = 19;
  c.RxDCSInvert = 1;
  c.TxToneType = 1;
  c.TxCTCSS = 9;
  c.TxPower = 1;
  c.Bandwidth = 2;
  c.Signalling = 1;
  c.DTMFCodeNo = 0;
  ChannelRecord& d = Add(200, "014550000");  // direction 0 keeps the receive text
  d.Direction = 0;
  d.Offset = "000060000";
  ChannelRecord& e = Add(7, "");  // no receive frequency: no transmit one either, and no failure
  e.Direction = 2;
  ASSERT_TRUE(Export());
  ASSERT_EQ(Mod_AutoTest::ExportRowCount, 3);
  EXPECT_EQ(Row(0), (std::vector<std::string>{"显示信道ID|0", "通信信道ID|0", "接收频率|145.50000",
                                               "发射频率|144.90000", "解码|D023I", "编码|88.5",
                                               "功率|中", "宽窄带|窄带", "可选信令|DTMF-1"}));
  // Direction 0 repeats the receive frequency as the transmit text.
  EXPECT_EQ(Row(1)[3], "发射频率|145.50000");
  EXPECT_EQ(Row(1)[4], "解码|Off");
  EXPECT_EQ(Row(2)[2], "接收频率|");
  EXPECT_EQ(Row(2)[3], "发射频率|");
  EXPECT_TRUE(msg->shown.empty());
}

TEST_F(Export2, ColumnTexts) {
  using namespace Mod_AutoTest;
  struct Freq { int dir; const char* offset; const char* rx; const char* want; };
  // Direction 2 adds the offset: 045.50000 + 0.6 prints as 46.10000, without the leading zero. A
  // result below zero keeps its sign, and direction 3 or an empty receive text gives an empty
  // text.
  for (const Freq& f : {Freq{0, "000060000", "045.50000", "045.50000"},
                        Freq{1, "000060000", "145.50000", "144.90000"},
                        Freq{2, "000060000", "045.50000", "46.10000"},
                        Freq{2, "010000000", "145.00000", "245.00000"},
                        Freq{1, "000060000", "000.50000", "-0.10000"},
                        Freq{3, "000060000", "145.50000", ""},
                        Freq{1, "000060000", "", ""}})
    EXPECT_EQ(GetFreqText(f.dir, f.offset, f.rx), f.want) << f.dir << " " << f.rx;
  EXPECT_EQ(GetCodeText(1, 0, 0, 0), "62.5");
  EXPECT_EQ(GetCodeText(1, 51, 0, 0), "");  // no such tone in the list
  // DCS indices print in octal after D, so 19 is 023 and 511 is 777. The last argument 0 gives N
  // and 2 gives I.
  EXPECT_EQ(GetCodeText(2, 19, 19, 0), "D023N");
  EXPECT_EQ(GetCodeText(2, 0, 511, 2), "D777I");
  EXPECT_EQ(GetCodeText(0, 5, 5, 1), "Off");
  EXPECT_EQ(GetCodeText(3, 5, 5, 1), "Off");
  // Power -1 shows the same text as power 2, and bandwidth 7 shows the same as bandwidth 2.
  EXPECT_EQ((std::vector<std::string>{GetPowerText(0), GetPowerText(1), GetPowerText(2), GetPowerText(-1)}),
            (std::vector<std::string>{"高", "中", "低", "低"}));
  EXPECT_EQ((std::vector<std::string>{GetBandwidthText(0), GetBandwidthText(1), GetBandwidthText(7)}),
            (std::vector<std::string>{"宽带", "中带", "窄带"}));
  // DTMF shows its index plus one (4 becomes 5), while 2Tone and 5Tone show their indices
  // unchanged.
  EXPECT_EQ(GetSignalText(1, 4, 9, 9), "DTMF-5");
  EXPECT_EQ(GetSignalText(2, 4, 0, 9), "2Tone-0");
  EXPECT_EQ(GetSignalText(3, 4, 0, 99), "5Tone-99");
  EXPECT_EQ(GetSignalText(0, 4, 0, 99), "Off");
}

TEST_F(Export2, FileLayoutAndCodePage) {
  // no memory channel: the count line, then the map right away
  Add(VfoChannelNo);
  ASSERT_TRUE(Export());
  auto lines = Lines(Mod_AutoTest::EPMFileBytes());
  // One count line, then 1024 map lines (one per block), then 16384 image lines (one per byte).
  // VFO adds no row.
  ASSERT_EQ(lines.size(), 1u + 1024u + 16384u);
  EXPECT_EQ(lines[0], "0,9");
  EXPECT_EQ(lines[1 + 0x0100 / 16], "1");
  EXPECT_EQ(lines[1], "0");
  EXPECT_EQ(lines[1 + 1024 + 0x2C0 + 8], std::to_string(CommData[0x2C0 + 8]));
  // No memory channel is present, so the first presence byte stays 0xFF.
  EXPECT_EQ(lines[1 + 1024 + 0x0100], "255");

  Add(3);
  Add(4);
  ASSERT_TRUE(Export());
  lines = Lines(Mod_AutoTest::EPMFileBytes());
  // Each memory channel adds nine cell lines after the count line.
  ASSERT_EQ(lines.size(), 1u + 9u * 2u + 1024u + 16384u);
  EXPECT_EQ(lines[0], "2,9");
  // the captions in the simplified-Chinese code page, each cell in double quotes
  EXPECT_EQ(lines[1], "\"\xCF\xD4\xCA\xBE\xD0\xC5\xB5\xC0ID|2\"");
  // The second row starts after the count line and the first nine cells.
  EXPECT_EQ(lines[10], "\"\xCF\xD4\xCA\xBE\xD0\xC5\xB5\xC0ID|3\"");
  EXPECT_EQ(lines.back(), std::to_string(CommData[0x3FFF]));

  const std::string path = dir->file("out.EPM");
  ASSERT_TRUE(Mod_AutoTest::SaveEPMFile(path));
  // The saved file holds exactly the bytes EPMFileBytes returns.
  EXPECT_EQ(testenv::ReadBytes(path), Mod_AutoTest::EPMFileBytes());
  EXPECT_TRUE(msg->shown.empty());
}

TEST_F(Export2, OneChannelFileByteForByte) {
  ChannelRecord& c = Add(1, "014550000");
  c.Direction = 2;
  c.Offset = "000060000";
  c.RxToneType = 2;
  c.RxDCS = 19;
  c.RxDCSInvert = 0;
  c.TxToneType = 1;
  c.TxCTCSS = 9;
  c.TxPower = 0;
  c.Bandwidth = 0;
  c.Signalling = 0;
  ASSERT_TRUE(Export());
  const std::string path = dir->file("one.EPM");
  ASSERT_TRUE(Mod_AutoTest::SaveEPMFile(path));

  // the count line and the nine cells, quoted, in the simplified-Chinese code page
  std::string want =
      "1,9\r\n"
      "\"\xCF\xD4\xCA\xBE\xD0\xC5\xB5\xC0ID|0\"\r\n"                // 显示信道ID|0
      "\"\xCD\xA8\xD0\xC5\xD0\xC5\xB5\xC0ID|0\"\r\n"                // 通信信道ID|0
      "\"\xBD\xD3\xCA\xD5\xC6\xB5\xC2\xCA|145.50000\"\r\n"          // 接收频率|145.50000
      "\"\xB7\xA2\xC9\xE4\xC6\xB5\xC2\xCA|146.10000\"\r\n"          // 发射频率|146.10000
      "\"\xBD\xE2\xC2\xEB|D023N\"\r\n"                              // 解码|D023N
      "\"\xB1\xE0\xC2\xEB|88.5\"\r\n"                               // 编码|88.5
      "\"\xB9\xA6\xC2\xCA|\xB8\xDF\"\r\n"                           // 功率|高
      "\"\xBF\xED\xD5\xAD\xB4\xF8|\xBF\xED\xB4\xF8\"\r\n"           // 宽窄带|宽带
      "\"\xBF\xC9\xD1\xA1\xD0\xC5\xC1\xEE|Off\"\r\n";               // 可选信令|Off
  // the export map: the channel header blocks 0100h-013Fh and the slot of channel 1 (2000h-201Fh)
  for (int b = 0; b < 1024; ++b)
    want += (b >= 0x10 && b <= 0x13) || b == 0x200 || b == 0x201 ? "1\r\n" : "0\r\n";
  // the image as packed for the radio, one decimal byte a line
  for (std::uint8_t v : CommData) want += std::to_string(v) + "\r\n";
  const std::vector<std::uint8_t> got = testenv::ReadBytes(path);
  // Every line, the last image byte included, must end in CRLF for the bytes to match.
  EXPECT_EQ(std::string(got.begin(), got.end()), want);
  EXPECT_EQ(CommData[0x2000 + 8], c.Step);  // the image holds the channel packed
  EXPECT_TRUE(msg->shown.empty());
}

TEST_F(Export2, FileThatCannotBeWrittenSaysSo) {
  // A file in a missing directory, the directory itself and an empty path each fail with exactly
  // one message.
  for (const std::string& path : {dir->file("none/out.EPM"), dir->path(), std::string()}) {
    msg->shown.clear();
    EXPECT_FALSE(Mod_AutoTest::SaveEPMFile(path)) << path;
    ASSERT_EQ(msg->shown.size(), 1u);
    EXPECT_EQ(msg->shown[0].text, "错误！文件无法操作！");
  }
  // A failed save does not create the missing directory.
  EXPECT_FALSE(std::filesystem::exists(dir->file("none")));
}

}  // namespace
}  // namespace Model2

// The memory image codec: golden bytes of single units, the order and failure rules of the
// driver, and round trips of random configurations.
#include "common/model/ModComm.h"
#include "common/model/ModCommBook.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModFunEnable.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModHyperChannel.h"
#include "common/model/ModMain.h"
#include "common/model/ModPreFile.h"
#include "tests/support/TestEnv.h"
#include "common/model/tests/CodecTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

using ModComm::CommData;
using ModGlobeV::WorkingRadioData;

namespace {

// Copies n image bytes from addr as ints, so expectations can be written as int vectors and
// failures print numbers.
std::vector<int> Bytes(int addr, int n) {
  return std::vector<int>(CommData.begin() + addr, CommData.begin() + addr + n);
}

// Each test starts from ResetModel, a freshly initialised image and a cleared failure flag; tests
// that loop over cases call SetUp again so that one case cannot leak into the next. TearDown
// switches the scan units off because the round-trip test flips that global.
class Codec : public ::testing::Test {
 protected:
  void SetUp() override {
    codectest::ResetModel();
    ModComm::InitCommData();
    ModGlobeV::CommDataOK = true;
  }
  void TearDown() override { ModFunEnable::ScanEnabled = false; }
  // The texts of the message boxes the codec showed, in order, so a test can check that exactly
  // one error was reported.
  std::vector<std::string> Messages() const {
    std::vector<std::string> m;
    for (const auto& r : box.shown) m.push_back(r.text);
    return m;
  }
  testenv::ScriptedMsgBox box;
};

// A minimal used channel: number, scan skip, receive digits, a zero offset and an empty name, with
// every other field at its default.
ChannelRecord Channel(int no, const char* rx, int scanSkip = 0) {
  ChannelRecord c;
  c.ChannelNo = static_cast<Integer>(no);
  c.Valid = 1;
  c.ScanSkip = static_cast<Integer>(scanSkip);
  c.RxFreq = rx;
  c.Offset = "000000000";
  c.Name.setEmpty();
  return c;
}

// Appends at index ChannelCount and then increments it.
void AddNormal(const ChannelRecord& c) {
  ModDataDefine::WorkingChannels[static_cast<std::size_t>(WorkingRadioData.ChannelCount++)] = c;
}

// ---- driver ------------------------------------------------------------------------------------

TEST_F(Codec, BlankPatternKeepsCalibrationBytes) {
  // Putting 5Ah in every byte shows which bytes InitCommData leaves alone; the test expects
  // 0000h-000Fh to keep it.
  CommData.fill(0x5A);
  ModComm::InitCommData();
  EXPECT_EQ(CommData[0x0000], 0x5A);
  EXPECT_EQ(CommData[0x000F], 0x5A);
  // The blank pattern at each range boundary: zeros, then FFh in 0100h-027Fh where every channel
  // flag nibble reads unused, zeros, then FFh in 0380h-039Fh, which holds the five-tone and
  // two-tone used bitmaps where a cleared bit marks a used entry, then zeros to the end.
  const std::pair<int, int> expect[] = {{0x0010, 0x00}, {0x00FF, 0x00}, {0x0100, 0xFF},
                                        {0x027F, 0xFF}, {0x0280, 0x00}, {0x037F, 0x00},
                                        {0x0380, 0xFF}, {0x039F, 0xFF}, {0x03A0, 0x00},
                                        {0x7FFF, 0x00}};
  for (auto [addr, v] : expect) EXPECT_EQ(CommData[static_cast<std::size_t>(addr)], v) << std::hex << addr;
}

// With the switch off, packing leaves the 14 scan bytes at 03B0h zero and reading ignores them, so
// a planted 7 changes nothing. With it on, Mode lands at 03B0h and Priority1 at 03BAh low byte
// first, so 1234h is written as 34h, 12h.
TEST_F(Codec, ScanUnitsFollowTheirSwitch) {
  WorkingRadioData.Signal.Scan.Mode = 3;
  WorkingRadioData.Signal.Scan.Priority1 = 0x1234;
  ModFunEnable::ScanEnabled = false;
  ModComm::SetCommData();
  EXPECT_EQ(Bytes(0x03B0, 14), std::vector<int>(14, 0));
  CommData[0x03B0] = 7;
  ModComm::GetCommData();
  EXPECT_EQ(WorkingRadioData.Signal.Scan.Mode, 3);  // a read leaves the scan record alone

  ModFunEnable::ScanEnabled = true;
  ModComm::InitCommData();
  ModComm::SetCommData();
  EXPECT_EQ(CommData[0x03B0], 3);
  EXPECT_EQ(CommData[0x03BA], 0x34);
  EXPECT_EQ(CommData[0x03BB], 0x12);
}

// A bandwidth of 4 fails the channel unit. SetCommData then shows one OK-only message, clears
// CommDataOK and packs none of the options, notes or book.
TEST_F(Codec, ChannelFailureStopsEverythingAfterIt) {
  auto c = Channel(1, "014500000");
  c.Bandwidth = 4;  // wider than its two bits
  AddNormal(c);
  WorkingRadioData.Signal.Option.Settings[0] = 9;
  WorkingRadioData.NoteList.Notes[0] = "A";
  WorkingRadioData.CommBook[0].CallID = "123";
  ModComm::SetCommData();
  EXPECT_FALSE(ModGlobeV::CommDataOK);
  EXPECT_EQ(Messages(), std::vector<std::string>{"SetCommDataByFrequencyError"});
  EXPECT_EQ(box.shown[0].style, platform::vbOKOnly);
  EXPECT_EQ(CommData[0x0280], 0);                     // options not packed
  EXPECT_EQ(CommData[0x0C80], 0);                     // notes not packed
  EXPECT_EQ(Bytes(0x1980, 3), (std::vector<int>{0, 0, 0}));  // book not packed
}

// A two-digit kill code given length 4 fails the DTMF unit. The test expects options, hyper
// headers, five-tone, two-tone and notes to be packed anyway, with only the book left blank.
TEST_F(Codec, DTMFFailureStopsOnlyTheBook) {
  auto& d = WorkingRadioData;
  d.Signal.DTMF.KillCode.Code = "12";
  d.Signal.DTMF.KillCode.CodeLen = 4;  // the kill code is shorter than its length
  d.Signal.Option.Settings[0] = 9;
  d.HyperSets[0].Header.Words[0] = 5;
  d.Signal.FiveTone.Standard = 6;
  d.Signal.TwoTone.Header[11] = 7;
  d.NoteList.Notes[0] = "B";
  d.CommBook[0].CallID = "123";
  ModComm::SetCommData();
  EXPECT_FALSE(ModGlobeV::CommDataOK);
  EXPECT_EQ(Messages(), std::vector<std::string>{"SetCommDataByDTMFError"});
  EXPECT_EQ(CommData[0x0280], 9);   // options
  EXPECT_EQ(CommData[0x08A0], 5);   // hyper header
  EXPECT_EQ(CommData[0x0322], 6);   // five-tone
  EXPECT_EQ(CommData[0x030E], 7);   // two-tone
  // The note "B" is stored as its character code 11 (see NoteCodes).
  EXPECT_EQ(CommData[0x0C80], 11);  // notes
  EXPECT_EQ(CommData[0x1980], 0);   // book left blank
}

// Setting 0 = 256 overflows its byte. Hyper header 2 at 08C0h and the notes ("C" stored as 12) are
// still packed, but five-tone is not.
TEST_F(Codec, OptionFailureStillPacksHyperHeadersAndNotes) {
  auto& d = WorkingRadioData;
  d.Signal.Option.Settings[0] = 256;
  d.HyperSets[1].Header.Words[0] = 4;
  d.Signal.FiveTone.Standard = 6;
  d.NoteList.Notes[0] = "C";
  ModComm::SetCommData();
  EXPECT_EQ(Messages(), std::vector<std::string>{"SetCommDataByOptionError"});
  EXPECT_EQ(CommData[0x08C0], 4);
  EXPECT_EQ(CommData[0x0322], 0);  // five-tone and later units skipped
  EXPECT_EQ(CommData[0x0C80], 12);
}

// ApplyRadioBand takes BandType from RadioBand and applies that band: the transmit limit moves
// away from band 0's and equals what ApplyBandType(2) gives directly.
TEST_F(Codec, ApplyRadioBandAdoptsTheRadiosBand) {
  ModMain::BandType = 0;
  ModPreFile::ApplyBandType(0);
  const auto type0 = ModGlobeV::TxLowLimit;
  ModMain::RadioBand = 2;
  ModComm::ApplyRadioBand();
  EXPECT_EQ(ModMain::BandType, 2);
  const auto adopted = ModGlobeV::TxLowLimit;
  EXPECT_NE(adopted, type0);
  ModPreFile::ApplyBandType(2);
  EXPECT_EQ(ModGlobeV::TxLowLimit, adopted);
}

// ---- channels ----------------------------------------------------------------------------------

TEST_F(Codec, ChannelSlotsAndAddresses) {
  // Channel 758 sits in slot 757, at block 2000h + 32 × 757 = 7EA0h. Limit channel 10 is slot 767
  // at 7FE0h, and channel 12 of the second hyper set is at 0820h. Each block starts with the first
  // eight receive digits as packed BCD, so "014500625" becomes 01 45 00 62.
  AddNormal(Channel(758, "014500625"));
  auto& lim = WorkingRadioData.LimitChannels[9];
  lim = Channel(10, "044000000");
  WorkingRadioData.HyperSets[1].ChannelsHigh[5] = Channel(12, "043000000");
  ModComm::SetCommDataByFrequency();
  ASSERT_TRUE(ModGlobeV::CommDataOK);
  EXPECT_EQ(Bytes(0x7EA0, 4), (std::vector<int>{0x01, 0x45, 0x00, 0x62}));
  EXPECT_EQ(Bytes(0x7FE0, 4), (std::vector<int>{0x04, 0x40, 0x00, 0x00}));
  EXPECT_EQ(Bytes(0x0820, 4), (std::vector<int>{0x04, 0x30, 0x00, 0x00}));
  // Slot 757 (channel 758) is the high nibble of 027Ah, slot 767 (limit 10) of 027Fh.
  EXPECT_EQ(CommData[0x027A] & 0xF0, 0x00);
  // Slot 756, the low nibble of 027Ah, is unused and stays Fh.
  EXPECT_EQ(CommData[0x027A] & 0x0F, 0x0F);
  EXPECT_EQ(CommData[0x027F] & 0xF0, 0x00);
}

// Every hyper channel gets its own receive digits, and each block at GetHyperAddress(n, set) is
// checked by its first two bytes.
TEST_F(Codec, EveryHyperChannelLandsOnItsAddress) {
  for (int set = 0; set < 2; ++set)
    for (int n = 1; n <= 12; ++n) {
      auto& hs = WorkingRadioData.HyperSets[static_cast<std::size_t>(set)];
      // Receive digits 0<set><n>..., so every block is told apart by its first two bytes.
      char rx[10];
      // For example, set 0 with n = 12 gives "011200000", whose first two bytes are 01h 12h.
      std::snprintf(rx, sizeof rx, "0%d%02d00000", set + 1, n);
      (n <= 6 ? hs.ChannelsLow[static_cast<std::size_t>(n - 1)]
              : hs.ChannelsHigh[static_cast<std::size_t>(n - 7)]) = Channel(n, rx);
    }
  ModComm::SetCommDataByFrequency();
  ASSERT_TRUE(ModGlobeV::CommDataOK);
  for (int set = 0; set < 2; ++set)
    for (int n = 1; n <= 12; ++n) {
      const int a = static_cast<int>(ModHyperChannel::GetHyperAddress(n, set));
      // The second byte is n in BCD: 12 gives 1 × 16 + 2 = 12h.
      EXPECT_EQ(Bytes(a, 2), (std::vector<int>{set + 1, (n / 10) * 16 + n % 10})) << set << " " << n;
    }
  EXPECT_EQ(Bytes(0x0820, 2), (std::vector<int>{0x02, 0x12}));  // channel 12 of the second set
}

// One flag nibble per slot, two slots per byte from 0100h: an even slot uses the low nibble and an
// odd slot the high one. The low two bits hold the scan skip, and 8 is added for the frequencies
// these cases mark as unable to transmit, so 108 MHz with skip 2 gives Ah.
TEST_F(Codec, FlagNibbles) {
  struct Case {
    const char* rx;
    int scanSkip;
    int slot;
    int nibble;
  } cases[] = {
      {"014500000", 2, 0, 0x2},  // transmit-capable, used, skip 2
      {"010800000", 2, 0, 0xA},  // 108 MHz cannot transmit
      {"040000000", 3, 1, 0x3},
      {"048000001", 0, 1, 0x8},  // just above 480 MHz
  };
  for (const auto& c : cases) {
    ModComm::InitCommData();
    auto ch = Channel(c.slot + 1, c.rx, c.scanSkip);
    ModComm::SetChannelCommData(c.slot, ch);
    // Slot 0 gives shift 0 (the low nibble) and slot 1 gives shift 4.
    const int shift = (c.slot % 2) * 4;
    EXPECT_EQ((CommData[0x0100] >> shift) & 0xF, c.nibble) << c.rx;
    EXPECT_EQ((CommData[0x0100] >> (4 - shift)) & 0xF, 0xF) << "the neighbour stays unused";
  }
}

// Only eight digits are stored, and the reader rebuilds the ninth from the eighth: 2 or 7 give 5,
// 3 gives 3, 6 gives 6, anything else gives 0, the same rule Digits9 follows. So "014500630"
// stores 63h and returns "014500633", while "014501875" comes back unchanged.
TEST_F(Codec, FrequencyDigitsAndTheRebuiltNinthDigit) {
  struct Case {
    const char* digits;
    std::vector<int> bytes;
    const char* back;
  } cases[] = {
      {"014500625", {0x01, 0x45, 0x00, 0x62}, "014500625"},
      {"011800833", {0x01, 0x18, 0x00, 0x83}, "011800833"},
      {"014500630", {0x01, 0x45, 0x00, 0x63}, "014500633"},
      {"014501875", {0x01, 0x45, 0x01, 0x87}, "014501875"},
      {"014500666", {0x01, 0x45, 0x00, 0x66}, "014500666"},
      {"014500010", {0x01, 0x45, 0x00, 0x01}, "014500010"},
  };
  // SetUp runs for each case, so every case's channel is slot 0 at 2000h.
  for (const auto& c : cases) {
    SetUp();
    AddNormal(Channel(1, c.digits));
    ModComm::SetCommDataByFrequency();
    EXPECT_EQ(Bytes(0x2000, 4), c.bytes) << c.digits;
    ModComm::GetCommDataByFrequency();
    ASSERT_EQ(WorkingRadioData.ChannelCount, 1);
    EXPECT_EQ(ModDataDefine::WorkingChannels[0].RxFreq.text(), c.back) << c.digits;
  }
}

// The offset follows the receive digits at 2004h. For direction 0 the packer stores the band's
// default shift instead of the channel's "001234500", except under band 3, where the channel's own
// offset is stored.
TEST_F(Codec, SimplexOffsetIsTheBandDefault) {
  const std::pair<int, std::vector<int>> cases[] = {{0, {0x00, 0x05, 0x00, 0x00}},
                                                    {1, {0x00, 0x07, 0x60, 0x00}},
                                                    {2, {0x00, 0x07, 0x60, 0x00}},
                                                    {3, {0x00, 0x12, 0x34, 0x50}}};
  for (const auto& [band, bytes] : cases) {
    SetUp();
    ModMain::BandType = static_cast<Integer>(band);
    auto c = Channel(1, "014500000");
    c.Offset = "001234500";
    c.Direction = 0;
    AddNormal(c);
    ModComm::SetCommDataByFrequency();
    EXPECT_EQ(Bytes(0x2004, 4), bytes) << "band type " << band;
  }
  // The image still holds the band 3 packing, so the channel's own offset comes back.
  ModComm::GetCommDataByFrequency();
  EXPECT_EQ(ModDataDefine::WorkingChannels[0].Offset.text(), "001234500");
  // A band 0 channel from Channel() reads back with band 0's default shift, not the zeros it was
  // written with.
  SetUp();
  ModMain::BandType = 0;
  AddNormal(Channel(1, "014500000"));
  ModComm::SetCommDataByFrequency();
  ModComm::GetCommDataByFrequency();
  EXPECT_EQ(ModDataDefine::WorkingChannels[0].Offset.text(), "000500000");
}

// Each field gets a value distinct within its bit width, so the 28 bytes after the receive digits
// pin down the block layout. Byte 11h is taken from the image itself because another unit writes
// it.
TEST_F(Codec, ChannelBlockBitFields) {
  auto c = Channel(1, "014500000");
  c.Step = 5;
  c.TxProhibit = 1;
  c.Bandwidth = 2;
  c.RxDCSInvert = 1;
  c.TxDCS = 0x1A5;
  c.RxDCS = 0x0FF;
  c.Direction = 2;
  c.Offset = "000600000";
  c.TxPower = 1;
  c.Compander = 1;
  c.TxToneType = 2;
  c.RxToneType = 1;
  c.DTMFCodeNo = 15;
  c.TxCTCSS = 12;
  c.RxCTCSS = 50;
  c.BusyLock = 3;
  c.DTMFPTTID = 9;
  c.Squelch = 4;
  c.Signalling = 3;
  c.TwoToneNo = 23;
  c.FiveToneNo = 99;
  c.Scrambler = 8;
  c.Name = "AB";
  c.CustomCTCSS = 1234;
  AddNormal(c);
  ModComm::SetCommDataByFrequency();
  ASSERT_TRUE(ModGlobeV::CommDataOK);
  EXPECT_EQ(Bytes(0x2004, 28),
            (std::vector<int>{0x00, 0x06, 0x00, 0x00, 5, 0x01 | 0x08 | 0x20 | 0x40, 0x02 | 0x04 | 0x40,
                              0x02 | 0x04 | 0xF0, 12, 50, 0xA5, 0xFF, 0x93,
                              /* band slot, written by ModHyper */ CommData[0x2011], 4, 3, 23, 99, 8,
                              0x41, 0x42, 0x20, 0x20, 0x20, 0x20, 0x00, 0xD2, 0x04}));
  // Packing writes TxDCSHigh back into the working record: 1A5h / 256 = 1.
  EXPECT_EQ(ModDataDefine::WorkingChannels[0].TxDCSHigh, 1);
  ModComm::GetCommDataByFrequency();
  auto back = ModDataDefine::WorkingChannels[0];
  EXPECT_EQ(back.TxDCS, 0x1A5);
  EXPECT_EQ(back.RxDCS, 0x0FF);
  // The name comes back blank-padded to six characters.
  EXPECT_EQ(back.Name.raw(), "AB    ");
  c.TxDCSHigh = 1;
  c.Name = "AB";
  EXPECT_EQ(back, c);
}

// An empty name is stored as seven zero bytes from block + 17h and reads back with a NUL first.
TEST_F(Codec, EmptyNameIsSixZeroBytes) {
  AddNormal(Channel(1, "014500000"));
  ModComm::SetCommDataByFrequency();
  EXPECT_EQ(Bytes(0x2017, 7), std::vector<int>(7, 0));
  ModComm::GetCommDataByFrequency();
  EXPECT_TRUE(ModDataDefine::WorkingChannels[0].Name.isNulFirst());
}

TEST_F(Codec, EmptyBlocksAddNoChannel) {
  // Slots 0, 1 and 758 marked used; slot 0 has FFh digits, slot 1 hexadecimal letters.
  CommData[0x0100] = 0x00;
  // The byte 0100h + 379 holds slots 758 and 759. F0h clears the low nibble, marking slot 758, the
  // first limit channel, as used.
  CommData[0x0100 + 758 / 2] = 0xF0;
  std::fill_n(CommData.begin() + 0x2000, 4, 0xFF);
  // Slot 1's block at 2020h starts with 1Ah, whose low nibble is not a decimal digit.
  CommData[0x2020] = 0x1A;
  std::fill_n(CommData.begin() + 0x2000 + 32 * 758, 4, 0xFF);
  WorkingRadioData.LimitChannels[0] = Channel(1, "014500000");
  ModComm::GetCommDataByFrequency();
  EXPECT_EQ(WorkingRadioData.ChannelCount, 0);
  // The unreadable limit block only clears Valid, and the old frequency stays; this is why
  // NormaliseForImage copies unused limit channels whole.
  EXPECT_EQ(WorkingRadioData.LimitChannels[0].Valid, 0);
  EXPECT_EQ(WorkingRadioData.LimitChannels[0].RxFreq.text(), "014500000");
}

// The first channel of hyper set 1 sits at 0540h. Its scan skip of 3 comes back as 1, and the
// channel comes back used.
TEST_F(Codec, HyperChannelsReadBackWithScanSkipOne) {
  WorkingRadioData.HyperSets[0].ChannelsLow[0] = Channel(1, "014500000", 3);
  ModComm::SetCommDataByFrequency();
  EXPECT_EQ(Bytes(0x0540, 4), (std::vector<int>{0x01, 0x45, 0x00, 0x00}));
  ModComm::GetCommDataByFrequency();
  EXPECT_EQ(WorkingRadioData.HyperSets[0].ChannelsLow[0].ScanSkip, 1);
  EXPECT_EQ(WorkingRadioData.HyperSets[0].ChannelsLow[0].Valid, 1);
}

// Each case breaks one field of an otherwise valid channel and expects the frequency unit's error.
TEST_F(Codec, ChannelValuesThatDoNotFitArePackingErrors) {
  const std::vector<std::string> error{"SetCommDataByFrequencyError"};
  struct Case {
    const char* what;
    std::function<void(ChannelRecord&)> change;
    std::vector<std::string> messages;
  } cases[] = {
      {"scan skip", [](ChannelRecord& c) { c.ScanSkip = 4; }, error},
      {"valid flag", [](ChannelRecord& c) { c.Valid = 2; }, error},
      {"DTMF code number", [](ChannelRecord& c) { c.DTMFCodeNo = 16; }, error},
      {"DCS code", [](ChannelRecord& c) { c.TxDCS = 512; }, error},
      {"step", [](ChannelRecord& c) { c.Step = -1; }, error},
      // The frequency text is converted for the flag nibble first, which reports it.
      {"frequency letter", [](ChannelRecord& c) { c.RxFreq = "01450G000"; },
       {"Not IsNumeric", "SetCommDataByFrequencyError"}},
  };
  // SetUp does not touch the message box, so the messages are cleared separately for each case.
  for (const auto& c : cases) {
    SetUp();
    box.shown.clear();
    auto ch = Channel(1, "014500000");
    c.change(ch);
    AddNormal(ch);
    ModComm::SetCommDataByFrequency();
    EXPECT_FALSE(ModGlobeV::CommDataOK) << c.what;
    EXPECT_EQ(Messages(), c.messages) << c.what;
  }
  // A limit channel numbered outside 1-10 would overwrite another channel's block.
  SetUp();
  // A limit channel numbered 0.
  box.shown.clear();
  WorkingRadioData.LimitChannels[0] = Channel(0, "014500000");
  ModComm::SetCommDataByFrequency();
  EXPECT_EQ(Messages(), error);
}

// ---- DTMF and two-tone ------------------------------------------------------------------------

TEST_F(Codec, DTMFGoldenBytes) {
  auto& d = WorkingRadioData.Signal.DTMF;
  // A separator of 9, outside 10-15, is written as 0Eh and reads back as 14.
  d.Separator = 9;
  d.GroupCode = 255;
  d.PTTIDBegin.Code = "123";
  d.PTTIDBegin.CodeLen = 3;
  d.PTTIDEnd.Code = "12E";
  d.PTTIDEnd.CodeLen = 3;
  // Memory 0's length of 30 exceeds its field, so it is stored as length 0 with a zero code
  // (0400h, length byte at 040Ch). Memory 1's "12" with length 5 is padded with zeros to five
  // digits. Memories are 10h bytes apart.
  d.Memories[0].Code = "1";
  d.Memories[0].CodeLen = 30;
  d.Memories[1].Code = "12";
  d.Memories[1].CodeLen = 5;
  // An empty own ID is stored as 000, and the working record itself is changed to "000".
  d.OwnID.setEmpty();
  d.KillCode.Code = "ABCD";
  d.KillCode.CodeLen = 4;
  ModComm::SetCommDataByDTMF();
  ASSERT_TRUE(ModGlobeV::CommDataOK);
  EXPECT_EQ(CommData[0x02E0], 0x0E);
  EXPECT_EQ(CommData[0x02E1], 0xFF);
  EXPECT_EQ(Bytes(0x0340, 2), (std::vector<int>{0x12, 0x30}));
  EXPECT_EQ(CommData[0x034C], 3);
  EXPECT_EQ(Bytes(0x0350, 2), (std::vector<int>{0x12, 0xE0}));
  EXPECT_EQ(CommData[0x040C], 0);
  EXPECT_EQ(CommData[0x0400], 0);
  EXPECT_EQ(Bytes(0x0410, 3), (std::vector<int>{0x12, 0x00, 0x00}));  // padded with "0"
  EXPECT_EQ(CommData[0x041C], 5);
  EXPECT_EQ(Bytes(0x02E7, 3), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(d.OwnID.text(), "000");
  // The kill code is nibble-packed at 02F0h, with its length at 02F7h.
  EXPECT_EQ(Bytes(0x02F0, 2), (std::vector<int>{0xAB, 0xCD}));
  EXPECT_EQ(CommData[0x02F7], 4);

  ModComm::GetCommDataByDTMF();
  EXPECT_EQ(d.Separator, 14);
  EXPECT_EQ(d.GroupCode, 255);  // off survives a write and a read
  EXPECT_EQ(d.PTTIDBegin.Code.text(), "123");
  EXPECT_EQ(d.PTTIDBegin.CodeLen, 3);
  EXPECT_EQ(d.Memories[0].CodeLen, 0);
  EXPECT_EQ(d.Memories[1].Code.text(), "12000");
}

// The own ID is padded with 0 at its end to three digits, and a non-digit replaces the whole ID
// with "000". Each digit takes one byte from 02E7h.
TEST_F(Codec, DTMFOwnIDIsPaddedAtItsEnd) {
  const std::pair<const char*, const char*> cases[] = {{"12", "120"}, {"7", "700"}, {"1A", "000"},
                                                       {"345", "345"}};
  for (auto [in, out] : cases) {
    WorkingRadioData.Signal.DTMF.OwnID = in;
    ModComm::SetCommDataByDTMF();
    EXPECT_EQ(WorkingRadioData.Signal.DTMF.OwnID.text(), out);
    EXPECT_EQ(CommData[0x02E7], out[0] - '0');
    EXPECT_EQ(CommData[0x02E9], out[2] - '0');
  }
}

// Out-of-range bytes on reading: a group code of 9 becomes 10, a decode response of 3 and a first
// delay of 251 become 0, an own-ID digit of 10 gives "000", and a kill length beyond its field
// gives 0.
TEST_F(Codec, DTMFUnpackRanges) {
  CommData[0x02E1] = 0x09;
  CommData[0x02E2] = 3;
  CommData[0x02E4] = 251;
  CommData[0x02E8] = 10;
  CommData[0x02F7] = 15;  // longer than the kill field
  ModComm::GetCommDataByDTMF();
  const auto& d = WorkingRadioData.Signal.DTMF;
  EXPECT_EQ(d.GroupCode, 10);
  EXPECT_EQ(d.DecodeResponse, 0);
  EXPECT_EQ(d.FirstDelay, 0);
  EXPECT_EQ(d.OwnID.text(), "000");
  EXPECT_EQ(d.KillCode.CodeLen, 0);
}

// Setting Header[i] = i + 1 reveals the image order: header bytes are not stored by index. For
// example, Header[0] and Header[1] swap, and Header[4] lands at 030Fh. Entry 0 in use clears bit 0
// of 038Dh, two-byte values are stored reversed (12h 34h becomes 34h 12h), and names are
// blank-padded to seven bytes followed by a zero.
TEST_F(Codec, TwoToneHeaderOrderAndBitmap) {
  auto& t = WorkingRadioData.Signal.TwoTone;
  for (int i = 0; i < 24; ++i) t.Header[static_cast<std::size_t>(i)] = static_cast<Byte>(i + 1);
  t.Header[4] = 14;
  for (auto& e : t.Entries) e.IsEmpty = 1;
  t.Entries[0].IsEmpty = 0;
  t.Entries[0].Div1 = {0x12, 0x34};
  t.Entries[0].Tone2 = {0x56, 0x78};
  t.Entries[0].Name = "AB";
  t.Entries[1].Name.setEmpty();
  ModComm::SetCommDataBy2Tone();
  EXPECT_EQ(Bytes(0x0300, 24),
            (std::vector<int>{2, 1, 4, 3, 7, 6, 9, 8, 11, 21, 22, 23, 24, 10, 12, 14, 14, 13, 16,
                              15, 18, 17, 20, 19}));
  EXPECT_EQ(Bytes(0x038D, 3), (std::vector<int>{0xFE, 0xFF, 0xFF}));
  EXPECT_EQ(Bytes(0x0B00, 2), (std::vector<int>{0x34, 0x12}));
  EXPECT_EQ(Bytes(0x0B06, 2), (std::vector<int>{0x78, 0x56}));
  EXPECT_EQ(Bytes(0x0B08, 8), (std::vector<int>{0x41, 0x42, 0x20, 0x20, 0x20, 0x20, 0x20, 0}));
  EXPECT_EQ(Bytes(0x0B18, 7), std::vector<int>(7, 0));
  const auto before = t;
  ModComm::GetCommDataBy2Tone();
  EXPECT_EQ(t.Header, before.Header);
  EXPECT_EQ(t.Entries[0].Div1, before.Entries[0].Div1);
  EXPECT_EQ(t.Entries[0].IsEmpty, 0);
  EXPECT_EQ(t.Entries[1].IsEmpty, 1);
  // A call sequence above 14 in Header[4]'s byte reads back as 0.
  CommData[0x030F] = 15;  // call sequence above 14
  ModComm::GetCommDataBy2Tone();
  EXPECT_EQ(t.Header[4], 0);
}

// ---- five-tone --------------------------------------------------------------------------------

TEST_F(Codec, FiveToneGoldenBytes) {
  // The own ID is stored one digit per byte at 0325h. Entry 100 (index 99) in use clears bit 99 %
  // 8 = 3 of 0380h + 99 / 8 = 038Ch, and its block is at 0D00h + 32 × 99.
  auto& f = WorkingRadioData.Signal.FiveTone;
  for (auto& e : f.Entries) e.IsEmpty = 1;
  f.IDLength = 5;
  f.OwnID = "12345";
  auto& e100 = f.Entries[99];
  e100.IsEmpty = 0;
  // A tone length of 20 lies outside 30-100. Packing stores 46h at block + 3 without changing the
  // record, and reading gives 70.
  e100.ToneLen = 20;
  // Code "123" with length 3 is nibble-packed and filled with E, giving 12h 3Eh.
  e100.Code = "123";
  e100.CodeLen = 3;
  e100.Name = "AB";
  f.Entries[0].Name.setEmpty();
  f.Entries[0].ToneLen = 70;
  // Info code 0 at 0900h is stored one digit per byte from 0903h, filled with 0Eh up to length 4,
  // and reads back as "12EE". Its name is zero-padded, unlike the blank-padded entry names.
  f.InfoCodes[0].Code = "12";
  f.InfoCodes[0].CodeLen = 4;
  f.InfoCodes[0].Name = "AB";
  // UserTones[1] is stored low byte first at 03C2h.
  f.UserTones[1] = 0x1234;
  ModComm::SetCommDataBy5Tone();
  ASSERT_TRUE(ModGlobeV::CommDataOK);
  EXPECT_EQ(Bytes(0x0325, 5), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(CommData[0x038C], 0xF7);  // entry 100 in use: bit 3 of 038Ch
  const int a = 0x0D00 + 32 * 99;
  EXPECT_EQ(CommData[a + 3], 0x46);
  EXPECT_EQ(Bytes(a + 4, 2), (std::vector<int>{0x12, 0x3E}));
  EXPECT_EQ(Bytes(a + 24, 7), (std::vector<int>{0x41, 0x42, 0x20, 0x20, 0x20, 0x20, 0x20}));
  EXPECT_EQ(Bytes(0x0D00 + 24, 7), std::vector<int>(7, 0));
  EXPECT_EQ(Bytes(0x0903, 4), (std::vector<int>{1, 2, 0x0E, 0x0E}));
  EXPECT_EQ(Bytes(0x0910, 7), (std::vector<int>{0x41, 0x42, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Bytes(0x03C2, 2), (std::vector<int>{0x34, 0x12}));
  EXPECT_EQ(e100.ToneLen, 20);  // the record is not changed by packing

  ModComm::GetCommDataBy5Tone();
  EXPECT_EQ(f.Entries[99].ToneLen, 70);
  EXPECT_EQ(f.Entries[99].Code.text(), "123");
  EXPECT_EQ(f.Entries[99].IsEmpty, 0);
  EXPECT_EQ(f.Entries[98].IsEmpty, 1);
  EXPECT_EQ(f.OwnID.text(), "12345");
  EXPECT_EQ(f.InfoCodes[0].Code.text(), "12EE");
}

// The own ID must be exactly IDLength digits: a letter, a short ID or a blank fails, while three
// digits with length 3 pack.
TEST_F(Codec, FiveToneOwnIDMustBeDigitsWithinItsLength) {
  const std::pair<const char*, int> bad[] = {{"1234A", 5}, {"123", 5}, {"12 45", 5}};
  for (auto [id, len] : bad) {
    SetUp();
    box.shown.clear();
    WorkingRadioData.Signal.FiveTone.OwnID = id;
    WorkingRadioData.Signal.FiveTone.IDLength = static_cast<Byte>(len);
    ModComm::SetCommDataBy5Tone();
    EXPECT_FALSE(ModGlobeV::CommDataOK) << id;
    EXPECT_EQ(Messages(), std::vector<std::string>{"SetCommDataBy5ToneError"});
  }
  SetUp();
  WorkingRadioData.Signal.FiveTone.OwnID = "123";
  WorkingRadioData.Signal.FiveTone.IDLength = 3;
  ModComm::SetCommDataBy5Tone();
  EXPECT_TRUE(ModGlobeV::CommDataOK);
}

// Over-long lengths are clamped to their fields: 40 for an entry, 24 for a PTT-ID code and 12 for
// an info code. The codes stop at their fields, so the entry name at 0D18h, PTT-ID end at 0370h
// and byte 090Fh stay zero.
TEST_F(Codec, FiveToneLengthsAreClampedToTheirFields) {
  auto& f = WorkingRadioData.Signal.FiveTone;
  f.Entries[0].Code = std::string(40, '1');
  f.Entries[0].CodeLen = 60;
  f.PTTIDBegin.Code = std::string(24, '2');
  f.PTTIDBegin.CodeLen = 30;
  f.InfoCodes[0].Code = "123456789ABC";
  f.InfoCodes[0].CodeLen = 20;
  f.Entries[0].Name.setEmpty();
  ModComm::SetCommDataBy5Tone();
  ASSERT_TRUE(ModGlobeV::CommDataOK);
  EXPECT_EQ(CommData[0x0D02], 40);
  EXPECT_EQ(Bytes(0x0D18, 8), std::vector<int>(8, 0));  // the name is not overwritten
  EXPECT_EQ(CommData[0x0362], 24);
  EXPECT_EQ(Bytes(0x0370, 1), std::vector<int>{0});  // PTT-ID end untouched by the spill
  EXPECT_EQ(CommData[0x0902], 12);
  EXPECT_EQ(CommData[0x090F], 0);
}

// Reading clamps as well: an own-ID length of 9 becomes 5, and an info function of FFh becomes 0.
// The code byte 1Fh gives two characters "1F", which fill length 2 alone, and an all-zero image
// name replaces the old "OLD" with an empty name.
TEST_F(Codec, FiveToneUnpackLimits) {
  CommData[0x0323] = 9;  // own-ID length above the five stored digits
  for (int i = 0; i < 5; ++i) CommData[0x0325 + i] = static_cast<std::uint8_t>(i + 1);
  CommData[0x0900] = 0xFF;
  CommData[0x0902] = 2;
  CommData[0x0903] = 0x1F;  // a value above one digit reads as two
  CommData[0x0904] = 0x03;
  WorkingRadioData.Signal.FiveTone.InfoCodes[1].Name = "OLD";
  ModComm::GetCommDataBy5Tone();
  const auto& f = WorkingRadioData.Signal.FiveTone;
  EXPECT_EQ(f.IDLength, 5);
  EXPECT_EQ(f.OwnID.text(), "12345");
  EXPECT_EQ(f.InfoCodes[0].Function, 0);
  EXPECT_EQ(f.InfoCodes[0].Code.text(), "1F");
  EXPECT_EQ(f.InfoCodes[1].Name.text(), "");  // no name in the image: none after the read
}

// ---- options, hyper headers, notes, book, information -----------------------------------------

TEST_F(Codec, OptionGoldenBytes) {
  // Setting 13 = 5 is written as 32h at 028Eh, and XRep as 01h at 0290h. The DTMF pre-delay and
  // digit time are packed by this unit at 0292h. Scrambler1 is stored low byte first, the power-on
  // text zero-padded to 14 bytes and the password to 7.
  auto& d = WorkingRadioData;
  d.Signal.Option.Settings[13] = 5;
  d.XRep = 1;
  d.Signal.Option.PowerOnText = "HELLO";
  d.Signal.Option.PowerOnPassword = "123";
  d.Signal.Option.Scrambler1 = 0xABCD;
  d.Signal.DTMF.PreDelay = 7;
  d.Signal.DTMF.DigitTime = 8;
  ModComm::SetCommDataByOption();
  ASSERT_TRUE(ModGlobeV::CommDataOK);
  EXPECT_EQ(CommData[0x028E], 0x32);
  EXPECT_EQ(CommData[0x0290], 0x01);
  EXPECT_EQ(Bytes(0x0281, 2), (std::vector<int>{1, 1}));
  EXPECT_EQ(Bytes(0x0292, 2), (std::vector<int>{7, 8}));
  EXPECT_EQ(Bytes(0x029C, 2), (std::vector<int>{0xCD, 0xAB}));
  std::vector<int> hello{0x48, 0x45, 0x4C, 0x4C, 0x4F};
  hello.resize(14, 0);
  EXPECT_EQ(Bytes(0x03E0, 14), hello);
  EXPECT_EQ(Bytes(0x02D0, 7), (std::vector<int>{0x31, 0x32, 0x33, 0, 0, 0, 0}));

  d.XRep = 0;
  d.Signal.Option.Settings[15] = 1;
  ModComm::SetCommDataByOption();
  // With XRep 0 and setting 15 = 1, the same byte becomes 80h.
  EXPECT_EQ(CommData[0x0290], 0x80);

  // A different byte, 37h, still reads back as setting 13 = 5.
  CommData[0x028E] = 0x37;
  ModComm::GetCommDataByOption();
  EXPECT_EQ(d.Signal.Option.Settings[13], 5);
  EXPECT_EQ(d.Signal.Option.Scrambler1, 0xABCD);
  EXPECT_EQ(d.Signal.Option.PowerOnText.text(), "HELLO");
}

// Each change puts one option field out of its range, and each must produce only the option error.
TEST_F(Codec, OptionValuesThatDoNotFit) {
  const std::function<void(RadioDataRecord&)> changes[] = {
      [](RadioDataRecord& d) { d.Signal.Option.Settings[2] = 300; },
      [](RadioDataRecord& d) { d.Signal.Option.Settings[13] = 26; },
      [](RadioDataRecord& d) { d.Signal.Option.Settings[15] = 2; },
      [](RadioDataRecord& d) { d.BeepTone = -1; },
      [](RadioDataRecord& d) { d.Signal.Option.Scrambler2 = 65536; },
  };
  for (const auto& change : changes) {
    SetUp();
    box.shown.clear();
    change(WorkingRadioData);
    ModComm::SetCommDataByOption();
    EXPECT_FALSE(ModGlobeV::CommDataOK);
    EXPECT_EQ(Messages(), std::vector<std::string>{"SetCommDataByOptionError"});
  }
}

// Option 1 picks the header that stores NoteHead at +8: 0 picks set 1 (08A8h) and 1 picks set 2
// (08C8h). The other header's byte stays 0.
TEST_F(Codec, NoteHeadFollowsOptionOne) {
  auto& d = WorkingRadioData;
  d.NoteList.NoteHead = 7;
  d.Signal.Option.Settings[1] = 0;
  ModComm::SetCommDataByHyper(1);
  ModComm::SetCommDataByHyper(2);
  EXPECT_EQ(CommData[0x08A8], 7);
  EXPECT_EQ(CommData[0x08C8], 0);
  ModComm::InitCommData();
  d.Signal.Option.Settings[1] = 1;
  ModComm::SetCommDataByHyper(1);
  ModComm::SetCommDataByHyper(2);
  EXPECT_EQ(CommData[0x08A8], 0);
  EXPECT_EQ(CommData[0x08C8], 7);
}

// Word 3 = 757 = 2F5h is stored low byte first at 08A4h, and word 33 at 08BCh; bytes 08ADh and
// 08AEh are pinned for the flags set here. On reading, 08A1h = 3 gives word 1 = 2, and word 5 is
// left untouched. A value of 2 in bit word 12 fails to pack.
TEST_F(Codec, HyperHeaderBytes) {
  auto& w = WorkingRadioData.HyperSets[0].Header.Words;
  w[3] = 757;
  w[5] = 42;
  w[10] = 1;
  w[15] = 1;
  w[18] = 1;
  w[20] = 1;
  w[33] = 200;
  ModComm::SetCommDataByHyper(1);
  EXPECT_EQ(Bytes(0x08A4, 2), (std::vector<int>{0xF5, 0x02}));
  EXPECT_EQ(CommData[0x08AD], 0x42);
  EXPECT_EQ(CommData[0x08AE], 0x11);
  EXPECT_EQ(CommData[0x08BC], 200);
  CommData[0x08A1] = 3;
  w[5] = 43;
  ModComm::GetCommDataByHyper(1);
  EXPECT_EQ(w[1], 2);
  EXPECT_EQ(w[3], 757);
  EXPECT_EQ(w[5], 43);  // not in the image: left alone
  w[12] = 2;
  ModComm::SetCommDataByHyper(1);
  EXPECT_EQ(Messages(), std::vector<std::string>{"SetCommDataByHyperError"});
}

// Notes are coded per character: digits as themselves, A as 0Ah, B as 0Bh, a blank as 24h. A
// lower-case note is written as all 24h and comes back empty, the same as an empty note.
TEST_F(Codec, NoteCodes) {
  auto& notes = WorkingRadioData.NoteList.Notes;
  notes[0] = "AB12";
  notes[1] = "ab";
  notes[2] = "ABCDEFGH";
  notes[3].setEmpty();
  ModComm::SetCommDataByNote();
  EXPECT_EQ(Bytes(0x0C80, 8), (std::vector<int>{0x0A, 0x0B, 0x01, 0x02, 0x24, 0x24, 0x24, 0x24}));
  EXPECT_EQ(Bytes(0x0C88, 8), std::vector<int>(8, 0x24));
  EXPECT_EQ(Bytes(0x0C98, 8), std::vector<int>(8, 0x24));
  ModComm::GetCommDataByNote();
  EXPECT_EQ(notes[0].text(), "AB12");
  EXPECT_EQ(notes[1].text(), "");
  EXPECT_EQ(notes[2].text(), "ABCDEFGH");  // all eight characters come back
}

// Trailing NULs are ignored, so cases 1 and 2 agree. A shorter id follows a longer one with the
// same start ("1234" before "12"), an empty id follows the hexadecimal ids, and a non-hexadecimal
// id goes after the FFFFF fillers, down to entry 99. EntryNo is renumbered 0-99 afterwards.
TEST_F(Codec, BookSortOrder) {
  struct Case {
    std::vector<std::string> ids;    // entries 0.. of the book; the rest hold FFFFF
    std::vector<std::string> first;  // the first entries after the sort
    std::string last;                // entry 99 after the sort
  } cases[] = {
      {{std::string("500\0", 4), std::string("12\0", 3), std::string("1234\0", 5)},
       {"1234", "12", "500"}, "FFFFF"},
      {{"500", "12", "1234"}, {"1234", "12", "500"}, "FFFFF"},
      {{"", "99999", "0"}, {"0", "99999", ""}, "FFFFF"},
      // A character that is not hexadecimal sorts after every hexadecimal key.
      {{"12G", "", "7"}, {"7", ""}, "12G"},
  };
  for (const auto& c : cases) {
    CommBookTable book{};
    for (int i = 0; i < CommBookSize; ++i) {
      book[static_cast<std::size_t>(i)].EntryNo = static_cast<Integer>(i);
      book[static_cast<std::size_t>(i)].CallID = "FFFFF";
    }
    for (std::size_t i = 0; i < c.ids.size(); ++i) {
      if (c.ids[i].empty())
        book[i].CallID.setEmpty();
      else
        book[i].CallID = c.ids[i];
      book[i].Name = "N" + std::to_string(i);
    }
    ModCommBook::SortCommBook(book);
    for (std::size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(book[i].CallID.text(), c.first[i]) << i;
    EXPECT_EQ(book[99].CallID.text(), c.last);
    for (int i = 0; i < CommBookSize; ++i) EXPECT_EQ(book[static_cast<std::size_t>(i)].EntryNo, i);
  }
}

// Duplicate EntryNo values must not lose or double an entry: all 100 distinct ids are still
// present after the sort.
TEST_F(Codec, BookSortIsAPermutationEvenWithWrongEntryNumbers) {
  CommBookTable book{};
  for (int i = 0; i < CommBookSize; ++i) {
    book[static_cast<std::size_t>(i)].EntryNo = 5;
    book[static_cast<std::size_t>(i)].CallID = std::to_string(99 - i);
  }
  ModCommBook::SortCommBook(book);
  std::vector<std::string> ids;
  for (const auto& e : book) ids.push_back(e.CallID.text());
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());
}

// The book is sorted during packing: "1234" goes to entry 0 at 1980h and "500" to entry 1 at
// 1988h, as ASCII zero-padded to eight bytes. Names start at 1CA0h, eight blank-padded bytes each,
// so entry 1's "Bob" sits at 1CA8h. After the read, the working book is in that order.
TEST_F(Codec, BookBytes) {
  auto& book = WorkingRadioData.CommBook;
  for (int i = 0; i < CommBookSize; ++i) {
    book[static_cast<std::size_t>(i)].EntryNo = static_cast<Integer>(i);
    book[static_cast<std::size_t>(i)].CallID.setEmpty();
    book[static_cast<std::size_t>(i)].Name.setEmpty();
  }
  book[5].CallID = "500";
  book[5].Name = "Bob";
  book[6].CallID = "1234";
  ModComm::SetCommDataByDTMFCommuBook();
  ASSERT_TRUE(ModGlobeV::CommDataOK);
  EXPECT_EQ(Bytes(0x1980, 8), (std::vector<int>{0x31, 0x32, 0x33, 0x34, 0, 0, 0, 0}));
  EXPECT_EQ(Bytes(0x1988, 8), (std::vector<int>{0x35, 0x30, 0x30, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Bytes(0x1CA8, 8), (std::vector<int>{0x42, 0x6F, 0x62, 0x20, 0x20, 0x20, 0x20, 0x20}));
  EXPECT_EQ(Bytes(0x1990, 8), std::vector<int>(8, 0));
  ModComm::GetCommDataByDTMFCommuBook();
  EXPECT_EQ(book[1].CallID.text(), "500");
  EXPECT_EQ(book[1].Name.text(), "Bob");
  EXPECT_EQ(book[2].CallID.text(), "");
}

// The band is at 0029h, and the four area-code characters from 002Ah come back with a NUL
// appended. The 16 FFh serial bytes are kept raw, the dealer code loses its trailing blanks, and a
// date starting with FFh is empty.
TEST_F(Codec, InformationArea) {
  CommData[0x0029] = 2;
  const char area[] = {'0', '0', '1', 'A'};
  std::copy(area, area + 4, CommData.begin() + 0x002A);
  std::fill_n(CommData.begin() + 0x0040, 16, 0xFF);
  const std::string dealer = "D-42  ";
  std::copy(dealer.begin(), dealer.end(), CommData.begin() + 0x0080);
  CommData[0x002E] = 0xFF;
  ModComm::GetRadioInfoFromComm();
  const auto& info = ModGlobeV::RadioInfo;
  EXPECT_EQ(info.Band, 2);
  EXPECT_EQ(info.AreaCode, std::string("001A\0", 5));
  EXPECT_EQ(info.SerialNo.raw(), std::string(16, '\xFF'));
  EXPECT_EQ(info.DealerCode.text(), "D-42");
  EXPECT_EQ(info.ProduceDate.text(), "");
  // An area code starting with FFh reads as a single NUL.
  std::fill_n(CommData.begin() + 0x002A, 2, 0xFF);
  ModComm::GetRadioInfoFromComm();
  EXPECT_EQ(info.AreaCode, std::string(1, '\0'));
}

// Blanks in front of the end of an information text, a book name or a decode information-code
// name are trimmed away; the code name gets no NUL after it.
TEST_F(Codec, TextsLoseTheBlanksBeforeTheirEnd) {
  const std::vector<std::uint8_t> ab = {'A', 'B', ' ', 0x00};
  std::copy(ab.begin(), ab.end(), CommData.begin() + 0x0080);
  ModComm::GetRadioInfoFromComm();
  EXPECT_EQ(ModGlobeV::RadioInfo.DealerCode.text(), "AB");

  const std::vector<std::uint8_t> book = {'A', 'B', ' ', 0xFF};
  std::copy(book.begin(), book.end(), CommData.begin() + 0x1CA0);
  ModComm::GetCommDataByDTMFCommuBook();
  EXPECT_EQ(WorkingRadioData.CommBook[0].Name.text(), "AB");

  auto& codes = WorkingRadioData.Signal.FiveTone.InfoCodes;
  const std::vector<std::uint8_t> k = {'K', 0x00}, ku = {'K', 'U', ' ', 0x00};
  std::copy(k.begin(), k.end(), CommData.begin() + 0x0910);
  std::copy(ku.begin(), ku.end(), CommData.begin() + 0x0930);
  ModComm::GetInfoCodeCommData(codes[0], 0x0900);
  ModComm::GetInfoCodeCommData(codes[1], 0x0920);
  // The info-code name stays blank-padded to seven characters in raw form.
  EXPECT_EQ(codes[0].Name.raw(), "K      ");
  EXPECT_EQ(codes[1].Name.text(), "KU");
}

// ---- round trips ---------------------------------------------------------------------------

TEST_F(Codec, RandomConfigurationsSurviveAWriteAndARead) {
  // Even seeds switch the scan units on, so both scan paths are covered. The written side is
  // captured again after packing because packing changes the working record, and the image is kept
  // to compare it with a second packing.
  for (unsigned seed = 1; seed <= 40; ++seed) {
    ModFunEnable::ScanEnabled = seed % 2 == 0;
    codectest::Configuration written = codectest::RandomConfiguration(seed);
    codectest::Install(written);
    ModComm::InitCommData();
    ModGlobeV::CommDataOK = true;
    ModComm::SetCommData();
    ASSERT_TRUE(ModGlobeV::CommDataOK) << "seed " << seed;
    ASSERT_TRUE(box.shown.empty()) << box.shown[0].text;
    // What was packed, after the packer's own normalisation (own ID, book order, DCS bits).
    written = codectest::Capture();
    const auto image = CommData;

    // Read into a different configuration, so a field the unpacker forgets shows up.
    codectest::Install(codectest::RandomConfiguration(seed + 1000));
    // NormaliseForImage must get the same scan switch that was used for packing and reading.
    ModComm::GetCommData();
    codectest::Configuration read = codectest::Capture();
    codectest::NormaliseForImage(written, read, ModFunEnable::ScanEnabled);
    std::string where;
    EXPECT_TRUE(codectest::Equal(written, read, &where)) << "seed " << seed << ": " << where;

    // Packing what was read gives the same image again.
    ModComm::InitCommData();
    ModComm::SetCommData();
    ASSERT_TRUE(ModGlobeV::CommDataOK);
    // Reports the first address at which the repacked image differs.
    const auto diff = std::mismatch(image.begin(), image.end(), CommData.begin());
    EXPECT_EQ(diff.first, image.end()) << "seed " << seed << " first difference at 0x" << std::hex
                                       << (diff.first - image.begin());
  }
}

// With every channel, limit channel, hyper channel and list entry used, packing must still succeed
// and stay within the map. Reading the image back must give all 758 normal channels.
TEST_F(Codec, FullImagePacksWithinTheMap) {
  codectest::Install(codectest::FullConfiguration());
  ModComm::InitCommData();
  ModComm::SetCommData();
  ASSERT_TRUE(ModGlobeV::CommDataOK);
  // Every normal slot used, so no flag nibble of 0100h-027Bh keeps its unused bit.
  for (int w = 0; w < 758; ++w) EXPECT_EQ((CommData[0x0100 + w / 2] >> ((w % 2) * 4)) & 4, 0) << w;
  // Regions no unit uses stay blank.
  const std::pair<int, int> unused[] = {{0x02A0, 0x02CF}, {0x0500, 0x053F}, {0x0840, 0x089F},
                                        {0x1FC0, 0x1FFF}};
  for (auto [lo, hi] : unused)
    for (int a = lo; a <= hi; ++a) EXPECT_EQ(CommData[static_cast<std::size_t>(a)], 0) << std::hex << a;
  ModComm::GetCommData();
  EXPECT_EQ(WorkingRadioData.ChannelCount, 758);
}

}  // namespace

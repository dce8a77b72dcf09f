// The second model's records in packed form and the defaults of new data.
#include "common/model/Pack.h"
#include "model2/data/ModFreDataFun.h"
#include "model2/data/tests/Model2TestFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Model2 {

using ModDataDefine::WorkingChannels;
using ModGlobeV::WorkingRadioData;

// Exact byte counts of each record's packed form; changing a field's width in any record changes
// these and breaks the file and radio layouts that rely on them.
TEST(Model2Records, PackedSizes) {
  EXPECT_EQ(pack::PackedSize<ChannelRecord>(), 108u);
  EXPECT_EQ(pack::PackedSize<RadioDataRecord>(), 8615u);
  EXPECT_EQ(pack::PackedSize<TwoToneRecord>(), 568u);
  EXPECT_EQ(pack::PackedSize<FiveToneData>(), 5607u);
  EXPECT_EQ(pack::PackedSize<OptionRecord>(), 87u);
  EXPECT_EQ(pack::PackedSize<ScanRecord>(), 14u);
  EXPECT_EQ(pack::PackedSize<AlertRecord>(), 12u);
  EXPECT_EQ(pack::PackedSize<SignalSettingsRecord>(), 6815u);
  EXPECT_EQ(pack::PackedSize<CommBookTable>(), 1792u);
}

TEST(Model2Records, ChannelFieldsInDeclarationOrder) {
  ChannelRecord c;
  // 0x0102 packs as 02 01, so words are stored low byte first, starting at offset 0.
  c.ChannelNo = 0x0102;
  c.RxFreq = "014500000";
  c.Name = "ABCDEFG";
  c.Step = 5;           // first word after the texts
  c.PTTIDDecode = 0x0403;  // last word
  c.PTTIDCode = "12345";
  const auto b = pack::Pack(c);
  ASSERT_EQ(b.size(), 108u);
  EXPECT_EQ(b[0], 0x02);
  EXPECT_EQ(b[1], 0x01);
  // RxFreq fills bytes 6 to 14 (nine characters), Name bytes 24 to 30 (seven), Step is byte 31,
  // PTTIDDecode the word at 101 and 102, and PTTIDCode the last five bytes, 103 to 107.
  EXPECT_EQ(std::string(b.begin() + 6, b.begin() + 15), "014500000");
  EXPECT_EQ(std::string(b.begin() + 24, b.begin() + 31), "ABCDEFG");
  EXPECT_EQ(b[31], 5);
  EXPECT_EQ(b[101], 0x03);
  EXPECT_EQ(b[102], 0x04);
  EXPECT_EQ(std::string(b.begin() + 103, b.end()), "12345");

  ChannelRecord back;
  ASSERT_TRUE(pack::Unpack(back, b.data(), b.size()));
  EXPECT_EQ(back, c);
  // Unpack fails on a buffer even one byte shorter than the packed size.
  EXPECT_FALSE(pack::Unpack(back, b.data(), 107));
}

TEST(Model2Records, RadioDataRoundTripAndTail) {
  RadioDataRecord r;
  r.BandType = 50;
  r.ChannelCount = 204;
  // Fields in a nested part and in the last of the 128 CommBook entries are set, so the round trip
  // covers the far end of the record, not just its head.
  r.Signal.Scan.ChannelRef4 = 200;
  r.CommBook[127].CallID = "12345";
  r.FiveToneDecodeTime = 2;
  r.KeyLock = 1;
  r.UpDownKeyLock = 1;
  const auto b = pack::Pack(r);
  ASSERT_EQ(b.size(), 8615u);
  // ..., FiveToneDecodeTime, KeyLock, AlarmKey, UpDownKeyLock close the record.
  EXPECT_EQ((std::vector<std::uint8_t>(b.end() - 4, b.end())), (std::vector<std::uint8_t>{2, 1, 0, 1}));
  RadioDataRecord back;
  ASSERT_TRUE(pack::Unpack(back, b.data(), b.size()));
  EXPECT_EQ(back, r);
}

TEST_F(Model2Data, NewDataHoldVfoAndCallOnceEach) {
  // Each band code is paired with the frequency text both default entries must carry for it.
  for (auto [band, digits] : {std::pair{3, "015500000"}, {50, "043500000"}, {16, "024550000"}}) {
    SCOPED_TRACE(band);
    UseBand(band);
    // New data hold exactly two used entries, numbered 204 then 203, and both get the same
    // defaults.
    ASSERT_EQ(WorkingRadioData.ChannelCount, 2);
    EXPECT_EQ(Numbers(), (std::vector<int>{204, 203}));
    for (int i = 0; i < 2; ++i) {
      const auto& c = WorkingChannels[i];
      EXPECT_EQ(c.RxFreq.text(), digits);
      EXPECT_EQ(c.Offset.text(), "000000000");
      EXPECT_EQ(c.Valid, 1);
      EXPECT_EQ(c.ScanSkip, 1);
      EXPECT_EQ(c.Step, 5);
      EXPECT_EQ(c.TxCTCSS, 20);
      EXPECT_EQ(c.RxCTCSS, 20);
      EXPECT_EQ(c.PTTIDCode.raw(), "00000");
      EXPECT_TRUE(c.Name.isNulFirst());
    }
  }
}

TEST_F(Model2Data, NewDataSignallingDefaults) {
  // What the previous data held in names and the PTT-ID codes survives new data.
  auto& s = WorkingRadioData.Signal;
  // These are set before InitRadioData to show that names and PTT-ID codes survive while the rest
  // of the signalling data is reset.
  s.TwoTone.Entries[3].Name = "TT3";
  s.FiveTone.Entries[9].IsEmpty = 0;
  s.FiveTone.PTTIDBegin.Code = "123";
  s.Option.Spare = 77;
  ModDataDefine::InitRadioData();

  EXPECT_EQ(s.TwoTone.Entries[0].IsEmpty, 0);  // code 0 in use
  EXPECT_EQ(s.TwoTone.Entries[0].Div1, (std::array<Byte, 2>{58, 72}));
  EXPECT_EQ(s.TwoTone.Entries[0].Tone2, (std::array<Byte, 2>{36, 65}));
  // Every two-tone entry after the first is marked empty.
  for (int k = 1; k < TwoToneEntryCount; ++k) EXPECT_EQ(s.TwoTone.Entries[k].IsEmpty, 1) << k;
  for (const auto& e : s.FiveTone.Entries) {
    EXPECT_EQ(e.IsEmpty, 1);
    EXPECT_EQ(e.ToneLen, 7);
  }
  EXPECT_EQ(s.TwoTone.Entries[3].Name.text(), "TT3");
  EXPECT_EQ(s.FiveTone.PTTIDBegin.Code.text(), "123");
  EXPECT_EQ(s.Option.Spare, 77);

  EXPECT_EQ(s.TwoTone.Header[5], 58);
  EXPECT_EQ(s.TwoTone.Header[18], 214);
  EXPECT_EQ(s.FiveTone.ToneLength, 7);
  EXPECT_TRUE(s.FiveTone.OwnID.isNulFirst());
  EXPECT_EQ(s.FiveTone.SpecialSeparator, 13);
  EXPECT_EQ(WorkingRadioData.FiveToneDecodeTime, 2);
  EXPECT_EQ(s.DTMF.PreDelay, 20);
  EXPECT_EQ(s.DTMF.PTTIDMode, 3);
  EXPECT_EQ(s.DTMF.OwnID.raw(), "000");
  EXPECT_EQ(s.Option.Keys, (std::array<Integer, 12>{0, 1, 2, 3, 4, 12, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(s.Option.PowerOnText.raw(), "Welcome");
  EXPECT_TRUE(s.Option.PowerOnPassword.isNulFirst());
  EXPECT_EQ(s.Scan.ResumeA, 5);
  EXPECT_EQ(s.Scan.ChannelRef2, 0);
  EXPECT_EQ(s.Alert.PreAlert, 1);
  EXPECT_EQ(s.Alert.LoneWorkerTime, 5);
  EXPECT_EQ(WorkingRadioData.CommBook[127].EntryNo, 127);
  EXPECT_TRUE(WorkingRadioData.CommBook[127].CallID.isNulFirst());
  // New data also reset both file names and mark the data as untitled.
  EXPECT_EQ(ModGlobeV::DataFileName, "new.dat");
  EXPECT_EQ(ModGlobeV::BookFileName, "new.cb");
  EXPECT_TRUE(ModGlobeV::FileUntitled);
}

TEST_F(Model2Data, NewEmptyChannel) {
  // An empty channel keeps its number but is marked invalid, with nine 'F' characters as RxFreq
  // and seven blanks as its name.
  const auto c = ModFreDataFun::NewEmptyChannel(17);
  EXPECT_EQ(c.ChannelNo, 17);
  EXPECT_EQ(c.Valid, 0);
  EXPECT_EQ(c.RxFreq.raw(), "FFFFFFFFF");
  EXPECT_EQ(c.Offset.raw(), "000000000");
  EXPECT_EQ(c.Name.raw(), "       ");
  EXPECT_EQ(c.Step, 5);
  EXPECT_EQ(c.PTTIDCode.raw(), "00000");
  EXPECT_EQ(c.TxCTCSS, 0);
}

TEST_F(Model2Data, RadioInfoDefaultsFromTheDate) {
  // For 2015-03-07 the serial is the date as eight digits, 20150307, followed by 00000001; the
  // sell date must hold a NUL somewhere.
  ModDataDefine::InitRadioInfoForDate(2015, 3, 7);
  const auto& info = ModGlobeV::RadioInfo;
  EXPECT_EQ(info.SerialNo.raw(), "2015030700000001");
  EXPECT_EQ(info.LotNo.raw(), "03-1-E-1");
  EXPECT_EQ(info.FirmwareVersion, "V1.00");
  EXPECT_EQ(info.ModelCode, "VQMB72");
  EXPECT_NE(info.SellDate.raw().find('\0'), std::string::npos);
}

TEST_F(Model2Data, BandDefaultFileGoesToTheLoaderUnlessSkipped) {
  std::vector<std::pair<std::string, bool>> loads;
  // The loader is replaced by a recorder, so each load shows up as a path and a fallback flag
  // instead of reading a file.
  ModPreFile::BandDefaultLoader = [&](const std::string& path, bool fallback) { loads.emplace_back(path, fallback); };
  UseBand(50);
  ModGlobeV::SkipFirstRunInit = false;
  ModDataDefine::InitRadioData();  // no file for band 50: the fallback
  // Once Init/VQMB72_4.dat exists, band 4 loads its own file with the fallback flag false.
  dir->write("Init/VQMB72_4.dat", "x");
  ModMain::BandType = 4;
  ModDataDefine::InitRadioData();
  // A model text reported by a radio names a file only when it is a plain name.
  ModMain::RadioModel = "../VQMB72";
  ModDataDefine::InitRadioData();
  ModMain::RadioModel = "VQMB72";
  // With SkipFirstRunInit set, InitRadioData loads nothing, so this call adds no entry.
  ModGlobeV::SkipFirstRunInit = true;
  ModDataDefine::InitRadioData();
  // Expected: a band without a file and a rejected model text both fall back to the band-3 file
  // with true; only the existing band-4 file is passed with false.
  EXPECT_EQ(loads, (std::vector<std::pair<std::string, bool>>{{dir->file("Init/VQMB72_3.dat"), true},
                                                              {dir->file("Init/VQMB72_4.dat"), false},
                                                              {dir->file("Init/VQMB72_3.dat"), true}}));
}

}  // namespace Model2

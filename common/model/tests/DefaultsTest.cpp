// Defaults of new data per band type.
#include "common/model/ModDataDefine.h"
#include "common/model/ModHyperChannel.h"
#include "common/model/tests/ModelTestFixture.h"

#include <gtest/gtest.h>

using ModDataDefine::WorkingChannels;
using ModGlobeV::WorkingRadioData;

TEST_F(ModelData, DefaultChannelsPerBandType) {
  // Each case gives the channel count a band type starts with, the receive frequency texts of its
  // first and second channel, and the offset text and step both channels share. Band type 3 starts
  // with no channels, so the inner loop never runs and its empty texts are never compared.
  struct Case { int bandType; int count; const char* rx1; const char* rx2; const char* offset; Integer step; };
  const Case cases[] = {
      {0, 2, "015500000", "045600000", "000500000", 1},
      {1, 2, "014500000", "043500000", "000760000", 4},
      {2, 2, "014500000", "043500000", "000760000", 4},
      {3, 0, "", "", "", 0},
  };
  for (const auto& c : cases) {
    UseBand(c.bandType);
    // ASSERT ends the test at the first band whose count differs, so the inner loop never reads
    // channels past those actually stored.
    ASSERT_EQ(WorkingRadioData.ChannelCount, c.count) << c.bandType;
    for (int i = 0; i < c.count; ++i) {
      const auto& ch = WorkingChannels[i];
      // Channels are numbered from 1, so index 0 holds channel 1 and index 1 holds channel 2.
      EXPECT_EQ(ch.ChannelNo, i + 1);
      // With at most two channels per case, index 0 is compared with rx1 and index 1 with rx2.
      EXPECT_EQ(ch.RxFreq.text(), i == 0 ? c.rx1 : c.rx2) << c.bandType;
      EXPECT_EQ(ch.Offset.text(), c.offset) << c.bandType;
      EXPECT_EQ(ch.Step, c.step) << c.bandType;
      EXPECT_EQ(ch.Valid, 1);
      EXPECT_EQ(ch.ScanSkip, 1);
      EXPECT_EQ(ch.TxCTCSS, 20);
      EXPECT_EQ(ch.RxCTCSS, 20);
      EXPECT_EQ(ch.CustomCTCSS, 1511);
      EXPECT_EQ(ch.Direction, 0);
      // A new channel has no name: the first character of the field is NUL.
      EXPECT_TRUE(ch.Name.isNulFirst());
    }
  }
}

TEST_F(ModelData, HyperChannelsStartAtTheLowEdgeOfTheirSlot) {
  // Each case gives a band type, a hyper channel number, and the receive text, raw offset and step
  // expected for that channel.
  struct Case { int bandType; int channel; const char* rx; const char* offset; Integer step; };
  const Case cases[] = {
      {0, 1, "010800000", "000500000", 1}, {0, 3, "035000000", "000500000", 1},
      {0, 6, "040000000", "000500000", 1}, {0, 11, "013600000", "000500000", 1},
      {1, 2, "043000000", "000760000", 4}, {1, 9, "014400000", "000760000", 4},
      // Band type 3 has no offset and step of its own: none, step position 0.
      {3, 5, "014400000", "000000000", 0}, {3, 12, "043000000", "000000000", 0},
  };
  for (const auto& c : cases) {
    UseBand(c.bandType);
    for (int set = 0; set < 2; ++set) {
      // Sets 0 and 1 are both read for every channel and must give the same record, so the two
      // sets start out equal.
      ChannelRecord ch = ModHyperChannel::ReadHyperChannel(c.channel, set);
      EXPECT_EQ(ch.ChannelNo, c.channel);
      EXPECT_EQ(ch.Valid, 1);
      EXPECT_EQ(ch.RxFreq.text(), c.rx) << c.bandType << "/" << c.channel;
      // raw() is compared rather than text(), so the whole stored offset field must match,
      // including band type 3's all-zero one.
      EXPECT_EQ(ch.Offset.raw(), c.offset) << c.bandType << "/" << c.channel;
      EXPECT_EQ(ch.Step, c.step);
    }
  }
  for (const auto& set : WorkingRadioData.HyperSets) {
    // Each hyper set header has 34 words. Word 8 holds 4, word 14 holds 1, and every other word is
    // 0.
    for (int w = 0; w < 34; ++w) EXPECT_EQ(set.Header.Words[w], w == 8 ? 4 : (w == 14 ? 1 : 0)) << w;
  }
}

TEST_F(ModelData, NewDataResetsStateAndRecords) {
  // These globals are set to the opposite of what new data should hold, so each check after
  // InitRadioData shows a real reset rather than a value that simply stayed.
  ModGlobeV::ClipboardValid = {true, true, true};
  ModGlobeV::RadioKilled = ModGlobeV::RadioStunned = true;
  ModGlobeV::FileUntitled = false;
  ModGlobeV::DataFileName = "radio.dat";
  // What an opened file left behind.
  auto& five = WorkingRadioData.Signal.FiveTone;
  five.PTTIDBegin.Code = "12345";
  five.Entries[4].Name = "Base";
  five.Entries[4].IsEmpty = 0;
  WorkingRadioData.Signal.TwoTone.Entries[3].IsEmpty = 0;
  WorkingRadioData.Signal.TwoTone.Entries[3].Name = "Fire";
  WorkingRadioData.Signal.Scan.Mode = 3;
  WorkingRadioData.LimitChannels[2].RxFreq = "014000000";
  // Memory 5 is marked used here so that the loop below shows InitRadioData clearing it back to 0.
  WorkingRadioData.BroadcastMemory[5].Used = 1;

  // InitRadioData runs on data already filled in above, so the checks show which fields it
  // overwrites and which it leaves as it found them.
  ModDataDefine::InitRadioData();

  EXPECT_EQ(ModGlobeV::ClipboardValid, (std::array<bool, 3>{false, false, false}));
  EXPECT_FALSE(ModGlobeV::RadioKilled);
  EXPECT_FALSE(ModGlobeV::RadioStunned);
  EXPECT_TRUE(ModGlobeV::FileUntitled);
  EXPECT_EQ(ModGlobeV::DataFileName, "new.dat");
  EXPECT_EQ(ModGlobeV::BookFileName, "new.cb");
  // Kept: five-tone PTT-ID codes and code names, two-tone names, limit channel frequencies.
  EXPECT_EQ(five.PTTIDBegin.Code.text(), "12345");
  EXPECT_EQ(five.Entries[4].Name.text(), "Base");
  // Entry 4 keeps its name, but IsEmpty goes from 0 back to 1 and its tone length is set to 70.
  EXPECT_EQ(five.Entries[4].IsEmpty, 1);
  EXPECT_EQ(five.Entries[4].ToneLen, 70);
  EXPECT_EQ(WorkingRadioData.Signal.TwoTone.Entries[3].Name.text(), "Fire");
  EXPECT_EQ(WorkingRadioData.LimitChannels[2].RxFreq.text(), "014000000");
  // The limit channel at index 2 keeps its frequency text but gets number 3 (index + 1) and Valid
  // 0.
  EXPECT_EQ(WorkingRadioData.LimitChannels[2].ChannelNo, 3);
  EXPECT_EQ(WorkingRadioData.LimitChannels[2].Valid, 0);
  // Reset: scan record, two-tone list with code 0 in use.
  EXPECT_EQ(WorkingRadioData.Signal.Scan, (ScanRecord{0, 0, 0, 5, 5, 0, 0, 0, 0, 0, 0, 0}));
  const auto& two = WorkingRadioData.Signal.TwoTone;
  EXPECT_EQ(two.Entries[0].IsEmpty, 0);
  EXPECT_EQ(two.Entries[0].Div1, (std::array<Byte, 2>{58, 72}));
  EXPECT_EQ(two.Entries[0].Tone2, (std::array<Byte, 2>{36, 65}));
  // Every two-tone entry after the first is empty, so only code 0 is in use.
  for (int k = 1; k < TwoToneEntryCount; ++k) EXPECT_EQ(two.Entries[k].IsEmpty, 1);
  const std::array<Byte, 24> header{12, 145, 36, 65, 0, 58, 72, 20, 52, 0, 0, 0,
                                    145, 12, 65, 36, 121, 24, 214, 79, 5, 5, 10, 0};
  EXPECT_EQ(two.Header, header);
  // Broadcast memories: only the broadcast VFO in use, at 108 MHz.
  for (int i = 0; i < 128; ++i) {
    EXPECT_EQ(WorkingRadioData.BroadcastMemory[i].Used, 0);
    // Memories are numbered from their index plus one, so indices 0 to 127 are memories 1 to 128.
    EXPECT_EQ(WorkingRadioData.BroadcastMemory[i].MemNo, i + 1);
    EXPECT_EQ(WorkingRadioData.BroadcastMemory[i].Freq.text(), "00000000");
  }
  // Index 128 lies just past the 128 memories and is the only entry left in use.
  EXPECT_EQ(WorkingRadioData.BroadcastMemory[128].Used, 1);
  EXPECT_EQ(WorkingRadioData.BroadcastMemory[128].Freq.text(), "01080000");
}

TEST_F(ModelData, SignallingAndOptionDefaults) {
  const auto& d = WorkingRadioData.Signal.DTMF;
  EXPECT_EQ(d.OwnID.text(), "000");
  // DTMF memory codes start as 24 spaces, not NULs, unlike the five-tone codes that are checked
  // with isNulFirst.
  EXPECT_EQ(d.Memories[15].Code.raw(), std::string(24, ' '));
  EXPECT_EQ(std::tuple(d.DigitTime, d.PTTIDMode, d.Separator, d.GroupCode, d.FirstDelay, d.PreDelay,
                       d.PostDelay, d.PauseTime),
            std::tuple(1, 3, 14, 10, 20, 1, 20, 10));
  const auto& f = WorkingRadioData.Signal.FiveTone;
  EXPECT_TRUE(f.OwnID.isNulFirst());
  EXPECT_EQ(f.UserTones[0], 24000);
  EXPECT_EQ(f.UserTones[15], 9300);
  EXPECT_EQ(f.SpecialSeparator, 13);
  EXPECT_TRUE(f.InfoCodes[15].Code.isNulFirst());
  EXPECT_EQ(WorkingRadioData.FiveToneDecodeTime, 2);
  const auto& o = WorkingRadioData.Signal.Option;
  // Of the 34 option settings, only index 13 starts nonzero, at 10.
  for (int i = 0; i < 34; ++i) EXPECT_EQ(o.Settings[i], i == 13 ? 10 : 0);
  // The power-on text is padded with spaces to its field width instead of ending in NUL.
  EXPECT_EQ(o.PowerOnText.raw(), "Welcome       ");
  EXPECT_TRUE(o.PowerOnPassword.isNulFirst());
  EXPECT_EQ(std::tuple(WorkingRadioData.AlarmKey, WorkingRadioData.UpDownKeyLock, WorkingRadioData.XRep),
            std::tuple(1, 1, 1));
  const auto& a = WorkingRadioData.Signal.Alert;
  EXPECT_EQ(a.PreAlert, 1);
  EXPECT_EQ(a.LoneWorkerTime, 5);
  // At index 99 the entry number is 99 itself, not index + 1 as with channels and memories.
  EXPECT_EQ(WorkingRadioData.CommBook[99].EntryNo, 99);
  EXPECT_TRUE(WorkingRadioData.CommBook[99].CallID.isNulFirst());
  EXPECT_TRUE(WorkingRadioData.NoteList.Notes[7].isNulFirst());
}

TEST_F(ModelData, RadioInfoDefaultsFromTheDate) {
  ModDataDefine::InitRadioInfoForDate(2014, 12, 10);
  const auto& info = ModGlobeV::RadioInfo;
  // The serial number is the date digits 20141210 followed by 00000001.
  EXPECT_EQ(info.SerialNo.raw(), "2014121000000001");
  EXPECT_EQ(info.LotNo.raw(), "12-1-E-1");
  EXPECT_EQ(info.CustomerCode.raw(), "001A");
  EXPECT_EQ(info.FirmwareVersion, "V1.01");
  EXPECT_EQ(info.ModelCode, "VQ-471");
  EXPECT_EQ(info.AreaCode, "");
  EXPECT_TRUE(info.DealerCode.isNulFirst());
  EXPECT_FALSE(info.ProduceDate.text().empty());
  // The production date and the sell date start out equal.
  EXPECT_EQ(info.ProduceDate, info.SellDate);
  // The date text ends in a NUL inside the field.
  EXPECT_NE(info.ProduceDate.raw().find('\0'), std::string::npos);
}

TEST_F(ModelData, BandDefaultFileOfModelAndBandTypeOrTheFallback) {
  bool fallback = false;
  UseBand(2);
  // Band type 2 has no file of its own yet, so the band type 0 file is returned and fallback is
  // set.
  EXPECT_EQ(ModDataDefine::BandDefaultFilePath(&fallback), dir->file("Init/VQ-471_0.dat"));
  EXPECT_TRUE(fallback);
  dir->write("Init/VQ-471_2.dat", "x");
  // Once VQ-471_2.dat exists, the band's own file is chosen and fallback is cleared.
  EXPECT_EQ(ModDataDefine::BandDefaultFilePath(&fallback), dir->file("Init/VQ-471_2.dat"));
  EXPECT_FALSE(fallback);
  // A model text reported by a radio names a file only when it is a plain name.
  const std::string saved = ModMain::RadioModel;
  dir->write("x_2.dat", "x");
  // With this model text, Init/../x_2.dat would resolve to the file just written. The path is
  // refused and the band type 0 fallback is returned instead.
  ModMain::RadioModel = "../x";
  EXPECT_EQ(ModDataDefine::BandDefaultFilePath(&fallback), dir->file("Init/VQ-471_0.dat"));
  EXPECT_TRUE(fallback);
  // Only EXPECTs come before this line, so the saved model is restored even when a check fails.
  ModMain::RadioModel = saved;
}

TEST_F(ModelData, AddChannelRecordStopsAtAFullTable) {
  // The count is set one below MaxChannels so that the first add fills the last slot.
  WorkingRadioData.ChannelCount = MaxChannels - 1;
  ModDataDefine::AddChannelRecord(700, "150", 0, 0);
  EXPECT_EQ(WorkingRadioData.ChannelCount, MaxChannels);
  // The text "150" is stored as "015000000".
  EXPECT_EQ(WorkingChannels[MaxChannels - 1].RxFreq.text(), "015000000");
  ModDataDefine::AddChannelRecord(701, "150", 0, 0);
  EXPECT_EQ(WorkingRadioData.ChannelCount, MaxChannels);
  // Another kind stores nothing.
  auto before = WorkingRadioData;
  ModDataDefine::AddChannelRecord(1, "150", 2, 0);
  EXPECT_EQ(WorkingRadioData, before);
}

/*
 * Checks the packed file form of the records: the byte size of each record, where fields land in
 * the little-endian bytes of RadioDataRecord, that packing then unpacking gives back an equal
 * record while a buffer one byte short is refused, and how fixed-width name text is padded, cut
 * and read back.
 */
#include "common/model/ModShowFreFun.h"
#include "common/model/Pack.h"
#include "common/model/Records.h"

#include <gtest/gtest.h>

TEST(Records, PackedSizesMatchTheFileForm) {
  struct Row { const char* name; std::size_t got, want; };
  const Row rows[] = {
      {"ChannelRecord", pack::PackedSize<ChannelRecord>(), 88},
      {"DTMFCode", pack::PackedSize<DTMFCode>(), 26},
      {"DTMFShortCode", pack::PackedSize<DTMFShortCode>(), 16},
      {"DTMFRecord", pack::PackedSize<DTMFRecord>(), 527},
      {"TwoToneEntry", pack::PackedSize<TwoToneEntry>(), 17},
      {"TwoToneRecord", pack::PackedSize<TwoToneRecord>(), 432},
      {"FiveToneInfoCode", pack::PackedSize<FiveToneInfoCode>(), 22},
      {"FiveToneEntry", pack::PackedSize<FiveToneEntry>(), 53},
      {"FiveToneData", pack::PackedSize<FiveToneData>(), 5817},
      {"OptionRecord", pack::PackedSize<OptionRecord>(), 101},
      {"ScanRecord", pack::PackedSize<ScanRecord>(), 14},
      {"AlertRecord", pack::PackedSize<AlertRecord>(), 13},
      {"SignalSettingsRecord", pack::PackedSize<SignalSettingsRecord>(), 6904},
      {"CommBookTable", pack::PackedSize<CommBookTable>(), 1400},
      {"HyperHeader", pack::PackedSize<HyperHeader>(), 68},
      {"HyperChannelSet", pack::PackedSize<HyperChannelSet>(), 1124},
      {"BroadcastMemoryEntry", pack::PackedSize<BroadcastMemoryEntry>(), 12},
      {"NoteList", pack::PackedSize<NoteList>(), 130},
      {"RadioDataRecord", pack::PackedSize<RadioDataRecord>(), 13129},
  };
  for (const auto& r : rows) EXPECT_EQ(r.got, r.want) << r.name;
}

// BandType takes bytes 0-1 and the 6904-byte Signal follows, so ChannelCount sits at 6906; the
// 1400-byte book comes after it, which puts FiveToneDecodeTime at 8308; XRep fills the last two
// bytes, and -1 shows as FF FF.
TEST(Records, FieldOffsetsInThePackedForm) {
  RadioDataRecord d;
  d.BandType = 0x0102;
  d.ChannelCount = 0x0304;
  d.FiveToneDecodeTime = 0x55;
  d.XRep = -1;
  d.Signal.Alert.ChannelSelect = 7;
  d.Signal.Alert.EmgChannel = 0x0201;
  d.Signal.Alert.Cycle = 9;
  auto b = pack::Pack(d);
  ASSERT_EQ(b.size(), 13129u);
  EXPECT_EQ(b[0], 0x02);  // little-endian
  EXPECT_EQ(b[1], 0x01);
  EXPECT_EQ(b[2 + 6904], 0x04);      // ChannelCount follows Signal
  EXPECT_EQ(b[2 + 6904 + 1], 0x03);
  EXPECT_EQ(b[2 + 6904 + 2 + 1400], 0x55);  // decode time after the book
  EXPECT_EQ(b[13127], 0xFF);  // XRep is last
  EXPECT_EQ(b[13128], 0xFF);
  // the alarm record closes the signal settings: EmgChannel directly follows ChannelSelect
  const std::size_t alert = 2 + 6904 - 13;
  EXPECT_EQ(b[alert + 6], 7);
  EXPECT_EQ(b[alert + 7], 0x01);
  EXPECT_EQ(b[alert + 8], 0x02);
  EXPECT_EQ(b[alert + 9], 9);
}

TEST(Records, PackUnpackRoundTripAndShortInput) {
  RadioDataRecord d;
  // The last five-tone entry, the second hyper set, the last note and a negative value are set, so
  // the round trip covers far array ends and sign.
  d.Signal.FiveTone.Entries[99].Name = "LAST";
  d.HyperSets[1].ChannelsHigh[5].RxFreq = "043000000";
  d.NoteList.Notes[15] = "AB12";
  d.Signal.Option.Scrambler2 = -123456;
  auto b = pack::Pack(d);
  RadioDataRecord back;
  ASSERT_TRUE(pack::Unpack(back, b.data(), b.size()));
  EXPECT_EQ(back, d);
  RadioDataRecord partial;
  EXPECT_FALSE(pack::Unpack(partial, b.data(), b.size() - 1));
}

TEST(FixedText, PadsCutsAndReadsBack) {
  ChannelRecord c;
  c.Name = "AB";
  // Name holds six characters: shorter text is padded with blanks and longer text is cut;
  // GetFixedText stops at the first NUL and drops trailing blanks but keeps leading ones.
  EXPECT_EQ(c.Name.raw(), "AB    ");
  EXPECT_EQ(ModShowFreFun::GetFixedText(c.Name), "AB");
  c.Name = "ABCDEFGH";
  EXPECT_EQ(c.Name.text(), "ABCDEF");
  c.Name.setEmpty();
  EXPECT_EQ(c.Name.text(), "");
  EXPECT_TRUE(c.Name.isNulFirst());
  EXPECT_EQ(ModShowFreFun::GetFixedText(std::string("AB\0CD  ", 7)), "AB");
  EXPECT_EQ(ModShowFreFun::GetFixedText(std::string(" A  ")), " A");
}

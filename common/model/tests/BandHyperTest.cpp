// Band types, band edges, hyper band slots and hyper channels, code normalisation.
#include "common/model/ModCommSpeed.h"
#include "common/model/ModFunEnable.h"
#include "common/model/ModHyper.h"
#include "common/model/ModHyperChannel.h"
#include "common/model/ModPreFileBand.h"
#include "common/model/ModSelfKillStun.h"
#include "common/model/tests/ModelTestFixture.h"

#include <gtest/gtest.h>

using ModGlobeV::RxHighLimit;
using ModGlobeV::RxLowLimit;
using ModGlobeV::TxHighLimit;
using ModGlobeV::TxLowLimit;

namespace {
// Edges in 1/1000 MHz for readable tables.
Freq10 K(std::int64_t khz) { return khz * 100; }
}  // namespace

// Slots 0 and 3 are looked up per band type from this table. Types 5 and -1 lie outside 0..3, yet
// they get the same edges as type 0. Edges go through K, so 108000 becomes 10800000.
TEST_F(ModelData, EveryBandTypeGivesItsEdges) {
  struct Slot { std::int64_t rxLo, rxHi, txLo, txHi; };
  struct Case { int bandType; Slot s0, s3; };
  const Case cases[] = {
      {0, {108000, 180000, 136000, 174000}, {400000, 523000, 400000, 480000}},
      {1, {144000, 146000, 144000, 146000}, {430000, 440000, 430000, 440000}},
      {2, {108000, 180000, 144000, 146000}, {400000, 523000, 430000, 440000}},
      {3, {108000, 180000, 144000, 148000}, {400000, 523000, 430000, 450000}},
      {5, {108000, 180000, 136000, 174000}, {400000, 523000, 400000, 480000}},
      {-1, {108000, 180000, 136000, 174000}, {400000, 523000, 400000, 480000}},
  };
  for (const auto& c : cases) {
    ModMain::BandType = static_cast<Integer>(c.bandType);
    ModPreFile::ApplyBandType(ModMain::BandType);
    // ApplyBandType takes its edges from the fallback table but does not write the out-of-list
    // type back, so the check still sees 5 or -1.
    EXPECT_EQ(ModMain::BandType, c.bandType);  // kept as given
    // Each pair binds a slot number to its expected edges, so the four checks below run once for
    // slot 0 and once for slot 3.
    for (auto [slot, s] : {std::pair{0, c.s0}, std::pair{3, c.s3}}) {
      EXPECT_EQ(RxLowLimit[slot], K(s.rxLo)) << c.bandType << "/" << slot;
      EXPECT_EQ(RxHighLimit[slot], K(s.rxHi)) << c.bandType << "/" << slot;
      EXPECT_EQ(TxLowLimit[slot], K(s.txLo)) << c.bandType << "/" << slot;
      EXPECT_EQ(TxHighLimit[slot], K(s.txHi)) << c.bandType << "/" << slot;
    }
    // Slots 1 and 2 are the same for every band type.
    EXPECT_EQ(RxLowLimit[1], K(220000));
    EXPECT_EQ(TxHighLimit[1], K(260000));
    EXPECT_EQ(RxLowLimit[2], K(350000));
    EXPECT_EQ(RxHighLimit[2], K(399995));
    EXPECT_EQ(TxHighLimit[2], K(399995));
  }
  // Type 5 must leave the band texts exactly as type 0 does, so its texts also come from the type
  // 0 fallback.
  ModMain::BandType = 5;
  ModPreFile::ApplyBandType(5);
  auto texts5 = ModMain::BandText;
  ModPreFile::ApplyBandType(0);
  EXPECT_EQ(texts5, ModMain::BandText);
}

TEST_F(ModelData, ParseBandStringSplitsTheReceiveAndTransmitParts) {
  // The Rx(...) and Tx(...) parts go into the texts of slot 2 and into its edges. For example,
  // 399.995 becomes K(399995).
  ModMain::ParseBandString("Rx(350 - 399.995 MHz) Tx(350 - 399.995 MHz)", 2);
  EXPECT_EQ(ModMain::BandRxText[2], "350 - 399.995 MHz");
  EXPECT_EQ(ModMain::BandTxText[2], "350 - 399.995 MHz");
  EXPECT_EQ(RxLowLimit[2], MHz(350));
  EXPECT_EQ(RxHighLimit[2], K(399995));
  EXPECT_EQ(TxLowLimit[2], MHz(350));
  EXPECT_EQ(TxHighLimit[2], K(399995));
  // A text outside the grammar gives empty parts and zero edges, never a crash.
  ModMain::ParseBandString("garbage", 1);
  EXPECT_EQ(ModMain::BandRxText[1], "");
  EXPECT_EQ(RxLowLimit[1], 0);
}

TEST(BandTypeText, LinesPerBandType) {
  // The check counts "\r\n" breaks, moving two characters past each match. Type 1 has two lines.
  // Every other type shown has four lines, including -3, 4 and 7, which take the default text. The
  // text never ends in a break.
  for (int t : {-3, 0, 1, 2, 3, 4, 7}) {
    std::string s = ModPreFile::GetBandTypeText(t);
    int breaks = 0;
    for (std::size_t p = s.find("\r\n"); p != std::string::npos; p = s.find("\r\n", p + 2)) ++breaks;
    EXPECT_EQ(breaks + 1, t == 1 ? 2 : 4) << t;
    EXPECT_NE(s.substr(s.size() - 2), "\r\n");
  }
  EXPECT_EQ(ModPreFile::GetBandTypeText(1),
            "Rx(144 - 146 MHz) Tx(144 - 146 MHz)\r\nRx(430 - 440 MHz) Tx(430 - 440 MHz)");
  // Type 9 is outside the list and gives the same text as type 0.
  EXPECT_EQ(ModPreFile::GetBandTypeText(9), ModPreFile::GetBandTypeText(0));
}

TEST_F(ModelData, HyperSlotsFollowTheBandType) {
  // Each row pairs the low and high text of hyper slots 1..6. Slot s reads entries 2(s-1) and
  // 2(s-1)+1. For example, slot 3 of type 0 reads "350" and "399.995".
  const std::array<std::array<const char*, 12>, 4> want{{
      {"108", "180", "220", "260", "350", "399.995", "400", "523", "136", "174", "400", "480"},
      {"144", "146", "430", "440", "144", "146", "430", "440", "144", "146", "430", "440"},
      {"108", "180", "220", "260", "350", "399.995", "400", "523", "144", "146", "430", "440"},
      {"108", "180", "220", "260", "350", "399.995", "400", "523", "144", "148", "430", "450"},
  }};
  for (int t = 0; t < 4; ++t) {
    UseBand(t);
    for (int slot = 1; slot <= 6; ++slot) {
      EXPECT_EQ(ModHyper::HyperLowText[slot], want[t][2 * (slot - 1)]) << t << "/" << slot;
      EXPECT_EQ(ModHyper::HyperHighText[slot], want[t][2 * (slot - 1) + 1]) << t << "/" << slot;
    }
  }
  UseBand(0);
  EXPECT_EQ(ModHyper::HyperBandText[3], "350 - 399.995 MHz");
}

TEST_F(ModelData, HyperLabels) {
  struct Case { int bandType, channel; const char* label; };
  // Channels c and c+6 share a slot, as with 5 and 11, which both give "136". Channels 1..6 carry
  // the M or S prefix and 7..12 carry CM or CS. Channels 0 and 13 have no label.
  const Case cases[] = {
      {0, 2, "M-220"},  {0, 5, "S-136"},  {0, 6, "S-400"},  {0, 9, "CM-350"}, {0, 11, "CS-136"},
      {0, 12, "CS-400"}, {0, 13, ""},     {0, 0, ""},       {1, 3, "M-144"},  {1, 8, "CM-430"},
  };
  for (const auto& c : cases) {
    UseBand(c.bandType);
    EXPECT_EQ(ModHyper::GetHyperLabel(c.channel), c.label) << c.bandType << "/" << c.channel;
  }
  UseBand(0);
  // Channel 9 lies in slot 3, so its band text is that slot's low edge followed by " MHz".
  EXPECT_EQ(ModHyper::GetHyperBandText(1), "108 MHz");
  EXPECT_EQ(ModHyper::GetHyperBandText(9), "350 MHz");
  EXPECT_EQ(ModHyper::GetHyperSlot(7), 1);
  EXPECT_EQ(ModHyper::GetHyperSlot(12), 6);
}

TEST_F(ModelData, BandIndexAndFixedTransmitRanges) {
  for (int t = 0; t < 4; ++t) {
    UseBand(t);
    // Within this loop, "399.995" gives index 2 for all four band types. A value in no band, an
    // empty text and a non-number all give 4.
    EXPECT_EQ(ModHyper::GetBandIndex("399.995"), 2) << t;
    EXPECT_EQ(ModHyper::GetBandIndex("200"), 4) << t;
    EXPECT_EQ(ModHyper::GetBandIndex(""), 4);
    EXPECT_EQ(ModHyper::GetBandIndex("abc"), 4);
    // The transmit check is the same for all four band types. 174 and 400 are allowed, while
    // 17401250 lies just above K(174000) and is refused.
    EXPECT_TRUE(ModHyper::IsTxFreqAllowed(MHz(174)));
    EXPECT_TRUE(ModHyper::IsTxFreqAllowed(MHz(400)));
    EXPECT_FALSE(ModHyper::IsTxFreqAllowed(17401250));
    EXPECT_FALSE(ModHyper::IsTxFreqAllowed(39998750));
  }
  UseBand(0);
  // Trailing blanks and extra decimals still parse, so "145.00000  " gives index 0.
  EXPECT_EQ(ModHyper::GetBandIndex("145.00000  "), 0);
  EXPECT_EQ(ModHyper::GetBandIndex("400"), 3);
  EXPECT_TRUE(ModHyper::IsInMainBands(MHz(523)));
  EXPECT_FALSE(ModHyper::IsInMainBands(MHz(230)));
  UseBand(1);
  // In type 1, slot 0 spans 144-146, so 150 is outside the main bands while "145" still gives
  // index 0.
  EXPECT_FALSE(ModHyper::IsInMainBands(MHz(150)));
  EXPECT_EQ(ModHyper::GetBandIndex("145"), 0);
}

TEST_F(ModelData, NearestHyperEdge) {
  // Channel 2 uses slot 2, which spans 220-260. At 300 the high edge is nearer. At 240 both edges
  // are 20 away and the tie also gives 260.
  EXPECT_EQ(ModHyper::NearestHyperEdge(MHz(300), 0, 2), MHz(260));
  EXPECT_EQ(ModHyper::NearestHyperEdge(MHz(240), 0, 2), MHz(260));
  EXPECT_EQ(ModHyper::NearestHyperEdge(MHz(221), 0, 8), MHz(220));
  EXPECT_TRUE(msg->shown.empty());
  // With 1 as the middle argument, one range warning is shown, whereas the calls with 0 above
  // showed none.
  ModHyper::NearestHyperEdge(MHz(221), 1, 8);
  EXPECT_EQ(Warnings(), 1);
  // The upper edge of slot 3 counts as inside, so 399.995 is in the slot and 400 is not.
  EXPECT_TRUE(ModHyper::IsInHyperSlot(K(399995), 3));
  EXPECT_FALSE(ModHyper::IsInHyperSlot(MHz(400), 3));
}

TEST_F(ModelData, HyperChannelAccessAndAddresses) {
  struct Case { int channel, set; Long address; };
  // Entries are 0x20 apart. Set 0 channels 1..6 start at 0x0540, set 1 channels 1..6 at 0x0600,
  // then set 0 channels 7..12 at 0x06C0 and set 1 channels 7..12 at 0x0780, so 12/1 is 0x0780 +
  // 5*0x20 = 0x0820. A channel outside 1..12 or a set outside 0..1 gives -1.
  const Case cases[] = {{1, 0, 0x0540}, {6, 0, 0x05E0}, {1, 1, 0x0600}, {7, 0, 0x06C0},
                        {12, 0, 0x0760}, {12, 1, 0x0820}, {0, 0, -1}, {13, 1, -1}, {1, 2, -1}};
  for (const auto& c : cases)
    EXPECT_EQ(ModHyperChannel::GetHyperAddress(c.channel, c.set), c.address) << c.channel << "/" << c.set;

  ChannelRecord r;
  r.ChannelNo = 9;
  r.Valid = 1;
  r.RxFreq = "043000000";
  // Channel 9 belongs to the upper half, channels 7..12, at index 9 - 7 = 2.
  ModSelfKillStun::WriteHyperChannel(9, 1, r);
  EXPECT_EQ(ModGlobeV::WorkingRadioData.HyperSets[1].ChannelsHigh[2], r);
  EXPECT_EQ(ModHyperChannel::ReadHyperChannel(9, 1), r);
  EXPECT_TRUE(ModHyperChannel::IsHyperChannelValid(9, 1));

  auto before = ModGlobeV::WorkingRadioData;
  // A channel or set out of range leaves the data untouched, and reading such a channel gives an
  // empty record.
  ModSelfKillStun::WriteHyperChannel(13, 0, r);
  ModSelfKillStun::WriteHyperChannel(1, 2, r);
  ModSelfKillStun::WriteHyperChannel(0, 0, r);
  EXPECT_EQ(ModGlobeV::WorkingRadioData, before);
  EXPECT_EQ(ModHyperChannel::ReadHyperChannel(13, 0), ChannelRecord{});
  EXPECT_FALSE(ModHyperChannel::IsHyperChannelValid(1, -1));
  EXPECT_FALSE(ModHyperChannel::IsHyperChannelNo(0, 0));
  EXPECT_TRUE(ModHyperChannel::IsHyperChannelNo(12, 1));
}

// The last hex digit is bumped only when the text equals the reference. F wraps to 0 with no
// carry, so "12F" becomes "120". An empty reference or a differing text stays as it is.
TEST(KillStun, IncLastHexDigit) {
  struct Case { const char* ref; const char* text; const char* want; };
  const Case cases[] = {{"12F", "12F", "120"}, {"123", "123", "124"}, {"129", "129", "12A"},
                        {"", "12F", "12F"},    {"12F", "", ""},       {"123", "124", "124"}};
  for (const auto& c : cases) {
    std::string t = c.text;
    ModCommSpeed::IncLastHexDigit(c.ref, t);
    EXPECT_EQ(t, c.want) << c.ref << " " << c.text;
  }
}

// A kill code equal to the own ID is bumped by one hex digit. Then a stun code equal to the kill
// code is bumped. This is a single pass, so the second case ends with the stun code equal to the
// own ID.
TEST(KillStun, NormalizeKillStunCodes) {
  struct Case { const char* own; const char* kill; const char* stun; const char* k; const char* s; };
  const Case cases[] = {
      {"123", "123", "124", "124", "125"},
      {"125", "124", "124", "124", "125"},  // one pass: the stun code may then equal the own ID
      {"123", "456", "789", "456", "789"},
      {"123   ", "123   ", "", "124", ""},   // fixed texts: trailing blanks do not count
      {"12F", "12F", "120", "120", "121"},
  };
  for (const auto& c : cases) {
    std::string own = c.own, kill = c.kill, stun = c.stun;
    ModSelfKillStun::NormalizeKillStunCodes(own, kill, stun);
    EXPECT_EQ(kill, c.k) << c.own << " " << c.kill << " " << c.stun;
    EXPECT_EQ(stun, c.s) << c.own << " " << c.kill << " " << c.stun;
    EXPECT_EQ(own, c.own);
  }
}

// InitFunctionFlags overwrites whatever the switches held, turning off a ScanEnabled that was set
// true.
TEST(FeatureSwitches, FixedAtStartUp) {
  ModFunEnable::ScanEnabled = true;
  ModFunEnable::InitFunctionFlags();
  EXPECT_FALSE(ModFunEnable::ScanEnabled);
  EXPECT_TRUE(ModFunEnable::AlertEnabled);
  EXPECT_FALSE(ModFunEnable::HelpEnabled);
}

// Each call passes a counting callback, so the test can see when new data are made. That happens
// only after OK with a band type different from the one in force.
TEST_F(ModelData, BandChangeAsksAndReplacesTheData) {
  int newData = 0;
  auto newDataFile = [&] { ++newData; };

  // The band in force: no question, nothing changes.
  EXPECT_FALSE(ModPreFile::ChangeBandType(0, newDataFile));
  EXPECT_TRUE(msg->shown.empty());

  // Cancel keeps band and data.
  msg->answer(platform::vbCancel);
  EXPECT_FALSE(ModPreFile::ChangeBandType(2, newDataFile));
  ASSERT_EQ(msg->shown.size(), 1u);
  // The question uses OK/Cancel with the exclamation style, and Cancel leaves type 0 with its
  // transmit edge at 136.
  EXPECT_EQ(msg->shown[0].style, platform::vbOKCancel | platform::vbExclamation);
  EXPECT_EQ(ModMain::BandType, 0);
  EXPECT_EQ(TxLowLimit[0], MHz(136));
  EXPECT_EQ(newData, 0);

  // OK: new band type, its edges, and new data.
  msg->answer(platform::vbOK);
  // On OK the new edges and hyper texts are in place, and the new data callback runs once.
  EXPECT_TRUE(ModPreFile::ChangeBandType(2, newDataFile));
  EXPECT_EQ(ModMain::BandType, 2);
  EXPECT_EQ(TxLowLimit[0], MHz(144));
  EXPECT_EQ(ModHyper::HyperLowText[6], "430");
  EXPECT_EQ(newData, 1);

  // No selection (a band type outside the list) changes nothing.
  msg->shown.clear();
  // A type outside the list returns false before any question is shown.
  EXPECT_FALSE(ModPreFile::ChangeBandType(-1, newDataFile));
  EXPECT_TRUE(msg->shown.empty());
}

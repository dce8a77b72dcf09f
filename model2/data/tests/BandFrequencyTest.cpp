// Band codes, band limits, the band change and the frequency rules of the second model.
#include "model2/data/ModModel.h"
#include "model2/data/ModShowFreFun.h"
#include "model2/data/tests/Model2TestFixture.h"

#include <gtest/gtest.h>

namespace Model2 {

using namespace ModShowFreFun;

namespace {
// A frequency in MHz given as text, as 10 Hz units.
Freq10 F(const char* mhz) { return *freq::ParseMHz(mhz); }
}  // namespace

TEST(Model2Band, CodeTable) {
  const std::string other = ModPreFile::GetBandText(48);
  EXPECT_EQ(other, "Rx(400 - 469.99750 MHz) Tx(400 - 469.99750 MHz)");
  for (int code : {8, 12, 15, 24, 31, 40, 47, 56, 60, -1}) EXPECT_EQ(ModPreFile::GetBandText(code), other) << code;
  EXPECT_EQ(ModPreFile::GetBandText(7), ModPreFile::GetBandText(3));
  EXPECT_EQ(ModPreFile::GetBandText(37), ModPreFile::GetBandText(32));
  EXPECT_EQ(ModPreFile::GetBandText(16), "Rx(245 - 245.9875 MHz) Tx(245 - 245.9875 MHz)");
  EXPECT_EQ(ModPreFile::GetBandCode(ModPreFile::GetBandText(7)), 3);
  EXPECT_EQ(ModPreFile::GetBandCode(ModPreFile::GetBandText(39)), 32);
  EXPECT_EQ(ModPreFile::GetBandCode(ModPreFile::GetBandText(55)), 55);
  EXPECT_EQ(ModPreFile::GetBandCode(""), 48);
  EXPECT_EQ(ModPreFile::GetBandCode("rx(136 - 173.99750 MHz) Tx(136 - 173.99750 MHz)"), 48);  // exact case
}

TEST_F(Model2Data, BandLimitsParsedFromTheText) {
  UseBand(2);
  EXPECT_EQ(ModMain::BandRxText, "136 - 173.99750 MHz");
  EXPECT_EQ(ModMain::BandTxText, "144 - 145.99750 MHz");
  EXPECT_EQ(ModGlobeV::RxLowLimit, F("136"));
  EXPECT_EQ(ModGlobeV::RxHighLimit, F("173.9975"));
  EXPECT_EQ(ModGlobeV::TxLowLimit, F("144"));
  EXPECT_EQ(ModGlobeV::TxHighLimit, F("145.9975"));
  UseBand(52);
  EXPECT_EQ(ModGlobeV::RxLowLimit, F("350"));
  EXPECT_EQ(ModGlobeV::TxHighLimit, F("489.9975"));
}

TEST(Model2Band, ShowModelName) {
  EXPECT_EQ(ModModel::GetShowModelName("VQMB72", 3), "VQ-MB72");
  EXPECT_EQ(ModModel::GetShowModelName(std::string("VQMB72\0  ", 9), 50), "VQ-MB72");
  EXPECT_EQ(ModModel::GetShowModelName("VQMB73  ", 3), "VQMB73");
  EXPECT_EQ(ModModel::GetShowModelName("", 3), "");
}

TEST_F(Model2Data, BandChangeAsksAndMakesNewDataOfTheNewBand) {
  int redraws = 0;
  ModShowFreFun::ReShowListByData = [&] { ++redraws; };
  SetChannels({5, 9});

  // The band in force: no question, the data stay.
  EXPECT_FALSE(ModPreFile::ChangeBandText(ModPreFile::GetBandText(3)));
  EXPECT_TRUE(msg->shown.empty());
  EXPECT_EQ(Numbers(), (std::vector<int>{5, 9}));

  // Cancel in the warning: nothing changes.
  msg->answer(platform::vbCancel);
  EXPECT_FALSE(ModPreFile::ChangeBandText(ModPreFile::GetBandText(50)));
  ASSERT_EQ(msg->shown.size(), 1u);
  EXPECT_EQ(msg->shown[0].text, "Frequency data will be cleared.");
  EXPECT_EQ(msg->shown[0].title, "Warning");
  EXPECT_EQ(msg->shown[0].style, platform::vbOKCancel | platform::vbExclamation);
  EXPECT_EQ(ModMain::BandType, 3);
  EXPECT_EQ(Numbers(), (std::vector<int>{5, 9}));
  EXPECT_EQ(redraws, 0);

  // OK: the new band is in force with new data.
  msg->answer(platform::vbOK);
  EXPECT_TRUE(ModPreFile::ChangeBandText(ModPreFile::GetBandText(50)));
  EXPECT_EQ(ModMain::BandType, 50);
  EXPECT_EQ(ModGlobeV::TxLowLimit, F("430"));
  EXPECT_EQ(Numbers(), (std::vector<int>{204, 203}));
  EXPECT_EQ(ModDataDefine::WorkingChannels[0].RxFreq.text(), "043500000");
  EXPECT_EQ(redraws, 1);
  ModShowFreFun::ReShowListByData = nullptr;
}

TEST_F(Model2Data, SnapOntoTheGridOfTheBand) {
  struct Case {
    int band;
    const char *in, *out;
  };
  for (const Case& c : {Case{3, "145.0125", "145.0125"}, {3, "145.0130", "145.0125"},
                        {3, "145.00833", "145.00833"}, {3, "145.01666", "145.01666"},
                        {3, "145.02499", "145.025"}, {3, "145.00625", "145.00625"},
                        {3, "145.00834", "145.0075"}, {32, "300.0025", "300"},
                        {32, "300.00625", "300.00625"}, {32, "300.0075", "300.005"},
                        {32, "300.025", "300.025"}}) {
    UseBand(c.band);
    EXPECT_EQ(SnapRxToStep(F(c.in)), F(c.out)) << c.band << " " << c.in;
    EXPECT_EQ(SnapTxToStep(F(c.in)), F(c.out)) << c.band << " " << c.in;
  }
}

TEST_F(Model2Data, OutOfBandFrequenciesGoToTheEdgeAfterTheWarning) {
  UseBand(2);
  EXPECT_EQ(ValidateTxFreq(F("146.5")), F("145.9975"));
  EXPECT_EQ(Warnings(), 1);
  EXPECT_EQ(ValidateTxFreq(F("143")), F("144"));
  EXPECT_EQ(ValidateRxFreq(F("180")), F("173.9975"));
  EXPECT_EQ(Warnings(), 3);
  // Edges are inside the band; inside frequencies are snapped without a warning.
  EXPECT_EQ(ValidateRxFreq(F("173.9975")), F("173.9975"));
  EXPECT_EQ(ValidateRxFreq(F("150.0013")), F("150"));
  EXPECT_EQ(Warnings(), 3);

  EXPECT_EQ(FormatRxFreq("150.0013"), "150.00000");
  EXPECT_EQ(FormatTxFreq("146.5"), "145.99750");
  EXPECT_EQ(Warnings(), 4);
  // A text that is not a number gives the low edge of its side after the warning (digits with at
  // most one point are numbers).
  EXPECT_EQ(FormatRxFreq("1e2"), "136.00000");
  EXPECT_EQ(FormatTxFreq("14.5.1"), "144.00000");
  EXPECT_EQ(Warnings(), 6);
}

// A typed frequency becomes whole 10 Hz units rounded to the nearest, an exact half to the even
// unit, before it is snapped: 145.008325 is 14500832 (a point off the 8.33 kHz raster, down onto
// the 2.5 kHz grid), a hair more is 14500833 (an 8.33 kHz point, kept).
TEST_F(Model2Data, TypedFrequenciesRoundHalfToEvenBeforeTheSnap) {
  UseBand(3);
  EXPECT_EQ(FormatRxFreq("145.008325"), "145.00750");
  EXPECT_EQ(FormatTxFreq("145.0083250"), "145.00750");
  EXPECT_EQ(FormatRxFreq("145.0083251"), "145.00833");
  EXPECT_EQ(FormatRxFreq("145.008335"), "145.00750");  // 14500834: off the raster
  EXPECT_EQ(FormatRxFreq("145.008345"), "145.00750");  // 14500834 again (4 is even)
  EXPECT_EQ(Warnings(), 0);
}

TEST_F(Model2Data, OffsetOfTheValidatedTransmitFrequency) {
  UseBand(3);
  EXPECT_EQ(CalcTxByOffset("0.6", "145.0", 2), "000.60000");
  EXPECT_EQ(CalcTxByOffset("0.6", "145.0", 1), "000.60000");
  EXPECT_EQ(CalcTxByOffset("0.6", "145.0", 0), "000.60000");
  EXPECT_EQ(CalcTxByOffset("x", "145.0", 2), "000.00000");
  EXPECT_EQ(CalcTxByOffset("0.6", "", 2), "000.00000");
  EXPECT_EQ(Warnings(), 0);
  // Band 2 sends from 144 to 145.9975: 146 + 5 ends at the high edge, below the receive frequency.
  UseBand(2);
  EXPECT_EQ(CalcTxByOffset("5", "146", 2), "-000.00250");
  EXPECT_EQ(CalcTxByOffset("0.6", "145.0013", 1), "000.60130");
  EXPECT_EQ(Warnings(), 1);
}

TEST_F(Model2Data, DigitsToFrequencyText) {
  EXPECT_EQ(DigitsToFreqText("014500625"), "145.00625");
  EXPECT_EQ(DigitsToFreqText("FFFFFFFFF"), "");
  EXPECT_EQ(DigitsToFreqText(""), "");
  EXPECT_TRUE(msg->shown.empty());
  EXPECT_EQ(DigitsToFreqText("01A500000"), "136");
  ASSERT_EQ(msg->shown.size(), 1u);
  EXPECT_EQ(msg->shown[0].text, "Not IsNumeric");
}

}  // namespace Model2

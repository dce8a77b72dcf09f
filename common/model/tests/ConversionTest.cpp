// Frequency texts, digit strings and the band checks of typed frequencies.
#include "common/model/Frequency.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModShowFreFun.h"
#include "common/model/tests/ModelTestFixture.h"

#include <gtest/gtest.h>

using namespace ModShowFreFun;

// ParseScaled turns decimal text into an integer scaled by 10^decimals and rounds any extra digits
// half away from zero, so "145.000005" at 5 decimals gives 14500001 and "0.95" at 1 decimal gives
// 10. Blanks around the number are accepted. An exponent, a sign, a second dot, a lone dot or
// empty text gives nullopt.
TEST(Frequency, ParsesDecimalTextExactlyAndRoundsHalfAwayFromZero) {
  struct Case { const char* text; int decimals; std::optional<std::int64_t> want; };
  const Case cases[] = {
      {"145.00625", 5, 14500625},  {"145.000005", 5, 14500001}, {"145.000004", 5, 14500000},
      {" 12 ", 0, 12},             {".5", 1, 5},                {"7.", 2, 700},
      {"1e5", 5, std::nullopt},    {"-1", 5, std::nullopt},     {"1.2.3", 5, std::nullopt},
      {".", 5, std::nullopt},      {"", 5, std::nullopt},       {"0.95", 1, 10},
  };
  for (const auto& c : cases) EXPECT_EQ(freq::ParseScaled(c.text, c.decimals), c.want) << c.text;
  // The value is in units of 1e-5 MHz, so 500000 is 5 MHz. The last argument sets the shown
  // decimals, and rounding to fewer decimals goes half away from zero.
  EXPECT_EQ(freq::FormatMHz(14500625, 3, 5), "145.00625");
  EXPECT_EQ(freq::FormatMHz(14500625, 1, 4), "145.0063");  // half away from zero
  EXPECT_EQ(freq::FormatMHz(500000, 1, 5), "5.00000");
  // ShortText drops trailing zeros and then a bare dot, so 10800000 becomes "108".
  EXPECT_EQ(freq::ShortText(39999500), "399.995");
  EXPECT_EQ(freq::ShortText(10800000), "108");
}

// FreqTextToDigits gives nine digits: four zero-padded integer digits and five decimals. Extra
// decimals are cut, not rounded, so "145.123456" gives "014512345". Five integer digits or
// non-numeric text give an empty string.
TEST_F(ModelData, FreqTextToDigitsCutsToFiveDecimals) {
  const std::pair<const char*, const char*> cases[] = {
      {"145.123456", "014512345"}, {"145", "014500000"},   {"5", "000500000"},
      {"145.0000", "014500000"},   {"", ""},               {".5", "000050000"},
      {"1450", "145000000"},       {"14500", ""},          {"abc", ""},
      {"145.00625", "014500625"},  {"9999.99999", "999999999"},
  };
  for (const auto& [text, want] : cases) EXPECT_EQ(FreqTextToDigits(text), want) << text;
}

TEST_F(ModelData, DigitReadersAndTheirFallbacks) {
  // Nine-digit strings are read back as four integer digits and five decimals. An all-F string is
  // not read as a number and gives empty text.
  EXPECT_EQ(DigitsToFreqText("014500000"), "145.00000");
  EXPECT_EQ(DigitsToFreqText("014500625"), "145.00625");
  EXPECT_EQ(DigitsToFreqText("FFFFFFFFF"), "");
  EXPECT_EQ(DigitsToFreqText(""), "");
  // The offset reader drops leading integer zeros, and its all-F result is zero rather than empty.
  EXPECT_EQ(DigitsToOffsetText("000500000"), "5.00000");
  EXPECT_EQ(DigitsToOffsetText("000760000"), "7.60000");
  EXPECT_EQ(DigitsToOffsetText("FFFFFFFFF"), "0.00000");
  // The eight-digit form has four integer and four decimal digits. Non-numeric text gives all F,
  // unlike the nine-digit writer, which gives empty.
  EXPECT_EQ(FreqTextToDigits8("108"), "01080000");
  EXPECT_EQ(FreqTextToDigits8("87.55"), "00875500");
  EXPECT_EQ(FreqTextToDigits8("abc"), "FFFFFFFF");
  EXPECT_EQ(FreqTextToDigits8(""), "");
  EXPECT_EQ(Digits8ToFreqText("01080000"), "108.0000");
  EXPECT_EQ(Digits8ToFreqText("FFFFFFFF"), "");
  // Text that already holds a dot passes through unchanged, and text without a dot is taken whole
  // as the integer part.
  EXPECT_EQ(Digits8ToFreqText("108.5"), "108.5");
  EXPECT_EQ(Digits8ToFreqText("1080"), "1080.0000");
  EXPECT_TRUE(msg->shown.empty());

  // A damaged digit text says so and gives the stated fallback.
  EXPECT_EQ(DigitsToFreqText("01A500000"), "108");
  EXPECT_EQ(DigitsToOffsetText("0005x0000"), "0.00000");
  EXPECT_EQ(Digits8ToFreqText("01G80000"), "10.0000");
  // Each damaged string raises exactly one OK-only box, and each reader has its own fallback: 108
  // for nine digits, zero for the offset, 10 for eight digits.
  ASSERT_EQ(msg->shown.size(), 3u);
  for (const auto& m : msg->shown) {
    EXPECT_EQ(m.text, "Not IsNumeric");
    EXPECT_EQ(m.style, platform::vbOKOnly);
  }
}

TEST_F(ModelData, GetFixedTextDropsTrailingBlanksAndCutsAtNul) {
  EXPECT_EQ(GetFixedText(std::string("AB  ")), "AB");
  // The explicit length keeps the embedded NUL in the string; without it the constructor would
  // stop at the NUL.
  EXPECT_EQ(GetFixedText(std::string("A\0B  ", 5)), "A");
  EXPECT_EQ(GetFixedText(std::string(" A")), " A");
}

// rx chooses FormatRxFreq or FormatTxFreq, and warnings is the message count expected from the
// call that has the warning flag set.
struct BandCase {
  int bandType;
  int listKind;
  int channelNo;
  const char* text;
  bool rx;
  const char* want;
  int warnings;
};

// Valid values are snapped to the channel grid. Out-of-band values move to the nearest band edge
// with one warning. Non-numeric text gives 108 for receive and 136 for transmit. List kinds 2 and
// 3 limit the value to the hyper slot picked by channel.
TEST_F(ModelData, TypedFrequenciesAreSnappedOrMovedToTheNearestEdge) {
  const BandCase cases[] = {
      {0, 0, 0, "145.001", true, "145.00000", 0},   // snapped down to the 2.5 kHz grid
      {0, 0, 0, "145.00625", true, "145.00625", 0},  // on the 6.25 kHz grid
      {0, 0, 0, "145.0025", true, "145.00250", 0},   // on the 2.5 kHz grid
      {0, 0, 0, "181", true, "180.00000", 1},
      {0, 0, 0, "185", true, "180.00000", 1},        // 180 is nearer than 220
      {0, 0, 0, "305", true, "260.00000", 1},        // a tie keeps the earlier edge
      {0, 0, 0, "399.995", true, "399.99500", 0},    // the high edge is inside
      {0, 0, 0, "524", true, "523.00000", 1},
      {0, 0, 0, "abc", true, "108.00000", 1},        // not a number: the default
      {0, 1, 3, "100", true, "108.00000", 1},        // the limit list uses the same bands
      {1, 0, 0, "225", true, "146.00000", 1},        // slots 1 and 2 are out under band type 1
      {1, 0, 0, "300", true, "430.00000", 1},
      {2, 0, 0, "225", true, "225.00000", 0},
      {0, 0, 0, "175", false, "174.00000", 1},
      {3, 0, 0, "147", false, "147.00000", 0},
      {3, 0, 0, "149", false, "148.00000", 1},
      {0, 0, 0, "abc", false, "136.00000", 1},
      {0, 2, 2, "300", true, "260.00000", 1},        // hyper channel 2: slot 220-260
      {0, 2, 2, "180", true, "220.00000", 1},
      {0, 3, 8, "210", true, "220.00000", 1},
      {0, 2, 2, "230.001", true, "230.00000", 0},
      {0, 3, 5, "150", false, "150.00000", 0},       // hyper slot 5: 136-174
      {0, 2, 13, "abc", true, "108.00000", 1},       // channel 13 counts as slot 1
      {0, 2, 0, "abc", true, "000.00000", 1},        // no hyper slot
      {0, 4, 1, "145", true, "000.00000", 0},        // no such list kind
  };
  for (const auto& c : cases) {
    // The band type differs from case to case, so it is set again before each call.
    UseBand(c.bandType);
    std::string got = c.rx ? FormatRxFreq(c.text, 1, 1, c.listKind, c.channelNo)
                           : FormatTxFreq(c.text, 1, 1, c.listKind, c.channelNo);
    EXPECT_EQ(got, c.want) << "band " << c.bandType << " kind " << c.listKind << " " << c.text;
    EXPECT_EQ(Warnings(), c.warnings) << "band " << c.bandType << " " << c.text;
    // The same check without the warning flag stays silent.
    msg->shown.clear();
    if (c.rx) FormatRxFreq(c.text, 1, 0, c.listKind, c.channelNo);
    else FormatTxFreq(c.text, 1, 0, c.listKind, c.channelNo);
    EXPECT_TRUE(msg->shown.empty());
  }
}

TEST_F(ModelData, RangeWarningIsText2001WithExclamationUnderTheApplicationTitle) {
  // 500 MHz lies outside every receive band, so exactly one warning box is expected.
  NearestRxEdge(MHz(500), 1);
  ASSERT_EQ(msg->shown.size(), 1u);
  EXPECT_EQ(msg->shown[0].style, platform::vbOKOnly | platform::vbExclamation);
  EXPECT_EQ(msg->shown[0].text, ModFunLang::GetLangText(2001));
  EXPECT_EQ(msg->shown[0].title, "");  // the application title
}

TEST_F(ModelData, FormatFreqByDirectionUsesTheNormalBands) {
  // The third argument picks the direction: 1 moves 190 to the receive edge 180, and 0 moves it to
  // the transmit edge 174.
  EXPECT_EQ(FormatFreqByDirection("190", 1, 1, 0), "180.00000");
  EXPECT_EQ(FormatFreqByDirection("190", 1, 0, 0), "174.00000");
}

// Direction 2 adds the offset and 1 subtracts it. An out-of-band transmit frequency is moved to an
// edge and the offset is recomputed from it: 173.8 + 0.6 = 174.4 becomes 174, which gives 0.2.
// Non-numeric or empty input gives zero with no warning.
TEST_F(ModelData, CalcTxByOffsetDerivesOffsetAndDirection) {
  struct Case { const char* offset; const char* rx; Integer dirIn; const char* want; Integer dirOut; int warnings; };
  const Case cases[] = {
      {"0.6", "145.0", 1, "000.60000", 1, 0},
      {"0.6", "173.8", 2, "000.20000", 2, 1},   // 174.4 is moved to the edge 174
      {"0.6", "145.0", 0, "000.60000", 0, 0},   // simplex keeps its offset
      {"5", "455.0", 2, "005.00000", 2, 0},
      {"50", "470.0", 2, "010.00000", 2, 1},    // 520 -> edge 480
      {"15", "410.0", 1, "010.00000", 1, 0},    // 395 is a band but not slot 3's: its low edge
      {"0.6", "230.0", 2, "000.00000", 2, 0},   // receive in slot 1: no offset, direction kept
      {"abc", "145.0", 1, "000.00000", 1, 0},
      {"0.6", "", 2, "000.00000", 2, 0},
  };
  for (const auto& c : cases) {
    msg->shown.clear();
    // dir is passed as a writable argument and checked after the call, so each case starts from
    // its own copy.
    Integer dir = c.dirIn;
    EXPECT_EQ(CalcTxByOffset(c.offset, c.rx, dir, 1, 1, 0, 0), c.want) << c.offset << " " << c.rx;
    EXPECT_EQ(dir, c.dirOut) << c.offset << " " << c.rx;
    EXPECT_EQ(Warnings(), c.warnings) << c.offset << " " << c.rx;
  }
}

// The range is 10 to 999 MHz with both ends included. Each value outside it moves to the nearer
// limit and raises one warning.
TEST_F(ModelData, BroadcastFrequenciesAreClamped) {
  EXPECT_EQ(ClampFreq(MHz(5)), MHz(10));
  EXPECT_EQ(Warnings(), 1);
  msg->shown.clear();
  EXPECT_EQ(ClampFreq(MHz(999)), MHz(999));
  EXPECT_EQ(ClampFreq(MHz(10)), MHz(10));
  EXPECT_TRUE(msg->shown.empty());
  EXPECT_EQ(ClampFreq(MHz(1000)), MHz(999));
  EXPECT_EQ(Warnings(), 1);

  msg->shown.clear();
  EXPECT_EQ(FormatClampedFreq("87.5"), "87.5000");
  // 108.00005 is rounded half away from zero to four decimals.
  EXPECT_EQ(FormatClampedFreq("108.00005"), "108.0001");
  EXPECT_TRUE(msg->shown.empty());
  EXPECT_EQ(FormatClampedFreq("abc"), "10.0000");
  EXPECT_EQ(FormatClampedFreq("5"), "10.0000");
  // The two warnings come from "abc" and "5"; both give the lower limit 10.
  EXPECT_EQ(Warnings(), 2);
}

TEST(CustomTone, NormalizeCTCSSText) {
  const std::pair<const char*, const char*> cases[] = {
      {"62.5", "62.5"},   {"254.1", "254.1"}, {"100", "100.0"},  {"88.55", "88.6"},
      {"254.2", "151.1"}, {"254.14", "151.1"}, {"62.45", "151.1"}, {"abc", "151.1"},
      {"", "151.1"},
  };
  // The range check uses the raw value before rounding to one decimal. So "254.14" and "62.45"
  // fall back to 151.1 even though they would round into the 62.5–254.1 range.
  for (const auto& [text, want] : cases) EXPECT_EQ(ModDataDefine::NormalizeCTCSSText(text), want) << text;
}

// Two-tone tones, tenths and dividers on their decimal digits, for both divider constants.
#include "common/model/ModTwoTone.h"

#include <gtest/gtest.h>

using namespace ModTwoTone;

// Tones are in millionths of a hertz, so "321.7" becomes 321700000; blanks around the number and
// leading zeros are allowed, but a sign, an exponent or an extra point gives no tone.
TEST(TwoTone, ToneTextsReadAsNumbersOnlyWhenTheyAreOne) {
  struct Case { const char* text; std::optional<Tone> tone; };
  const Case cases[] = {
      {"2000", Hz(2000)},
      {"321.7", 321700000},
      {" 0288.05 ", 288050000},
      {"2000.", Hz(2000)},
      {".5", 500000},
      {"1.23456789", 1234567},  // decimals past the sixth are dropped, never rounded up
      {"", std::nullopt},
      {".", std::nullopt},
      {"1..2", std::nullopt},
      {"1.2.3", std::nullopt},
      {"-5", std::nullopt},
      {"1e3", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseTone(c.text), c.tone) << c.text;
  // a whole part too long to hold still clamps to the upper limit
  auto big = ParseTone("99999999999999999999");
  ASSERT_TRUE(big);
  EXPECT_EQ(ClampTone(*big, LowHz, HighHz), Hz(3116));
}

TEST(TwoTone, TenthsRoundHalfToEven) {
  struct Case { const char* text; long tenths; };
  const Case cases[] = {{"288", 2880},      {"288.05", 2880},  {"288.15", 2882},
                        {"288.25", 2882},   {"288.251", 2883}, {"288.04999", 2880},
                        {"3116", 31160},    {"321.7", 3217},   {"0.05", 0}};
  // Halves round to the even neighbour: 288.05 is 2880.5 tenths and gives 2880, 288.15 gives 2882,
  // 288.25 also gives 2882, and 288.251 rounds up to 2883.
  for (const auto& c : cases) EXPECT_EQ(ToneTenths(*ParseTone(c.text)), c.tenths) << c.text;
}

TEST(TwoTone, DividersTruncateForEitherConstant) {
  struct Case { const char* text; long constant; int factor; long divider; };
  const Case cases[] = {
      {"2000", 9600000, 2, 2400},   {"3116", 9600000, 2, 1540},   {"288", 9600000, 2, 16666},
      {"280", 9600000, 2, 17142},   {"321.7", 9600000, 2, 14920}, {"928.1", 9600000, 2, 5171},
      {"288", 9600000, 16, 2083},   {"3116", 9600000, 16, 192},
      // the second model's constant
      {"1000", 6500000, 16, 406},   {"3116", 6500000, 16, 130},   {"288", 6500000, 16, 1410},
      {"928.1", 6500000, 2, 3501},  {"2043.8", 6500000, 2, 1590},
  };
  // The divider is the constant divided by factor times tone, truncated: 9600000 / (2 × 288) =
  // 16666.67 gives 16666; a zero tone gives 0.
  for (const auto& c : cases)
    EXPECT_EQ(ToneDivider(*ParseTone(c.text), c.constant, c.factor), c.divider)
        << c.text << " / " << c.constant;
  EXPECT_EQ(ToneDivider(0, DividerConstant, 2), 0);
}

TEST(TwoTone, TextsOfTones) {
  // PlainText drops leading zeros and trailing decimal zeros and puts a zero before a lone point;
  // TenthsText writes the last digit after the point.
  EXPECT_EQ(PlainText(Hz(3116)), "3116");
  EXPECT_EQ(PlainText(*ParseTone("01000.50")), "1000.5");
  EXPECT_EQ(PlainText(*ParseTone(".25")), "0.25");
  EXPECT_EQ(TenthsText(2880), "288.0");
  EXPECT_EQ(TenthsText(5), "0.5");
  EXPECT_EQ(TenthsText(65535), "6553.5");
}

TEST(TwoTone, SequenceTableNamesTheBoxesInOrder) {
  const char* letters = "ABCD";
  for (int p = 0; p < SequenceCount; ++p) {
    const auto s = SequenceTones(p);
    const std::string text = SequenceTexts[static_cast<std::size_t>(p)];
    // The first 12 entries name a pair of the boxes A-D; the rest name a single long tone with no
    // second, and indices outside the table give -1.
    if (p < 12) {
      EXPECT_EQ(text, std::string{letters[s.first]} + "-" + letters[s.second]);
    } else {
      EXPECT_EQ(text, std::string("Long ") + letters[s.first]);
      EXPECT_EQ(s.second, -1);
    }
  }
  EXPECT_EQ(SequenceTones(15).first, -1);
  EXPECT_EQ(SequenceTones(-1).first, -1);
}

TEST(TwoTone, SequenceAndCellStores) {
  std::array<Byte, 24> h{};
  h.fill(0xEE);
  // Bytes 0-1 and 2-3 hold the two tones in tenths, high byte first, byte 4 is left alone, and
  // bytes 5-6 and 7-8 hold their dividers with factor 2: 2000 Hz gives 20000 = 78·256+32 and 2400
  // = 9·256+96, and a zero second tone gives zeros.
  StoreSequenceTones(h.data(), Hz(2000), 0, DividerConstant);
  EXPECT_EQ((std::array<int, 9>{h[0], h[1], h[2], h[3], h[4], h[5], h[6], h[7], h[8]}),
            (std::array<int, 9>{78, 32, 0, 0, 0xEE, 9, 96, 0, 0}));
  StoreSequenceTones(h.data(), *ParseTone("928.1"), *ParseTone("2043.8"), 6500000);
  EXPECT_EQ((std::array<int, 8>{h[0], h[1], h[2], h[3], h[5], h[6], h[7], h[8]}),
            (std::array<int, 8>{36, 65, 79, 214, 13, 173, 6, 54}));

  // Cells clamp to 288-3116 Hz and use factor 16, so "100" becomes 288.0 with divider 9600000 /
  // 4608 = 2083; an empty cell or a lone point gives nothing.
  auto c = GridCellTone("100", DividerConstant);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->text, "288.0");
  EXPECT_EQ(c->tenths, 2880);
  EXPECT_EQ(c->divider, 2083);
  c = GridCellTone("5000", DividerConstant);
  EXPECT_EQ(c->text, "3116.0");
  EXPECT_EQ(c->divider, 192);
  c = GridCellTone("4000", 6500000);
  EXPECT_EQ(c->divider, 130);
  EXPECT_FALSE(GridCellTone("", DividerConstant));
  EXPECT_FALSE(GridCellTone(".", DividerConstant));
}

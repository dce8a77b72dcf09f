// List helpers, code texts and the tone tables.
#include "common/model/ModDataDefine.h"
#include "common/model/ModPubFun.h"
#include "common/model/ModToneTable.h"
#include "common/model/tests/ModelTestFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ModPubFun;

namespace {

// Shaped like a combo box, as the helpers expect.
struct FakeCombo {
  // The combo helpers are called with this type, so it offers the member names they use; current
  // is -1 while nothing is selected.
  std::vector<std::string> items;
  int current = -1;
  int count() const { return static_cast<int>(items.size()); }
  std::string itemText(int i) const { return items.at(static_cast<std::size_t>(i)); }
  int currentIndex() const { return current; }
  void setCurrentIndex(int i) { current = i; }
  void addItem(const std::string& s) { items.push_back(s); }
};

struct FakeButton {
  std::string text;
  void setText(const char* s) { text = s; }
};

// SetOKCancelCaption reaches the two buttons through the CommandOK and CommandCancel pointers,
// which point at this form's own ok and cancel members.
struct FakeForm {
  FakeButton ok, cancel;
  FakeButton* CommandOK = &ok;
  FakeButton* CommandCancel = &cancel;
};

}  // namespace

TEST(ComboHelpers, ItemLookUps) {
  FakeCombo c{{"A", "B", "C"}};
  FakeCombo empty;
  EXPECT_EQ(GetComboItem(c, 1), "B");
  // An index outside the list, high or negative, falls back to the first item; an empty list gives
  // an empty text.
  EXPECT_EQ(GetComboItem(c, 99), "A");
  EXPECT_EQ(GetComboItem(c, -1), "A");
  EXPECT_EQ(GetComboItem(empty, 0), "");
  EXPECT_EQ(ModDataDefine::GetComboItemOr(2, c, 0), "C");
  // GetComboItemOr takes the wanted index first and a fallback index last: 5 is out of range, so
  // index 1 gives "B".
  EXPECT_EQ(ModDataDefine::GetComboItemOr(5, c, 1), "B");
  EXPECT_EQ(ModDataDefine::GetComboItemOr(5, empty, 1), "");
  EXPECT_EQ(FindComboItem(c, std::string("C")), "C");
  EXPECT_EQ(FindComboItem(c, std::string("c")), "A");  // case-sensitive
  EXPECT_EQ(FindComboItem(empty, std::string("C")), "");
  // GetComboIndex returns the match's position, 0 when a non-empty text is not found, and the
  // given default 7 when the text or the list is empty.
  EXPECT_EQ(GetComboIndex(c, std::string("C"), 7), 2);
  EXPECT_EQ(GetComboIndex(c, std::string("Z"), 7), 0);
  EXPECT_EQ(GetComboIndex(c, std::string(""), 7), 7);
  EXPECT_EQ(GetComboIndex(empty, std::string("A"), 7), 7);
  EXPECT_EQ(GetComboIndex(c, "", 7), 7);  // a C string literal counts the same way
  EXPECT_EQ(GetComboIndex(c, "B", 7), 1);
}

TEST(ComboHelpers, SelectionAndItems) {
  FakeCombo c{{"A", "B", "C"}};
  SelectComboText(c, std::string("B"));
  EXPECT_EQ(c.current, 1);
  // Text not in the list selects the first item; on an empty list the selection becomes -1,
  // whatever it was before.
  SelectComboText(c, std::string("Z"));
  EXPECT_EQ(c.current, 0);
  FakeCombo empty;
  empty.current = 3;
  SelectComboText(empty, std::string("A"));
  EXPECT_EQ(empty.current, -1);

  AddComboItemOnce(c, std::string("B"));
  AddComboItemOnce(c, std::string("D"));
  EXPECT_EQ(c.items, (std::vector<std::string>{"A", "B", "C", "D"}));

  FakeCombo numbers{{"10", "20", "30"}};
  int value = -5;
  // The last argument is added to the number in the selected item, so "30" plus 1 gives 31; with
  // no selection the value is left unchanged.
  GetComboNumber(numbers, value, 1);
  EXPECT_EQ(value, -5);  // nothing selected
  numbers.current = 2;
  GetComboNumber(numbers, value, 1);
  EXPECT_EQ(value, 31);

  FakeForm form;
  SetOKCancelCaption(form);
  EXPECT_EQ(form.ok.text, ModFunLang::GetLangText(101));
  EXPECT_EQ(form.cancel.text, ModFunLang::GetLangText(102));
}

TEST(CodeTexts, NumbersAndDtmf) {
  // Only a whole signed integer is accepted; trailing letters, a decimal point or an empty text
  // give the fallback.
  EXPECT_EQ(TextToLongOr("12", 5), 12);
  EXPECT_EQ(TextToLongOr("1a", 5), 5);
  EXPECT_EQ(TextToLongOr("", 5), 5);
  EXPECT_EQ(TextToLongOr("-3", 5), -3);
  EXPECT_EQ(TextToLongOr("1.5", 5), 5);
  EXPECT_EQ(DTMFToShow("12E4F"), "12*4#");
  EXPECT_EQ(ShowToDTMF("12*4#"), "12E4F");
  // ThreeDigits pads with zeros on the right to three places and gives "000" for text that is not
  // all digits.
  EXPECT_EQ(ThreeDigits("7"), "700");
  EXPECT_EQ(ThreeDigits("12"), "120");
  EXPECT_EQ(ThreeDigits("456"), "456");
  EXPECT_EQ(ThreeDigits(""), "000");
  EXPECT_EQ(ThreeDigits("A1"), "000");
  EXPECT_EQ(ByteToHex(10), "0A");
  EXPECT_EQ(ByteToHex(255), "FF");
  EXPECT_EQ(ByteToHex(0), "00");
  // The value is written in octal with leading zeros up to the width: 19 = 2·8+3 gives "023", and
  // 512 needs four digits, which are not cut.
  EXPECT_EQ(ValueToOctText(19, 3), "023");
  EXPECT_EQ(ValueToOctText(511, 3), "777");
  EXPECT_EQ(ValueToOctText(0, 3), "000");
  EXPECT_EQ(ValueToOctText(512, 3), "1000");
  EXPECT_EQ(GetFileTitle("C:\\data\\radio.dat"), "radio.dat");
  EXPECT_EQ(GetFileTitle("/home/u/radio.dat"), "radio.dat");
  EXPECT_EQ(GetFileTitle("radio.dat"), "radio.dat");
}

TEST(CodeTexts, FiveToneRepeatDigits) {
  struct Case { const char* text; const char* preceding; const char* want; };
  const Case cases[] = {
      {"12234", "X", "12E34"},  {"1234", "1", "E234"},     {"111", "X", "1E1"},
      {"1111", "X", "1E1E"},    {"", "X", ""},             {"1223  ", "X", "12E3"},
      // After "E1" the digits from position 9 on are sent as they are.
      {"E1234567899", "X", "E1234567899"}, {"1234567899", "X", "123456789E"},
  };
  // A digit equal to the one before becomes E, and preceding stands for the character before the
  // first, so "1234" after "1" starts with E; trailing blanks are dropped.
  for (const auto& c : cases)
    EXPECT_EQ(FiveToneShowToCode(c.text, c.preceding), c.want) << c.text << " " << c.preceding;
  // In the third case the A pair sits at positions 7 and 8, outside the kept positions, so the
  // second A becomes E.
  EXPECT_EQ(MarkRepeatDigits("12345AA1234"), "12345AA1234");  // positions 6 and 7 kept
  EXPECT_EQ(MarkRepeatDigits("1123455"), "1E2345E");
  EXPECT_EQ(MarkRepeatDigits("122345AA1234"), "12E345AE1234");
}

TEST(CodeTexts, AniCodes) {
  struct Case { std::string code; const char* own; bool ani; };
  const Case cases[] = {
      {"9876512345", "12345", true},         // 10 characters ending in the own ID
      {"98765B12345", "12345", true},        // 11 with A-F at position 6
      {"9876512345" "5", "12345", false},
      {"987655" "12345", "12345", false},    // 11 with "5" at position 6
      {"98765" "1E345", "11345", true},      // own ID in repeat-digit form
      {"98761" "E2345", "12345", true},      // repeat form counted from the character before
      {"9876512345", "1234", false},         // the own ID must have five characters
      {"987651234", "12345", false},         // nine characters are never ANI
      {"12345SelfID", "", true},
      {"12345CSelfID", "", true},
      {"123455SelfID", "", false},
      {"1234SelfID", "", false},
  };
  // With an empty own ID the code must be five characters, an optional letter A-F, then SelfID; a
  // digit in the sixth place or only four leading characters fails.
  for (const auto& c : cases) EXPECT_EQ(IsAniCode(c.code, c.own), c.ani) << c.code << " / " << c.own;
  // Each character that repeats the one before it becomes E, as with the doubled 1 of the own ID
  // in the second case.
  EXPECT_EQ(FiveToneCodeToShow("1122334455", "34455"), "1E2E3E4E5E");
  EXPECT_EQ(FiveToneCodeToShow("98765B11345", "11345"), "98765B1E345");
}

TEST(ToneTables, CtcssAndDcs) {
  EXPECT_EQ(ModToneTable::CTCSSText(0), "62.5");
  EXPECT_EQ(ModToneTable::CTCSSText(20), "127.3");
  EXPECT_EQ(ModToneTable::CTCSSText(50), "254.1");
  EXPECT_EQ(ModToneTable::CTCSSText(51), "");
  // Each table text must come back unchanged from NormalizeCTCSSText and parse with one decimal to
  // its entry in the tenths table, and the tones must rise strictly.
  for (int i = 0; i < ModToneTable::CTCSSToneCount; ++i) {
    EXPECT_EQ(ModDataDefine::NormalizeCTCSSText(ModToneTable::CTCSSToneText[i]), ModToneTable::CTCSSToneText[i]);
    EXPECT_EQ(freq::ParseScaled(ModToneTable::CTCSSToneText[i], 1), ModToneTable::CTCSSToneTenths[i]);
    if (i > 0) EXPECT_LT(ModToneTable::CTCSSToneTenths[i - 1], ModToneTable::CTCSSToneTenths[i]);
  }
  // The code is written as three octal digits plus N for 0 to 511; 512 has no text.
  EXPECT_EQ(ModToneTable::DCSCodeText(0), "000N");
  EXPECT_EQ(ModToneTable::DCSCodeText(19), "023N");
  EXPECT_EQ(ModToneTable::DCSCodeText(511), "777N");
  EXPECT_EQ(ModToneTable::DCSCodeText(512), "");
}

TEST(ByteWraps, ImageBytesAndListPositions) {
  struct Case {
    int in, orFF, next, prev;
  };
  // Only the exact ends wrap: 255 steps up to 0 and 0 steps down to 255, while -1 and 256 simply
  // move by one; ByteOrFF keeps the low eight bits, so -1 gives 255 and 256 gives 0.
  for (const Case& c : {Case{-1, 255, 0, -2}, {0, 0, 1, 255}, {1, 1, 2, 0}, {254, 254, 255, 253},
                        {255, 255, 0, 254}, {256, 0, 257, 255}}) {
    EXPECT_EQ(ByteOrFF(c.in), c.orFF) << c.in;
    EXPECT_EQ(NextByteWrap(c.in), c.next) << c.in;
    EXPECT_EQ(PrevByteWrap(c.in), c.prev) << c.in;
  }
}

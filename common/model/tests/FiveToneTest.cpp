// Five-tone code texts: the repeat mark resolved, rows classified, message characters decoded,
// codes stored and carried over to a new own ID.
#include "common/model/FixedText.h"
#include "common/model/ModFiveTone.h"

#include <gtest/gtest.h>

using namespace ModFiveTone;

namespace {
// A code as the 40-character record field holds it.
std::string Field(const std::string& s) { return FixedText<40>(s).raw(); }
}  // namespace

TEST(Mid5ToneNoE, ResolvesRepeatMarksAndStaysInsideTheText) {
  struct Case { const char* s; int start, len; const char* out; };
  const Case cases[] = {
      {"E1E2345E41", 3, 5, "12345"},  // the "E" at 3 takes the "1" before the start
      {"1E2E3", 1, 5, "11223"},
      {"1234", 1, 5, "1234"},         // ends early
      {"E1234", 1, 5, "E1234"},       // nothing before position 1
      {"12", 0, 3, "12"},             // position 0 lies outside
      {"123", 3, 9, "3"},
      {"123", 4, 2, ""},
      {"123", 1, -1, ""},
      {"", 1, 5, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Mid5ToneNoE(c.s, c.start, c.len), c.out) << c.s << " " << c.start << " " << c.len;
}

TEST(ShownCode, CutsOrFillsWithRepeatMarks) {
  EXPECT_EQ(ShownCode(Field("123456"), 3), "123");
  EXPECT_EQ(ShownCode(Field("12"), 4), "12EE");
  EXPECT_EQ(ShownCode(Field(" 12 "), 2), "12");
  EXPECT_EQ(ShownCode(Field("12"), 41), "");
  EXPECT_EQ(ShownCode(std::string(40, '\0'), 0), "");
}

TEST(DecodeMessage, OnePairPerCharacter) {
  EXPECT_EQ(DecodeMessage("E154321E414243"), "ABC");
  EXPECT_EQ(DecodeMessage("E154321E41424"), "AB");        // an odd digit is left over
  EXPECT_EQ(DecodeMessage("E154321E4GZZ43"), "C");        // pairs that are not hexadecimal
  EXPECT_EQ(DecodeMessage("E154321E0041"), "A");          // no NUL character
  EXPECT_EQ(DecodeMessage("E154321E"), "");
}

TEST(ClassifyRow, SpecialCallsAndPlainCodes) {
  struct Case { const char* code; int len; const char* own; RowKind kind; const char* shown; const char* msg; };
  const Case cases[] = {
      {"E154321E414243", 14, "12345", RowKind::Message, "54321", "ABC"},
      {"E1E2345E41", 10, "12345", RowKind::Message, "12345", "A"},
      {"E612345", 7, "12345", RowKind::PttId, "", ""},
      {"E212345", 7, "12345", RowKind::Plain, "E212345", ""},
      {"E12345", 6, "12345", RowKind::Plain, "E12345", ""},   // too short for a message
      {"E6123", 5, "12345", RowKind::Plain, "E6123", ""},     // too short for the own-ID form
      {"1E2345E6E7", 10, "55667", RowKind::Ani, "11234", ""},
      {"1E234A55667", 11, "55667", RowKind::Ani, "11234A", ""},
      {"12345SelfID", 11, "", RowKind::Ani, "12345", ""},
      {"1E2345E6E7", 10, "55668", RowKind::Plain, "1E2345E6E7", ""},
      {"1234", 6, "12345", RowKind::Plain, "1234EE", ""},
      {"1", 1, "12345", RowKind::Plain, "1", ""},
  };
  for (const Case& c : cases) {
    const RowView v = ClassifyRow(Field(c.code), c.len, c.own);
    EXPECT_EQ(v.kind, c.kind) << c.code;
    EXPECT_EQ(v.code, c.shown) << c.code;
    EXPECT_EQ(v.message, c.msg) << c.code;
  }
}

TEST(SaveEntryCode, OwnIdFormsAniCodesAndRepeatMarks) {
  struct Case { const char* code; const char* own; const char* stored; int len; };
  const Case cases[] = {
      {"1123412121", "12121", "1E23412121", 10},   // ANI: the own ID again, marks applied
      {"12345SelfID", "55667", "12345E56E7", 10},  // the placeholder takes the own ID
      {"12345ASelfID", "55667", "12345A5E6E7", 11}, // the separator and first ID digit stay
      {"12345A12121", "12121", "12345A12121", 11},
      {"E2999", "55667", "E25E6E7", 7},             // "E2" carries the stored own ID
      {"E655667", "55667", "E65E6E7", 7},
      {"11223", "55667", "1E2E3", 5},
      {"E1E2345E4141", "55667", "E1E2345E4141", 12}, // message digits keep their repeats
      {"12", "55667", "12", 2},                     // kept as it is
  };
  for (const Case& c : cases) {
    const std::string stored = std::string(c.own) + " ";
    int len = -1;
    const std::string code = SaveEntryCode(Field(c.code), stored, c.own, len);
    EXPECT_EQ(FieldText(code), c.stored) << c.code;
    EXPECT_EQ(len, c.len) << c.code;
  }
}

TEST(RewriteOwnId, CarriesCodesToTheNewOwnId) {
  struct Case { const char* code; const char* out; };
  const Case cases[] = {
      {"1E2345E6E7", "1123412121"},
      {"1E234A55667", "11234A12121"},  // the separator stays
      {"E255667", "E212121"},
      {"E6EEEE", "E612121"},
      {"123455667", "123455667"},      // ends in the own ID, but too short for ANI
      {"1", "1"},
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FieldText(RewriteOwnId(Field(c.code), "55667", "12121")), c.out) << c.code;
}

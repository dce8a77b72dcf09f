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

// ------------------------------------------------------------------ standards table

namespace {
// The lines of a tone table, each checked to end in CR LF.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < text.size()) {
    const auto end = text.find("\r\n", at);
    if (end == std::string::npos) {
      ADD_FAILURE() << "line without CR LF: " << text.substr(at);
      break;
    }
    out.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return out;
}
}  // namespace

TEST(FiveToneStandards, TableAsListed) {
  ASSERT_EQ(FiveToneStandards.size(), 15u);
  const char* names[] = {"ZVEI1", "ZVEI2", "ZVEI3", "PZVEI", "DZVEI", "PDZVEI", "CCIR1", "CCIR2",
                         "PCCIR", "EEA", "EURO SIGNAL", "NATEL", "MODAT", "CCITT", "EIA"};
  const char* lengths[] = {"70", "70", "70", "70", "70", "70", "100", "70",
                           "100", "40", "100", "70", "40", "70", "33"};
  for (std::size_t i = 0; i < 15; ++i) {
    EXPECT_STREQ(FiveToneStandards[i].Name, names[i]);
    EXPECT_STREQ(FiveToneStandards[i].ToneLen, lengths[i]) << names[i];
  }
  // cells as written: decimals only where listed, one double cell, empty cells
  struct Cell { int standard, digit; const char* text; };
  const Cell cells[] = {
      {0, 0, "2400"},   {0, 15, "680"},    {2, 11, ""},      {2, 14, "2400"},  {4, 10, "825/885"},
      {5, 15, ""},      {6, 0, "1981"},    {8, 15, ""},      {9, 15, "2247"},  {10, 5, "652.0"},
      {10, 10, ""},     {10, 14, "1062.9"}, {11, 1, "631"},  {12, 9, "1987.5"}, {12, 14, "487.5"},
      {13, 0, "400.0"}, {13, 15, "0.0"},   {14, 14, "459.0"}, {14, 15, "1091.0"},
  };
  for (const Cell& c : cells)
    EXPECT_STREQ(FiveToneStandards[static_cast<std::size_t>(c.standard)]
                     .Tones[static_cast<std::size_t>(c.digit)],
                 c.text)
        << c.standard << " " << c.digit;
  // CCIR1 and CCIR2 share their tones
  EXPECT_EQ(FiveToneStandards[6].Tones, FiveToneStandards[7].Tones);
}

TEST(FiveToneStandards, FoundByExactName) {
  EXPECT_EQ(FindStandard("ZVEI1"), 0);
  EXPECT_EQ(FindStandard("EIA"), 14);
  EXPECT_EQ(FindStandard("EURO SIGNAL"), 10);
  EXPECT_EQ(FindStandard("zvei1"), -1);
  EXPECT_EQ(FindStandard("EURO  SIGNAL"), -1);
  EXPECT_EQ(FindStandard(""), -1);
  EXPECT_EQ(FindStandard("EIA", 14), -1);  // a model with fourteen standards has no EIA
  EXPECT_EQ(StandardToneLen("EIA"), "33");
  EXPECT_EQ(StandardToneLen("CCIR1"), "100");
  EXPECT_EQ(StandardToneLen("User Defined"), "");
  EXPECT_EQ(StandardToneLen("EIA", 14), "");
}

TEST(StandardInfo, NamedStandardWithoutCaptions) {
  const auto l = Lines(StandardInfo("ZVEI1", {}));
  ASSERT_EQ(l.size(), 21u);
  EXPECT_EQ(l[0], "ZVEI1");
  EXPECT_EQ(l[1], "(Hz)");
  EXPECT_EQ(l[2], "0 2400");
  EXPECT_EQ(l[12], "A 2800");
  EXPECT_EQ(l[17], "F 680");
  EXPECT_EQ(l[18], "(ms) 70");
  EXPECT_EQ(l[19], " A");
  EXPECT_EQ(l[20], " E");
}

TEST(StandardInfo, CaptionsEmptyCellsAndTheUserTable) {
  const StandardInfoCaptions cap{"Tone", "Length", "Group", "Repeat"};
  auto l = Lines(StandardInfo("ZVEI3", cap));
  EXPECT_EQ(l[1], "Tone(Hz)");
  EXPECT_EQ(l[13], "B ");
  EXPECT_EQ(l[17], "F ");
  EXPECT_EQ(l[18], "Length(ms) 70");
  EXPECT_EQ(l[19], "Group A");
  EXPECT_EQ(l[20], "Repeat E");
  EXPECT_EQ(Lines(StandardInfo("DZVEI", cap))[12], "A 825/885");
  EXPECT_EQ(Lines(StandardInfo("CCITT", cap))[17], "F 0.0");
  EXPECT_EQ(Lines(StandardInfo("EIA", cap))[18], "Length(ms) 33");

  std::array<Integer, 16> user{24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300,
                               20000, 22000, 28000, 8100,  9700,  8850,  26000, 9300};
  user[3] = 0;
  user[4] = 5;
  l = Lines(StandardInfo("User Defined", cap, NamedStandardCount, &user));
  ASSERT_EQ(l.size(), 21u);
  EXPECT_EQ(l[0], "User Defined");
  EXPECT_EQ(l[2], "0 2400.0");
  EXPECT_EQ(l[5], "3 .0");
  EXPECT_EQ(l[6], "4 .5");
  EXPECT_EQ(l[17], "F 930.0");
  EXPECT_EQ(l[18], "Length(ms) 70");
  // a name in other letter case is no standard
  EXPECT_EQ(Lines(StandardInfo("zvei1", cap, NamedStandardCount, &user))[2], "0 2400.0");
  // without a user-defined standard an unknown name gives two lines
  l = Lines(StandardInfo("EIA", cap, 14));
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[1], "Tone(Hz)");
  EXPECT_EQ(Lines(StandardInfo("", cap, 14)).size(), 2u);
}

// ------------------------------------------------------------------ user-defined tones

TEST(UserTones, ShownWithOneDecimal) {
  EXPECT_EQ(UserToneText(24000), "2400.0");
  EXPECT_EQ(UserToneText(9300), "930.0");
  EXPECT_EQ(UserToneText(2885), "288.5");
  EXPECT_EQ(UserToneText(0), ".0");
  EXPECT_EQ(UserToneText(7), ".7");
  EXPECT_EQ(UserToneText(-1), "-.1");  // a radio may hold FFFFh
  EXPECT_EQ(UserToneText(-32768), "-3276.8");
}

TEST(UserTones, ReadOnTheirDecimalDigits) {
  struct Case { const char* text; std::optional<int> tenths; };
  const Case cases[] = {
      {"300", 3000},    {"300.25", 3002}, {"300.75", 3008}, {"300.05", 3000}, {"300.15", 3002},
      {"300.35", 3004}, {"300.251", 3003}, {"300.2500", 3002}, {"300.24999", 3002},
      {".5", 5},        {"5.", 50},       {"0", 0},         {"288.5", 2885},  {"3106.0", 31060},
      {"999999", 32767}, {"99999999999999999999", 32767},
      {"", std::nullopt}, {".", std::nullopt}, {"1.2.3", std::nullopt}, {"1e3", std::nullopt},
      {" 300", std::nullopt}, {"-300", std::nullopt}, {"+300", std::nullopt}, {"30,5", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ToneTenths(c.text), c.tenths) << c.text;
}

TEST(UserTones, RangeRuleOnLeavingABox) {
  struct Case { const char* text; const char* out; };
  const Case cases[] = {
      {"5000", "3106.0"}, {"100", "288.5"},     {"", "288.5"},       {".", "288.5"},
      {"1..2", "288.5"},  {"288.49999", "288.5"}, {"288.5", "288.5"}, {"3106.0", "3106.0"},
      {"3106", "3106"},   {"3106.00", "3106.00"}, {"3106.001", "3106.0"}, {"300", "300"},
      {"0300.", "0300."}, {"999999", "3106.0"},
  };
  for (const Case& c : cases) EXPECT_EQ(ToneRangeRule(c.text), c.out) << c.text;
}

// ------------------------------------------------------------------ information codes

namespace {
struct Info {
  std::array<FiveToneInfoCode, 16> codes{};
  Info& set(int k, int function, const std::string& code) {
    FiveToneInfoCode& c = codes[static_cast<std::size_t>(k - 1)];
    c.Function = static_cast<Byte>(function);
    c.Code = code;
    c.CodeLen = static_cast<Byte>(code.size());
    return *this;
  }
  InfoCodeCheck check(bool ownCheck = true) const {
    return CheckInfoCodes(codes.data(), 16, "12345", ownCheck);
  }
};
// The findings as text, in the order their messages show.
std::string Found(const InfoCodeCheck& r) {
  std::string s;
  if (r.OwnId) s += "own ";
  if (r.NoRevive) s += "norevive ";
  if (r.Duplicate) s += "dup ";
  return s.empty() ? "ok" : s;
}
}  // namespace

TEST(CheckInfoCodes, KillStunAndRevive) {
  EXPECT_EQ(Found(Info().check()), "ok");
  EXPECT_EQ(Found(Info().set(1, 3, "111").check()), "norevive ");
  EXPECT_EQ(Found(Info().set(1, 3, "111").set(2, 5, "222").check()), "ok");
  // the own ID ends the check, whatever else is wrong
  EXPECT_EQ(Found(Info().set(1, 3, "12345").set(2, 3, "1").set(3, 0, "1").check()), "own ");
  EXPECT_EQ(Found(Info().set(4, 5, "12345").check()), "own ");
  // a model without the own-ID rule goes on
  EXPECT_EQ(Found(Info().set(1, 3, "12345").set(2, 0, "12345").check(false)),
            "norevive dup ");
  // kill and stun with the same digits clash; two kills do not
  EXPECT_EQ(Found(Info().set(1, 3, "123").set(2, 4, "123").set(3, 5, "9").check()), "dup ");
  EXPECT_EQ(Found(Info().set(1, 3, "123").set(2, 3, "123").set(3, 5, "9").check()), "ok");
  // an empty kill code equals the empty codes of the unused records
  EXPECT_EQ(Found(Info().set(1, 3, "").set(3, 5, "9").check()), "dup ");
  // an earlier code of another function counts as well as a later one
  EXPECT_EQ(Found(Info().set(2, 0, "77").set(5, 3, "77").set(6, 5, "9").check()), "dup ");
  // codes compare on their first CodeLen characters
  Info cut;
  cut.set(1, 3, "12399").set(2, 0, "123").set(3, 5, "9");
  cut.codes[0].CodeLen = 3;
  EXPECT_EQ(Found(cut.check()), "dup ");
}

// ------------------------------------------------------------------ special calls

TEST(ComposeCall, ListRows) {
  ListCall c = ComposeListCall(CallKind::PttId, "12345", "", "11234", "", "Msg: ");
  EXPECT_EQ(c.Code, "E6SelfID");
  EXPECT_EQ(c.CodeLen, 8);
  EXPECT_EQ(c.Cell, "");
  c = ComposeListCall(CallKind::Ani, "12345", "B", "11234", "", "Msg: ");
  EXPECT_EQ(c.Code, "12345BSelfID");
  EXPECT_EQ(c.CodeLen, 12);
  EXPECT_EQ(c.Cell, "12345B");
  c = ComposeListCall(CallKind::Ani, "12345", "", "11234", "", "Msg: ");
  EXPECT_EQ(c.Code, "12345SelfID");
  EXPECT_EQ(c.CodeLen, 11);
  EXPECT_EQ(c.Cell, "12345");
  c = ComposeListCall(CallKind::Ani, "11234", "", "55667", "", "Msg: ");
  EXPECT_EQ(c.Code, "1E234SelfID");
  c = ComposeListCall(CallKind::Message, "12345", "", "11234", "HI", "Msg: ");
  EXPECT_EQ(c.Code, "E1E2345E4849");
  EXPECT_EQ(c.CodeLen, 12);
  EXPECT_EQ(c.Cell, "12345 Msg: HI");
  c = ComposeListCall(CallKind::Message, "12345", "", "11234", "", "Msg: ");
  EXPECT_EQ(c.Code, "E1E2345E");
  EXPECT_EQ(c.CodeLen, 8);
  // the message's digits keep their repeats; sixteen characters fill the 40-character field
  c = ComposeListCall(CallKind::Message, "12345", "", "11234", "DD", "Msg: ");
  EXPECT_EQ(c.Code, "E1E2345E4444");
  c = ComposeListCall(CallKind::Message, "12345", "", "11234", std::string(16, 'D'), "Msg: ");
  EXPECT_EQ(c.Code, "E1E2345E" + std::string(32, '4'));
  EXPECT_EQ(c.CodeLen, 40);
}

TEST(ComposeCall, PttIdBoxes) {
  EXPECT_EQ(ComposePttCall(CallKind::Ani, "12345", "B", "11234", ""), "12345B1E234");
  EXPECT_EQ(ComposePttCall(CallKind::Ani, "12345", "A", "55321", ""), "12345A5E321");
  EXPECT_EQ(ComposePttCall(CallKind::Ani, "12345", "", "54321", ""), "12345E4321");
  EXPECT_EQ(ComposePttCall(CallKind::PttId, "", "", "11234", ""), "E61E234");
  EXPECT_EQ(ComposePttCall(CallKind::PttId, "", "", "66123", ""), "E6E6123");
  EXPECT_EQ(ComposePttCall(CallKind::Message, "12345", "", "11234", "HI"), "E1E2345E4849");
  EXPECT_EQ(ComposePttCall(CallKind::Message, "12345", "", "11234", "ABCDEFGH").size(), 24u);
}

TEST(ComposeCall, MessageHex) {
  EXPECT_EQ(MessageHex("HI"), "4849");
  EXPECT_EQ(MessageHex("09AZ"), "3039415A");
  EXPECT_EQ(MessageHex(""), "");
}

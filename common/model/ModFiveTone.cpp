/*
 * Converts five-tone code texts between their stored, shown and composed forms for the five-tone
 * dialog, and holds the named tone standards. Rows are read through FieldText, which trims the
 * field; Mid5ToneNoE then resolves repeat marks, and DecodeMessage turns hex pairs back into
 * characters. In ClassifyRow an ANI match overrides a message or PTT-ID prefix. SaveEntryCode,
 * RewriteOwnId and ComposeListCall pass their results through Cut, which keeps them at 40
 * characters. Apart from the constant standard table and the SelfID text, the functions share no
 * state and need no call order.
 */
#include "common/model/ModFiveTone.h"

#include "common/model/Frequency.h"
#include "common/model/ModPubFun.h"
#include "common/model/ModShowFreFun.h"
#include "common/model/ModTwoTone.h"

#include <algorithm>

namespace ModFiveTone {
namespace {

// rfind from position 0 can only match at the start, so this is a prefix test.
bool StartsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

bool EndsWith(const std::string& s, const std::string& p) {
  return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
}

// Codes longer than MaxCodeLen are truncated, never rejected.
std::string Cut(std::string s) {
  if (s.size() > MaxCodeLen) s.resize(MaxCodeLen);
  return s;
}

// -1 marks a character that is not a hexadecimal digit; DecodeMessage skips any pair containing
// one.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The placeholder that composed list calls carry in place of the own ID.
const std::string kSelfID = "SelfID";

}  // namespace

std::string Mid5ToneNoE(const std::string& rStr, int rStart, int rLen) {
  std::string out;
  // Positions are handled as long so that rStart + rLen cannot overflow int; a non-positive rLen
  // yields an empty text.
  const long n = static_cast<long>(rStr.size());
  for (long p = rStart; rLen > 0 && p < static_cast<long>(rStart) + rLen; ++p) {
    if (p < 1 || p > n) continue;
    char c = rStr[static_cast<std::size_t>(p - 1)];
    // The replacement comes from rStr itself, not from the output, so "1EE" gives "11E": the
    // second E copies the first E.
    if (c == 'E' && p >= 2) c = rStr[static_cast<std::size_t>(p - 2)];
    out += c;
  }
  return out;
}

std::string FieldText(const std::string& raw) {
  // Anything after a NUL is padding of the record field and is dropped before trimming, so " 12 "
  // followed by a NUL and more bytes gives "12".
  std::string s = raw.substr(0, raw.find('\0'));
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(' ');
  return s.substr(first, last - first + 1);
}

std::string ShownCode(const std::string& raw, int codeLen) {
  // For the field "123", codeLen 5 shows "123EE" and codeLen 2 shows "12".
  if (codeLen < 0 || codeLen > static_cast<int>(MaxCodeLen)) codeLen = 0;
  std::string t = FieldText(raw);
  const auto len = static_cast<std::size_t>(codeLen);
  if (t.size() > len) t.resize(len);
  else t.append(len - t.size(), 'E');
  return t;
}

std::string DecodeMessage(const std::string& text) {
  std::string out;
  // Fewer than ten characters leave no complete pair after the eight-character head.
  if (text.size() < 10) return out;
  // An odd last character is dropped by the division; "E112345E4849" (12 characters) has 2 pairs,
  // "48" and "49", giving "HI", and the last index read, 2 * pairs + 7, is at most size - 1.
  const std::size_t pairs = (text.size() - 8) / 2;
  for (std::size_t i = 1; i <= pairs; ++i) {
    // digits at positions 2i + 7 and 2i + 8, counted from 1
    const int hi = HexValue(text[2 * i + 6]);
    const int lo = HexValue(text[2 * i + 7]);
    if (hi < 0 || lo < 0) continue;
    const int v = hi * 16 + lo;
    if (v != 0) out += static_cast<char>(v);
  }
  return out;
}

RowView ClassifyRow(const std::string& raw, int codeLen, const std::string& ownId) {
  RowView v;
  const std::string t = FieldText(raw);
  bool special = false;
  // Texts under two characters always become plain rows.
  if (t.size() >= 2) {
    // The prefix is tested on the raw field, so a code with leading blanks is never a message or
    // PTT-ID row; the length tests use the trimmed text.
    if (StartsWith(raw, "E1") && t.size() >= 8) {
      v.kind = RowKind::Message;
      // Positions 3 to 7 hold the called ID after "E1".
      v.code = Mid5ToneNoE(raw, 3, 5);
      v.message = DecodeMessage(t);
      special = true;
    } else if (StartsWith(raw, "E6") && t.size() >= 6) {
      v.kind = RowKind::PttId;
      v.code.clear();
      special = true;
    }
    // an ANI code for the own ID shows as ANI whatever it begins with
    const std::string code = ModShowFreFun::GetFixedText(raw);
    if (ModPubFun::IsAniCode(code, ownId)) {
      // This replaces any message or PTT-ID result found above and drops its message.
      v.kind = RowKind::Ani;
      v.message.clear();
      v.code = Mid5ToneNoE(raw, 1, 5);
      // When the code is 11 characters and does not end in SelfID, the sixth character, the
      // separator that ComposePttCall puts after a five-character called ID, is kept with the
      // called ID.
      if (code.size() == 11 && !EndsWith(code, kSelfID)) v.code += code[5];
      special = true;
    }
  }
  if (!special) {
    v.kind = RowKind::Plain;
    v.code = ShownCode(raw, codeLen);
  }
  return v;
}

std::string StoredForm(const std::string& code, const std::string& ownId) {
  return Cut(ModPubFun::FiveToneCodeToShow(code, ownId));
}

std::string SaveEntryCode(const std::string& raw, const std::string& storedOwnId,
                          const std::string& ownId, int& len) {
  std::string code = raw;
  std::string s = ModShowFreFun::GetFixedText(code);
  // Codes of two characters or fewer skip both rewrites and the stored-form conversion, and are
  // only cut.
  if (s.size() > 2) {
    if (StartsWith(s, "E2") || StartsWith(s, "E6")) {
      // The whole tail after "E2" or "E6" is replaced, and the fixed text is taken again so the
      // ANI test below sees the rewritten code.
      code = s.substr(0, 2) + storedOwnId;
      s = ModShowFreFun::GetFixedText(code);
    }
    if (ModPubFun::IsAniCode(s, ownId)) {
      // An ANI code loses its trailing SelfID (6 characters) or otherwise 5 characters; for
      // example, "12345A54321" judged ANI for own ID "54321" keeps "12345A" and then takes
      // storedOwnId.
      const std::size_t suffix = EndsWith(s, kSelfID) ? kSelfID.size() : 5;
      code = s.substr(0, s.size() - suffix) + storedOwnId;
    }
    code = StoredForm(FieldText(code), ownId);
  }
  code = Cut(code);
  // len is measured on the trimmed, cut text, so trailing blanks and bytes after a NUL do not
  // count.
  len = static_cast<int>(FieldText(code).size());
  return code;
}

std::string RewriteOwnId(const std::string& raw, const std::string& prevOwnId,
                         const std::string& newOwnId) {
  // A field of at most one character is returned exactly as given, without even being cut.
  if (FieldText(raw).size() <= 1) return raw;
  std::string code = raw;
  // The whole code becomes the prefix plus the new own ID, and the ANI test below runs on this
  // rewritten text.
  if (StartsWith(code, "E2")) code = "E2" + newOwnId;
  else if (StartsWith(code, "E6")) code = "E6" + newOwnId;
  const std::string s = ModShowFreFun::GetFixedText(code);
  if (ModPubFun::IsAniCode(s, prevOwnId)) {
    // The called ID is taken with its repeat marks resolved, so it is stored in display form.
    std::string called = Mid5ToneNoE(code, 1, 5);
    if (s.size() == 11 && !EndsWith(s, kSelfID)) called += s[5];
    code = called + newOwnId;
  }
  return Cut(code);
}

// ------------------------------------------------------------------ standards

const std::array<FiveToneStandard, NamedStandardCount> FiveToneStandards = {{
    {"ZVEI1",
     {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "2800", "810",
      "970", "885", "2600", "680"},
     "70"},
    {"ZVEI2",
     {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "885", "810",
      "740", "680", "970", "2600"},
     "70"},
    {"ZVEI3",
     {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "885", "", "",
      "", "2400", ""},
     "70"},
    {"PZVEI",
     {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "970", "810",
      "2800", "885", "2600", "680"},
     "70"},
    {"DZVEI",
     {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "825/885",
      "740", "2600", "885", "2400", "680"},
     "70"},
    {"PDZVEI",
     {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "825", "886",
      "2600", "856", "2400", ""},
     "70"},
    {"CCIR1",
     {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "2400", "930",
      "2247", "991", "2110", "1055"},
     "100"},
    {"CCIR2",
     {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "2400", "930",
      "2247", "991", "2110", "1055"},
     "70"},
    {"PCCIR",
     {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "1050", "930",
      "2400", "991", "2110", ""},
     "100"},
    {"EEA",
     {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "1055", "930",
      "2400", "991", "2110", "2247"},
     "40"},
    {"EURO SIGNAL",
     {"979.8", "903.1", "832.5", "767.4", "707.4", "652.0", "601.0", "554.0", "510.7", "470.8", "",
      "", "", "", "1062.9", ""},
     "100"},
    {"NATEL",
     {"1633", "631", "697", "770", "852", "941", "1040", "1209", "1336", "1477", "1995", "571",
      "2205", "2437", "1805", "2694"},
     "70"},
    {"MODAT",
     {"637.5", "787.5", "937.5", "1087.5", "1237.5", "1387.5", "1537.5", "1687.5", "1837.5",
      "1987.5", "", "", "", "", "487.5", ""},
     "40"},
    {"CCITT",
     {"400.0", "697.0", "770.0", "852.0", "941.0", "1209.0", "1335.0", "1477.0", "1663.0",
      "1800.0", "1900.0", "2000.0", "2100.0", "2200.0", "2300.0", "0.0"},
     "70"},
    {"EIA",
     {"600.0", "741.0", "882.0", "1023.0", "1164.0", "1305.0", "1446.0", "1587.0", "1728.0",
      "1869.0", "2151.0", "2433.0", "2010.0", "2292.0", "459.0", "1091.0"},
     "33"},
}};

int FindStandard(const std::string& name, int count) {
  // count is clamped to 0-15, so a larger count never indexes past the table and 0 finds nothing.
  count = std::clamp(count, 0, NamedStandardCount);
  for (int i = 0; i < count; ++i)
    if (name == FiveToneStandards[static_cast<std::size_t>(i)].Name) return i;
  return -1;
}

std::string StandardToneLen(const std::string& name, int count) {
  const int i = FindStandard(name, count);
  return i < 0 ? std::string() : FiveToneStandards[static_cast<std::size_t>(i)].ToneLen;
}

std::string StandardInfo(const std::string& name, const StandardInfoCaptions& captions, int count,
                         const std::array<Integer, 16>* userTones) {
  static const char kDigits[] = "0123456789ABCDEF";
  const std::string crlf = "\r\n";
  std::string out = name + crlf + captions.Tones + "(Hz)" + crlf;
  const int i = FindStandard(name, count);
  // Without a match and without user tones, only the name line and the tone caption line are
  // returned.
  if (i < 0 && userTones == nullptr) return out;
  for (std::size_t d = 0; d < 16; ++d) {
    // Each tone line is the digit, a blank and the tone text, for example "0 2400" for the first
    // standard.
    out += kDigits[d];
    out += ' ';
    // A matching standard always wins, and userTones is read only for a name that matches none.
    out += i >= 0 ? std::string(FiveToneStandards[static_cast<std::size_t>(i)].Tones[d])
                  : UserToneText((*userTones)[d]);
    out += crlf;
  }
  // The user-defined standard's tone length is fixed at "70".
  const std::string length = i >= 0 ? FiveToneStandards[static_cast<std::size_t>(i)].ToneLen : "70";
  out += captions.Length + "(ms) " + length + crlf;
  out += captions.Group + " A" + crlf;
  out += captions.Repeat + " E" + crlf;
  return out;
}

// ------------------------------------------------------------------ user-defined tones

std::string UserToneText(int tenths) {
  // the two-tone texts' "#0.0" without the digit before the point below 1 Hz
  std::string out = ModTwoTone::TenthsText(tenths);
  const std::size_t zero = out[0] == '-' ? 1 : 0;
  // Only a text whose integer part is exactly 0 starts with "0."; "10.5" is left alone, and after
  // a leading minus the zero following it is the one removed.
  if (out.compare(zero, 2, "0.") == 0) out.erase(zero, 1);
  return out;
}

bool ReadsAsNumber(const std::string& text) {
  // a tone box holds no blanks, so a text with one is no number
  return text.find(' ') == std::string::npos && freq::IsNumber(text);
}

namespace {

// The tone a text that reads as a number stands for, in millionths of a hertz.
std::optional<ModTwoTone::Tone> UserTone(const std::string& text) {
  // Text that fails ReadsAsNumber never reaches ParseTone.
  if (!ReadsAsNumber(text)) return std::nullopt;
  return ModTwoTone::ParseTone(text);
}

// Scales a limit in tenths of a hertz into ModTwoTone::Tone units, so the range checks compare
// without rounding.
constexpr ModTwoTone::Tone TonePerTenth = ModTwoTone::TonePerHz / 10;

}  // namespace

std::optional<int> ToneTenths(const std::string& text) {
  const auto tone = UserTone(text);
  if (!tone) return std::nullopt;
  // The cap is applied to the long result before the cast to int.
  return static_cast<int>(std::min(ModTwoTone::ToneTenths(*tone), 32767L));
}

std::string ToneRangeRule(const std::string& text) {
  const auto tone = UserTone(text);
  // Both limits are inclusive: 288.5 and 3106 keep their text, while "288.4" becomes "288.5".
  if (!tone || *tone < UserToneMin * TonePerTenth) return "288.5";
  if (*tone > UserToneMax * TonePerTenth) return "3106.0";
  // An in-range text comes back as typed, so "300" stays "300" rather than "300.0".
  return text;
}

// ------------------------------------------------------------------ information codes

std::string InfoCodeText(const FiveToneInfoCode& c) {
  // A CodeLen beyond the field's length yields the whole field.
  return c.Code.raw().substr(0, c.CodeLen);
}

InfoCodeCheck CheckInfoCodes(const FiveToneInfoCode* codes, int count, const std::string& ownId,
                             bool checkOwnId) {
  InfoCodeCheck r;
  bool killOrStun = false;
  bool revive = false;
  // The function flags are gathered from every entry reached, including entries outside 3-5; an
  // own-ID match returns at once, leaving NoRevive false and Duplicate holding only what earlier
  // entries found.
  for (int i = 0; i < count; ++i) {
    const int f = codes[i].Function;
    if (f == 3 || f == 4) killOrStun = true;
    if (f == 5) revive = true;
    if (f < 3 || f > 5) continue;
    const std::string code = InfoCodeText(codes[i]);
    if (checkOwnId && code == ownId) {
      r.OwnId = true;
      return r;
    }
    for (int j = 0; j < count; ++j)
      if (codes[j].Function != f && InfoCodeText(codes[j]) == code) r.Duplicate = true;
  }
  // Kill or stun without any revive code is judged only after the whole list has been read.
  r.NoRevive = killOrStun && !revive;
  return r;
}

// ------------------------------------------------------------------ special calls

std::string MessageHex(const std::string& message) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : message) {
    // A character below 16 adds a single digit, so "\x05" gives "5", not "05"; a byte such as 200
    // gives "C8".
    if (c >= 16) out += kDigits[c >> 4];
    out += kDigits[c & 0x0F];
  }
  return out;
}

ListCall ComposeListCall(CallKind kind, const std::string& calledId, const std::string& separator,
                         const std::string& ownId, const std::string& message,
                         const std::string& messageMark) {
  ListCall r;
  std::string text;
  switch (kind) {
    case CallKind::Message:
      text = "E1" + calledId + "E" + MessageHex(message);
      r.Cell = calledId + " " + messageMark + message;
      break;
    case CallKind::Ani:
      // ANI list calls carry the SelfID placeholder rather than the own ID, and the cell shows
      // only the called ID and separator.
      text = calledId + separator + kSelfID;
      r.Cell = calledId + separator;
      break;
    case CallKind::PttId:
      // A PTT-ID list call leaves the cell empty.
      text = "E6" + kSelfID;
      break;
  }
  // CodeLen counts the composed text before conversion, for example 8 for "E6SelfID".
  r.CodeLen = static_cast<int>(text.size());
  r.Code = ModPubFun::FiveToneCodeToShow(text, ownId);
  if (kind == CallKind::Message) {
    // the characters of the message are kept as they are, whatever the repeat rule would make
    // of them
    const std::string c =
        ModPubFun::FiveToneShowToCode("E1" + calledId + "E", "X") + MessageHex(message);
    r.CodeLen = static_cast<int>(c.size());
    r.Code = ModPubFun::FiveToneShowToCode(c, "X");
  }
  // Cutting and capping keep Code and CodeLen within 40 characters together.
  r.Code = Cut(r.Code);
  r.CodeLen = std::min(r.CodeLen, static_cast<int>(MaxCodeLen));
  return r;
}

std::string ComposePttCall(CallKind kind, const std::string& calledId,
                           const std::string& separator, const std::string& ownId,
                           const std::string& message) {
  std::string text;
  switch (kind) {
    case CallKind::Message:
      text = "E1" + calledId + "E" + MessageHex(message);
      break;
    case CallKind::Ani:
      // Unlike the list call, a PTT call holds the real own ID in place of SelfID.
      text = calledId + separator + ownId;
      break;
    case CallKind::PttId:
      text = "E6" + ownId;
      break;
  }
  return ModPubFun::FiveToneCodeToShow(text, ownId);
}

}  // namespace ModFiveTone

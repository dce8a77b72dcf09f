/*
 * Converts the small texts the dialogs share: signed whole numbers, byte values that wrap, DTMF
 * and five-tone code texts, hex and octal digits, and file names. FiveToneCodeToShow chooses the
 * form of a five-tone code. It uses IsAniCode, which matches the code's tail against the own ID in
 * both its plain and repeat-digit forms. An ANI code then gets MarkRepeatDigits and any other code
 * gets FiveToneShowToCode. Stored texts reach the five-tone code through
 * ModShowFreFun::GetFixedText, so trailing blanks and anything from a NUL on are gone first.
 */
#include "common/model/ModPubFun.h"

#include "common/model/ModShowFreFun.h"

#include <cstdint>

namespace ModPubFun {

// Blanks are trimmed at both ends and one sign is allowed, then one to ten digits. The ten-digit
// cap is checked before the 2147483647 limit, so " +42 " gives 42 while "2147483648" and "12a"
// give nullopt.
std::optional<long> ParseWholeNumber(const std::string& text) {
  std::string_view s = text;
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  bool negative = false;
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty() || s.size() > 10) return std::nullopt;
  long v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  if (v > 2147483647L) return std::nullopt;
  return negative ? -v : v;
}

int ByteOrFF(int value) {
  if (value < 0) return 255;
  return value > 255 ? 0 : value;
}

int NextByteWrap(int value) { return value == 255 ? 0 : value + 1; }

int PrevByteWrap(int value) { return value == 0 ? 255 : value - 1; }

long TextToLongOr(const std::string& text, long defaultValue) {
  return ParseWholeNumber(text).value_or(defaultValue);
}

namespace {
// Both swaps happen in one pass, so a character already replaced is never mapped again; the
// changed copy is returned.
std::string Replace2(std::string s, char a, char ra, char b, char rb) {
  for (char& c : s) {
    if (c == a) c = ra;
    else if (c == b) c = rb;
  }
  return s;
}

bool StartsWith(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }
bool EndsWith(const std::string& s, const std::string& p) {
  return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
}
}  // namespace

std::string DTMFToShow(const std::string& code) { return Replace2(code, 'E', '*', 'F', '#'); }
std::string ShowToDTMF(const std::string& shown) { return Replace2(shown, '*', 'E', '#', 'F'); }

std::string ThreeDigits(const std::string& text) {
  if (text.empty()) return "000";
  for (char c : text)
    if (c < '0' || c > '9') return "000";
  std::string id = text;
  while (id.size() < 3) id.push_back('0');
  return id;
}

// Each character is compared with the last one already written, which may be an "E". So "111"
// gives "1E1" and "1123" gives "1E23". With preceding "5", "5123" becomes "55123", then "5E123",
// and dropping the first character leaves "E123".
std::string FiveToneShowToCode(const std::string& text, const std::string& preceding) {
  if (text.empty()) return {};
  const bool hasPreceding = preceding != "X";
  std::string s = ModShowFreFun::GetFixedText(text);
  if (hasPreceding) s = preceding + s;
  if (s.empty()) return {};
  std::string out(1, s[0]);
  const bool e1 = StartsWith(s, "E1");
  for (std::size_t i = 1; i < s.size(); ++i) {
    const std::size_t pos = i + 1;  // counted from 1
    // A code starting with "E1" keeps its characters from position 9 on unchanged.
    if (pos > 8 && e1)
      out += s[i];
    else
      out += (s[i] == out.back()) ? 'E' : s[i];
  }
  // An empty preceding adds nothing, so nothing is dropped.
  if (hasPreceding && !preceding.empty()) out.erase(0, 1);  // drop the preceding character
  return out;
}

std::string MarkRepeatDigits(const std::string& code) {
  if (code.empty()) return {};
  std::string out(1, code[0]);
  // Only an 11-character code keeps positions 6 and 7 as they are.
  const bool keep67 = code.size() == 11;
  for (std::size_t i = 1; i < code.size(); ++i) {
    const std::size_t pos = i + 1;
    if (keep67 && (pos == 6 || pos == 7))
      out += code[i];
    else
      out += (code[i] == out.back()) ? 'E' : code[i];
  }
  return out;
}

// Codes of 9 characters or fewer are rejected. An 11-character code ending in "SelfID" is accepted
// at once, and a 12-character one must also pass the check of position 6. Any other code needs a
// 5-character own ID that matches its last five characters, in plain or repeat-digit form. That
// repeat-digit form is taken either with no preceding character or after the character before
// those five. A length of 10 is accepted; 11 also needs position 6.
bool IsAniCode(const std::string& code, const std::string& ownId) {
  const std::size_t n = code.size();
  if (n <= 9) return false;
  bool checkPosition6 = false;
  if (EndsWith(code, "SelfID")) {
    if (n == 11) return true;
    if (n != 12) return false;
    checkPosition6 = true;
  } else {
    if (ownId.size() != 5) return false;
    const std::string last5 = code.substr(n - 5);
    const std::string before(1, code[n - 6]);
    if (last5 != ownId && last5 != FiveToneShowToCode(ownId, "X") &&
        last5 != FiveToneShowToCode(ownId, before))
      return false;
    if (n == 10) return true;
    if (n != 11) return false;
    checkPosition6 = true;
  }
  if (!checkPosition6) return false;
  // code[5] is position 6 counted from 1; it must be a letter A to F.
  const char c = code[5];
  return c >= 'A' && c <= 'F';
}

std::string FiveToneCodeToShow(const std::string& code, const std::string& ownId) {
  return IsAniCode(code, ownId) ? MarkRepeatDigits(code) : FiveToneShowToCode(code, "X");
}

std::string ByteToHex(std::uint8_t value) {
  const char* digits = "0123456789ABCDEF";
  return {digits[value >> 4], digits[value & 0x0F]};
}

std::string ValueToOctText(long value, int width) {
  // A negative value is written as its 32-bit pattern, as the DCS lists never hold one.
  std::uint32_t v = static_cast<std::uint32_t>(value);
  std::string s;
  // The do-while writes at least one digit, so 0 gives "0" before padding; 8 gives "10".
  do {
    s.insert(s.begin(), static_cast<char>('0' + (v & 7)));
    v >>= 3;
  } while (v != 0);
  if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), '0');
  return s;
}

std::string GetFileTitle(const std::string& path) {
  // Paths here use "/", those typed from the other platform "\": either ends the folder part.
  auto cut = path.find_last_of("\\/");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

}  // namespace ModPubFun

/*
 * Builds and reads the password header. EncodePassword lays out the 16 plaintext bytes (the
 * password field, then the marker) and sets the mapped header bit for each zero plaintext bit, so
 * every bit is both inverted and moved. DecodeHeader runs the same table backwards.
 * GetHeaderPassword accepts the result only when it ends in the marker.
 */
#include "model2/data/Mod_Matrix.h"

#include "common/model/ModShowFreFun.h"

#include <cstring>

namespace Model2::Mod_Matrix {

std::string FilePassword;
bool FilePasswordCancelled = false;
Header HeaderBuffer{};
std::function<std::optional<std::string>(const std::string&)> PasswordPrompt;

namespace {

constexpr std::size_t Bits = HeaderSize * 8;

// Plaintext bit i (bit i % 8 of byte i / 8, least significant first) is kept at header bit
// Permutation[i]. The table is part of the file format and never changes.
constexpr std::array<std::uint8_t, Bits> Permutation = {
     16, 122,  60,   7,  11,  23,  50,  84, 106,  79,  29,  57, 111,   4,   5,  44,
     72,  22,  34,  45,  14,  93,  31,  36,   2, 102,  51,  82,   6,  65,  47,  74,
    105,  78,  43,  24,  99,  83, 124,  26, 103,  56,  49,  87,  18, 115, 120,  19,
    104,  95, 107,  73,  55,  94,  30,  54,  97, 121,  67,  64,  96,  39,  15,  77,
    118,  91,  59,  90,   8,  21,  80, 125,  71,  28,  62,  61,  46, 116,  48,  76,
     13, 108,  42,   0,  75,  37, 109,  70, 114,  86,  17,  69,  92,  32,  85,  63,
     89,   3,  25, 110,  58,  88, 119, 100,  53,  41,  10, 127,  12,   1,  68,  40,
    112, 113,  38,  52,  33,  98, 123,  35,  66,  20,  27,  81,   9, 117, 101, 126,
};

constexpr bool IsPermutation() {
  std::array<bool, Bits> seen{};
  for (auto p : Permutation) {
    if (p >= Bits || seen[p]) return false;
    seen[p] = true;
  }
  return true;
}
// Decoding relies on each header bit mapping back to exactly one plaintext bit, so a table with a
// repeated or out-of-range entry fails to compile.
static_assert(IsPermutation(), "every header bit is reached exactly once");

bool Bit(const std::uint8_t* bytes, std::size_t i) { return (bytes[i / 8] >> (i % 8)) & 1; }
void SetBit(std::uint8_t* bytes, std::size_t i) {
  bytes[i / 8] = static_cast<std::uint8_t>(bytes[i / 8] | (1u << (i % 8)));
}

}  // namespace

void EncodePassword(const std::string& password, Header& header) {
  std::string t = ::ModShowFreFun::GetFixedText(password);
  // Cutting or padding to ten characters puts the marker at byte 10 and makes the string exactly
  // HeaderSize bytes for the memcpy.
  t.resize(PasswordLength, ' ');
  t += PasswordHeaderMarker;
  std::uint8_t plain[HeaderSize];
  std::memcpy(plain, t.data(), HeaderSize);
  // Only zero plaintext bits need a SetBit: a blank (20h) has seven zero bits, so it sets seven
  // header bits.
  Header out{};
  for (std::size_t i = 0; i < Bits; ++i)
    if (!Bit(plain, i)) SetBit(out.data(), Permutation[i]);
  header = out;
}

std::string DecodeHeader(const Header& header) {
  std::uint8_t plain[HeaderSize] = {};
  for (std::size_t i = 0; i < Bits; ++i)
    if (!Bit(header.data(), Permutation[i])) SetBit(plain, i);
  return std::string(reinterpret_cast<const char*>(plain), HeaderSize);
}

std::string GetHeaderPassword(const Header& header) {
  const std::string s = DecodeHeader(header);
  // Headerless files are recognised here: any header whose decoded last six bytes differ from the
  // marker gives "".
  if (s.compare(PasswordLength, std::string::npos, PasswordHeaderMarker) != 0) return "";
  return s.substr(0, PasswordLength);
}

std::optional<std::string> AskPassword(const std::string& initial) {
  // Calling an empty std::function would throw std::bad_function_call, so the hook is checked
  // first.
  if (!PasswordPrompt) return std::nullopt;
  return PasswordPrompt(initial);
}

}  // namespace Model2::Mod_Matrix

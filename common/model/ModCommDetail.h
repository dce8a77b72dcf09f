#pragma once
// Helpers shared by the codec's units (not for use outside the ModComm*.cpp files).
#include "common/model/ModComm.h"

#include <stdexcept>
#include <string>

namespace ModComm::detail {

// A value that does not fit the image; the unit that catches it reports its fixed message.
struct PackError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline std::uint8_t& At(int addr) { return CommData.at(static_cast<std::size_t>(addr)); }

// One image byte from a record value; a value outside 0-255 does not fit.
inline void PutByte(int addr, long value) {
  if (value < 0 || value > 255) throw PackError("byte out of range");
  At(addr) = static_cast<std::uint8_t>(value);
}

// A bit field of the given width, shifted to its place; a wider value is a packing error rather
// than a silent change of the neighbouring field.
inline unsigned Bits(long value, int width, int shift) {
  if (value < 0 || value >= (1L << width)) throw PackError("bit field out of range");
  return static_cast<unsigned>(value) << shift;
}

inline int GetBits(std::uint8_t b, int width, int shift) { return (b >> shift) & ((1 << width) - 1); }

// A 16-bit word, low byte first. Integer record fields are 16-bit two's complement, so every
// value they hold has exactly one image word and every image word one value.
inline void PutWord(int addr, long value) {
  if (value < -32768 || value > 65535) throw PackError("word out of range");
  const auto w = static_cast<std::uint16_t>(value & 0xFFFF);
  At(addr) = static_cast<std::uint8_t>(w & 0xFF);
  At(addr + 1) = static_cast<std::uint8_t>(w >> 8);
}
inline std::uint16_t GetWord(int addr) {
  return static_cast<std::uint16_t>(At(addr) | (At(addr + 1) << 8));
}
inline Integer GetSignedWord(int addr) { return static_cast<Integer>(GetWord(addr)); }

inline int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Two characters as one hexadecimal byte; anything else is a packing error.
inline std::uint8_t HexPair(const std::string& t, std::size_t i) {
  if (i + 1 >= t.size()) throw PackError("missing digit");
  const int hi = HexValue(t[i]);
  const int lo = HexValue(t[i + 1]);
  if (hi < 0 || lo < 0) throw PackError("not hexadecimal");
  return static_cast<std::uint8_t>(hi * 16 + lo);
}

// "A number" in the sense the codec tests: one or more decimal digits and nothing else.
inline bool IsDigits(const std::string& t) {
  if (t.empty()) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

// Text from the image starting at addr, at most maxLen bytes, up to the first 00h or FFh;
// `endedEarly` tells whether a terminator came before maxLen.
inline std::string ReadText(int addr, int maxLen, bool stopAtFF, bool* endedEarly = nullptr) {
  std::string s;
  for (int i = 0; i < maxLen; ++i) {
    const std::uint8_t b = At(addr + i);
    if (b == 0x00 || (stopAtFF && b == 0xFF)) {
      if (endedEarly) *endedEarly = true;
      return s;
    }
    s.push_back(static_cast<char>(b));
  }
  if (endedEarly) *endedEarly = false;
  return s;
}

// Text into the image: its bytes, then `pad` up to len bytes (a longer text is cut).
inline void WriteText(int addr, const std::string& t, int len, std::uint8_t pad) {
  for (int i = 0; i < len; ++i)
    At(addr + i) = i < static_cast<int>(t.size()) ? static_cast<std::uint8_t>(t[i]) : pad;
}

// Shows a packing unit's fixed message and clears the failure flag.
void ReportPackError(const char* message);

}  // namespace ModComm::detail

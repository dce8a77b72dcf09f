#pragma once
// Helpers shared by the codec's units: the first model's (ModComm*.cpp) and the second model's
// (model2/codec), which keep many areas in the same byte forms at other addresses or sizes. Every
// helper works on an image view; the forms without one work on the first model's image.
#include "common/model/ModComm.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModShowFreFun.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>

namespace ModComm::detail {

// A memory image: the first model's 32 KB or the second model's 16 KB.
using Image = std::span<std::uint8_t>;

// A value that does not fit the image; the unit that catches it reports its fixed message.
struct PackError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline std::uint8_t& At(Image img, int addr) {
  if (addr < 0 || static_cast<std::size_t>(addr) >= img.size())
    throw std::out_of_range("image address");
  return img[static_cast<std::size_t>(addr)];
}
inline std::uint8_t& At(int addr) { return At(Image(CommData), addr); }

// One image byte from a record value; a value outside 0-255 does not fit.
inline void PutByte(Image img, int addr, long value) {
  if (value < 0 || value > 255) throw PackError("byte out of range");
  At(img, addr) = static_cast<std::uint8_t>(value);
}
inline void PutByte(int addr, long value) { PutByte(Image(CommData), addr, value); }

// A bit field of the given width, shifted to its place; a wider value is a packing error rather
// than a silent change of the neighbouring field.
inline unsigned Bits(long value, int width, int shift) {
  if (value < 0 || value >= (1L << width)) throw PackError("bit field out of range");
  return static_cast<unsigned>(value) << shift;
}

inline int GetBits(std::uint8_t b, int width, int shift) { return (b >> shift) & ((1 << width) - 1); }

// Bit k of a bit field that starts at addr (bit k mod 8 of byte addr + k / 8), set or cleared.
inline void SetFieldBit(Image img, int addr, int k, bool set) {
  auto& b = At(img, addr + k / 8);
  const auto mask = static_cast<std::uint8_t>(1u << (k % 8));
  b = static_cast<std::uint8_t>(set ? (b | mask) : (b & ~mask));
}
inline bool FieldBit(Image img, int addr, int k) { return (At(img, addr + k / 8) >> (k % 8)) & 1; }

// A 16-bit word, low byte first. Integer record fields are 16-bit two's complement, so every
// value they hold has exactly one image word and every image word one value.
inline void PutWord(Image img, int addr, long value) {
  if (value < -32768 || value > 65535) throw PackError("word out of range");
  const auto w = static_cast<std::uint16_t>(value & 0xFFFF);
  At(img, addr) = static_cast<std::uint8_t>(w & 0xFF);
  At(img, addr + 1) = static_cast<std::uint8_t>(w >> 8);
}
inline void PutWord(int addr, long value) { PutWord(Image(CommData), addr, value); }
inline std::uint16_t GetWord(Image img, int addr) {
  return static_cast<std::uint16_t>(At(img, addr) | (At(img, addr + 1) << 8));
}
inline std::uint16_t GetWord(int addr) { return GetWord(Image(CommData), addr); }
inline Integer GetSignedWord(Image img, int addr) { return static_cast<Integer>(GetWord(img, addr)); }
inline Integer GetSignedWord(int addr) { return GetSignedWord(Image(CommData), addr); }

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
inline std::string ReadText(Image img, int addr, int maxLen, bool stopAtFF, bool* endedEarly = nullptr) {
  std::string s;
  for (int i = 0; i < maxLen; ++i) {
    const std::uint8_t b = At(img, addr + i);
    if (b == 0x00 || (stopAtFF && b == 0xFF)) {
      if (endedEarly) *endedEarly = true;
      return s;
    }
    s.push_back(static_cast<char>(b));
  }
  if (endedEarly) *endedEarly = false;
  return s;
}
inline std::string ReadText(int addr, int maxLen, bool stopAtFF, bool* endedEarly = nullptr) {
  return ReadText(Image(CommData), addr, maxLen, stopAtFF, endedEarly);
}

// Text into the image: its bytes, then `pad` up to len bytes (a longer text is cut).
inline void WriteText(Image img, int addr, const std::string& t, int len, std::uint8_t pad) {
  for (int i = 0; i < len; ++i)
    At(img, addr + i) = i < static_cast<int>(t.size()) ? static_cast<std::uint8_t>(t[i]) : pad;
}
inline void WriteText(int addr, const std::string& t, int len, std::uint8_t pad) {
  WriteText(Image(CommData), addr, t, len, pad);
}

// A name field: its text followed by blanks, or all 00h when the text is empty.
template <std::size_t N>
void WriteName(Image img, int addr, const FixedText<N>& name, int len) {
  const std::string t = name.text();
  WriteText(img, addr, t, len, t.empty() ? 0x00 : 0x20);
}

// A text field read up to the first 00h or FFh, with a NUL after it when it ends before the
// field does.
template <std::size_t N>
void GetText(Image img, FixedText<N>& field, int addr) {
  bool early = false;
  std::string s = ReadText(img, addr, static_cast<int>(N), true, &early);
  if (early) s.push_back('\0');
  field = s;
}

// ---- frequencies --------------------------------------------------------------------------------

// Eight frequency digits (100 Hz units) as four BCD bytes: the text is padded with "0" at its
// end and its first eight characters are taken two by two as hexadecimal numbers.
void PutFreqDigits(Image img, int addr, std::string t);
// The four bytes as eight upper-case hexadecimal digits.
std::string GetFreqDigits(Image img, int addr);
// The 10 Hz digit the image drops, rebuilt from the last stored digit: x.xx625 and x.xx875
// (6.25 kHz grid), x.xx833 and x.xx666 (8.33 kHz grid).
char NinthDigit(char last);

// ---- DTMF -----------------------------------------------------------------------------------------

// A DTMF code, two digits per byte, first digit in the high nibble. A length above the field
// (24 digits, 14 for kill and stun) is stored as 0. PTT-ID codes and memories are padded with "0"
// up to their length; kill and stun codes are not, so a shorter one fails.
void PutDTMFCode(Image img, const std::string& text, int field, Integer codeLen, int addr,
                 int lenAddr, bool padToLen);
template <std::size_t N>
void PutDTMFCode(Image img, const FixedText<N>& code, Integer codeLen, int addr, int lenAddr,
                 bool padToLen) {
  PutDTMFCode(img, code.text(), static_cast<int>(N), codeLen, addr, lenAddr, padToLen);
}
std::string GetDTMFCodeText(Image img, int field, Integer& codeLen, int addr, int lenAddr);
template <std::size_t N>
void GetDTMFCode(Image img, FixedText<N>& code, Integer& codeLen, int addr, int lenAddr) {
  code = GetDTMFCodeText(img, static_cast<int>(N), codeLen, addr, lenAddr);
}

// The DTMF area (02E0h-02FFh, 0340h-035Fh, 0400h-04FFh), which both models keep alike; the second
// model also keeps the pre-delay at 02E3h. Packing stores the normalised own ID into ownID.
void PackDTMF(Image img, const DTMFRecord& d, bool withPreDelay, FixedText<3>& ownID);
void UnpackDTMF(Image img, DTMFRecord& d, bool withPreDelay);

// ---- two-tone -------------------------------------------------------------------------------------

// Two-tone header: image byte i (0300h + i) holds header byte TwoToneHeaderOrder[i]. The first and
// second tone and their dividers end up low byte first, tones A to D high byte first.
inline constexpr int TwoToneHeaderOrder[24] = {1,  0,  3,  2,  6,  5,  8,  7,  10, 20, 21, 22,
                                               23, 9,  11, 4,  13, 12, 15, 14, 17, 16, 19, 18};

// The record keeps the two-tone words high byte first; the image low byte first.
inline void PutSwapped(Image img, int addr, const std::array<Byte, 2>& v) {
  At(img, addr) = v[1];
  At(img, addr + 1) = v[0];
}
inline std::array<Byte, 2> GetSwapped(Image img, int addr) {
  return {At(img, addr + 1), At(img, addr)};
}

// The header at 0300h and every entry at 0B00h + 16 k; an entry in use clears its bit of the
// used-entry bitmap at bitmapAddr (bit set = unused).
template <std::size_t N>
void PackTwoTone(Image img, const TwoToneTable<N>& t, int bitmapAddr) {
  for (int i = 0; i < 24; ++i) At(img, AddrTwoToneHeader + i) = t.Header[static_cast<std::size_t>(TwoToneHeaderOrder[i])];
  for (int k = 0; k < static_cast<int>(N); ++k) {
    const auto& e = t.Entries[static_cast<std::size_t>(k)];
    if (e.IsEmpty == 0) SetFieldBit(img, bitmapAddr, k, false);
    const int a = AddrTwoToneEntries + 16 * k;
    PutSwapped(img, a, e.Div1);
    PutSwapped(img, a + 2, e.Div2);
    PutSwapped(img, a + 4, e.Tone1);
    PutSwapped(img, a + 6, e.Tone2);
    WriteName(img, a + 8, e.Name, 7);
  }
}

// The header (a call sequence above 14 becomes 0) and the entries; with inUseOnly an unused entry
// keeps what the record held besides its used mark.
template <std::size_t N>
void UnpackTwoTone(Image img, TwoToneTable<N>& t, int bitmapAddr, bool inUseOnly) {
  for (int i = 0; i < 24; ++i) t.Header[static_cast<std::size_t>(TwoToneHeaderOrder[i])] = At(img, AddrTwoToneHeader + i);
  if (t.Header[4] > 14) t.Header[4] = 0;  // call sequence
  for (int k = 0; k < static_cast<int>(N); ++k) {
    auto& e = t.Entries[static_cast<std::size_t>(k)];
    e.IsEmpty = static_cast<Integer>(FieldBit(img, bitmapAddr, k));
    if (inUseOnly && e.IsEmpty) continue;
    const int a = AddrTwoToneEntries + 16 * k;
    e.Div1 = GetSwapped(img, a);
    e.Div2 = GetSwapped(img, a + 2);
    e.Tone1 = GetSwapped(img, a + 4);
    e.Tone2 = GetSwapped(img, a + 6);
    bool early = false;
    std::string name = ReadText(img, a + 8, 7, true, &early);
    if (early) name.push_back('\0');
    e.Name = name;
  }
}

// ---- five-tone ------------------------------------------------------------------------------------

// What differs between the models in the five-tone entry and information-code forms.
struct FiveToneProfile {
  int toneLenMin;          // a tone length outside toneLenMin-toneLenMax is taken as toneLenDefault
  int toneLenMax;
  int toneLenDefault;
  bool infoNameBlankFilled;  // information-code names blank-filled (else 00h-filled)
  // An information-code name that ends before its seven bytes gets a NUL after it, so blanks in
  // front of the end stay part of the name (else they are trimmed with the padding).
  bool infoNameEndsWithNul;
};

// One entry (withName 1) or PTT-ID code (withName 0) at addr: standard, length, tone length, the
// code two digits per byte filled with "E", the name at +24. A length beyond the code field (40
// digits, 24 for PTT-ID codes) is cut to it, so nothing outside the entry changes.
void PutFiveToneEntry(Image img, const FiveToneEntry& e, int addr, int withName, const FiveToneProfile& p);
void GetFiveToneEntry(Image img, FiveToneEntry& e, int addr, int withName, const FiveToneProfile& p);
// One decode information code at addr: function, response, length, one digit per byte, the name
// at +16.
void PutInfoCode(Image img, const FiveToneInfoCode& c, int addr, const FiveToneProfile& p);
void GetInfoCode(Image img, FiveToneInfoCode& c, int addr, const FiveToneProfile& p);

constexpr int FiveToneOwnIDDigits = 5;

// The five-tone settings 0320h-0334h, alike in both models: the five leading bytes, the own ID
// one digit per byte (its first IDLength characters, at most five), the timings, the delays and
// the decode time at 0334h.
template <class F>
void PackFiveToneSettings(Image img, const F& f, Byte decodeTime) {
  const Byte lead[5] = {f.Spare, f.Response, f.Standard, f.IDLength, f.ToneLength};
  for (int i = 0; i < 5; ++i) At(img, 0x0320 + i) = lead[i];
  for (int i = 0; i < FiveToneOwnIDDigits; ++i) {
    if (i < f.IDLength) {
      const char c = f.OwnID[static_cast<std::size_t>(i)];
      if (c < '0' || c > '9') throw PackError("own ID digit");
      At(img, 0x0325 + i) = static_cast<std::uint8_t>(c - '0');
    } else {
      At(img, 0x0325 + i) = 0x00;
    }
  }
  At(img, 0x032B) = f.Timing2;
  At(img, 0x032C) = f.Timing3;
  At(img, 0x032D) = f.Timing4;
  At(img, 0x032E) = f.Timing1;
  PutByte(img, 0x032F, f.Delay1);
  PutByte(img, 0x0330, f.SideTone);
  PutByte(img, 0x0331, f.SpecialSeparator);
  PutByte(img, 0x0332, f.PauseDigit);
  PutByte(img, 0x0333, f.Delay2);
  At(img, 0x0334) = decodeTime;
}

// The same bytes back; the image holds at most five own-ID digits, so a longer ID length is
// taken as 5.
template <class F>
void UnpackFiveToneSettings(Image img, F& f, Byte& decodeTime) {
  Byte* lead[5] = {&f.Spare, &f.Response, &f.Standard, &f.IDLength, &f.ToneLength};
  for (int i = 0; i < 5; ++i) *lead[i] = At(img, 0x0320 + i);
  f.IDLength = std::min<Byte>(f.IDLength, FiveToneOwnIDDigits);
  std::string id;
  for (int i = 0; i < f.IDLength; ++i) id += std::to_string(At(img, 0x0325 + i));
  id.push_back('\0');
  f.OwnID = id;
  f.Timing2 = At(img, 0x032B);
  f.Timing3 = At(img, 0x032C);
  f.Timing4 = At(img, 0x032D);
  f.Timing1 = At(img, 0x032E);
  f.Delay1 = At(img, 0x032F);
  f.SideTone = At(img, 0x0330);
  f.SpecialSeparator = At(img, 0x0331);
  f.PauseDigit = At(img, 0x0332);
  f.Delay2 = At(img, 0x0333);
  decodeTime = At(img, 0x0334);
}

// The PTT-ID codes at 0360h and 0370h, the decode information codes from infoAddr (32 bytes
// each) and the code list at 0D00h with its used-entry bitmap; with inUseOnly an unused entry
// keeps what the record held besides its used mark.
template <class F>
void UnpackFiveToneCodes(Image img, F& f, int infoAddr, int bitmapAddr, bool inUseOnly,
                         const FiveToneProfile& p) {
  GetFiveToneEntry(img, f.PTTIDBegin, AddrFiveTonePTTIDBegin, 0, p);
  GetFiveToneEntry(img, f.PTTIDEnd, AddrFiveTonePTTIDEnd, 0, p);
  for (std::size_t j = 0; j < f.InfoCodes.size(); ++j)
    GetInfoCode(img, f.InfoCodes[j], infoAddr + 32 * static_cast<int>(j), p);
  for (int k = 0; k < static_cast<int>(f.Entries.size()); ++k) {
    auto& e = f.Entries[static_cast<std::size_t>(k)];
    e.IsEmpty = static_cast<Integer>(FieldBit(img, bitmapAddr, k));
    if (!inUseOnly || e.IsEmpty == 0) GetFiveToneEntry(img, e, AddrFiveToneEntries + 32 * k, 1, p);
  }
}

// ---- scan and alarm -------------------------------------------------------------------------------

// The ten leading scan bytes and the seven leading alarm bytes, which both models keep in this
// order at 03B0h and 03A0h.
template <class S>
auto ScanSettingBytes(S& s) {
  return std::array{&s.Mode,    &s.PriorityMode, &s.Revert,   &s.ResumeA, &s.ResumeB,
                    &s.RxDelay, &s.TxDelay,      &s.ScanType, &s.Beep,    &s.WaitTime};
}
template <class A>
auto AlertSettingBytes(A& a) {
  return std::array{&a.Mode, &a.IDType, &a.IDGroup, &a.AlarmTime, &a.TxTime, &a.RxTime, &a.ChannelSelect};
}

// ---- communication book ---------------------------------------------------------------------------

// Where the book's call IDs and names lie and how wide they are written.
struct BookLayout {
  int idAddr;
  int idStride;
  int idLen;        // bytes written per ID (00h after the digits)
  int nameAddr;
  int nameStride;
  int nameLen;      // bytes written per name
  std::uint8_t namePad;
  // A name read gets a NUL after its bytes before its trailing blanks are trimmed, so blanks in
  // front of an FFh stay part of it (else they are trimmed).
  bool nameEndsWithNul;
};

// Entry n's ID (digits only; anything else is stored empty) and name.
template <std::size_t N>
void PackBook(Image img, const std::array<CommBookEntry, N>& book, const BookLayout& l) {
  for (int n = 0; n < static_cast<int>(N); ++n) {
    const auto& e = book[static_cast<std::size_t>(n)];
    const std::string id = e.CallID.text();
    WriteText(img, l.idAddr + l.idStride * n, IsDigits(id) ? id : std::string(), l.idLen, 0x00);
    WriteText(img, l.nameAddr + l.nameStride * n, e.Name.text(), l.nameLen, l.namePad);
  }
}

// Entry n: the ID's leading digits of its five bytes; the name's eight bytes up to the first FFh
// (00h counts as a NUL), with the layout's NUL after them, as a fixed text, an eighth character
// dropped; EntryNo its position.
template <std::size_t N>
void UnpackBook(Image img, std::array<CommBookEntry, N>& book, const BookLayout& l) {
  for (int n = 0; n < static_cast<int>(N); ++n) {
    auto& e = book[static_cast<std::size_t>(n)];
    std::string id;
    for (int i = 0; i < 5; ++i) {
      const std::uint8_t b = At(img, l.idAddr + l.idStride * n + i);
      if (b < 0x30 || b > 0x39) break;
      id.push_back(static_cast<char>(b));
    }
    if (id.size() < 5) id.push_back('\0');
    e.CallID = id;
    std::string raw;
    for (int i = 0; i < 8; ++i) {
      const std::uint8_t b = At(img, l.nameAddr + l.nameStride * n + i);
      if (b == 0xFF) break;
      raw.push_back(static_cast<char>(b));
    }
    if (l.nameEndsWithNul) raw.push_back('\0');
    std::string name = ModShowFreFun::GetFixedText(raw);
    if (name.size() > 7)
      name.resize(7);
    else
      name.push_back('\0');
    e.Name = name;
    e.EntryNo = static_cast<Integer>(n);
  }
}

// ---- radio information ----------------------------------------------------------------------------

// Addresses of the information area's fields.
struct InfoLayout {
  int band;
  int areaCode;  // up to four characters
  int serialNo, produceDate, lotNo, customerCode, repairDate, dealerCode, stockDate, sellDate, seller;
  int repairReason;
  int repairReasonLen;
  // A text ended by 00h keeps the blanks in front of it: the slot is read as a zeroed buffer
  // (else its trailing blanks are trimmed before the end).
  bool endKeepsBlanks;
};
void UnpackRadioInfo(Image img, RadioInfoRecord& info, const InfoLayout& l);

// Runs the packing units in order, each only while no unit before it has failed.
inline void RunWhilePacked(std::initializer_list<void (*)()> units) {
  for (auto unit : units)
    if (ModGlobeV::CommDataOK) unit();
}

// Shows a packing unit's fixed message and clears the failure flag.
void ReportPackError(const char* message);

}  // namespace ModComm::detail

// Five-tone signalling in the memory image: settings and own ID, PTT-ID codes, decode
// information codes, the code list with its used-entry bitmap, and the user-defined tones.
#include "common/model/ModComm.h"

#include "common/model/ModCommDetail.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModPubFun.h"
#include "common/model/ModShowFreFun.h"

#include <algorithm>

namespace ModComm {

using detail::At;
using detail::PackError;
using detail::PutByte;

namespace detail {

namespace {

// Digit capacities: a code-list entry holds up to 40 digits in 20 packed bytes (a+4 to a+23, just
// before its name at a+24), a PTT-ID code 24 digits, and an information code 12 digits at one
// digit per byte.
constexpr int EntryCodeField = 40;
constexpr int PTTIDCodeField = 24;
constexpr int InfoCodeField = 12;

// withName 1 selects the code-list layout with a name; any other value selects the PTT-ID layout.
int FieldOf(int withName) { return withName == 1 ? EntryCodeField : PTTIDCodeField; }

// A tone length outside the profile's range is replaced by its default; with the 30-100 ms profile
// below, 120 becomes 70 and 45 stays 45.
int ToneLenOrDefault(int v, const FiveToneProfile& p) {
  return v < p.toneLenMin || v > p.toneLenMax ? p.toneLenDefault : v;
}

// The code text padded with "E" at its end to len and cut to it.
std::string PadCode(std::string t, int len) {
  while (static_cast<int>(t.size()) < len) t.push_back('E');
  t.resize(static_cast<std::size_t>(len));
  return t;
}

// VB-style Hex(): upper case, no leading zero.
std::string Hex(int v) {
  // Meant for values 0-255: a value below 16 gives one digit (11 gives "B"), any other gives two
  // (171 gives "AB").
  const char* digits = "0123456789ABCDEF";
  if (v < 16) return std::string(1, digits[v]);
  return std::string{digits[v / 16], digits[v % 16]};
}

}  // namespace

// Writes the standard, capped length and tone length at a+1 to a+3, then the code as two digits
// per byte from a+4; e.g. length 5 and code "123" become "123EE", then "123EEE" so the last byte
// has a second digit, giving bytes 12h, 3Eh, EEh.
void PutFiveToneEntry(Image img, const FiveToneEntry& e, int a, int withName, const FiveToneProfile& p) {
  const int len = std::min<int>(e.CodeLen, FieldOf(withName));
  PutByte(img, a + 1, e.Standard);
  PutByte(img, a + 2, len);
  PutByte(img, a + 3, ToneLenOrDefault(e.ToneLen, p));
  std::string t = PadCode(ModShowFreFun::GetFixedText(e.Code), len);
  if (len % 2 == 1) t.push_back('E');
  for (int i = 0; i < (len + 1) / 2; ++i)
    At(img, a + 4 + i) = HexPair(t, static_cast<std::size_t>(2 * i));
  if (withName == 1) WriteName(img, a + 24, e.Name, 7);
}

// Reads the same layout back: the digits of (len+1)/2 bytes are cut to len, dropping the pad digit
// of an odd length. CodeLen keeps the stored byte even when it exceeds the field; only the capped
// number of digits is read.
void GetFiveToneEntry(Image img, FiveToneEntry& e, int a, int withName, const FiveToneProfile& p) {
  e.Standard = At(img, a + 1);
  e.CodeLen = At(img, a + 2);
  e.ToneLen = static_cast<Byte>(ToneLenOrDefault(At(img, a + 3), p));
  const int len = std::min<int>(e.CodeLen, FieldOf(withName));
  std::string t;
  for (int i = 0; i < (len + 1) / 2; ++i) t += ModPubFun::ByteToHex(At(img, a + 4 + i));
  t.resize(static_cast<std::size_t>(len));
  e.Code = t;
  if (withName == 1) {
    bool early = false;
    std::string name = ReadText(img, a + 24, 7, true, &early);
    // When ReadText reports an early end, the name text gets a trailing NUL.
    if (early) name.push_back('\0');
    e.Name = name;
  }
}

// Information codes store one digit per byte at a+3 to a+14, after function, response and length;
// a character that is not a hex digit throws PackError, which SetCommDataBy5Tone catches and
// reports.
void PutInfoCode(Image img, const FiveToneInfoCode& c, int a, const FiveToneProfile& p) {
  const int len = std::min<int>(c.CodeLen, InfoCodeField);
  At(img, a) = c.Function;
  At(img, a + 1) = c.Response;
  At(img, a + 2) = static_cast<std::uint8_t>(len);
  const std::string t = PadCode(ModShowFreFun::GetFixedText(c.Code), len);
  for (int i = 0; i < len; ++i) {
    const int v = HexValue(t[static_cast<std::size_t>(i)]);
    if (v < 0) throw PackError("not a hexadecimal digit");
    At(img, a + 3 + i) = static_cast<std::uint8_t>(v);
  }
  // The profile decides the name fill: WriteName, or the fixed text filled with 00h to 7 bytes.
  if (p.infoNameBlankFilled)
    WriteName(img, a + 16, c.Name, 7);
  else
    WriteText(img, a + 16, ModShowFreFun::GetFixedText(c.Name), 7, 0x00);
}

void GetInfoCode(Image img, FiveToneInfoCode& c, int a, const FiveToneProfile& p) {
  // An FFh in function, response or length reads as 0.
  auto ffAsZero = [](std::uint8_t b) { return static_cast<Byte>(b == 0xFF ? 0 : b); };
  c.Function = ffAsZero(At(img, a));
  c.Response = ffAsZero(At(img, a + 1));
  c.CodeLen = ffAsZero(At(img, a + 2));
  const int len = std::min<int>(c.CodeLen, InfoCodeField);
  std::string t;
  for (int i = 0; i < len; ++i) t += Hex(At(img, a + 3 + i));
  // Cuts the text back to len characters when a byte above 0Fh produced two digits.
  t.resize(std::min<std::size_t>(t.size(), static_cast<std::size_t>(len)));
  c.Code = t;
  // The name runs up to the first 00h or FFh. When the radio holds none the field is cleared,
  // so no name from before the read is shown as if the radio had it.
  if (p.infoNameEndsWithNul) {
    GetText(img, c.Name, a + 16);
  } else {
    c.Name = ReadText(img, a + 16, 7, true);
    if (c.Name.text().empty()) c.Name.setEmpty();
  }
}

}  // namespace detail

namespace {
// Tone lengths of 30-100 ms; information-code names filled with 00h and read without a NUL.
constexpr detail::FiveToneProfile FiveTone{30, 100, 70, false, false};
}  // namespace

void SetFiveToneEntryCommData(const FiveToneEntry& e, int a, int withName) {
  detail::PutFiveToneEntry(CommData, e, a, withName, FiveTone);
}

void GetFiveToneEntryCommData(FiveToneEntry& e, int a, int withName) {
  detail::GetFiveToneEntry(CommData, e, a, withName, FiveTone);
}

void SetInfoCodeCommData(const FiveToneInfoCode& c, int a) { detail::PutInfoCode(CommData, c, a, FiveTone); }

void GetInfoCodeCommData(FiveToneInfoCode& c, int a) {
  detail::GetInfoCode(CommData, c, a, FiveTone);
}

// Fills the five-tone area from a copy of the working record; an exception stops packing where it
// was thrown and is reported, and the bytes already written stay in the image.
void SetCommDataBy5Tone() {
  try {
    const FiveToneData f = ModGlobeV::WorkingRadioData.Signal.FiveTone;
    detail::PackFiveToneSettings(CommData, f, ModGlobeV::WorkingRadioData.FiveToneDecodeTime);
    PutByte(0x0335, f.Delay3);
    for (int j = 0; j < 16; ++j) detail::PutWord(AddrUserTones + 2 * j, f.UserTones[static_cast<std::size_t>(j)]);
    SetFiveToneEntryCommData(f.PTTIDBegin, AddrFiveTonePTTIDBegin, 0);
    SetFiveToneEntryCommData(f.PTTIDEnd, AddrFiveTonePTTIDEnd, 0);
    for (int j = 0; j < FiveToneInfoCodeCount; ++j)
      SetInfoCodeCommData(f.InfoCodes[static_cast<std::size_t>(j)], AddrInfoCodes + 32 * j);
    for (int k = 0; k < FiveToneEntryCount; ++k) {
      const auto& e = f.Entries[static_cast<std::size_t>(k)];
      // A used entry clears its bit in the used-entry bitmap; an empty entry leaves its bit as the
      // image had it, though the entry's data is still written.
      if (e.IsEmpty == 0) detail::SetFieldBit(CommData, AddrFiveToneBitmap, k, false);
      SetFiveToneEntryCommData(e, AddrFiveToneEntries + 32 * k, 1);
    }
  } catch (const std::exception&) {
    detail::ReportPackError("SetCommDataBy5ToneError");
  }
}

// Decodes into a copy and stores it only at the end, so an exception part-way leaves the working
// record unchanged.
void GetCommDataBy5Tone() {
  FiveToneData f = ModGlobeV::WorkingRadioData.Signal.FiveTone;
  detail::UnpackFiveToneSettings(CommData, f, ModGlobeV::WorkingRadioData.FiveToneDecodeTime);
  f.Delay3 = At(0x0335);
  for (int j = 0; j < 16; ++j) f.UserTones[static_cast<std::size_t>(j)] = detail::GetSignedWord(AddrUserTones + 2 * j);
  detail::UnpackFiveToneCodes(CommData, f, AddrInfoCodes, AddrFiveToneBitmap, false, FiveTone);
  ModGlobeV::WorkingRadioData.Signal.FiveTone = f;
}

}  // namespace ModComm

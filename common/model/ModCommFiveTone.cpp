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

namespace {

constexpr int EntryCodeField = 40;
constexpr int PTTIDCodeField = 24;
constexpr int InfoCodeField = 12;
constexpr int OwnIDDigits = 5;

int FieldOf(int withName) { return withName == 1 ? EntryCodeField : PTTIDCodeField; }

// A tone length outside 30-100 ms is taken as 70.
int ToneLenOrDefault(int v) { return v < 30 || v > 100 ? 70 : v; }

// The code text padded with "E" at its end to len and cut to it.
std::string PadCode(std::string t, int len) {
  while (static_cast<int>(t.size()) < len) t.push_back('E');
  t.resize(static_cast<std::size_t>(len));
  return t;
}

// VB-style Hex(): upper case, no leading zero.
std::string Hex(int v) {
  const char* digits = "0123456789ABCDEF";
  if (v < 16) return std::string(1, digits[v]);
  return std::string{digits[v / 16], digits[v % 16]};
}

}  // namespace

void SetFiveToneEntryCommData(const FiveToneEntry& e, int a, int withName) {
  // A length beyond the code field is cut to it, so nothing outside the entry changes.
  const int len = std::min<int>(e.CodeLen, FieldOf(withName));
  PutByte(a + 1, e.Standard);
  PutByte(a + 2, len);
  PutByte(a + 3, ToneLenOrDefault(e.ToneLen));
  std::string t = PadCode(ModShowFreFun::GetFixedText(e.Code), len);
  if (len % 2 == 1) t.push_back('E');
  for (int i = 0; i < (len + 1) / 2; ++i)
    At(a + 4 + i) = detail::HexPair(t, static_cast<std::size_t>(2 * i));
  if (withName == 1) {
    const std::string name = ModShowFreFun::GetFixedText(e.Name);
    detail::WriteText(a + 24, name, 7, name.empty() ? 0x00 : 0x20);
  }
}

void GetFiveToneEntryCommData(FiveToneEntry& e, int a, int withName) {
  e.Standard = At(a + 1);
  e.CodeLen = At(a + 2);
  e.ToneLen = static_cast<Byte>(ToneLenOrDefault(At(a + 3)));
  const int len = std::min<int>(e.CodeLen, FieldOf(withName));
  std::string t;
  for (int i = 0; i < (len + 1) / 2; ++i) t += ModPubFun::ByteToHex(At(a + 4 + i));
  t.resize(static_cast<std::size_t>(len));
  e.Code = t;
  if (withName == 1) {
    bool early = false;
    std::string name = detail::ReadText(a + 24, 7, true, &early);
    if (early) name.push_back('\0');
    e.Name = name;
  }
}

void SetInfoCodeCommData(const FiveToneInfoCode& c, int a) {
  const int len = std::min<int>(c.CodeLen, InfoCodeField);
  At(a) = c.Function;
  At(a + 1) = c.Response;
  At(a + 2) = static_cast<std::uint8_t>(len);
  const std::string t = PadCode(ModShowFreFun::GetFixedText(c.Code), len);
  for (int i = 0; i < len; ++i) {
    const int v = detail::HexValue(t[static_cast<std::size_t>(i)]);
    if (v < 0) throw PackError("not a hexadecimal digit");
    At(a + 3 + i) = static_cast<std::uint8_t>(v);
  }
  detail::WriteText(a + 16, ModShowFreFun::GetFixedText(c.Name), 7, 0x00);
}

void GetInfoCodeCommData(FiveToneInfoCode& c, int a) {
  auto ffAsZero = [](std::uint8_t b) { return static_cast<Byte>(b == 0xFF ? 0 : b); };
  c.Function = ffAsZero(At(a));
  c.Response = ffAsZero(At(a + 1));
  c.CodeLen = ffAsZero(At(a + 2));
  const int len = std::min<int>(c.CodeLen, InfoCodeField);
  std::string t;
  for (int i = 0; i < len; ++i) t += Hex(At(a + 3 + i));
  t.resize(std::min<std::size_t>(t.size(), static_cast<std::size_t>(len)));
  c.Code = t;
  // The name runs up to the first 00h or FFh. When the radio holds none the field is cleared,
  // so no name from before the read is shown as if the radio had it.
  c.Name = detail::ReadText(a + 16, 7, true);
  if (c.Name.text().empty()) c.Name.setEmpty();
}

void SetCommDataBy5Tone() {
  try {
    const FiveToneData f = ModGlobeV::WorkingRadioData.Signal.FiveTone;
    At(0x0320) = f.Spare;
    At(0x0321) = f.Response;
    At(0x0322) = f.Standard;
    At(0x0323) = f.IDLength;
    At(0x0324) = f.ToneLength;
    for (int i = 0; i < OwnIDDigits; ++i) {
      if (i < f.IDLength) {
        const char c = f.OwnID[static_cast<std::size_t>(i)];
        if (c < '0' || c > '9') throw PackError("own ID digit");
        At(0x0325 + i) = static_cast<std::uint8_t>(c - '0');
      } else {
        At(0x0325 + i) = 0x00;
      }
    }
    At(0x032B) = f.Timing2;
    At(0x032C) = f.Timing3;
    At(0x032D) = f.Timing4;
    At(0x032E) = f.Timing1;
    PutByte(0x032F, f.Delay1);
    PutByte(0x0330, f.SideTone);
    PutByte(0x0331, f.SpecialSeparator);
    PutByte(0x0332, f.PauseDigit);
    PutByte(0x0333, f.Delay2);
    At(0x0334) = ModGlobeV::WorkingRadioData.FiveToneDecodeTime;
    PutByte(0x0335, f.Delay3);
    for (int j = 0; j < 16; ++j) detail::PutWord(AddrUserTones + 2 * j, f.UserTones[static_cast<std::size_t>(j)]);
    SetFiveToneEntryCommData(f.PTTIDBegin, AddrFiveTonePTTIDBegin, 0);
    SetFiveToneEntryCommData(f.PTTIDEnd, AddrFiveTonePTTIDEnd, 0);
    for (int j = 0; j < FiveToneInfoCodeCount; ++j)
      SetInfoCodeCommData(f.InfoCodes[static_cast<std::size_t>(j)], AddrInfoCodes + 32 * j);
    for (int k = 0; k < FiveToneEntryCount; ++k) {
      const auto& e = f.Entries[static_cast<std::size_t>(k)];
      if (e.IsEmpty == 0) At(AddrFiveToneBitmap + k / 8) &= static_cast<std::uint8_t>(~(1 << (k % 8)));
      SetFiveToneEntryCommData(e, AddrFiveToneEntries + 32 * k, 1);
    }
  } catch (const std::exception&) {
    detail::ReportPackError("SetCommDataBy5ToneError");
  }
}

void GetCommDataBy5Tone() {
  FiveToneData f = ModGlobeV::WorkingRadioData.Signal.FiveTone;
  f.Spare = At(0x0320);
  f.Response = At(0x0321);
  f.Standard = At(0x0322);
  // The image holds at most five own-ID digits.
  f.IDLength = std::min<Byte>(At(0x0323), OwnIDDigits);
  f.ToneLength = At(0x0324);
  std::string id;
  for (int i = 0; i < f.IDLength; ++i) id += std::to_string(At(0x0325 + i));
  id.push_back('\0');
  f.OwnID = id;
  f.Timing2 = At(0x032B);
  f.Timing3 = At(0x032C);
  f.Timing4 = At(0x032D);
  f.Timing1 = At(0x032E);
  f.Delay1 = At(0x032F);
  f.SideTone = At(0x0330);
  f.SpecialSeparator = At(0x0331);
  f.PauseDigit = At(0x0332);
  f.Delay2 = At(0x0333);
  ModGlobeV::WorkingRadioData.FiveToneDecodeTime = At(0x0334);
  f.Delay3 = At(0x0335);
  for (int j = 0; j < 16; ++j) f.UserTones[static_cast<std::size_t>(j)] = detail::GetSignedWord(AddrUserTones + 2 * j);
  GetFiveToneEntryCommData(f.PTTIDBegin, AddrFiveTonePTTIDBegin, 0);
  GetFiveToneEntryCommData(f.PTTIDEnd, AddrFiveTonePTTIDEnd, 0);
  for (int j = 0; j < FiveToneInfoCodeCount; ++j)
    GetInfoCodeCommData(f.InfoCodes[static_cast<std::size_t>(j)], AddrInfoCodes + 32 * j);
  for (int k = 0; k < FiveToneEntryCount; ++k) {
    auto& e = f.Entries[static_cast<std::size_t>(k)];
    e.IsEmpty = static_cast<Integer>((At(AddrFiveToneBitmap + k / 8) >> (k % 8)) & 1);
    GetFiveToneEntryCommData(e, AddrFiveToneEntries + 32 * k, 1);
  }
  ModGlobeV::WorkingRadioData.Signal.FiveTone = f;
}

}  // namespace ModComm

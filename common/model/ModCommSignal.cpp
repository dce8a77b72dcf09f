// DTMF and two-tone signalling in the memory image.
#include "common/model/ModComm.h"

#include "common/model/ModCommDetail.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModPubFun.h"
#include "common/model/ModShowFreFun.h"

namespace ModComm {

using detail::At;
using detail::PutByte;

namespace {

// A DTMF code, two digits per byte, first digit in the high nibble. A length above the field
// (24 digits, 14 for kill and stun) is stored as 0. PTT-ID codes and memories are padded with "0"
// up to their length; kill and stun codes are not, so a shorter one fails.
template <std::size_t N>
void PutDTMFCode(const FixedText<N>& code, Integer codeLen, int addr, int lenAddr, bool padToLen) {
  long len = codeLen;
  if (len > static_cast<long>(N)) len = 0;
  std::string t = ModShowFreFun::GetFixedText(code);
  if (padToLen)
    while (static_cast<long>(t.size()) < len) t.push_back('0');
  if (t.size() % 2 == 1) t.push_back('0');
  PutByte(lenAddr, len);
  for (long i = 0; i < (len + 1) / 2; ++i)
    At(addr + static_cast<int>(i)) = detail::HexPair(t, static_cast<std::size_t>(2 * i));
}

template <std::size_t N>
void GetDTMFCode(FixedText<N>& code, Integer& codeLen, int addr, int lenAddr) {
  int len = At(lenAddr);
  if (len > static_cast<int>(N)) len = 0;
  codeLen = static_cast<Integer>(len);
  std::string t;
  for (int i = 0; i < (len + 1) / 2; ++i) t += ModPubFun::ByteToHex(At(addr + i));
  t.resize(static_cast<std::size_t>(len));
  if (t.size() < N) t.push_back('\0');
  code = t;
}

// Two-tone header: image byte i (0300h + i) holds header byte HeaderOrder[i]. The first and
// second tone and their dividers end up low byte first, tones A to D high byte first.
constexpr int HeaderOrder[24] = {1,  0,  3,  2,  6,  5,  8,  7,  10, 20, 21, 22,
                                 23, 9,  11, 4,  13, 12, 15, 14, 17, 16, 19, 18};

// The record keeps the two-tone words high byte first; the image low byte first.
void PutSwapped(int addr, const std::array<Byte, 2>& v) {
  At(addr) = v[1];
  At(addr + 1) = v[0];
}
std::array<Byte, 2> GetSwapped(int addr) { return {At(addr + 1), At(addr)}; }

}  // namespace

void SetCommDataByDTMF() {
  try {
    DTMFRecord d = ModGlobeV::WorkingRadioData.Signal.DTMF;
    PutByte(0x02E0, d.Separator >= 10 && d.Separator <= 15 ? d.Separator : 0x0E);
    PutByte(0x02E1, d.GroupCode >= 10 && d.GroupCode <= 15 ? d.GroupCode : 0xFF);
    PutByte(0x02E2, d.DecodeResponse > 2 ? 0 : d.DecodeResponse);
    PutByte(0x02E4, d.FirstDelay > 250 ? 0 : d.FirstDelay);
    PutByte(0x02E5, d.ResetTime);

    // Own ID: three digits, a shorter number padded with "0" at its end, anything else "000".
    // The normalised ID goes back into the working record.
    std::string id = ModShowFreFun::GetFixedText(d.OwnID);
    if (detail::IsDigits(id))
      while (id.size() < 3) id.push_back('0');
    else
      id = "000";
    ModGlobeV::WorkingRadioData.Signal.DTMF.OwnID = id;
    for (int i = 0; i < 3; ++i) At(0x02E7 + i) = static_cast<std::uint8_t>(id[i] - '0');

    PutByte(0x02ED, d.SideTone);
    PutByte(0x02EE, d.PostDelay);
    PutByte(0x02EF, d.PauseTime);
    PutDTMFCode(d.KillCode.Code, d.KillCode.CodeLen, AddrDTMFKill, 0x02F7, false);
    PutDTMFCode(d.StunCode.Code, d.StunCode.CodeLen, AddrDTMFStun, 0x02FF, false);
    PutDTMFCode(d.PTTIDBegin.Code, d.PTTIDBegin.CodeLen, AddrDTMFPTTIDBegin, 0x034C, true);
    PutDTMFCode(d.PTTIDEnd.Code, d.PTTIDEnd.CodeLen, AddrDTMFPTTIDEnd, 0x035C, true);
    for (int k = 0; k < DTMFMemoryCount; ++k) {
      const auto& m = d.Memories[static_cast<std::size_t>(k)];
      PutDTMFCode(m.Code, m.CodeLen, AddrDTMFMemories + 16 * k, AddrDTMFMemories + 16 * k + 12,
                  true);
    }
  } catch (const std::exception&) {
    detail::ReportPackError("SetCommDataByDTMFError");
  }
}

void GetCommDataByDTMF() {
  DTMFRecord d = ModGlobeV::WorkingRadioData.Signal.DTMF;
  const int sep = At(0x02E0);
  d.Separator = static_cast<Integer>(sep >= 10 && sep <= 15 ? sep : 14);
  // Group code "off" is written as FFh and read back as off, so a write and a read keep it.
  const int grp = At(0x02E1);
  d.GroupCode = static_cast<Integer>(grp == 0xFF ? 255 : (grp >= 10 && grp <= 15 ? grp : 10));
  d.DecodeResponse = static_cast<Integer>(At(0x02E2) > 2 ? 0 : At(0x02E2));
  d.FirstDelay = static_cast<Integer>(At(0x02E4) > 250 ? 0 : At(0x02E4));
  d.ResetTime = At(0x02E5);
  std::string id;
  for (int i = 0; i < 3; ++i) {
    const int v = At(0x02E7 + i);
    if (v > 9) {
      id = "000";
      break;
    }
    id.push_back(static_cast<char>('0' + v));
  }
  d.OwnID = id;
  d.SideTone = At(0x02ED);
  d.PostDelay = At(0x02EE);
  d.PauseTime = At(0x02EF);
  GetDTMFCode(d.KillCode.Code, d.KillCode.CodeLen, AddrDTMFKill, 0x02F7);
  GetDTMFCode(d.StunCode.Code, d.StunCode.CodeLen, AddrDTMFStun, 0x02FF);
  GetDTMFCode(d.PTTIDBegin.Code, d.PTTIDBegin.CodeLen, AddrDTMFPTTIDBegin, 0x034C);
  GetDTMFCode(d.PTTIDEnd.Code, d.PTTIDEnd.CodeLen, AddrDTMFPTTIDEnd, 0x035C);
  for (int k = 0; k < DTMFMemoryCount; ++k) {
    auto& m = d.Memories[static_cast<std::size_t>(k)];
    GetDTMFCode(m.Code, m.CodeLen, AddrDTMFMemories + 16 * k, AddrDTMFMemories + 16 * k + 12);
  }
  ModGlobeV::WorkingRadioData.Signal.DTMF = d;
}

void SetCommDataBy2Tone() {
  try {
    const TwoToneRecord t = ModGlobeV::WorkingRadioData.Signal.TwoTone;
    for (int i = 0; i < 24; ++i) At(AddrTwoToneHeader + i) = t.Header[HeaderOrder[i]];
    for (int k = 0; k < TwoToneEntryCount; ++k) {
      const auto& e = t.Entries[static_cast<std::size_t>(k)];
      if (e.IsEmpty == 0) At(AddrTwoToneBitmap + k / 8) &= static_cast<std::uint8_t>(~(1 << (k % 8)));
      const int a = AddrTwoToneEntries + 16 * k;
      PutSwapped(a, e.Div1);
      PutSwapped(a + 2, e.Div2);
      PutSwapped(a + 4, e.Tone1);
      PutSwapped(a + 6, e.Tone2);
      const std::string name = ModShowFreFun::GetFixedText(e.Name);
      detail::WriteText(a + 8, name, 7, name.empty() ? 0x00 : 0x20);
    }
  } catch (const std::exception&) {
    detail::ReportPackError("SetCommDataBy2ToneError");
  }
}

void GetCommDataBy2Tone() {
  TwoToneRecord t{};
  for (int i = 0; i < 24; ++i) t.Header[HeaderOrder[i]] = At(AddrTwoToneHeader + i);
  if (t.Header[4] > 14) t.Header[4] = 0;  // call sequence
  for (int k = 0; k < TwoToneEntryCount; ++k) {
    auto& e = t.Entries[static_cast<std::size_t>(k)];
    e.IsEmpty = static_cast<Integer>((At(AddrTwoToneBitmap + k / 8) >> (k % 8)) & 1);
    const int a = AddrTwoToneEntries + 16 * k;
    e.Div1 = GetSwapped(a);
    e.Div2 = GetSwapped(a + 2);
    e.Tone1 = GetSwapped(a + 4);
    e.Tone2 = GetSwapped(a + 6);
    bool early = false;
    std::string name = detail::ReadText(a + 8, 7, true, &early);
    if (early) name.push_back('\0');
    e.Name = name;
  }
  ModGlobeV::WorkingRadioData.Signal.TwoTone = t;
}

}  // namespace ModComm

// DTMF and two-tone signalling in the memory image.
#include "common/model/ModComm.h"

#include "common/model/ModCommDetail.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModPubFun.h"
#include "common/model/ModShowFreFun.h"

namespace ModComm {

namespace detail {

// Stores the digit count at lenAddr and the digits two per byte from addr. A count above field
// becomes 0, so only the length byte is written. With padToLen, "123" with count 5 becomes
// "12300", then "123000", giving bytes 12h, 30h, 00h.
void PutDTMFCode(Image img, const std::string& text, int field, Integer codeLen, int addr,
                 int lenAddr, bool padToLen) {
  long len = codeLen;
  if (len > field) len = 0;
  std::string t = text;
  if (padToLen)
    while (static_cast<long>(t.size()) < len) t.push_back('0');
  if (t.size() % 2 == 1) t.push_back('0');
  PutByte(img, lenAddr, len);
  for (long i = 0; i < (len + 1) / 2; ++i)
    At(img, addr + static_cast<int>(i)) = HexPair(t, static_cast<std::size_t>(2 * i));
}

// Reads a code back: a length byte above field becomes 0 and is also returned through codeLen. The
// digits of (len+1)/2 bytes are cut to len, and a NUL is appended when the code is shorter than
// the field.
std::string GetDTMFCodeText(Image img, int field, Integer& codeLen, int addr, int lenAddr) {
  int len = At(img, lenAddr);
  if (len > field) len = 0;
  codeLen = static_cast<Integer>(len);
  std::string t;
  for (int i = 0; i < (len + 1) / 2; ++i) t += ModPubFun::ByteToHex(At(img, addr + i));
  t.resize(static_cast<std::size_t>(len));
  if (static_cast<int>(t.size()) < field) t.push_back('\0');
  return t;
}

void PackDTMF(Image img, const DTMFRecord& d, bool withPreDelay, FixedText<3>& ownID) {
  // Out-of-range values are replaced before writing: a separator outside 10-15 becomes 0Eh, a
  // group code outside 10-15 becomes FFh (off), and a decode response above 2 or a first delay
  // above 250 becomes 0.
  PutByte(img, 0x02E0, d.Separator >= 10 && d.Separator <= 15 ? d.Separator : 0x0E);
  PutByte(img, 0x02E1, d.GroupCode >= 10 && d.GroupCode <= 15 ? d.GroupCode : 0xFF);
  PutByte(img, 0x02E2, d.DecodeResponse > 2 ? 0 : d.DecodeResponse);
  // Both callers in this file pass false, leaving 02E3h alone; the pre-delay is written with the
  // options at 0292h.
  if (withPreDelay) PutByte(img, 0x02E3, d.PreDelay);
  PutByte(img, 0x02E4, d.FirstDelay > 250 ? 0 : d.FirstDelay);
  PutByte(img, 0x02E5, d.ResetTime);

  // Own ID: three digits, a shorter number padded with "0" at its end, anything else "000".
  // The normalised ID goes back into the working record.
  const std::string id = ModPubFun::ThreeDigits(ModShowFreFun::GetFixedText(d.OwnID));
  ownID = id;
  // Each ID digit is stored as its value 0-9, one per byte at 02E7h-02E9h.
  for (int i = 0; i < 3; ++i) At(img, 0x02E7 + i) = static_cast<std::uint8_t>(id[static_cast<std::size_t>(i)] - '0');

  PutByte(img, 0x02ED, d.SideTone);
  PutByte(img, 0x02EE, d.PostDelay);
  PutByte(img, 0x02EF, d.PauseTime);
  PutDTMFCode(img, d.KillCode.Code, d.KillCode.CodeLen, AddrDTMFKill, 0x02F7, false);
  PutDTMFCode(img, d.StunCode.Code, d.StunCode.CodeLen, AddrDTMFStun, 0x02FF, false);
  PutDTMFCode(img, d.PTTIDBegin.Code, d.PTTIDBegin.CodeLen, AddrDTMFPTTIDBegin, 0x034C, true);
  PutDTMFCode(img, d.PTTIDEnd.Code, d.PTTIDEnd.CodeLen, AddrDTMFPTTIDEnd, 0x035C, true);
  // Memories are 16 bytes apart, with their length byte at offset 12.
  for (int k = 0; k < DTMFMemoryCount; ++k) {
    const auto& m = d.Memories[static_cast<std::size_t>(k)];
    PutDTMFCode(img, m.Code, m.CodeLen, AddrDTMFMemories + 16 * k, AddrDTMFMemories + 16 * k + 12,
                true);
  }
}

void UnpackDTMF(Image img, DTMFRecord& d, bool withPreDelay) {
  const int sep = At(img, 0x02E0);
  // An invalid separator reads as 14, the same value as the 0Eh the writer substitutes.
  d.Separator = static_cast<Integer>(sep >= 10 && sep <= 15 ? sep : 14);
  // Group code "off" is written as FFh and read back as off, so a write and a read keep it.
  const int grp = At(img, 0x02E1);
  d.GroupCode = static_cast<Integer>(grp == 0xFF ? 255 : (grp >= 10 && grp <= 15 ? grp : 10));
  d.DecodeResponse = static_cast<Integer>(At(img, 0x02E2) > 2 ? 0 : At(img, 0x02E2));
  if (withPreDelay) d.PreDelay = At(img, 0x02E3);
  d.FirstDelay = static_cast<Integer>(At(img, 0x02E4) > 250 ? 0 : At(img, 0x02E4));
  d.ResetTime = At(img, 0x02E5);
  std::string id;
  for (int i = 0; i < 3; ++i) {
    const int v = At(img, 0x02E7 + i);
    // Any byte above 9 discards the digits read so far and yields "000".
    if (v > 9) {
      id = "000";
      break;
    }
    id.push_back(static_cast<char>('0' + v));
  }
  d.OwnID = id;
  d.SideTone = At(img, 0x02ED);
  d.PostDelay = At(img, 0x02EE);
  d.PauseTime = At(img, 0x02EF);
  GetDTMFCode(img, d.KillCode.Code, d.KillCode.CodeLen, AddrDTMFKill, 0x02F7);
  GetDTMFCode(img, d.StunCode.Code, d.StunCode.CodeLen, AddrDTMFStun, 0x02FF);
  GetDTMFCode(img, d.PTTIDBegin.Code, d.PTTIDBegin.CodeLen, AddrDTMFPTTIDBegin, 0x034C);
  GetDTMFCode(img, d.PTTIDEnd.Code, d.PTTIDEnd.CodeLen, AddrDTMFPTTIDEnd, 0x035C);
  for (int k = 0; k < DTMFMemoryCount; ++k) {
    auto& m = d.Memories[static_cast<std::size_t>(k)];
    GetDTMFCode(img, m.Code, m.CodeLen, AddrDTMFMemories + 16 * k, AddrDTMFMemories + 16 * k + 12);
  }
}

}  // namespace detail

void SetCommDataByDTMF() {
  try {
    const DTMFRecord d = ModGlobeV::WorkingRadioData.Signal.DTMF;
    // The record is packed from a copy, but the normalised own ID is written into the live record
    // through the last argument.
    detail::PackDTMF(CommData, d, false, ModGlobeV::WorkingRadioData.Signal.DTMF.OwnID);
  } catch (const std::exception&) {
    detail::ReportPackError("SetCommDataByDTMFError");
  }
}

void GetCommDataByDTMF() {
  // Starting from a copy keeps the fields UnpackDTMF does not touch, such as the pre-delay.
  DTMFRecord d = ModGlobeV::WorkingRadioData.Signal.DTMF;
  detail::UnpackDTMF(CommData, d, false);
  ModGlobeV::WorkingRadioData.Signal.DTMF = d;
}

void SetCommDataBy2Tone() {
  try {
    detail::PackTwoTone(CommData, ModGlobeV::WorkingRadioData.Signal.TwoTone, AddrTwoToneBitmap);
  } catch (const std::exception&) {
    detail::ReportPackError("SetCommDataBy2ToneError");
  }
}

void GetCommDataBy2Tone() {
  // Starts from a value-initialised record, so any field UnpackTwoTone does not set ends up at its
  // default rather than keeping its previous value.
  TwoToneRecord t{};
  detail::UnpackTwoTone(CommData, t, AddrTwoToneBitmap, false);
  ModGlobeV::WorkingRadioData.Signal.TwoTone = t;
}

}  // namespace ModComm

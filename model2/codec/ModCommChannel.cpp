// The second model's channel units: presence and scan bits at 0100h and 0120h, one 32-byte slot
// per channel (memory channels at 2000h, PB, PA, CALL and VFO at 0260h-02DFh) and the five PTT-ID
// code digits of each memory channel at 0600h.
#include "model2/codec/ModComm.h"

#include "model2/codec/ModCommUnits.h"
#include "model2/codec/Mod_AutoTest.h"
#include "model2/data/ModDataDefine.h"
#include "model2/data/ModGlobeV.h"
#include "model2/data/ModMain.h"

#include <bitset>
#include <cstdio>

namespace Model2::ModComm {

using namespace unit;

namespace {

// Channel index j = ChannelNo - 1: 0-199 memory channels, then PA, PB, CALL, VFO.
constexpr int PAIndex = PAChannelNo - 1;
constexpr int PBIndex = PBChannelNo - 1;
constexpr int CallIndex = CallChannelNo - 1;

int SlotAddress(int j) {
  if (j < PAIndex) return AddrChannels + ChannelSlotSize * j;
  switch (j) {
    case PAIndex: return AddrSlotPA;
    case PBIndex: return AddrSlotPB;
    case CallIndex: return AddrSlotCall;
    default: return AddrSlotVfo;
  }
}
// Memory channels, PA and PB have a presence and a scan bit (bit j of each bitmap); CALL and
// VFO are always present.
bool HasBits(int j) { return j <= PBIndex; }
bool IsMemory(int j) { return j < PAIndex; }

// A 0/1 member; any other value would not say what its bit means.
void CheckFlag(Integer v) {
  if (v != 0 && v != 1) throw PackError("flag out of range");
}

void PackChannel(Image img, const ChannelRecord& ch, int j) {
  const int a = SlotAddress(j);
  if (HasBits(j)) {
    CheckFlag(ch.Valid);
    CheckFlag(ch.ScanSkip);
    SetFieldBit(img, AddrPresenceBits, j, ch.Valid == 0);
    SetFieldBit(img, AddrScanBits, j, ch.ScanSkip == 1);
  }
  MarkIfNeeded(Mod_AutoTest::ExportChannels, {{a, ChannelSlotSize}});
  if (IsMemory(j) && IsMarkBlockNeeded(Mod_AutoTest::ExportFields[Mod_AutoTest::ExportChannels]))
    Mod_AutoTest::AddChannelRow(ch, -1, -1);

  const std::string rx = ch.RxFreq.text();
  PutFreqDigits(img, a, rx.empty() ? std::string("FFFFFFFF") : rx);
  // The offset is taken as stored, all nine characters.
  PutFreqDigits(img, a + 4, ch.Offset.raw());
  PutByte(img, a + 8, ch.Step);
  // DCS codes are 9-bit: the low byte in bytes 14 and 15, bit 8 in bit 5 of bytes 9 and 10.
  const int txHigh = ch.TxDCS / 256;
  const int rxHigh = ch.RxDCS / 256;
  At(img, a + 9) = static_cast<std::uint8_t>(Bits(ch.TxProhibit, 1, 0) | Bits(ch.Reverse, 1, 1) |
                                             Bits(ch.Bandwidth, 2, 2) | Bits(ch.TxDCSInvert, 1, 4) |
                                             Bits(txHigh, 1, 5) | Bits(ch.PTTIDDecode, 1, 6));
  // Direction code: 0 for no offset, else the direction plus one (1 is never written).
  const int direction = ch.Direction <= 0 ? 0 : ch.Direction + 1;
  At(img, a + 10) = static_cast<std::uint8_t>(Bits(direction, 2, 0) | Bits(ch.TxPower, 2, 2) |
                                              Bits(ch.RxDCSInvert, 1, 4) | Bits(rxHigh, 1, 5) |
                                              Bits(ch.Compander, 1, 6) | Bits(ch.TalkAround, 1, 7));
  At(img, a + 11) = static_cast<std::uint8_t>(Bits(ch.TxToneType, 2, 0) | Bits(ch.RxToneType, 2, 2) |
                                              Bits(ch.DTMFCodeNo, 4, 4));
  PutByte(img, a + 12, ch.TxCTCSS);
  PutByte(img, a + 13, ch.RxCTCSS);
  PutByte(img, a + 14, ch.TxDCS % 256);
  PutByte(img, a + 15, ch.RxDCS % 256);
  PutByte(img, a + 16, ch.Signalling);
  PutByte(img, a + 17, ch.TwoToneNo);
  PutByte(img, a + 18, ch.FiveToneNo);
  WriteName(img, a + 19, ch.Name, 7);
  PutByte(img, a + 26, ch.BusyLock);
  PutByte(img, a + 27, ch.Spare7);
  At(img, a + 28) = static_cast<std::uint8_t>(Bits(ch.DTMFPTTID, 4, 0) | Bits(ch.FiveTonePTTID, 4, 4));
  PutByte(img, a + 29, ch.Squelch);
  PutByte(img, a + 30, ch.Scrambler);

  if (IsMemory(j)) {
    // PTT-ID code: its digits filled up with "0" at the end, one hexadecimal digit per byte.
    std::string code = ch.PTTIDCode.text();
    while (code.size() < 5) code.push_back('0');
    for (int k = 0; k < 5; ++k) {
      const int v = HexValue(code[static_cast<std::size_t>(k)]);
      if (v < 0) throw PackError("PTT-ID digit");
      At(img, AddrPTTIDDigits + 5 * j + k) = static_cast<std::uint8_t>(v);
    }
  }
}

// Unpacks slot j into ch; false when the slot holds no receive frequency.
bool UnpackChannel(Image img, ChannelRecord& ch, int j) {
  const int a = SlotAddress(j);
  std::string rx = GetFreqDigits(img, a);
  if (!IsDigits(rx)) return false;
  std::string off = GetFreqDigits(img, a + 4);
  if (!IsDigits(off)) off = "00000000";

  ch.ChannelNo = static_cast<Integer>(j + 1);
  ch.Valid = 1;
  if (HasBits(j)) ch.ScanSkip = static_cast<Integer>(FieldBit(img, AddrScanBits, j));
  ch.Step = At(img, a + 8);
  ch.RxFreq = rx + NinthDigit(rx.back());
  ch.Offset = off + NinthDigit(off.back());
  if (ModMain::BandType == 16 && j < 80) {
    // Band 16: channels 1-80 are fixed channels from 245.00000 MHz in 12.5 kHz steps.
    char fixed[16];
    std::snprintf(fixed, sizeof fixed, "0245%05d", j * 1250);
    ch.RxFreq = fixed;
    ch.Offset = fixed;
  }

  const std::uint8_t b9 = At(img, a + 9), b10 = At(img, a + 10), b11 = At(img, a + 11);
  ch.TxProhibit = static_cast<Integer>(GetBits(b9, 1, 0));
  ch.Reverse = static_cast<Integer>(GetBits(b9, 1, 1));
  ch.Bandwidth = static_cast<Integer>(GetBits(b9, 2, 2));
  ch.TxDCSInvert = static_cast<Integer>(GetBits(b9, 1, 4));
  ch.TxDCSHigh = static_cast<Integer>(GetBits(b9, 1, 5));
  ch.PTTIDDecode = static_cast<Integer>(GetBits(b9, 1, 6));
  const int direction = GetBits(b10, 2, 0);
  ch.Direction = static_cast<Integer>(direction > 0 ? direction - 1 : 0);
  const int power = GetBits(b10, 2, 2);
  ch.TxPower = static_cast<Integer>(power == 3 ? 2 : power);
  ch.RxDCSInvert = static_cast<Integer>(GetBits(b10, 1, 4));
  ch.RxDCSHigh = static_cast<Integer>(GetBits(b10, 1, 5));
  ch.Compander = static_cast<Integer>(GetBits(b10, 1, 6));
  ch.TalkAround = static_cast<Integer>(GetBits(b10, 1, 7));
  ch.TxToneType = static_cast<Integer>(GetBits(b11, 2, 0));
  ch.RxToneType = static_cast<Integer>(GetBits(b11, 2, 2));
  ch.DTMFCodeNo = static_cast<Integer>(GetBits(b11, 4, 4));
  ch.TxCTCSS = At(img, a + 12);
  ch.RxCTCSS = At(img, a + 13);
  ch.TxDCS = static_cast<Integer>(ch.TxDCSHigh * 256 + At(img, a + 14));
  ch.RxDCS = static_cast<Integer>(ch.RxDCSHigh * 256 + At(img, a + 15));
  ch.Signalling = At(img, a + 16);
  ch.TwoToneNo = At(img, a + 17);
  ch.FiveToneNo = At(img, a + 18);

  std::string raw(7, '\0');
  for (int i = 0; i < 7; ++i) raw[static_cast<std::size_t>(i)] = static_cast<char>(At(img, a + 19 + i));
  std::string name = ModShowFreFun::GetFixedText(raw);
  if (name.size() < 7) name.push_back('\0');
  ch.Name = name;

  ch.BusyLock = At(img, a + 26);
  ch.Spare7 = At(img, a + 27);
  ch.DTMFPTTID = static_cast<Integer>(GetBits(At(img, a + 28), 4, 0));
  ch.FiveTonePTTID = static_cast<Integer>(GetBits(At(img, a + 28), 4, 4));
  ch.Squelch = At(img, a + 29);
  ch.Scrambler = At(img, a + 30);

  if (IsMemory(j)) {
    // A digit byte above 0Fh is no digit: it becomes 0, in the image too.
    std::string code;
    for (int k = 0; k < 5; ++k) {
      auto& b = At(img, AddrPTTIDDigits + 5 * j + k);
      if (b > 0x0F) b = 0x00;
      code.push_back("0123456789ABCDEF"[b]);
    }
    ch.PTTIDCode = code;
  }
  return true;
}

}  // namespace

void SetCommDataByFrequency() {
  try {
    MarkIfNeeded(Mod_AutoTest::ExportChannels, {{AddrPresenceBits, 64}});
    const auto store = ModDataDefine::WorkingStore();
    const int count = store.Used();
    // A number held twice is packed once, from its first entry.
    std::bitset<ChannelTableSize> packed;
    for (int i = 0; i < count; ++i) {
      const ChannelRecord ch = store.entries[static_cast<std::size_t>(i)];
      const int j = ch.ChannelNo - 1;
      if (j < 0 || j >= ChannelTableSize || packed.test(static_cast<std::size_t>(j))) continue;
      packed.set(static_cast<std::size_t>(j));
      PackChannel(Img(), ch, j);
    }
  } catch (const std::exception&) {
    ReportPackError("SetCommDataByFrequencyError");
  }
}

void GetCommDataByFrequency() {
  auto& count = ModGlobeV::WorkingRadioData.ChannelCount;
  count = 0;
  for (int j = 0; j < ChannelTableSize; ++j) {
    bool present = !HasBits(j) || !FieldBit(Img(), AddrPresenceBits, j);
    if (ModMain::BandType == 16 && j < 80) present = true;
    if (!present) continue;
    // Members the image does not hold keep what the entry held.
    ChannelRecord ch = ModDataDefine::WorkingChannels[static_cast<std::size_t>(count)];
    if (!UnpackChannel(Img(), ch, j)) continue;
    ModDataDefine::WorkingChannels[static_cast<std::size_t>(count)] = ch;
    ++count;
  }
}

}  // namespace Model2::ModComm

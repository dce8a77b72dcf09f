// Channel blocks of the memory image: the normal, limit and hyper channels and the flag nibbles
// of the normal and limit slots.
#include "common/model/ModComm.h"

#include "common/model/ModCommDetail.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModHyper.h"
#include "common/model/ModHyperChannel.h"
#include "common/model/ModMain.h"
#include "common/model/ModPubFun.h"
#include "common/model/ModSelfKillStun.h"
#include "common/model/ModShowFreFun.h"
#include "platform/MsgBox.h"

#include <algorithm>

namespace ModComm {

using detail::At;
using detail::Bits;
using detail::GetBits;
using detail::PackError;
using detail::GetFreqDigits;
using detail::NinthDigit;
using detail::PutByte;

namespace detail {

// Example: "1465" is padded to "14650000" and stored as the bytes 14h 65h 00h 00h. Only the first
// eight characters are used. A character that is not hexadecimal throws PackError from HexPair.
void PutFreqDigits(Image img, int addr, std::string t) {
  while (t.size() < 8) t.push_back('0');
  for (int k = 0; k < 4; ++k) At(img, addr + k) = HexPair(t, static_cast<std::size_t>(2 * k));
}

std::string GetFreqDigits(Image img, int addr) {
  std::string s;
  for (int k = 0; k < 4; ++k) s += ModPubFun::ByteToHex(At(img, addr + k));
  return s;
}

// Any other last digit, including a non-digit, gets '0', so the rebuilt text always has nine
// characters. For example, a stored "...62" is read back as "...625".
char NinthDigit(char last) {
  switch (last) {
    case '2': return '5';
    case '3': return '3';
    case '6': return '6';
    case '7': return '5';
    default: return '0';
  }
}

}  // namespace detail

namespace {

// Slots 0-757 are normal channels, 758-767 are limit channels, and 768-791 are hyper channels.
constexpr int FirstLimitSlot = 758;
constexpr int FirstHyperSlot = 768;
constexpr int LastSlot = 791;

// Hyper channel n of set s (0 first set, 1 second set) in packing order: slots 768-773 set 0
// channels 1-6, 774-779 set 1 channels 1-6, 780-785 set 0 channels 7-12, 786-791 set 1 7-12.
int HyperSlot(int set, int n) {
  // Example: set 1, channel 8 gives 779 + 8 = 787. Set 0, channel 1 gives 768.
  if (n <= 6) return (set == 0 ? 767 : 773) + n;
  return (set == 0 ? 773 : 779) + n;
}

// Offset stored for a simplex channel: the default repeater shift of the band type.
std::string SimplexOffset(const ChannelRecord& ch) {
  switch (ModMain::BandType) {
    // This text has nine characters; PutFreqDigits keeps only its first eight.
    case 0: return "000500000";
    case 1:
    case 2: return "000760000";
    default:
      // Band type 3 (and any other) has no default shift: the channel's own offset is stored.
      return ModShowFreFun::GetFixedText(ch.Offset);
  }
}

}  // namespace

void SetChannelCommData(int slot, ChannelRecord& ch) {
  // A slot outside 0-791 writes nothing and throws nothing.
  if (slot < 0 || slot > LastSlot) return;
  const bool hyper = slot >= FirstHyperSlot;
  // Example: slot 5 is at 2000h + 5 * 32 = 20A0h, and slot 770 is at 0540h + 2 * 32 = 0580h.
  const int a = hyper ? AddrHyperChannels + ChannelBlockSize * (slot - FirstHyperSlot)
                      : AddrChannels + ChannelBlockSize * slot;
  const std::string rx = ModShowFreFun::GetFixedText(ch.RxFreq);
  const std::string rxMHz = ModShowFreFun::DigitsToFreqText(rx);

  // Hyper slots have no flag nibble; only their block is written.
  if (!hyper) {
    // Flag nibble: bit 3 = receive frequency not transmit-capable (or empty), bit 2 = slot
    // unused, bits 1-0 = scan skip. The nibble is set, not subtracted from the blank Fh, so a
    // slot packed twice cannot corrupt its neighbour.
    const auto f = freq::ParseMHz(rxMHz);
    // A receive text that does not parse as a frequency also sets the bit, as an empty one does.
    const int t = (f && ModHyper::IsTxFreqAllowed(*f)) ? 0 : 1;
    const unsigned nibble = Bits(t, 1, 3) | Bits(1 - ch.Valid, 1, 2) | Bits(ch.ScanSkip, 2, 0);
    // Two slots share a byte: an even slot uses the low nibble, an odd one the high. For example,
    // slot 3 uses the high nibble of 0101h.
    std::uint8_t& b = At(AddrChannelFlags + slot / 2);
    const int shift = (slot % 2) * 4;
    b = static_cast<std::uint8_t>((b & ~(0x0F << shift)) | (nibble << shift));
  }

  // An empty receive frequency is stored as FFFFFFFF, which GetChannelCommData reads back as an
  // unused channel.
  detail::PutFreqDigits(CommData, a, rx.empty() ? std::string("FFFFFFFF") : rx);
  detail::PutFreqDigits(CommData, a + 4, ch.Direction != 0 ? ModShowFreFun::GetFixedText(ch.Offset)
                                         : SimplexOffset(ch));
  PutByte(a + 8, ch.Step);

  // A DCS code takes nine bits. Bit 8 goes to bit 6 or 7 of byte 9, and the low eight bits go to
  // byte 14 or 15. For example, 300 gives a high bit of 1 and a low byte of 44.
  if (ch.TxDCS < 0 || ch.TxDCS > 511 || ch.RxDCS < 0 || ch.RxDCS > 511)
    throw PackError("DCS code out of range");
  // The record's high-bit fields are overwritten here, so packing changes the channel record it is
  // given.
  ch.TxDCSHigh = static_cast<Integer>(ch.TxDCS / 256);
  ch.RxDCSHigh = static_cast<Integer>(ch.RxDCS / 256);
  At(a + 9) = static_cast<std::uint8_t>(Bits(ch.TxProhibit, 1, 0) | Bits(ch.Reverse, 1, 1) |
                                        Bits(ch.Bandwidth, 2, 2) | Bits(ch.TxDCSInvert, 1, 4) |
                                        Bits(ch.RxDCSInvert, 1, 5) | Bits(ch.TxDCSHigh, 1, 6) |
                                        Bits(ch.RxDCSHigh, 1, 7));
  At(a + 10) = static_cast<std::uint8_t>(Bits(ch.Direction, 2, 0) | Bits(ch.TxPower, 2, 2) |
                                         Bits(ch.FMAM, 1, 4) | Bits(ch.SMAMAuto, 1, 5) |
                                         Bits(ch.Compander, 1, 6) | Bits(ch.TalkAround, 1, 7));
  At(a + 11) = static_cast<std::uint8_t>(Bits(ch.TxToneType, 2, 0) | Bits(ch.RxToneType, 2, 2) |
                                         Bits(ch.DTMFCodeNo, 4, 4));
  PutByte(a + 12, ch.TxCTCSS);
  PutByte(a + 13, ch.RxCTCSS);
  PutByte(a + 14, ch.TxDCS % 256);
  PutByte(a + 15, ch.RxDCS % 256);
  At(a + 16) = static_cast<std::uint8_t>(Bits(ch.BusyLock, 4, 0) | Bits(ch.DTMFPTTID, 4, 4));
  // The band index comes from the receive frequency text, not from a field of the record.
  PutByte(a + 17, ModHyper::GetBandIndex(rxMHz));
  PutByte(a + 18, ch.Squelch);
  PutByte(a + 19, ch.Signalling);
  PutByte(a + 20, ch.TwoToneNo);
  PutByte(a + 21, ch.FiveToneNo);
  PutByte(a + 22, ch.Scrambler);

  std::string name = ModShowFreFun::GetFixedText(ch.Name);
  // A long name is cut to six characters with a message, but packing goes on and no failure is
  // recorded.
  if (name.size() > 6) {
    name.resize(6);
    platform::MsgBox("Name is too long!", platform::vbOKOnly);
  }
  // An empty name is six 00h bytes; any other name is padded with blanks.
  if (name.empty())
    detail::WriteText(a + 23, "", 6, 0x00);
  else
    detail::WriteText(a + 23, name, 6, 0x20);
  detail::PutWord(a + 30, ch.CustomCTCSS);
}

void SetCommDataByFrequency() {
  auto& data = ModGlobeV::WorkingRadioData;
  // Every exception is caught, including out_of_range from At, so the first failing channel ends
  // the unit. Channels packed before it keep their bytes.
  try {
    const int count = ModDataDefine::UsedChannelCount(data.ChannelCount);
    for (int i = 0; i < count; ++i) {
      auto& ch = ModDataDefine::WorkingChannels[static_cast<std::size_t>(i)];
      // Channel numbers above 758 are skipped. A number below 1 gives a negative slot, which
      // SetChannelCommData ignores.
      if (ch.ChannelNo - 1 <= FirstLimitSlot - 1) SetChannelCommData(ch.ChannelNo - 1, ch);
    }
    for (int j = 0; j < MaxLimitChannels; ++j) {
      auto& ch = data.LimitChannels[static_cast<std::size_t>(j)];
      if (ch.Valid != 1) continue;
      // A limit channel numbered outside 1-10 would land on a normal or hyper block.
      if (ch.ChannelNo < 1 || ch.ChannelNo > MaxLimitChannels)
        throw PackError("limit channel number out of range");
      // Limit channel 1 goes to slot 758 and channel 10 to slot 767.
      SetChannelCommData(FirstLimitSlot - 1 + ch.ChannelNo, ch);
    }
    // Same set and channel order as HyperSlot, so each hyper block is written in address order.
    const int order[4][2] = {{0, 1}, {1, 1}, {0, 7}, {1, 7}};  // set, first channel
    for (const auto& o : order) {
      auto& set = data.HyperSets[static_cast<std::size_t>(o[0])];
      for (int n = o[1]; n < o[1] + 6; ++n) {
        auto& ch = n <= 6 ? set.ChannelsLow[static_cast<std::size_t>(n - 1)]
                          : set.ChannelsHigh[static_cast<std::size_t>(n - 7)];
        if (ch.Valid == 1) SetChannelCommData(HyperSlot(o[0], n), ch);
      }
    }
  } catch (const std::exception&) {
    detail::ReportPackError("SetCommDataByFrequencyError");
  }
}

// Each decode starts from a copy of the existing record, so fields the block does not hold keep
// their values. The result is stored back through store.
void GetChannelCommData(int number, int scanSkip, int listKind) {
  auto& data = ModGlobeV::WorkingRadioData;
  ChannelRecord ch;
  int a = 0;
  // The set is 0 or 1 for kinds 2 and 3; the other kinds do not use it.
  const int set = listKind - 2;
  switch (listKind) {
    case 0:
      if (number < 1 || number > MaxChannels || data.ChannelCount < 0 ||
          data.ChannelCount >= MaxChannels)
        return;
      // Kind 0 appends: the decoded channel goes to the next free record, at index ChannelCount,
      // whatever its number.
      ch = ModDataDefine::WorkingChannels[static_cast<std::size_t>(data.ChannelCount)];
      ch.ChannelNo = static_cast<Integer>(number);
      a = AddrChannels + ChannelBlockSize * (number - 1);
      break;
    case 1:
      if (number < 759 || number > 768) return;
      ch = data.LimitChannels[static_cast<std::size_t>(number - 759)];
      // Block numbers 759-768 become limit channel numbers 1-10 in slots 0-9.
      ch.ChannelNo = static_cast<Integer>(number - 758);
      a = AddrChannels + ChannelBlockSize * (number - 1);
      break;
    case 2:
    case 3: {
      const Long addr = ModHyperChannel::GetHyperAddress(number, set);
      if (addr < 0) return;
      ch = ModHyperChannel::ReadHyperChannel(number, set);
      ch.ChannelNo = static_cast<Integer>(number);
      a = static_cast<int>(addr);
      break;
    }
    default: return;
  }

  auto store = [&](bool counted) {
    switch (listKind) {
      case 0:
        ModDataDefine::WorkingChannels[static_cast<std::size_t>(data.ChannelCount)] = ch;
        // An unused normal channel is written without advancing ChannelCount, so the next decoded
        // channel overwrites it.
        if (counted) ++data.ChannelCount;
        break;
      case 1: data.LimitChannels[static_cast<std::size_t>(number - 759)] = ch; break;
      default: ModSelfKillStun::WriteHyperChannel(number, set, ch); break;
    }
  };

  std::string rx = GetFreqDigits(CommData, a);
  // A frequency with hexadecimal letters, for example the blank FFh bytes, is treated as an unused
  // channel.
  if (!detail::IsDigits(rx)) rx = "FFFFFFFF";
  if (rx == "FFFFFFFF") {
    ch.Valid = 0;
    store(false);
    return;
  }
  ch.ScanSkip = static_cast<Integer>(scanSkip);
  ch.Valid = 1;
  std::string off = GetFreqDigits(CommData, a + 4);
  // A non-decimal offset is read as zero rather than marking the channel unused.
  if (!detail::IsDigits(off)) off = "00000000";
  ch.Step = At(a + 8);
  ch.RxFreq = rx + NinthDigit(rx.back());
  ch.Offset = off + NinthDigit(off.back());

  const std::uint8_t b9 = At(a + 9), b10 = At(a + 10), b11 = At(a + 11), b16 = At(a + 16);
  ch.TxProhibit = static_cast<Integer>(GetBits(b9, 1, 0));
  ch.Reverse = static_cast<Integer>(GetBits(b9, 1, 1));
  ch.Bandwidth = static_cast<Integer>(GetBits(b9, 2, 2));
  ch.TxDCSInvert = static_cast<Integer>(GetBits(b9, 1, 4));
  ch.RxDCSInvert = static_cast<Integer>(GetBits(b9, 1, 5));
  ch.TxDCSHigh = static_cast<Integer>(GetBits(b9, 1, 6));
  ch.RxDCSHigh = static_cast<Integer>(GetBits(b9, 1, 7));
  ch.Direction = static_cast<Integer>(GetBits(b10, 2, 0));
  ch.TxPower = static_cast<Integer>(GetBits(b10, 2, 2));
  ch.FMAM = static_cast<Integer>(GetBits(b10, 1, 4));
  ch.SMAMAuto = static_cast<Integer>(GetBits(b10, 1, 5));
  ch.Compander = static_cast<Integer>(GetBits(b10, 1, 6));
  ch.TalkAround = static_cast<Integer>(GetBits(b10, 1, 7));
  ch.TxToneType = static_cast<Integer>(GetBits(b11, 2, 0));
  ch.RxToneType = static_cast<Integer>(GetBits(b11, 2, 2));
  ch.DTMFCodeNo = static_cast<Integer>(GetBits(b11, 4, 4));
  ch.TxCTCSS = At(a + 12);
  ch.RxCTCSS = At(a + 13);
  // The high bit decoded from byte 9 just above is joined to the low byte. For example, a high bit
  // of 1 and a low byte of 2Ch give 300.
  ch.TxDCS = static_cast<Integer>(ch.TxDCSHigh * 256 + At(a + 14));
  ch.RxDCS = static_cast<Integer>(ch.RxDCSHigh * 256 + At(a + 15));
  ch.BusyLock = static_cast<Integer>(GetBits(b16, 4, 0));
  ch.DTMFPTTID = static_cast<Integer>(GetBits(b16, 4, 4));
  ch.Squelch = At(a + 18);
  ch.Signalling = At(a + 19);
  ch.TwoToneNo = At(a + 20);
  ch.FiveToneNo = At(a + 21);
  ch.Scrambler = At(a + 22);

  bool early = false;
  // The name stops at 00h or FFh; a NUL is added when it ends before six bytes.
  std::string name = detail::ReadText(a + 23, 6, true, &early);
  if (early) name.push_back('\0');
  ch.Name = name;
  // The word is read as a 16-bit signed value, so FFFFh becomes -1.
  ch.CustomCTCSS = detail::GetSignedWord(a + 30);
  store(true);
}

void GetCommDataByFrequency() {
  auto& data = ModGlobeV::WorkingRadioData;
  // The count is reset because every used normal slot is appended again in slot order.
  data.ChannelCount = 0;
  auto nibble = [](int slot) {
    return (At(AddrChannelFlags + slot / 2) >> ((slot % 2) * 4)) & 0x0F;
  };
  for (int w = 0; w < FirstLimitSlot; ++w) {
    const int nb = nibble(w);
    // Only slots whose unused bit (bit 2) is clear are decoded. Bits 1-0 are passed as the scan
    // skip.
    if ((nb & 0x4) == 0) GetChannelCommData(w + 1, nb & 0x3, 0);
  }
  for (int i = 0; i < MaxLimitChannels; ++i) {
    const int nb = nibble(FirstLimitSlot + i);
    // An unused limit slot only has Valid cleared; the rest of the record stays.
    if (nb & 0x4)
      data.LimitChannels[static_cast<std::size_t>(i)].Valid = 0;
    else
      GetChannelCommData(759 + i, nb & 0x3, 1);
  }
  const int order[4][2] = {{0, 1}, {1, 1}, {0, 7}, {1, 7}};
  for (const auto& o : order)
    for (int n = o[1]; n < o[1] + 6; ++n) GetChannelCommData(n, 1, 2 + o[0]);
}

}  // namespace ModComm

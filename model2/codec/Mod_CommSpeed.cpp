#include "model2/codec/Mod_CommSpeed.h"

#include "common/link/ModCommFun.h"
#include "model2/codec/ModComm.h"
#include "model2/data/ModGlobeV.h"

#include <algorithm>

namespace Model2::Mod_CommSpeed {

std::array<std::uint8_t, BlockCount> BlockMap{};
bool PackForRadio = true;
int TransferPass = 0;
long PassBlockCount = 0;
long PassBlockDone = 0;

namespace {
constexpr int ReadMode = ::ModCommFun::ModeRead, WriteMode = ::ModCommFun::ModeWrite,
              InfoMode = ::ModCommFun::ModeInfoRead;

// Bit k of the bit field at field (bit 0 the least significant of each byte).
bool BitSet(int field, int k) {
  return (ModComm::CommData[static_cast<std::size_t>(field + k / 8)] >> (k % 8)) & 1;
}
}  // namespace

void MarkBlocks(std::array<std::uint8_t, BlockCount>& map, long address, long length, std::uint8_t value) {
  if (length <= 0) return;
  const long first = std::max(0L, address / BlockSize);
  const long last = std::min<long>(BlockCount - 1, (address + length - 1) / BlockSize);
  for (long b = first; b <= last; ++b) map[static_cast<std::size_t>(b)] = value;
}

void MarkBlockRange(long address, long length, int pass) {
  MarkBlocks(BlockMap, address, length, static_cast<std::uint8_t>(pass));
}

void InitBlockMap(int mode) {
  BlockMap.fill(0);
  MarkFixedBlocks(mode);
  TransferPass = 3;
  ::ModCommFun::CommAddr = -BlockSize;
}

void MarkFixedBlocks(int mode) {
  if (mode == ReadMode) {
    struct Area {
      int start, length;
    };
    static constexpr Area areas[] = {
        {0x0100, 32},   // channel in-use bits
        {0x0120, 32},   // channel scan bits
        {0x0210, 64},   // power-on password and option bytes
        {0x03E0, 16},   // power-on text
        {0x0260, 128},  // the four special channels
        {0x02E0, 32},   {0x0340, 32}, {0x0400, 256},  // DTMF
        {0x0300, 32},   // two-tone settings
        {0x0380, 16},   // two-tone in-use bits
        {0x0320, 32},   // five-tone settings
        {0x0360, 32},   // five-tone PTT-ID codes
        {0x0500, 256},  // five-tone information codes
        {0x0390, 16},   // five-tone in-use bits
        {0x03A0, 16},   // alert
        {0x03B0, 16},   // scan
        {0x1980, 1664}, // communication book
    };
    for (const Area& a : areas) MarkBlockRange(a.start, a.length, 2);
  } else if (mode == InfoMode) {
    for (int b = 1; b <= 15; ++b) BlockMap[static_cast<std::size_t>(b)] = 1;
  }
}

void MarkUsedBlocks() {
  for (int k = 0; k < 200; ++k)
    if (!BitSet(ModComm::AddrPresenceBits, k)) MarkBlockRange(ModComm::AddrChannels + 32L * k, 32, 1);
  for (int k = 0; k < 32; ++k)
    if (!BitSet(ModComm::AddrTwoToneBitmap, k)) MarkBlockRange(ModComm::AddrTwoToneEntries + 16L * k, 16, 1);
  for (int k = 0; k < 100; ++k)
    if (!BitSet(ModComm::AddrFiveToneBitmap, k)) MarkBlockRange(ModComm::AddrFiveToneEntries + 32L * k, 32, 1);
}

long NextBlockAddress(long address) {
  for (long b = std::max(0L, address / BlockSize); b < BlockCount; ++b)
    if (BlockMap[static_cast<std::size_t>(b)] == TransferPass) return b * BlockSize;
  return -BlockSize;
}

bool NextPass(int mode) {
  --TransferPass;
  if (TransferPass < 1) return false;
  if (TransferPass == 1 && mode == WriteMode) {
    ModGlobeV::CommDataOK = true;
    ModComm::SetCommData();
  } else if (TransferPass == 1 && mode == ReadMode) {
    MarkUsedBlocks();
  }
  if (IsProgressPass(mode)) CountPassBlocks();
  return true;
}

bool IsProgressPass(int mode) {
  if (mode == ReadMode) return TransferPass == 1 || TransferPass == 2;
  if (mode == WriteMode) return TransferPass == 1;
  return false;
}

void CountPassBlocks() {
  PassBlockCount = std::count(BlockMap.begin(), BlockMap.end(), static_cast<std::uint8_t>(TransferPass));
  PassBlockDone = 0;
  // every counting pass shows its own progress, even when its first percentage equals the
  // last one shown
  ::ModCommFun::LastPercent = 0;
  ::ModCommFun::Host()->SetProgressValue(0);
}

void ShowCommProgress() {
  ++PassBlockDone;
  if (PassBlockCount <= 0) return;
  // PassBlockDone / PassBlockCount x 100, to the nearest whole number, halves to even
  const long num = 100L * PassBlockDone;
  long percent = num / PassBlockCount;
  const long rest = num % PassBlockCount;
  if (2 * rest > PassBlockCount || (2 * rest == PassBlockCount && percent % 2 != 0)) ++percent;
  percent = std::clamp(percent, 0L, 100L);
  if (percent == ::ModCommFun::LastPercent) return;
  ::ModCommFun::LastPercent = static_cast<int>(percent);
  ::ModCommFun::Host()->SetProgressValue(static_cast<int>(percent));
}

}  // namespace Model2::Mod_CommSpeed

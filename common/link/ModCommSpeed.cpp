/*
 * Builds the list of image ranges a session leaves out, and the block count the progress display
 * measures against. A read first moves 0020h-0390h with an empty list (InitReadSkipList(0)), then
 * judges later memory by the usage flags it has just read (SkipUnusedFromImage). A write judges
 * memory by the working records (SkipUnusedFromData). SkipUnusedAddress gives the address past a
 * listed range, and CountBlocks takes each range off in whole 16-byte blocks.
 */
#include "common/link/ModCommSpeed.h"

#include "common/model/ModComm.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModGlobeV.h"

#include <algorithm>
#include <bitset>

namespace ModCommSpeed {

std::array<std::array<std::int32_t, 2>, SkipListRows> SkipList{};
int SkipRangeCount = 0;
int ProgressBlocks = 0;
int PlannedBlocks = 0;

void ClearSkipList() { SkipRangeCount = 0; }

void AddSkipRange(std::int32_t start, std::int32_t length) {
  if (length <= 0) return;
  // Example: after a row 0B00h-0B0Fh, a range starting at 0B10h widens that row rather than taking
  // a new one.
  if (SkipRangeCount > 0 && start == SkipList[SkipRangeCount - 1][1] + 1) {
    SkipList[SkipRangeCount - 1][1] = start + length - 1;
    return;
  }
  if (SkipRangeCount >= SkipListRows) return;
  SkipList[SkipRangeCount] = {start, start + length - 1};
  ++SkipRangeCount;
}

std::int32_t SkipUnusedAddress(std::int32_t addr) {
  for (int i = 0; i < SkipRangeCount; ++i)
    if (addr >= SkipList[i][0] && addr <= SkipList[i][1]) return SkipList[i][1] + 1;
  return addr;
}

namespace {
bool FlagSet(int byteAddr, int bit) { return (ModComm::CommData[byteAddr] >> bit) & 1; }
// Two slots share one flag byte. Slot 5 reads byte 0102h, bit 6, and slot 4 reads the same byte,
// bit 2. A set bit marks the slot unused.
bool ChannelSlotUnused(int k) { return FlagSet(ChannelFlags + k / 2, k % 2 == 0 ? 2 : 6); }
}  // namespace

void SkipUnusedFromImage() {
  for (int n = 1; n <= TwoToneCount; ++n)
    if (FlagSet(TwoToneFlags + (n - 1) / 8, (n - 1) % 8))
      AddSkipRange(TwoToneBase + TwoToneSize * (n - 1), TwoToneSize);
  for (int n = 1; n <= FiveToneCount; ++n)
    if (FlagSet(FiveToneFlags + (n - 1) / 8, (n - 1) % 8))
      AddSkipRange(FiveToneBase + FiveToneSize * (n - 1), FiveToneSize);
  for (int k = 0; k < NormalSlots + LimitSlots; ++k)
    if (ChannelSlotUnused(k)) AddSkipRange(ChannelBase + ChannelSize * k, ChannelSize);
}

void SkipUnusedFromData() {
  const auto& data = ModGlobeV::WorkingRadioData;
  for (int n = 1; n <= TwoToneCount; ++n)
    if (data.Signal.TwoTone.Entries[n - 1].IsEmpty != 0)
      AddSkipRange(TwoToneBase + TwoToneSize * (n - 1), TwoToneSize);
  for (int n = 1; n <= FiveToneCount; ++n)
    if (data.Signal.FiveTone.Entries[n - 1].IsEmpty != 0)
      AddSkipRange(FiveToneBase + FiveToneSize * (n - 1), FiveToneSize);
  // Indexed by channel number 1..758, so slot k matches number k+1. Numbers outside that range
  // mark no slot used.
  std::bitset<NormalSlots + 1> used;
  const int count = ModDataDefine::UsedChannelCount(data.ChannelCount);
  for (int i = 0; i < count; ++i) {
    const int no = ModDataDefine::WorkingChannels[i].ChannelNo;
    if (no >= 1 && no <= NormalSlots) used.set(no);
  }
  for (int k = 0; k < NormalSlots; ++k)
    if (!used.test(k + 1)) AddSkipRange(ChannelBase + ChannelSize * k, ChannelSize);
  for (int j = 0; j < LimitSlots; ++j)
    if (data.LimitChannels[j].Valid == 0)
      AddSkipRange(ChannelBase + ChannelSize * (NormalSlots + j), ChannelSize);
}

int CountBlocks(std::int32_t from, std::int32_t to) {
  // Example for a write: 0100h-7FF0h gives (32752-256)/16+1 = 2032 blocks. An unused five-tone
  // entry (32 bytes) takes off 2.
  int n = (to - from) / 16 + 1;
  for (int i = 0; i < SkipRangeCount; ++i) n -= (SkipList[i][1] - SkipList[i][0] + 1) / 16;
  return n;
}

void InitReadSkipList(int part) {
  ClearSkipList();
  if (part == 0) {
    ProgressBlocks = 0;
    // 0020h-0390h spans 880 bytes: 55 steps of 16 plus the first block make 56.
    PlannedBlocks = 880 / 16 + 1;
    return;
  }
  SkipUnusedFromImage();
  ProgressBlocks = 0;
  PlannedBlocks = CountBlocks(ReadSkipStart, 0x7FF0);
}

void InitWriteSkipList() {
  ProgressBlocks = 0;
  ClearSkipList();
  SkipUnusedFromData();
  PlannedBlocks = CountBlocks(0x0100, 0x7FF0);
}

}  // namespace ModCommSpeed

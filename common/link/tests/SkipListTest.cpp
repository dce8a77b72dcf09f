// The list of unused memory left out of reads and writes.
#include "common/link/ModCommSpeed.h"
#include "common/model/ModComm.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModGlobeV.h"

#include <gtest/gtest.h>

namespace {

using Range = std::pair<int, int>;

// Copies the first SkipRangeCount rows of the shared list into start/end pairs, both ends
// inclusive, so whole lists compare with EXPECT_EQ.
std::vector<Range> Rows() {
  std::vector<Range> r;
  for (int i = 0; i < ModCommSpeed::SkipRangeCount; ++i)
    r.emplace_back(ModCommSpeed::SkipList[i][0], ModCommSpeed::SkipList[i][1]);
  return r;
}

// Image with every item used (flags clear) or unused (flags set).
void FlagsAll(bool unused) {
  // The image is process-wide, so each test zeroes all of it before setting the flag areas; flags
  // left by an earlier test would otherwise change the list.
  ModComm::CommData.fill(0);
  const std::uint8_t v = unused ? 0xFF : 0x00;
  for (int a = 0x0100; a <= 0x027F; ++a) ModComm::CommData[a] = v;
  for (int a = 0x0380; a <= 0x038F; ++a) ModComm::CommData[a] = v;
}

void SetChannelUnused(int k, bool unused) {
  // Two channels share a flag byte: channel 5 is bit 0x40 of byte 0x0102 and channel 4 is bit 0x04
  // of the same byte. Only that bit changes.
  std::uint8_t& b = ModComm::CommData[0x0100 + k / 2];
  const std::uint8_t bit = k % 2 == 0 ? 0x04 : 0x40;
  b = unused ? (b | bit) : (b & ~bit);
}

TEST(SkipList, EverythingUnusedGivesThreeRangesAnd230Blocks) {
  FlagsAll(true);
  ModCommSpeed::InitReadSkipList(1);
  EXPECT_EQ(Rows(), (std::vector<Range>{{0x0B00, 0x0C7F}, {0x0D00, 0x197F}, {0x2000, 0x7FFF}}));
  EXPECT_EQ(ModCommSpeed::PlannedBlocks, 230);
  EXPECT_EQ(ModCommSpeed::ProgressBlocks, 0);
  // the lookup leaves a skipped range at its end, and the end of the last one lies past 7FF0h
  EXPECT_EQ(ModCommSpeed::SkipUnusedAddress(0x0B00), 0x0C80);
  EXPECT_EQ(ModCommSpeed::SkipUnusedAddress(0x0AF0), 0x0AF0);
  EXPECT_EQ(ModCommSpeed::SkipUnusedAddress(0x7FE0), 0x8000);
}

TEST(SkipList, FirstPartOfAReadIsPlannedAs56Blocks) {
  FlagsAll(true);
  ModCommSpeed::InitReadSkipList(1);
  // The call with 0 must drop the three ranges built just before, not add to them.
  ModCommSpeed::InitReadSkipList(0);
  EXPECT_EQ(ModCommSpeed::SkipRangeCount, 0);
  EXPECT_EQ(ModCommSpeed::PlannedBlocks, 56);
}

TEST(SkipList, EverySecondChannelUnused) {
  FlagsAll(false);
  for (int k = 1; k < 768; k += 2) SetChannelUnused(k, true);
  ModCommSpeed::InitReadSkipList(1);
  // The odd channels 1 to 767 number 384, and no two are adjacent, so each forms its own range.
  EXPECT_EQ(ModCommSpeed::SkipRangeCount, 384);
  // 0 used, 1 unused, ... 757 unused, 758 (first limit channel) used
  EXPECT_EQ(Rows().back(), (Range{0x2000 + 32 * 767, 0x2000 + 32 * 767 + 31}));
  // the last normal slot and the first limit slot are adjacent and merge
  SetChannelUnused(758, true);
  ModCommSpeed::InitReadSkipList(1);
  // 757, 758 and 759 now form one range, so 385 unused channels give 383 ranges.
  EXPECT_EQ(ModCommSpeed::SkipRangeCount, 383);
  EXPECT_EQ(Rows()[378], (Range{0x2000 + 32 * 757, 0x2000 + 32 * 759 + 31}));
}

TEST(SkipList, EntryFlagsTwoToneAndFiveTone) {
  FlagsAll(false);
  ModComm::CommData[0x038D] = 0x01;  // two-tone entry 1
  ModComm::CommData[0x038F] = 0x80;  // two-tone entry 24
  ModComm::CommData[0x0380] = 0x02;  // five-tone entry 2
  ModComm::CommData[0x038C] = 0x08;  // five-tone entry 100
  // Two-tone entries take 16 bytes from 0x0B00 (entry 24 starts at 0x0B00 + 16 * 23 = 0x0C70);
  // five-tone entries take 32 bytes from 0x0D00 (entry 2 starts at 0x0D20).
  ModCommSpeed::InitReadSkipList(1);
  EXPECT_EQ(Rows(), (std::vector<Range>{{0x0B00, 0x0B0F},
                                        {0x0C70, 0x0C7F},
                                        {0x0D20, 0x0D3F},
                                        {0x0D00 + 32 * 99, 0x0D00 + 32 * 99 + 31}}));
}

TEST(SkipList, WriteListFromRecords) {
  auto& data = ModGlobeV::WorkingRadioData;
  data = RadioDataRecord{};
  for (auto& e : data.Signal.TwoTone.Entries) e.IsEmpty = 1;
  for (auto& e : data.Signal.FiveTone.Entries) e.IsEmpty = 1;
  // Entries[3] in use keeps 0x0B30-0x0B3F out of the list, which splits the two-tone area in two.
  data.Signal.TwoTone.Entries[3].IsEmpty = 0;
  for (auto& c : data.LimitChannels) c.Valid = 1;
  data.ChannelCount = 3;
  ModDataDefine::WorkingChannels[0].ChannelNo = 1;
  ModDataDefine::WorkingChannels[1].ChannelNo = 758;
  ModDataDefine::WorkingChannels[2].ChannelNo = 2;
  ModDataDefine::WorkingChannels[3].ChannelNo = 5;  // beyond ChannelCount: not in use
  ModCommSpeed::InitWriteSkipList();
  EXPECT_EQ(Rows(), (std::vector<Range>{{0x0B00, 0x0B2F},
                                        {0x0B40, 0x0C7F},
                                        {0x0D00, 0x197F},
                                        {0x2000 + 32 * 2, 0x2000 + 32 * 757 - 1}}));
  // The subtracted terms are the skipped bytes counted in 16-byte steps: 0x30 + 0x140 give 23,
  // 0xC80 gives 200, and 755 slots of 32 bytes give 1510.
  EXPECT_EQ(ModCommSpeed::PlannedBlocks, 2032 - 23 - 200 - 755 * 2);
}

TEST(SkipList, AddMergesAndNeverOverflows) {
  ModCommSpeed::ClearSkipList();
  ModCommSpeed::AddSkipRange(0x100, 16);
  // A range starting where the last one ends merges with it; 0x130 leaves a gap at 0x120 and stays
  // separate.
  ModCommSpeed::AddSkipRange(0x110, 16);
  ModCommSpeed::AddSkipRange(0x130, 16);
  EXPECT_EQ(Rows(), (std::vector<Range>{{0x100, 0x11F}, {0x130, 0x13F}}));
  ModCommSpeed::ClearSkipList();
  // These 600 ranges, 64 bytes apart, never touch, so only the cap keeps the count at
  // SkipListRows.
  for (int i = 0; i < 600; ++i) ModCommSpeed::AddSkipRange(0x1000 + 64 * i, 16);
  EXPECT_EQ(ModCommSpeed::SkipRangeCount, ModCommSpeed::SkipListRows);
}

}  // namespace

#pragma once
// Leaving unused memory out of reads and writes: the list of image ranges not transferred (unused
// two-tone entries, five-tone entries and channel slots) and the block counts the progress
// display measures against.
#include <array>
#include <cstdint>

namespace ModCommSpeed {

constexpr int SkipListRows = 501;
// row i: first and last image address (both included) of a range that is not transferred
extern std::array<std::array<std::int32_t, 2>, SkipListRows> SkipList;
extern int SkipRangeCount;  // rows in use
extern int ProgressBlocks;  // blocks counted so far by the progress display
extern int PlannedBlocks;   // blocks the progress percentage is measured against

// Image addresses of the usage flags and of the items they describe.
constexpr int TwoToneFlags = 0x038D, TwoToneBase = 0x0B00, TwoToneSize = 16, TwoToneCount = 24;
constexpr int FiveToneFlags = 0x0380, FiveToneBase = 0x0D00, FiveToneSize = 32, FiveToneCount = 100;
constexpr int ChannelFlags = 0x0100, ChannelBase = 0x2000, ChannelSize = 32;
constexpr int NormalSlots = 758, LimitSlots = 10;
// The read transfers 0020h-0390h in full, then builds the list at this address.
constexpr int ReadSkipStart = 0x03A0;

void ClearSkipList();
// Adds a range, merging it into the last row when it follows on directly. A range that would
// need a row beyond the table is left out (its blocks are then simply transferred).
void AddSkipRange(std::int32_t start, std::int32_t length);
// The address after the first range containing addr, or addr when none contains it.
std::int32_t SkipUnusedAddress(std::int32_t addr);
// Unused items judged by the usage flags in the memory image.
void SkipUnusedFromImage();
// Unused items judged by the working records.
void SkipUnusedFromData();
// 16-byte blocks from..to (both included) less the blocks of every listed range.
int CountBlocks(std::int32_t from, std::int32_t to);
// part 0: empty list, 56 planned blocks (0020h-0390h); other parts: list from the image and the
// blocks left from 03A0h on.
void InitReadSkipList(int part);
// List from the records and the blocks of 0100h-7FF0h.
void InitWriteSkipList();

}  // namespace ModCommSpeed

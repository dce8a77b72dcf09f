#pragma once
// The second model's block plan: for every 16-byte block of the memory image, the pass of a
// session in which it is transferred (0 = not transferred). A session starts at pass 3 and counts
// down; within a pass the blocks go in ascending address order. A read fetches the fixed areas in
// pass 2 and, from their in-use bits, the channels and tone entries in use in pass 1; a write
// packs the edited data at the change to pass 1, and the packers mark the blocks they fill; the
// information read fetches the information area in pass 1. The plan also measures the progress
// bar: each counting pass is a bar from 0 to 100 %.
#include <array>
#include <cstdint>

namespace Model2::Mod_CommSpeed {

constexpr int BlockSize = 16;
constexpr int BlockCount = 1024;  // 16 KB

extern std::array<std::uint8_t, BlockCount> BlockMap;
// True except while the production-export dialog is open: the packers then mark BlockMap, else
// the export map (Mod_AutoTest).
extern bool PackForRadio;

extern int TransferPass;     // the current pass: 3 when the plan is built; below 1 = none left
extern long PassBlockCount;  // blocks of the current counting pass (its 100 %)
extern long PassBlockDone;   // blocks of that pass handed out so far

// Marks every block that the bytes address .. address + length - 1 touch with pass (a range
// that starts or ends inside a block marks that whole block). Blocks outside the image and empty
// ranges mark nothing.
void MarkBlockRange(long address, long length, int pass);
// The same on any block map of the image's size.
void MarkBlocks(std::array<std::uint8_t, BlockCount>& map, long address, long length, std::uint8_t value);

// A new plan for a session mode (1 read, 2 write, 3 information read): every mark cleared, the
// mode's fixed blocks marked, pass 3, and the session's block address before the first block.
void InitBlockMap(int mode);
// Read: the seventeen fixed areas with pass 2; information read: 0010h-00FFh with pass 1;
// any other mode: nothing.
void MarkFixedBlocks(int mode);
// Pass 1 of a read, from the in-use bits read in pass 2 (a clear bit = in use): the two blocks
// of each channel 1-200, the block of each two-tone entry, the two blocks of each five-tone entry.
void MarkUsedBlocks();
// The address of the first block from address on that belongs to the current pass; -16 when no
// block is left in it.
long NextBlockAddress(long address);
// Moves to the next pass; false when none is left. At pass 1 a write packs the working data into
// the image (the result is ModGlobeV::CommDataOK) and a read marks the blocks in use. A counting
// pass starts its count.
bool NextPass(int mode);
// Pass 1 of reads and writes and pass 2 of reads count for the progress bar; the information
// read never does.
bool IsProgressPass(int mode);
// Counts the blocks of the current pass, starts the count at 0, and sets the bar and the
// percentage last shown to 0.
void CountPassBlocks();
// Counts one block handed out and shows the pass's percentage (halves to even, at most 100)
// when it differs from the one shown last.
void ShowCommProgress();

}  // namespace Model2::Mod_CommSpeed

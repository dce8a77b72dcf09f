#pragma once
// The second model's block plan: for every 16-byte block of the memory image, the pass of a
// session in which it is transferred (0 = not transferred). The packer marks the blocks it fills
// while packing for the radio; the session walks the plan pass by pass.
#include <array>
#include <cstdint>

namespace Model2::Mod_CommSpeed {

constexpr int BlockSize = 16;
constexpr int BlockCount = 1024;  // 16 KB

extern std::array<std::uint8_t, BlockCount> BlockMap;
// True except while the production-export dialog is open: the packers then mark BlockMap, else
// the export map (Mod_AutoTest).
extern bool PackForRadio;

// Marks every block that the bytes address .. address + length - 1 touch with pass (a range
// that starts or ends inside a block marks that whole block). Blocks outside the image and empty
// ranges mark nothing.
void MarkBlockRange(long address, long length, int pass);
// The same on any block map of the image's size.
void MarkBlocks(std::array<std::uint8_t, BlockCount>& map, long address, long length, std::uint8_t value);

}  // namespace Model2::Mod_CommSpeed

#include "model2/codec/Mod_CommSpeed.h"

#include <algorithm>

namespace Model2::Mod_CommSpeed {

std::array<std::uint8_t, BlockCount> BlockMap{};
bool PackForRadio = true;

void MarkBlocks(std::array<std::uint8_t, BlockCount>& map, long address, long length, std::uint8_t value) {
  if (length <= 0) return;
  const long first = std::max(0L, address / BlockSize);
  const long last = std::min<long>(BlockCount - 1, (address + length - 1) / BlockSize);
  for (long b = first; b <= last; ++b) map[static_cast<std::size_t>(b)] = value;
}

void MarkBlockRange(long address, long length, int pass) {
  MarkBlocks(BlockMap, address, length, static_cast<std::uint8_t>(pass));
}

}  // namespace Model2::Mod_CommSpeed

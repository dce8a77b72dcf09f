#pragma once
// The radio's memory image: the session reads blocks into it and writes blocks from it; the codec
// translates between it and the configuration records.
#include <array>
#include <cstdint>

namespace ModComm {

constexpr int CommDataSize = 0x8000;  // 32 KB
extern std::array<std::uint8_t, CommDataSize> CommData;

}  // namespace ModComm

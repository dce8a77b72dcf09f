#include "common/model/ModComm.h"

namespace ModComm {
std::array<std::uint8_t, CommDataSize> CommData{};
}

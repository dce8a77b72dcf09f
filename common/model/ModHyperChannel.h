#pragma once
// Reading hyper channels by set (0 or 1) and number (1 to 12).
#include "common/model/Records.h"

namespace ModHyperChannel {

bool IsHyperChannelNo(int channelNo, int set);
// A copy of the channel, or an all-zero record when set or number is out of range.
ChannelRecord ReadHyperChannel(int channelNo, int set);
// The channel's Valid field is 1 (false out of range).
bool IsHyperChannelValid(int channelNo, int set);
// Address of the channel's 32-byte block in the memory image; -1 for a number outside 1-12.
Long GetHyperAddress(int channelNo, int set);

}  // namespace ModHyperChannel

// Hyper channels by set (0 or 1) and number (1-12): numbers 1-6 are a set's ChannelsLow, 7-12 its
// ChannelsHigh.
#include "common/model/ModHyperChannel.h"

#include "common/model/ModGlobeV.h"

namespace ModHyperChannel {

bool IsHyperChannelNo(int channelNo, int set) {
  return (set == 0 || set == 1) && channelNo >= 1 && channelNo <= HyperChannelsPerSet;
}

ChannelRecord ReadHyperChannel(int channelNo, int set) {
  if (!IsHyperChannelNo(channelNo, set)) return ChannelRecord{};
  const auto& s = ModGlobeV::WorkingRadioData.HyperSets[set];
  return channelNo <= 6 ? s.ChannelsLow[channelNo - 1] : s.ChannelsHigh[channelNo - 7];
}

bool IsHyperChannelValid(int channelNo, int set) {
  return IsHyperChannelNo(channelNo, set) && ReadHyperChannel(channelNo, set).Valid == 1;
}

Long GetHyperAddress(int channelNo, int set) {
  // A set other than 0 or 1 has no place in the image either.
  if (!IsHyperChannelNo(channelNo, set)) return -1;
  if (channelNo <= 6) return 0x0540 + 0x20 * (channelNo - 1) + 0xC0 * set;
  return 0x06C0 + 0x20 * (channelNo - 7) + 0xC0 * set;
}

}  // namespace ModHyperChannel

#pragma once
// Look-ups shared by the channel table procedures (not for use outside the model).
#include "common/model/ChannelStore.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModGlobeV.h"

namespace channel_detail {

// The first model's working table: 758 normal channels, every one a memory channel.
inline ChannelStore<ChannelRecord> WorkingStore() {
  return {ModDataDefine::WorkingChannels, ModGlobeV::WorkingRadioData.ChannelCount, MaxChannels};
}

// Used entries of the normal table; a count outside 0-758 (a damaged file) is held inside it.
inline int UsedCount() { return WorkingStore().Used(); }

// Index of the first normal channel with that number, -1 for none.
inline int FindNormal(int channelNo) { return WorkingStore().Find(channelNo); }

// The record of channel channelNo in a list kind, or nullptr when the list has no such place:
// kind 0 an existing normal channel, kind 1 limit channel 1-10, kinds 2 and 3 hyper channel 1-12.
inline ChannelRecord* RecordIn(int listKind, int channelNo) {
  auto& data = ModGlobeV::WorkingRadioData;
  switch (listKind) {
    case 0: {
      int i = FindNormal(channelNo);
      return i < 0 ? nullptr : &ModDataDefine::WorkingChannels[i];
    }
    case 1:
      if (channelNo < 1 || channelNo > MaxLimitChannels) return nullptr;
      return &data.LimitChannels[channelNo - 1];
    case 2:
    case 3: {
      if (channelNo < 1 || channelNo > HyperChannelsPerSet) return nullptr;
      auto& set = data.HyperSets[listKind - 2];
      return channelNo <= 6 ? &set.ChannelsLow[channelNo - 1] : &set.ChannelsHigh[channelNo - 7];
    }
    default:
      return nullptr;
  }
}

}  // namespace channel_detail

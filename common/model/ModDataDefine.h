#pragma once
#include "common/model/Records.h"

namespace ModDataDefine {

extern ChannelTable WorkingChannels;  // entries 0 .. ChannelCount-1 in use
extern ChannelTable SavedChannels;
extern SignalSettingsRecord SignalEditCopy;

}  // namespace ModDataDefine

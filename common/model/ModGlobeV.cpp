#include "common/model/ModGlobeV.h"

#include "common/model/ModDataDefine.h"

namespace ModGlobeV {
RadioDataRecord WorkingRadioData;
RadioDataRecord SavedRadioData;
OptionRecord OptionEditCopy;
CommBookTable CommBookEditCopy{};
ChannelRecord EditChannel;
ChannelRecord ChannelClipboard;
RadioInfoRecord RadioInfo;
int LangIndex = 1;
int ChannelListKind = 0;
int EditChannelNo = 1;
bool CommDataOK = true;
int ComPortNo = 0;
std::array<Integer, 4> FeatureFlags{};
std::string DataFileName;
std::string BookFileName;
bool FileUntitled = true;
}  // namespace ModGlobeV

namespace ModDataDefine {
ChannelTable WorkingChannels{};
ChannelTable SavedChannels{};
SignalSettingsRecord SignalEditCopy;
}  // namespace ModDataDefine

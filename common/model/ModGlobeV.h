#pragma once
// Process-wide state of the first program: the configuration being edited, its saved copy, the
// dialogs' edit copies and the settings in force.
#include "common/model/Records.h"

#include <array>
#include <string>

namespace ModGlobeV {

extern RadioDataRecord WorkingRadioData;
extern RadioDataRecord SavedRadioData;
extern OptionRecord OptionEditCopy;
extern CommBookTable CommBookEditCopy;
extern ChannelRecord EditChannel;
extern ChannelRecord ChannelClipboard;  // Valid says whether anything can be pasted
extern RadioInfoRecord RadioInfo;

extern int LangIndex;         // 1 English, 2 Chinese
extern int ChannelListKind;   // 0 normal, 1 limit, 2 and 3 the hyper sets
extern int EditChannelNo;     // grid row / channel number being edited
extern bool CommDataOK;       // packing failure flag
extern int ComPortNo;         // serial port number in force, 0 for none
extern std::array<Integer, 4> FeatureFlags;

extern std::string DataFileName;
extern std::string BookFileName;
extern bool FileUntitled;

}  // namespace ModGlobeV

/*
 * Defines the process-wide state declared in ModGlobeV.h, with its starting values: English, the
 * normal channel list, channel 1 in edit, no serial port, an untitled file and broadcast clamp
 * limits of 10 and 999 MHz. The band edge arrays start at 0 and stay so until ParseBandString
 * writes each slot.
 */
#include "common/model/ModGlobeV.h"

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
std::array<Freq10, 4> RxLowLimit{};
std::array<Freq10, 4> RxHighLimit{};
std::array<Freq10, 4> TxLowLimit{};
std::array<Freq10, 4> TxHighLimit{};
Freq10 BroadcastFreqMin = MHz(10);
Freq10 BroadcastFreqMax = MHz(999);
std::array<bool, 3> ClipboardValid{};
bool RadioKilled = false;
bool RadioStunned = false;
bool SkipFirstRunInit = false;
Integer UseFactoryFreqs = 0;
bool InitialiseMode = false;
bool IsFirstRun = true;
Integer ComHandshaking = 0;
Integer ComStopBits = 1;
int CurGridRow = 0;
int CurGridCol = 0;
int BroadcastCurRow = 0;
int BroadcastCurCol = 0;
int BroadcastEditRow = 0;
int BroadcastEditCol = 0;
int SpecialCallMode = 0;
}  // namespace ModGlobeV

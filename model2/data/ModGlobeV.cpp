/*
 * Defines the second program's process-wide state with start-up values: the band limits run from
 * 136 MHz to 173.9975 MHz in 10 Hz units, matching the default band text, and the file names match
 * those InitRadioData resets to.
 */
#include "model2/data/ModGlobeV.h"

namespace Model2::ModGlobeV {
RadioDataRecord WorkingRadioData;
RadioDataRecord SavedRadioData;
CommBookTable CommBookEditCopy{};
OptionRecord OptionEditCopy{};
ChannelRecord EditChannel;
ChannelRecord ChannelClipboard;
int EditChannelNo = 1;
RadioInfoRecord RadioInfo;
std::array<Integer, 4> FeatureFlags{};
Freq10 RxLowLimit = MHz(136);
Freq10 RxHighLimit = 17399750;
Freq10 TxLowLimit = MHz(136);
Freq10 TxHighLimit = 17399750;
std::string DataFileName = "new.dat";
std::string BookFileName = "new.cb";
bool FileUntitled = true;
bool InitialiseMode = false;
std::array<bool, 3> ClipboardValid{};
bool RadioKilled = false;
bool RadioStunned = false;
bool SkipFirstRunInit = false;
}  // namespace Model2::ModGlobeV

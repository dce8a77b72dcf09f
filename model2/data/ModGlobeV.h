#pragma once
// Process-wide state of the second program: the configuration being edited, its saved copy, the
// editors' working records and the band limits in force. The language index is the shared one
// (the second program keeps it at 1, English).
#include "common/model/Frequency.h"
#include "common/model/ModGlobeV.h"
#include "model2/data/Records.h"

#include <array>
#include <string>

namespace Model2::ModGlobeV {

using ::ModGlobeV::LangIndex;
// Packing failure flag: the caller sets it before a pack, a failing unit clears it (one flag for
// both models, as each program packs only its own image).
using ::ModGlobeV::CommDataOK;
// Row and column of the channel-list cell the channel editor was last opened from (shared with
// the first program's list cursor, which the start-up resets).
using ::ModGlobeV::CurGridCol;
using ::ModGlobeV::CurGridRow;
// What the five-tone composer composes for (0 a code-list row, 1 and 2 the PTT-ID begin and end
// codes); one variable for both models, as their five-tone dialogs are the same.
using ::ModGlobeV::SpecialCallMode;

extern RadioDataRecord WorkingRadioData;
extern RadioDataRecord SavedRadioData;     // the data as last saved or opened
extern CommBookTable CommBookEditCopy;     // the book editor's copy
extern OptionRecord OptionEditCopy;         // the option dialog's copy
extern ChannelRecord EditChannel;          // the channel editor's working record
extern ChannelRecord ChannelClipboard;     // Valid says whether it holds a channel
extern int EditChannelNo;                  // the list row being edited
extern RadioInfoRecord RadioInfo;
extern std::array<Integer, 4> FeatureFlags;  // five-tone, two-tone, DTMF, fourth bit

// Receive and transmit edges of the band in force, in 10 Hz units, both included.
extern Freq10 RxLowLimit;
extern Freq10 RxHighLimit;
extern Freq10 TxLowLimit;
extern Freq10 TxHighLimit;

extern std::string DataFileName;
extern std::string BookFileName;
extern bool FileUntitled;
extern bool InitialiseMode;  // true only while Set > Initialise runs File New
extern std::array<bool, 3> ClipboardValid;
extern bool RadioKilled;
extern bool RadioStunned;
extern bool SkipFirstRunInit;  // new data skip the band default file while set

}  // namespace Model2::ModGlobeV

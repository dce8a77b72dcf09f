#pragma once
// Process-wide state of the first program: the configuration being edited, its saved copy, the
// dialogs' edit copies and the settings in force.
#include "common/model/Frequency.h"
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

// Receive and transmit edges of the four band slots of the band type in force, in 10 Hz units,
// both included (slot 0 of band type 0: 108 to 180 MHz receive).
extern std::array<Freq10, 4> RxLowLimit;
extern std::array<Freq10, 4> RxHighLimit;
extern std::array<Freq10, 4> TxLowLimit;
extern std::array<Freq10, 4> TxHighLimit;

// Clamp limits of broadcast-memory frequencies (10.0 and 999.0 MHz).
extern Freq10 BroadcastFreqMin;
extern Freq10 BroadcastFreqMax;

extern std::array<bool, 3> ClipboardValid;  // per grid: something was copied or cut there
extern bool RadioKilled;
extern bool RadioStunned;
extern bool SkipFirstRunInit;  // new data skip the band default file while set

// Settings the band default files follow: start-up sets UseFactoryFreqs from "FactoryFres" of
// mysetup.ini; Set > Initialise sets InitialiseMode while it runs. Either keeps every channel of
// the model-and-band file.
extern Integer UseFactoryFreqs;
extern bool InitialiseMode;

extern bool IsFirstRun;         // first-run flag of "mysetup.ini", as read
extern Integer ComHandshaking;  // handshaking of the serial port
extern Integer ComStopBits;     // stop bits appended to the port settings text

// Row and column of the last double-click on the channel grid, and of the cell last entered in
// the broadcast grid.
extern int CurGridRow;
extern int CurGridCol;
extern int BroadcastCurRow;
extern int BroadcastCurCol;
// The broadcast grid's cell under its frequency editor, which the commit writes (0 = none yet).
extern int BroadcastEditRow;
extern int BroadcastEditCol;

// What the five-tone special-call composer composes for: 0 a row of the code list, 1 the PTT-ID
// begin code, 2 the PTT-ID end code. Set by the five-tone dialog's buttons before they open it.
extern int SpecialCallMode;

}  // namespace ModGlobeV

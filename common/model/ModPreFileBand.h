#pragma once
// Band-type texts and what a change of band type does to the data (the band dialog's data side).
#include <functional>
#include <string>

namespace ModPreFile {

// ApplyBandType (band type) is declared in ModPreFile.h.

// Description of a band type for display: its slot lines joined with CR LF (no break after the
// last line); band type 1 has two lines, every other value four.
std::string GetBandTypeText(int bandType);

// The band dialog's OK: when `selected` differs from ModMain::BandType, asks whether the
// frequency data may be cleared (ClearFreqText, titled WarningText, OK/Cancel); on OK sets the
// band type, applies it and runs newDataFile (ModPreFile::NewDataFile: defaults of the new band
// type, list redrawn). Returns true when the band type was changed.
bool ChangeBandType(int selected, const std::function<void()>& newDataFile);

// The question a change of band asks before the data are replaced: ClearFreqText titled
// WarningText, exclamation icon, OK and Cancel. True on OK.
bool ConfirmClearFreq();

}  // namespace ModPreFile

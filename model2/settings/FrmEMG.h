#pragma once
// The second model's information display: the first model's display of the information record
// read from the radio (Model2::ModGlobeV::RadioInfo), with the model shown under its display name,
// the band as one of 32 fixed band texts, the area code as read and no Help button.
#include "app/editors/settings/FrmEMG.h"

namespace Model2 {

// The band list of the display, one text for each band code 0-7, 16-23, 32-39 and 48-55.
const QStringList& EmgBandTexts();

// The entry of EmgBandTexts() a band code shows: 8 x (code div 16) + (code mod 16) for the codes
// the list has; entry 0 for any other code (8-15, 24-31, ..., 64 and above, negative ones).
int EmgBandItem(int band);

// The profile the information read shows its result with.
::FrmEMG::Profile EmgProfile();

}  // namespace Model2

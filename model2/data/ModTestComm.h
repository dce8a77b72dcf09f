#pragma once
// The second program's start-up check of the factory mode: the marker file "TestData.ini" in the
// program folder, compared with this program's marker text.

namespace Model2::ModTestComm {

// The built-in marker text of the second program's bench set-up. Never shown or logged; the
// key "FactoryMarker" of "mysetup.ini" replaces it.
inline constexpr char DefaultFactoryModeMarker[] = "KPWX20_7731_Bench_CalibrationSet";

// Clears both calibration buffers (nothing set yet) and sets the factory mode from the marker
// file; a missing, unreadable or non-matching file leaves it off without a word.
void CheckFactoryMode();

}  // namespace Model2::ModTestComm

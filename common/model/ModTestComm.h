#pragma once
// The start-up check of the factory mode: the marker file "TestData.ini" in the program folder.

#include <string>

namespace ModTestComm {

// Clears both calibration buffers and sets ModTestData::FactoryMode. The first program keeps the
// factory mode off whatever the marker file holds.
void CheckFactoryMode();

// The built-in marker text of the bench set-up. Never shown or logged.
inline constexpr char DefaultFactoryModeMarker[] = "KP-902_7731_Bench_CalibrationSet";

// Whether the program folder's marker file switches the factory mode on: its first 128 bytes, cut
// at the first NUL and stripped of trailing blanks, equal the marker text exactly. Stores what it
// read in ModTestData::MarkerFileText. False when the file is missing or cannot be read. Each
// program passes its own built-in marker.
bool MarkerFileMatches(const char* builtInMarker = DefaultFactoryModeMarker);

// The marker text: key "FactoryMarker" of section "language" of the program folder's
// "language/mysetup.ini", the program's built-in text when the key is missing or empty. Never
// shown.
std::string FactoryModeMarker(const char* builtInMarker = DefaultFactoryModeMarker);

}  // namespace ModTestComm

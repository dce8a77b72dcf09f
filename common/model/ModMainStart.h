#pragma once
// The settings start-up reads and shut-down keeps: the serial settings and first-run flag of
// "language/mysetup.ini" and the four feature flags of the binary "Setting.ini".
#include "common/model/Records.h"

#include <array>
#include <optional>
#include <string>

namespace ModMain {

extern Integer IsVistaOS;  // 1 only on a system that reports version 6.0

std::string SetupFilePath();    // <program folder>/language/mysetup.ini
std::string SettingFilePath();  // <program folder>/Setting.ini

// Value conversions of "mysetup.ini": a truth value is a whole number (0 false, any other true)
// or the word True or False (any case); an integer is a whole number within 16 bits. Blanks
// around the value do not count. Anything else, or an empty value, gives no value.
std::optional<bool> ParseTruthValue(const std::string& text);
std::optional<Integer> ParseInteger16(const std::string& text);

// Reads "IsFirstRun", "Skin", "comPort", "Handshaking", "StopBit" and "FactoryFres" from
// section "language". A missing, empty or malformed key takes the value a first run writes:
// first run true, port firstPort, handshaking 0, stop bits 1, factory frequencies 0.
void ReadSetupFile(Integer firstPort);
// Writes "0" to "IsFirstRun" when the flag read was true, then always the port in force to
// "comPort". IsFirstRun itself keeps the value read.
void WriteSetupFile();

// "Setting.ini": one record of four signed 16-bit little-endian flags. Loading creates a missing
// file empty when createMissing is set (the first program's start-up does; the second program's
// never creates a file by reading it); a missing or empty file gives 0, 0, 0, 0; a file that
// cannot be opened or read gives onError. Saving writes the record over the first 8 bytes (a
// longer tail is kept); false when the file cannot be written.
using FeatureFlagSet = std::array<Integer, 4>;
void LoadFeatureFlags(FeatureFlagSet& flags, const FeatureFlagSet& onError, bool createMissing = true);
bool SaveFeatureFlags(const FeatureFlagSet& flags);
// The first program's flags (ModGlobeV::FeatureFlags); an unreadable file gives 1, 1, 1, 0.
void LoadFeatureFlags();
bool SaveFeatureFlags();

// Sets the grid cursor variables of ModGlobeV (CurGridRow ... BroadcastCurCol) to 0.
void ResetGridCursor();

}  // namespace ModMain

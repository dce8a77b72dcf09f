#pragma once
// Fixed words of the programming protocol, and the factory words that a bench may override.
#include "common/model/ModTestComm.h"

#include <string>

namespace LinkConstants {

// Opens every ordinary session: seven ASCII capitals, sent one byte each, no terminator.
inline constexpr char WakeUpCommand[] = "VQPGMOD";
inline constexpr int WakeUpLength = 7;
// The second model's radio is opened with this word instead.
inline constexpr char SecondModelWakeUpCommand[] = "PROGRAM";
// The radio's answer to the wake-up: these two letters, then 06h.
inline constexpr char HandshakeLetters[] = "QX";

// The settings file that holds the serial port and the factory word, relative to the program
// folder: "language/mysetup.ini" in the programming programs; the band tool names its own
// "mysetup.ini" at the top of its folder before it reads anything.
inline constexpr char DefaultSetupFile[] = "language/mysetup.ini";
void SetSetupFile(const std::string& relativePath);
std::string SetupFilePath();  // the full path in the program folder

// Built-in factory words; the settings file may replace them (keys "FactoryWord" and
// "FactoryMarker" of section "language"). They are never shown or logged.
inline constexpr char DefaultFactoryWakeUpWord[] = "VQFCTRY";
using ModTestComm::DefaultFactoryModeMarker;

// The factory wake-up word in force: the setting when it has the form of a wake-up word (seven
// ASCII capitals), else the built-in word.
std::string FactoryWakeUpWord();
// The text the factory marker file has to hold: the setting when it is not empty, else the
// built-in marker (ModTestComm::FactoryModeMarker, which the start-up check uses).
std::string FactoryModeMarker();

}  // namespace LinkConstants

#pragma once
// Fixed words of the programming protocol, and the factory words that a bench may override.
#include "common/model/ModTestComm.h"

#include <string>

namespace LinkConstants {

// Opens every ordinary session: seven ASCII capitals, sent one byte each, no terminator.
inline constexpr char WakeUpCommand[] = "VQPGMOD";
inline constexpr int WakeUpLength = 7;
// The radio's answer to the wake-up: these two letters, then 06h.
inline constexpr char HandshakeLetters[] = "QX";

// Built-in factory words; the program folder's "mysetup.ini" may replace them (keys
// "FactoryWord" and "FactoryMarker" of section "language"). They are never shown or logged.
inline constexpr char DefaultFactoryWakeUpWord[] = "VQFCTRY";
using ModTestComm::DefaultFactoryModeMarker;

// The factory wake-up word in force: the setting when it has the form of a wake-up word (seven
// ASCII capitals), else the built-in word.
std::string FactoryWakeUpWord();
// The text the factory marker file has to hold: the setting when it is not empty, else the
// built-in marker (ModTestComm::FactoryModeMarker, which the start-up check uses).
std::string FactoryModeMarker();

}  // namespace LinkConstants

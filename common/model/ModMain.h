#pragma once
// Band type of the edited data and the band slot texts that follow from it.
#include "common/model/Records.h"

#include <array>
#include <string>

namespace ModMain {

extern Integer BandType;          // band type of the edited data, 0 to 3 (others act as 0)
extern std::string RadioModel;    // model text, "VQ-471" unless a radio reported another
extern std::string RadioVersion;  // version text, "V200" unless a radio reported another
extern Integer RadioBand;         // band-type byte the radio reported
extern std::string ModelName;     // "VQ-471": root of the navigation tree, information dialog

// Slot texts of the band type in force, e.g. "Rx(108 - 180 MHz) Tx(136 - 174 MHz)", and the
// receive and transmit parts of each ("108 - 180 MHz").
extern std::array<std::string, 4> BandText;
extern std::array<std::string, 4> BandRxText;
extern std::array<std::string, 4> BandTxText;

// Parses every slot text into its parts and edges, then rebuilds the hyper band slots.
void ParseBandLimits();
// Fills the parts of one slot and its four edges (ModGlobeV::RxLowLimit ...) from a slot text.
void ParseBandString(const std::string& text, int slot);

}  // namespace ModMain

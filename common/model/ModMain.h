#pragma once
// Band type of the edited data and the band slot texts that follow from it.
#include "common/model/Frequency.h"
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

// The receive and transmit parts of a band text "Rx(136 - 173.99750 MHz) Tx(144 - 146 MHz)"
// ("136 - 173.99750 MHz") and their edges in 10 Hz units: the low edge before the first blank, the
// high edge between the second and the third blank. A part that is missing or outside that form
// gives an empty text or edges of 0.
struct BandParts {
  std::string rxText, txText;
  Freq10 rxLow = 0, rxHigh = 0, txLow = 0, txHigh = 0;
};
BandParts ParseBandText(const std::string& text);

// Parses every slot text into its parts and edges, then rebuilds the hyper band slots.
void ParseBandLimits();
// Fills the parts of one slot and its four edges (ModGlobeV::RxLowLimit ...) from a slot text.
void ParseBandString(const std::string& text, int slot);

}  // namespace ModMain

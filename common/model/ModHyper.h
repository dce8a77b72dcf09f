#pragma once
// The six hyper (VFO) band slots that follow from the band type, and the checks against them.
#include "common/model/Frequency.h"
#include "common/model/Records.h"

#include <array>
#include <string>

namespace ModHyper {

// Index 1 to 6 (element 0 unused): range text "108 - 180 MHz", low and high edge texts "108".
extern std::array<std::string, 7> HyperBandText;
extern std::array<std::string, 7> HyperLowText;
extern std::array<std::string, 7> HyperHighText;

// Rebuilds the six slots from the band parts of the band type in force.
void InitHyperBands();
// Fills HyperLowText(slot) and HyperHighText(slot) from a range text "low - high MHz".
void SplitBandEdges(const std::string& rangeText, int slot);
// ((n - 1) mod 6) + 1 for n >= 1; 0 for n < 1 (no slot).
int GetHyperSlot(int channelNo);
// "M-220", "S-136", "CM-350", "CS-400"; empty above 12 or below 1.
std::string GetHyperLabel(int channelNo);
// Low edge of the channel's slot and " MHz" ("108 MHz").
std::string GetHyperBandText(int channelNo);
// First band slot 0-3 whose receive edges include the frequency text; 4 for none, empty or not a
// number.
Integer GetBandIndex(const std::string& freqText);
// Within the receive edges of band slot 0 or 3.
bool IsInMainBands(Freq10 f);
template <BinaryFloat T> bool IsInMainBands(T f) = delete;
// 136 <= f <= 174 or 400 <= f <= 480 MHz, whatever the band type.
bool IsTxFreqAllowed(Freq10 f);
template <BinaryFloat T> bool IsTxFreqAllowed(T f) = delete;
// Within the edges of the channel's hyper slot, edges included.
bool IsInHyperSlot(Freq10 f, int channelNo);
template <BinaryFloat T> bool IsInHyperSlot(T f, int channelNo) = delete;
// Shows warning 2001 when warn is not 0, then gives the edge of the channel's slot nearest to f
// (a tie gives the high edge).
Freq10 NearestHyperEdge(Freq10 f, int warn, int channelNo);
template <BinaryFloat T> Freq10 NearestHyperEdge(T f, int warn, int channelNo) = delete;

// Low and high edge of a slot 1-6 as numbers; 0 for a slot outside 1-6.
Freq10 HyperLowEdge(int slot);
Freq10 HyperHighEdge(int slot);

}  // namespace ModHyper

// The six hyper band slots: hyper channels 1-6 and 7-12 each cover them once.
#include "common/model/ModHyper.h"

#include "common/model/ModGlobeV.h"
#include "common/model/ModMain.h"
#include "common/model/ModShowFreFun.h"

namespace ModHyper {

std::array<std::string, 7> HyperBandText;
std::array<std::string, 7> HyperLowText;
std::array<std::string, 7> HyperHighText;

namespace {

// An edge text converted to a number and back to its shortest decimal text ("" when the text is
// not a number).
std::string EdgeText(const std::string& s) {
  auto v = freq::ParseMHz(s);
  return v ? freq::ShortText(*v) : std::string{};
}

}  // namespace

// A slot outside 1-6 is left as it is. Both edges are cleared first so a text with fewer blanks
// leaves the missing edge empty, not stale: "108 - 180 MHz" gives "108" and "180", while "108"
// alone gives only a low edge.
void SplitBandEdges(const std::string& rangeText, int slot) {
  if (slot < 1 || slot > 6) return;
  HyperLowText[slot].clear();
  HyperHighText[slot].clear();
  auto b1 = rangeText.find(' ');
  HyperLowText[slot] = EdgeText(rangeText.substr(0, b1));
  if (b1 == std::string::npos) return;
  auto b2 = rangeText.find(' ', b1 + 1);
  if (b2 == std::string::npos) return;
  auto b3 = rangeText.find(' ', b2 + 1);
  HyperHighText[slot] =
      EdgeText(rangeText.substr(b2 + 1, b3 == std::string::npos ? std::string::npos : b3 - b2 - 1));
}

// Reads BandRxText and BandTxText, so it must follow their parsing, as ParseBandLimits does. Band
// type 1 gives slots 1 and 3 receive part 0 and slots 2 and 4 part 3; other types map slots 1-4 to
// parts 0-3.
void InitHyperBands() {
  using ModMain::BandRxText;
  using ModMain::BandTxText;
  if (ModMain::BandType == 1) {
    HyperBandText[1] = BandRxText[0];
    HyperBandText[2] = BandRxText[3];
    HyperBandText[3] = BandRxText[0];
    HyperBandText[4] = BandRxText[3];
  } else {
    HyperBandText[1] = BandRxText[0];
    HyperBandText[2] = BandRxText[1];
    HyperBandText[3] = BandRxText[2];
    HyperBandText[4] = BandRxText[3];
  }
  HyperBandText[5] = BandTxText[0];
  HyperBandText[6] = BandTxText[3];
  for (int slot = 1; slot <= 6; ++slot) SplitBandEdges(HyperBandText[slot], slot);
}

int GetHyperSlot(int channelNo) {
  if (channelNo < 1) return 0;
  // Channel 7 gives slot 1 and channel 12 slot 6, so both halves of a set share the six slots.
  return (channelNo - 1) % 6 + 1;
}

std::string GetHyperLabel(int channelNo) {
  const char* prefix = nullptr;
  if (channelNo >= 1 && channelNo <= 4) prefix = "M-";
  else if (channelNo == 5 || channelNo == 6) prefix = "S-";
  else if (channelNo >= 7 && channelNo <= 10) prefix = "CM-";
  else if (channelNo == 11 || channelNo == 12) prefix = "CS-";
  if (!prefix) return {};
  // The label shows the slot's low edge: channel 8 gives "CM-" and slot 2's low edge.
  return prefix + HyperLowText[GetHyperSlot(channelNo)];
}

std::string GetHyperBandText(int channelNo) {
  int slot = GetHyperSlot(channelNo);
  if (slot == 0) return {};
  return HyperLowText[slot] + " MHz";
}

Freq10 HyperLowEdge(int slot) {
  if (slot < 1 || slot > 6) return 0;
  return freq::ParseMHz(HyperLowText[slot]).value_or(0);
}

Freq10 HyperHighEdge(int slot) {
  if (slot < 1 || slot > 6) return 0;
  return freq::ParseMHz(HyperHighText[slot]).value_or(0);
}

Integer GetBandIndex(const std::string& freqText) {
  auto f = freq::ParseMHz(ModShowFreFun::GetFixedText(freqText));
  if (!f) return 4;
  // Slots are tried from 0 upward, so a frequency inside two overlapping slots gets the lower
  // index.
  for (int slot = 0; slot < 4; ++slot)
    if (*f >= ModGlobeV::RxLowLimit[slot] && *f <= ModGlobeV::RxHighLimit[slot]) return slot;
  return 4;
}

bool IsInMainBands(Freq10 f) {
  for (int slot : {0, 3})
    if (f >= ModGlobeV::RxLowLimit[slot] && f <= ModGlobeV::RxHighLimit[slot]) return true;
  return false;
}

bool IsTxFreqAllowed(Freq10 f) {
  return (f >= MHz(136) && f <= MHz(174)) || (f >= MHz(400) && f <= MHz(480));
}

bool IsInHyperSlot(Freq10 f, int channelNo) {
  int slot = GetHyperSlot(channelNo);
  if (slot == 0) return false;
  return f >= HyperLowEdge(slot) && f <= HyperHighEdge(slot);
}

Freq10 NearestHyperEdge(Freq10 f, int warn, int channelNo) {
  // The warning shows whether or not f lies outside the slot.
  if (warn != 0) ModShowFreFun::ShowRangeWarning();
  int slot = GetHyperSlot(channelNo);
  Freq10 low = HyperLowEdge(slot), high = HyperHighEdge(slot);
  // With edges 108 and 180 MHz, f = 150 is 42 from low and 30 from high, so 180 is returned; a
  // channel below 1 has edges 0 and gives 0.
  Freq10 toLow = f > low ? f - low : low - f;
  Freq10 toHigh = f > high ? f - high : high - f;
  return toHigh > toLow ? low : high;
}

}  // namespace ModHyper

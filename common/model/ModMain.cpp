// Band type and band slot texts of the first program, and the model texts a radio reports.
#include "common/model/ModMain.h"

#include "common/model/Frequency.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModHyper.h"

namespace ModMain {

Integer BandType = 0;
std::string RadioModel = "VQ-471";
std::string RadioVersion = "V200";
Integer RadioBand = 0;
std::string ModelName = "VQ-471";
std::array<std::string, 4> BandText;
std::array<std::string, 4> BandRxText;
std::array<std::string, 4> BandTxText;

namespace {

// The characters after `open` up to the next ")"; empty when the text has no such part.
std::string PartAfter(const std::string& text, const std::string& open) {
  auto start = text.find(open);
  if (start == std::string::npos) return {};
  start += open.size();
  auto end = text.find(')', start);
  if (end == std::string::npos) return {};
  return text.substr(start, end - start);
}

// "108 - 180 MHz": the low edge before the first blank, the high edge between the second and the
// third blank. A part outside that form gives edges of 0.
void PartEdges(const std::string& part, Freq10& low, Freq10& high) {
  low = high = 0;
  auto b1 = part.find(' ');
  if (b1 == std::string::npos) return;
  low = freq::ParseMHz(part.substr(0, b1)).value_or(0);
  auto b2 = part.find(' ', b1 + 1);
  if (b2 == std::string::npos) return;
  auto b3 = part.find(' ', b2 + 1);
  high = freq::ParseMHz(part.substr(b2 + 1, b3 == std::string::npos ? std::string::npos : b3 - b2 - 1))
             .value_or(0);
}

}  // namespace

BandParts ParseBandText(const std::string& text) {
  BandParts p;
  p.rxText = PartAfter(text, "Rx(");
  p.txText = PartAfter(text, "Tx(");
  PartEdges(p.rxText, p.rxLow, p.rxHigh);
  PartEdges(p.txText, p.txLow, p.txHigh);
  return p;
}

void ParseBandString(const std::string& text, int slot) {
  if (slot < 0 || slot >= 4) return;
  const BandParts p = ParseBandText(text);
  BandRxText[slot] = p.rxText;
  BandTxText[slot] = p.txText;
  ModGlobeV::RxLowLimit[slot] = p.rxLow;
  ModGlobeV::RxHighLimit[slot] = p.rxHigh;
  ModGlobeV::TxLowLimit[slot] = p.txLow;
  ModGlobeV::TxHighLimit[slot] = p.txHigh;
}

void ParseBandLimits() {
  for (int slot = 0; slot < 4; ++slot) ParseBandString(BandText[slot], slot);
  ModHyper::InitHyperBands();
}

}  // namespace ModMain

#include "model2/data/ModPreFile.h"

#include "common/model/ModPreFileBand.h"
#include "model2/data/ModDataDefine.h"
#include "model2/data/ModMain.h"
#include "model2/data/ModShowFreFun.h"

#include <array>

namespace Model2::ModPreFile {

std::function<void(const std::string&, bool)> BandDefaultLoader;

namespace {

constexpr int OtherCode = 48;

// Texts by code; a code without a text of its own uses code 48's.
constexpr std::array<const char*, 56> BandCodeTable = [] {
  std::array<const char*, 56> t{};
  t[0] = "Rx(26 - 45.9950 MHz) Tx(26 - 45.9950 MHz)";
  t[1] = "Rx(66 - 87.9950 MHz) Tx(66 - 87.9950 MHz)";
  t[2] = "Rx(136 - 173.99750 MHz) Tx(144 - 145.99750 MHz)";
  t[3] = "Rx(136 - 173.99750 MHz) Tx(136 - 173.99750 MHz)";
  t[4] = "Rx(144 - 145.99750 MHz) Tx(144 - 145.99750 MHz)";
  t[5] = "Rx(136 - 173.99750 MHz) Tx(144 - 147.99750 MHz)";
  t[6] = "Rx(144 - 147.99750 MHz) Tx(144 - 147.99750 MHz)";
  t[7] = t[3];
  t[16] = "Rx(245 - 245.9875 MHz) Tx(245 - 245.9875 MHz)";
  t[17] = "Rx(243 - 247.9950 MHz) Tx(243 - 247.9950 MHz)";
  t[18] = "Rx(200 - 229.9950 MHz) Tx(200 - 229.9950 MHz)";
  t[19] = "Rx(230 - 249.9950 MHz) Tx(230 - 249.9950 MHz)";
  t[20] = "Rx(200 - 299.9950 MHz) Tx(200 - 299.9950 MHz)";
  t[21] = "Rx(220 - 279.9950 MHz) Tx(220 - 279.9950 MHz)";
  t[22] = "Rx(216 - 279.9950 MHz) Tx(222 - 224.9950 MHz)";
  t[23] = "Rx(216 - 279.9950 MHz) Tx(220 - 259.9950 MHz)";
  t[32] = "Rx(300 - 399.9950 MHz) Tx(300 - 399.9950 MHz)";
  t[33] = "Rx(350 - 369.9950 MHz) Tx(350 - 369.9950 MHz)";
  t[34] = "Rx(350 - 389.9950 MHz) Tx(350 - 389.9950 MHz)";
  for (int c = 35; c <= 39; ++c) t[c] = t[32];
  t[48] = "Rx(400 - 469.99750 MHz) Tx(400 - 469.99750 MHz)";
  t[49] = "Rx(400 - 489.99750 MHz) Tx(400 - 489.99750 MHz)";
  t[50] = "Rx(430 - 439.99750 MHz) Tx(430 - 439.99750 MHz)";
  t[51] = "Rx(420 - 449.99750 MHz) Tx(420 - 449.99750 MHz)";
  t[52] = "Rx(350 - 511.99750 MHz) Tx(400 - 489.99750 MHz)";
  t[53] = "Rx(440 - 511.99750 MHz) Tx(440 - 511.99750 MHz)";
  t[54] = "Rx(410 - 429.99750 MHz) Tx(410 - 429.99750 MHz)";
  t[55] = "Rx(400 - 429.99750 MHz) Tx(400 - 429.99750 MHz)";
  return t;
}();

}  // namespace

std::string GetBandText(int code) {
  if (code < 0 || code >= static_cast<int>(BandCodeTable.size()) || !BandCodeTable[code])
    return BandCodeTable[OtherCode];
  return BandCodeTable[code];
}

int GetBandCode(const std::string& text) {
  // Codes in ascending order, skipping those without a text of their own.
  for (int code = 0; code < static_cast<int>(BandCodeTable.size()); ++code)
    if (BandCodeTable[code] && text == BandCodeTable[code]) return code;
  return OtherCode;
}

void NewDataFile() {
  ModDataDefine::InitRadioData();
  if (ModShowFreFun::ReShowListByData) ModShowFreFun::ReShowListByData();
}

bool ChangeBandText(const std::string& text) {
  if (text == ModMain::BandText) return false;
  if (!::ModPreFile::ConfirmClearFreq()) return false;
  ModMain::BandText = text;
  ModMain::BandType = static_cast<Integer>(GetBandCode(text));
  ModMain::ParseBandLimits();
  NewDataFile();
  return true;
}

}  // namespace Model2::ModPreFile

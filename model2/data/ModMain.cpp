/*
 * Holds the second program's model and band in force, with start-up values for band 3, and fills
 * its message tables. ParseBandLimits must run after BandText changes so that the split texts and
 * the ModGlobeV limits follow it.
 */
#include "model2/data/ModMain.h"

#include "common/model/ModMain.h"
#include "model2/data/ModGlobeV.h"

namespace Model2::ModMain {

Integer BandType = 3;
std::string BandText = "Rx(136 - 173.99750 MHz) Tx(136 - 173.99750 MHz)";
std::string BandRxText = "136 - 173.99750 MHz";
std::string BandTxText = "136 - 173.99750 MHz";
std::string RadioModel = "VQMB72";
std::string RadioVersion = "V100";
Integer RadioBand = 3;
std::string RadioBandText = "Rx(136 - 173.99750 MHz) Tx(136 - 173.99750 MHz)";
LangTable FilePasswordErrorText;
LangTable FilePasswordSetText;
LangTable FilePasswordText;

void ParseBandLimits() {
  // The shared parser does the work, and all six targets are overwritten from its result.
  const auto p = ::ModMain::ParseBandText(BandText);
  BandRxText = p.rxText;
  BandTxText = p.txText;
  ModGlobeV::RxLowLimit = p.rxLow;
  ModGlobeV::RxHighLimit = p.rxHigh;
  ModGlobeV::TxLowLimit = p.txLow;
  ModGlobeV::TxHighLimit = p.txHigh;
}

void InitMessageTexts() {
  ::ModMain::InitMessageTexts();
  FilePasswordErrorText = {"", "file password error.", "文件密码错误。"};
  FilePasswordSetText = {"", "File Password Set", "文件密码设置"};
  FilePasswordText = {"", "File Password", "文件密码"};
}

}  // namespace Model2::ModMain

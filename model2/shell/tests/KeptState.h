#pragma once
// What a failed New, Open or Read of the second program leaves as it was, as one snapshot whose
// places testenv::Differing names (counted from 0): the data and their saved copy (0-3), the file
// in force with its password and header (4-7), the band with its texts and limits (8-12), the
// calibration bytes and whether they were set (13-15), the radio information (16), the channel
// clipboard (17, 18) and the killed and stunned state of the radio (19, 20).
#include "model2/data/ModDataDefine.h"
#include "model2/data/ModGlobeV.h"
#include "model2/data/ModMain.h"
#include "model2/data/ModTestData.h"
#include "model2/data/Mod_Matrix.h"

#include <tuple>

namespace Model2 {

inline auto KeptState() {
  return std::make_tuple(
      ModGlobeV::WorkingRadioData, ModDataDefine::WorkingChannels, ModGlobeV::SavedRadioData,
      ModDataDefine::SavedChannels, ModGlobeV::DataFileName, ModGlobeV::FileUntitled,
      Mod_Matrix::FilePassword, Mod_Matrix::HeaderBuffer, ModMain::BandType, ModMain::BandText,
      ModMain::BandRxText, ModGlobeV::RxHighLimit, ModGlobeV::TxLowLimit, ModTestData::TestData,
      ModTestData::SavedTestData, ModTestData::TestDataSet, ModGlobeV::RadioInfo,
      ModGlobeV::ChannelClipboard, ModGlobeV::ClipboardValid, ModGlobeV::RadioKilled,
      ModGlobeV::RadioStunned);
}

}  // namespace Model2

#pragma once
// What a failed New, Open or Read of the first program leaves as it was, as one snapshot whose
// places testenv::Differing names (counted from 0): the data and their saved copy (0-3), the file
// in force (4, 5), the band type with its texts and limits (6-12), the calibration bytes (13, 14),
// the radio information (15), the channel clipboard (16, 17) and the killed and stunned state of
// the radio (18, 19).
#include "common/model/ModDataDefine.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModHyper.h"
#include "common/model/ModMain.h"
#include "common/model/ModTestData.h"

#include <tuple>

inline auto KeptState() {
  return std::make_tuple(
      ModGlobeV::WorkingRadioData, ModDataDefine::WorkingChannels, ModGlobeV::SavedRadioData,
      ModDataDefine::SavedChannels, ModGlobeV::DataFileName, ModGlobeV::FileUntitled,
      ModMain::BandType, ModMain::BandText, ModMain::BandRxText, ModGlobeV::RxHighLimit,
      ModGlobeV::TxLowLimit, ModHyper::HyperBandText, ModHyper::HyperHighText,
      ModTestData::TestData, ModTestData::SavedTestData, ModGlobeV::RadioInfo,
      ModGlobeV::ChannelClipboard, ModGlobeV::ClipboardValid, ModGlobeV::RadioKilled,
      ModGlobeV::RadioStunned);
}

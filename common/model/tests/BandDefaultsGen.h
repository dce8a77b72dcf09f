#pragma once
// The band default files the programs ship: for each band type, the data new data hold before a
// band default file is laid over them, as start-up builds them.
#include "common/model/ModDataDefine.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModMain.h"
#include "common/model/ModPreFile.h"

#include <string>

namespace bandgen {

constexpr int BandTypeCount = 4;

inline std::string FileName(int bandType) {
  return "VQ-471_" + std::to_string(bandType) + ".dat";
}

// Leaves the defaults of bandType in the working data (fields no initialiser sets are 0, as at
// start-up).
inline void BuildDefaults(int bandType) {
  ModGlobeV::WorkingRadioData = RadioDataRecord{};
  ModDataDefine::WorkingChannels = ChannelTable{};
  ModMain::RadioModel = "VQ-471";
  ModMain::BandType = static_cast<Integer>(bandType);
  ModPreFile::ApplyBandType(bandType);
  const bool skip = ModGlobeV::SkipFirstRunInit;
  ModGlobeV::SkipFirstRunInit = true;  // the defaults themselves, without a band default file
  ModDataDefine::InitRadioData();
  ModGlobeV::SkipFirstRunInit = skip;
  ModGlobeV::WorkingRadioData.BandType = static_cast<Integer>(bandType);
}

}  // namespace bandgen

#pragma once
// What a failed New, Open or Read of the first program leaves as it was: a snapshot of every
// variable the main window keeps for a failing command (frmMain::KeepData), by name. Tests check
// with testenv::NotMatching against frmMain::KeptData that it holds exactly those.
#include "common/model/ModDataDefine.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModHyper.h"
#include "common/model/ModMain.h"
#include "common/model/ModTestData.h"
#include "tests/support/FailedCommand.h"

inline auto KeptState() {
  return testenv::Take(
      // the data and the dialogs' working records
      VQ_NAMED(ModGlobeV::WorkingRadioData), VQ_NAMED(ModDataDefine::WorkingChannels),
      VQ_NAMED(ModGlobeV::RadioInfo), VQ_NAMED(ModGlobeV::EditChannel),
      VQ_NAMED(ModGlobeV::EditChannelNo),
      // the saved copy and its files
      VQ_NAMED(ModGlobeV::SavedRadioData), VQ_NAMED(ModDataDefine::SavedChannels),
      VQ_NAMED(ModGlobeV::DataFileName), VQ_NAMED(ModGlobeV::FileUntitled),
      VQ_NAMED(ModGlobeV::BookFileName), VQ_NAMED(ModTestData::TestDataFileName),
      // the band type with its texts and limits
      VQ_NAMED(ModMain::BandType), VQ_NAMED(ModMain::BandText), VQ_NAMED(ModMain::BandRxText),
      VQ_NAMED(ModMain::BandTxText), VQ_NAMED(ModGlobeV::RxLowLimit),
      VQ_NAMED(ModGlobeV::RxHighLimit), VQ_NAMED(ModGlobeV::TxLowLimit),
      VQ_NAMED(ModGlobeV::TxHighLimit), VQ_NAMED(ModHyper::HyperBandText),
      VQ_NAMED(ModHyper::HyperLowText), VQ_NAMED(ModHyper::HyperHighText),
      // the calibration bytes
      VQ_NAMED(ModTestData::TestData), VQ_NAMED(ModTestData::SavedTestData),
      // the channel clipboard and the killed and stunned state of the radio
      VQ_NAMED(ModGlobeV::ChannelClipboard), VQ_NAMED(ModGlobeV::ClipboardValid),
      VQ_NAMED(ModGlobeV::RadioKilled), VQ_NAMED(ModGlobeV::RadioStunned));
}

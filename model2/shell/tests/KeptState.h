#pragma once
// What a failed New, Open or Read of the second program leaves as it was: a snapshot of every
// variable the main window keeps for a failing command (frmMain::KeepData), by name. Tests check
// with testenv::NotMatching against frmMain::KeptData that it holds exactly those.
#include "model2/data/ModDataDefine.h"
#include "model2/data/ModGlobeV.h"
#include "model2/data/ModMain.h"
#include "model2/data/ModTestData.h"
#include "model2/data/Mod_Matrix.h"
#include "tests/support/FailedCommand.h"

namespace Model2 {

inline auto KeptState() {
  return testenv::Take(
      // the data and the dialogs' working records
      VQ_NAMED(ModGlobeV::WorkingRadioData), VQ_NAMED(ModDataDefine::WorkingChannels),
      VQ_NAMED(ModGlobeV::RadioInfo), VQ_NAMED(ModGlobeV::EditChannel),
      VQ_NAMED(ModGlobeV::EditChannelNo),
      // the saved copy and its files, with the file's password header
      VQ_NAMED(ModGlobeV::SavedRadioData), VQ_NAMED(ModDataDefine::SavedChannels),
      VQ_NAMED(ModGlobeV::DataFileName), VQ_NAMED(ModGlobeV::FileUntitled),
      VQ_NAMED(ModGlobeV::BookFileName), VQ_NAMED(ModTestData::TestDataFileName),
      VQ_NAMED(Mod_Matrix::FilePassword), VQ_NAMED(Mod_Matrix::HeaderBuffer),
      // the band with its texts and limits
      VQ_NAMED(ModMain::BandType), VQ_NAMED(ModMain::BandText), VQ_NAMED(ModMain::BandRxText),
      VQ_NAMED(ModMain::BandTxText), VQ_NAMED(ModGlobeV::RxLowLimit),
      VQ_NAMED(ModGlobeV::RxHighLimit), VQ_NAMED(ModGlobeV::TxLowLimit),
      VQ_NAMED(ModGlobeV::TxHighLimit),
      // the calibration bytes and whether they were set
      VQ_NAMED(ModTestData::TestData), VQ_NAMED(ModTestData::SavedTestData),
      VQ_NAMED(ModTestData::TestDataSet),
      // the channel clipboard and the killed and stunned state of the radio
      VQ_NAMED(ModGlobeV::ChannelClipboard), VQ_NAMED(ModGlobeV::ClipboardValid),
      VQ_NAMED(ModGlobeV::RadioKilled), VQ_NAMED(ModGlobeV::RadioStunned));
}

}  // namespace Model2

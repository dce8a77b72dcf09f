#include "model2/shell/ModMainApp.h"

#include "app/shell/ModMainApp.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModMainStart.h"
#include "common/model/ModTestData.h"
#include "model2/data/ModDataDefine.h"
#include "model2/data/ModGlobeV.h"
#include "model2/data/ModMain.h"
#include "model2/print/ModPrintEnglish.h"
#include "model2/shell/frmMain.h"

namespace Model2::ModMain {

namespace {

// The default selection of the production-export fields; set up with the production export.
void InitAutoTestItems() {}

// Factory mode follows the factory marker file once the calibration commands are part of the
// program; until then it stays off.
void CheckFactoryMode() { ::ModTestData::FactoryMode = false; }

}  // namespace

bool Main() {
  ::ModMain::StartProfile p;
  p.programName = "VQ_MB72";
  p.resourceRoot = "model2";
  p.prepare = [] {
    InitAutoTestItems();
    CheckFactoryMode();
    ModGlobeV::SkipFirstRunInit = false;
  };
  p.languageIndex = [] { return 1; };  // English whatever the system's language
  p.setModelConstants = [] {
    ModGlobeV::EditChannelNo = 0;
    RadioModel = "VQMB72";
    BandText = "Rx(136 - 173.99750 MHz) Tx(136 - 173.99750 MHz)";
    BandType = 3;
    RadioVersion = "V100";
    ParseBandLimits();
  };
  p.initialise = [] {
    ::ModMain::ResetGridCursor();
    ModDataDefine::InitRadioData();
    ModDataDefine::InitRadioInfo();
    InitMessageTexts();
    ::ModFunLang::InitButtonCaptions();
    ModPrintEnglish::InitPrintCaption();
  };
  // An unreadable "Setting.ini" leaves every feature off; a missing one is not created here (the
  // end of the program writes it).
  p.loadFeatureFlags = [] {
    ::ModMain::LoadFeatureFlags(ModGlobeV::FeatureFlags, {0, 0, 0, 0}, /*createMissing=*/false);
  };
  p.createMainWindow = []() -> QMainWindow* { return new frmMain; };
  return ::ModMain::Main(p);
}

}  // namespace Model2::ModMain

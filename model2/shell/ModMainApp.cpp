#include "model2/shell/ModMainApp.h"

#include "app/shell/ModMainApp.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModMainStart.h"
#include "model2/codec/Mod_AutoTest.h"
#include "model2/data/ModDataDefine.h"
#include "model2/data/ModGlobeV.h"
#include "model2/data/ModMain.h"
#include "model2/data/ModTestComm.h"
#include "model2/print/ModPrintEnglish.h"
#include "model2/shell/frmMain.h"

namespace Model2::ModMain {

bool Main() {
  ::ModMain::StartProfile p;
  p.programName = "VQ_MB72";
  p.resourceRoot = "model2";
  p.prepare = [] {
    Mod_AutoTest::InitAutoTestItems();
    ModTestComm::CheckFactoryMode();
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

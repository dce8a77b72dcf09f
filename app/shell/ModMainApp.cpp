#include "app/shell/ModMainApp.h"

#include "app/editors/channel/ModBatch.h"
#include "app/print/ModPrintEnglish.h"
#include "app/shell/AppStart.h"
#include "app/shell/frmMain.h"
#include "common/link/ModSetComm2.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModFunEnable.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModHyper.h"
#include "common/model/ModMain.h"
#include "common/model/ModMainStart.h"
#include "common/model/ModMainText.h"
#include "common/model/ModPreFile.h"
#include "common/model/ModTestComm.h"
#include "platform/ProgramDir.h"
#include "platform/System.h"

namespace ModMain {

bool Main(const StartProfile& p) {
  // Every settings file below lives in the program folder. A caller that has not chosen it
  // (the program itself does so before Main) gets the program's own folder, never the current
  // folder.
  if (!platform::ProgramDirChosen() && !platform::InitProgramDir(p.programName, p.resourceRoot))
    return false;

  if (p.prepare) p.prepare();

  // Numbers are always written and read with "." here, so the user's locale is left alone.
  SetLanguage(p.languageIndex ? p.languageIndex() : 1);
  AppStart::UseQtTranslations(ModGlobeV::LangIndex);  // Qt's own buttons and dialogs as well
  if (p.setModelConstants) p.setModelConstants();

  const platform::OsVersion os = platform::GetOsVersion();
  IsVistaOS = (os.major == 6 && os.minor == 0) ? 1 : 0;

  // Serial settings. A saved port that is no longer listed gives way to the first port found
  // (0 when there is none); the port in force is then written back with its device path.
  // A missing port number is left 0 here: the port check below turns any port the system does
  // not list into the first port found, so the result is the same as reading it as that port.
  ReadSetupFile(0);
  // Listing the system's ports takes a while (the device tree is walked): it runs on a worker
  // thread while the data and the window are made, and the check waits for it before the window
  // shows. Nothing made meanwhile reads the port.
  const ModSetComm2::PendingPortList ports = ModSetComm2::ListSystemPortsInBackground();

  if (p.initialise) p.initialise();
  if (p.loadFeatureFlags) p.loadFeatureFlags();

  QMainWindow* w = p.createMainWindow ? p.createMainWindow() : nullptr;
  {
    const ModSetComm2::PortListSnapshot listed(ports);  // one listing serves the whole check
    ModGlobeV::ComPortNo = static_cast<Integer>(
        ModSetComm2::CheckSavedPort(ModGlobeV::ComPortNo, ModSetComm2::SavedPortPath()));
    WriteSetupFile();
    ModSetComm2::StorePort(ModGlobeV::ComPortNo);  // a failure is not reported
  }
  if (!w) return false;
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->show();
  return true;
}

bool Main() {
  StartProfile p;
  p.programName = "VQ_471";
  p.prepare = [] {
    ModGlobeV::SkipFirstRunInit = false;
    ModGlobeV::InitialiseMode = false;
  };
  // Language from the system locale: Chinese (China) gives Chinese, everything else English.
  p.languageIndex = [] { return platform::SystemLangIndex(); };
  p.setModelConstants = [] {
    ModGlobeV::EditChannelNo = 0;
    ModGlobeV::BroadcastFreqMin = MHz(10);
    ModGlobeV::BroadcastFreqMax = MHz(999);
    ModelName = "VQ-471";
    RadioModel = "VQ-471";
    RadioVersion = "V200";
    ModGlobeV::ChannelListKind = 0;
    BandType = 0;
    ModPreFile::ApplyBandType(BandType);
  };
  p.initialise = [] {
    ModHyper::InitHyperBands();
    ResetGridCursor();
    ModDataDefine::InitRadioData();
    ModDataDefine::InitRadioInfo();
    InitMessageTexts();
    ModFunLang::InitButtonCaptions();
    ModPrintEnglish::InitPrintCaption();
    ModFunEnable::InitFunctionFlags();
    ModTestComm::CheckFactoryMode();
    // Help files are switched off (ModFunEnable::HelpEnabled), so no help file is set.
    ModBatch::LoadBatchItems();
  };
  p.loadFeatureFlags = [] { LoadFeatureFlags(); };
  p.createMainWindow = []() -> QMainWindow* { return new frmMain; };
  return Main(p);
}

}  // namespace ModMain

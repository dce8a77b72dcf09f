// The main window's radio commands: read from the radio, write to the radio, the information
// read, the radio password and the port dialog; and the serial-port control and response timer
// that the link's session engine drives.
#include "app/editors/settings/FrmEMG.h"
#include "app/link/FrmComSet.h"
#include "app/link/FrmPassWord.h"
#include "app/link/RadioCommands.h"
#include "app/link/WindowLink.h"
#include "app/shell/frmMain.h"
#include "common/link/ModCommCheck.h"
#include "common/link/ModCommFun.h"
#include "common/link/ModCommSpeed.h"
#include "common/link/ModPassWord.h"
#include "common/link/ModTestDataLink.h"
#include "common/model/ModComm.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModPreFile.h"
#include "common/model/ModShowFreFun.h"

#include <functional>
#include <memory>

namespace {

// What the session asks of the main window.
class MainSessionHost : public WindowSessionHost {
 public:
  explicit MainSessionHost(frmMain* w)
      : WindowSessionHost(w, [](const ModCommFun::Bytes& b) { return ModPassWord::CheckPassWord(b); }),
        w_(w) {}

  bool CheckRadioModel() override { return ModCommFun::CheckRadioModel(); }
  std::function<void()> KeepData() override { return w_->KeepData(); }
  void ApplyRadioBand() override { ModComm::ApplyRadioBand(); }
  void GetCommData() override { ModComm::GetCommData(); }
  void SaveWorkToFileCopy() override { ModPreFile::SaveWorkToFileCopy(); }
  // A read shows its data by the redraw that Open uses for a file's data: the hook the window
  // sets, not a call into the window, so both go through one redraw and whatever stands in for
  // it (none while no window is loaded, a failing one in the tests) acts on both alike.
  void ReShowListByData() override {
    if (ModShowFreFun::ReShowListByData) ModShowFreFun::ReShowListByData();
  }
  void GetRadioInfoFromComm() override { ModComm::GetRadioInfoFromComm(); }
  void ShowEmbeddedInfo() override {
    FrmEMG dlg(w_);
    dlg.Show();
  }

 private:
  frmMain* w_;
};

std::unique_ptr<WindowLink> g_link;

// The first program's commands: the save prompt's Yes saves and the Read goes on whatever the
// save gave; the write packs before its session starts and skips what the records do not use.
RadioCommands::Profile Commands(std::function<void()> commitEdits, std::function<bool()> offerSave) {
  RadioCommands::Profile p;
  p.CommitEdits = std::move(commitEdits);
  p.OfferSave = std::move(offerSave);
  p.InitCommData = [] { ModComm::InitCommData(); };
  p.InitPlan = [](int mode) {
    if (mode == ModCommFun::ModeRead) ModCommSpeed::InitReadSkipList(0);
  };
  p.PrepareWrite = [] {
    ModGlobeV::CommDataOK = true;
    ModComm::SetCommData();
    ModCommSpeed::InitWriteSkipList();
    return ModGlobeV::CommDataOK;
  };
  return p;
}

}  // namespace

void frmMain::AttachRadioLink() {
  g_link = std::make_unique<WindowLink>(std::make_unique<MainSessionHost>(this), ModTestData::Link(),
                                        nullptr);
  MSComm1 = g_link->MSComm1;
  WaitTimer = g_link->WaitTimer;
}

void frmMain::DetachRadioLink() {
  g_link.reset();
  MSComm1 = nullptr;
  WaitTimer = nullptr;
}

void frmMain::mnuProRead_Click() {
  RadioCommands::Read(this, Commands([this] { CommitPendingEdits(); }, [this] {
                        return files_->OfferSave(files_->NewDataPrompt(),
                                                 /*stopWhenUnsaved=*/false);
                      }));
}

void frmMain::MnuProWrite_Click() {
  RadioCommands::Write(this, Commands([this] { CommitPendingEdits(); }, nullptr));
}

void frmMain::ReadRMGDataFromRadio() { RadioCommands::InformationRead(Commands(nullptr, nullptr)); }

void frmMain::MnuProPassWord_Click() {
  FrmPassWord dlg(this);
  dlg.exec();
}

void frmMain::MnuSetCom_Click() {
  FrmComSet dlg(this);
  dlg.exec();
}

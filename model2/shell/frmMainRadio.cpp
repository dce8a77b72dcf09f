// The second program's radio commands: read from the radio, write to the radio, the information
// read, the radio password and the port dialog; and the serial-port control and response timer
// that the link's session engine drives with the second model's link profile and, in factory
// mode, its calibration transfer.
#include "app/link/FrmComSet.h"
#include "app/link/FrmPassWord.h"
#include "app/link/RadioCommands.h"
#include "app/link/WindowLink.h"
#include "common/link/ModCommFun.h"
#include "common/model/ModFunLang.h"
#include "model2/codec/ModComm.h"
#include "model2/codec/Mod_CommSpeed.h"
#include "model2/data/ModGlobeV.h"
#include "model2/data/ModPreFile.h"
#include "model2/data/ModShowFreFun.h"
#include "model2/link/ModCommFun.h"
#include "model2/link/ModTestDataLink.h"
#include "model2/settings/FrmEMG.h"
#include "model2/shell/frmMain.h"

#include <QAction>
#include <QTreeWidgetItem>

#include <functional>
#include <memory>

namespace Model2 {

namespace {

namespace Link = ::ModCommFun;

bool SessionRunning() { return Link::CommMode != Link::ModeIdle; }

// What the session asks of the main window.
class MainSessionHost : public WindowSessionHost {
 public:
  explicit MainSessionHost(frmMain* w) : WindowSessionHost(w, ModCommFun::CheckPassWord), w_(w) {}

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
    FrmEMG dlg(EmgProfile());
    dlg.Show();
  }
  void ShowFeatureItems() override { w_->ShowFeatureItems(); }
  void SessionEnded() override { w_->ShowSessionCommands(); }

 private:
  frmMain* w_;
};

std::unique_ptr<WindowLink> g_link;

// The second program's commands: a Read whose save was asked for goes on only once the data are
// saved; a write packs its data inside the session, after the radio's checks; the progress
// dialog has no Cancel button.
RadioCommands::Profile Commands(std::function<bool()> offerSave) {
  RadioCommands::Profile p;
  p.OfferSave = std::move(offerSave);
  p.InitCommData = [] { ModComm::InitCommData(); };
  p.InitPlan = [](int mode) { Mod_CommSpeed::InitBlockMap(mode); };
  p.PrepareWrite = [] {
    ModGlobeV::CommDataOK = true;
    return true;
  };
  p.ProgressCancel = false;
  return p;
}

}  // namespace

void frmMain::AttachRadioLink() {
  // in factory mode the sessions also transfer the calibration bytes
  g_link = std::make_unique<WindowLink>(std::make_unique<MainSessionHost>(this),
                                        ModTestData::Link(), &ModCommFun::LinkProfile());
}

void frmMain::DetachRadioLink() { g_link.reset(); }

void frmMain::ShowSessionCommands() {
  const bool idle = !SessionRunning();
  for (QAction* a : {mnuProRead, MnuProWrite, MnuEMg, MnuSetCom, MnuHelpAutoTest})
    if (a) a->setEnabled(idle);
  for (const char* key : {"TCommRead", "TCommWrite", "TCommPort"})
    if (QAction* b = ToolButton(key)) b->setEnabled(idle);
  if (QTreeWidgetItem* n9 = NodeByKey("N9")) n9->setDisabled(!idle);
}

void frmMain::mnuProRead_Click() {
  if (SessionRunning()) return;
  RadioCommands::Read(this, Commands([this] {
                        return files_->OfferSave(files_->NewDataPrompt());
                      }));
  ShowSessionCommands();
}

void frmMain::MnuProWrite_Click() {
  if (SessionRunning()) return;
  RadioCommands::Write(this, Commands(nullptr));
  ShowSessionCommands();
}

void frmMain::MnuEMg_Click() { ReadRMGDataFromRadio(); }

void frmMain::ReadRMGDataFromRadio() {
  if (SessionRunning()) return;
  RadioCommands::InformationRead(Commands(nullptr));
  ShowSessionCommands();  // the window stays usable while the information read runs
}

void frmMain::MnuSetCom_Click() {
  if (SessionRunning()) return;
  FrmComSet dlg;
  dlg.exec();
}

}  // namespace Model2

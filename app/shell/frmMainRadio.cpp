// The main window's radio commands: read from the radio, write to the radio, the information
// read, the radio password and the port dialog; and the serial-port control and response timer
// that the link's session engine drives.
#include "app/editors/settings/FrmEMG.h"
#include "app/link/FrmComSet.h"
#include "app/link/FrmPassWord.h"
#include "app/link/FrmProgress.h"
#include "app/shell/frmMain.h"
#include "common/link/ModCommCheck.h"
#include "common/link/ModCommFun.h"
#include "common/link/ModCommSpeed.h"
#include "common/link/ModPassWord.h"
#include "common/link/ModSetComm2.h"
#include "common/link/ModTestDataLink.h"
#include "common/model/ModComm.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModMainText.h"
#include "common/model/ModPreFile.h"
#include "platform/MsgBox.h"
#include "platform/OneShotTimer.h"
#include "platform/System.h"
#include "platform/serial/QtCommPort.h"

#include <exception>
#include <memory>

namespace {

// What the session asks of the main window.
class MainSessionHost : public ModCommFun::SessionHost {
 public:
  explicit MainSessionHost(frmMain* w) : w_(w) {}

  void SetProgressValue(int percent) override {
    FrmProgress* p = FrmProgress::Loaded();
    if (p && p->isVisible()) p->SetProgressValue(percent);
  }
  void UnloadProgress() override {
    if (FrmProgress* p = FrmProgress::Loaded()) p->Unload();
  }
  bool CheckRadioModel() override { return ModCommFun::CheckRadioModel(); }
  bool CheckPassWord(const ModCommFun::Bytes& buffer) override {
    passwordBlock_ = buffer;
    return ModPassWord::CheckPassWord(buffer);
  }
  ModCommFun::PasswordDialogResult AskPassWord() override {
    {
      FrmPassWord dlg(FrmProgress::Loaded() ? static_cast<QWidget*>(FrmProgress::Loaded()) : w_);
      dlg.exec();
    }
    if (!ModPassWord::PasswordConfirmed) return ModCommFun::PasswordDialogResult::NotConfirmed;
    return ModPassWord::CheckPassWord(passwordBlock_) ? ModCommFun::PasswordDialogResult::Passes
                                                      : ModCommFun::PasswordDialogResult::StillWrong;
  }
  void ApplyRadioBand() override { ModComm::ApplyRadioBand(); }
  void GetCommData() override { ModComm::GetCommData(); }
  void SaveWorkToFileCopy() override { ModPreFile::SaveWorkToFileCopy(); }
  void ReShowListByData() override { w_->ReShowListByData(); }
  void GetRadioInfoFromComm() override { ModComm::GetRadioInfoFromComm(); }
  void ShowEmbeddedInfo() override {
    FrmEMG dlg(w_);
    dlg.Show();
  }

 private:
  frmMain* w_;
  ModCommFun::Bytes passwordBlock_;
};

std::unique_ptr<MainSessionHost> g_host;

// Ends a command that stopped half-way: the port is closed and no session is left set.
void AbandonSession() {
  if (ModCommFun::Port() && ModCommFun::Port()->IsOpen()) ModCommFun::Port()->Close();
  if (ModCommFun::WaitTimer()) ModCommFun::WaitTimer()->Stop();
  ModCommFun::CommState = ModCommFun::StateIdle;
  ModCommFun::CommMode = ModCommFun::ModeIdle;
}

// Closes the port and leaves the session mode idle (a refused confirmation, a packing error).
void CloseWithoutSession() {
  if (ModCommFun::Port() && ModCommFun::Port()->IsOpen()) ModCommFun::Port()->Close();
  ModCommFun::CommMode = ModCommFun::ModeIdle;
}

// Sets the mode and opens the port; false (mode idle again) when the port cannot be opened.
bool OpenForMode(int mode) {
  ModCommFun::CommMode = mode;
  if (!ModCommFun::OpenCommPort()) {
    ModCommFun::CommMode = ModCommFun::ModeIdle;
    return false;
  }
  return true;
}

int Ask(const std::string& text, int style) {
  return platform::MsgBox(text, style, platform::AppTitle());
}

}  // namespace

void frmMain::AttachRadioLink() {
  MSComm1 = new platform::QtCommPort([](int no) { return ModSetComm2::DeviceOfPort(no); });
  WaitTimer = new platform::QtOneShotTimer;
  g_host = std::make_unique<MainSessionHost>(this);
  ModCommFun::AttachLink(MSComm1, WaitTimer, g_host.get(), ModTestData::Link());
}

void frmMain::DetachRadioLink() {
  if (ModCommFun::Port() == MSComm1) ModCommFun::DetachLink();
  if (MSComm1 && MSComm1->IsOpen()) MSComm1->Close();
  delete MSComm1;
  delete WaitTimer;
  MSComm1 = nullptr;
  WaitTimer = nullptr;
  g_host.reset();
}

void frmMain::mnuProRead_Click() {
  try {
    CommitPendingEdits();  // a value still open in the grid belongs to the data asked about
    if (ModPreFile::IsDataModified()) {
      const int answer = Ask(ModFunLang::GetSectionText("MSG", 9001),
                             platform::vbYesNoCancel | platform::vbExclamation);
      if (answer == platform::vbCancel) return;  // Cancel cancels the read
      if (answer == platform::vbYes) mnuFileSave_Click();
    }
    if (!OpenForMode(ModCommFun::ModeRead)) return;
    if (Ask(ModMain::LangText(ModMain::ReadConfirmText),
            platform::vbOKCancel | platform::vbQuestion) != platform::vbOK) {
      CloseWithoutSession();
      return;
    }
    ModComm::InitCommData();
    ModCommSpeed::InitReadSkipList(0);
    FrmProgress progress(this);
    progress.exec();
  } catch (const std::exception&) {
    AbandonSession();
    throw;
  }
}

void frmMain::MnuProWrite_Click() {
  try {
    CommitPendingEdits();  // a value still open in the grid goes to the radio too
    if (!OpenForMode(ModCommFun::ModeWrite)) return;
    if (Ask(ModMain::LangText(ModMain::WriteConfirmText),
            platform::vbOKCancel | platform::vbQuestion) != platform::vbOK) {
      CloseWithoutSession();
      return;
    }
    ModComm::InitCommData();
    ModGlobeV::CommDataOK = true;
    ModComm::SetCommData();
    ModCommSpeed::InitWriteSkipList();
    if (!ModGlobeV::CommDataOK) {
      CloseWithoutSession();  // the packer has shown its message; no session starts
      return;
    }
    FrmProgress progress(this);
    progress.exec();
  } catch (const std::exception&) {
    AbandonSession();
    throw;
  }
}

void frmMain::ReadRMGDataFromRadio() {
  try {
    if (!OpenForMode(ModCommFun::ModeInfoRead)) return;
    ModComm::InitCommData();
    ModComm::StartComm();  // returns while the session runs
  } catch (const std::exception&) {
    AbandonSession();
    throw;
  }
}


void frmMain::MnuProPassWord_Click() {
  FrmPassWord dlg(this);
  dlg.exec();
}

void frmMain::MnuSetCom_Click() {
  FrmComSet dlg(this);
  dlg.exec();
}

#include "app/link/RadioCommands.h"

#include "app/link/FrmProgress.h"
#include "common/link/ModCommFun.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModMainText.h"
#include "platform/MsgBox.h"
#include "platform/System.h"

#include <exception>

namespace RadioCommands {

namespace {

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

bool Confirmed(const ModMain::LangTable& confirmText) {
  if (Ask(ModMain::LangText(confirmText), platform::vbOKCancel | platform::vbQuestion) == platform::vbOK)
    return true;
  CloseWithoutSession();
  return false;
}

// Runs a command; a failure inside it leaves no session set before it goes on up.
template <class F>
void Guarded(F&& command) {
  try {
    command();
  } catch (const std::exception&) {
    AbandonSession();
    throw;
  }
}

}  // namespace

void Read(QWidget* window, const Profile& p) {
  Guarded([&] {
    if (p.CommitEdits) p.CommitEdits();  // a value still open belongs to the data asked about
    if (!p.OfferSave()) return;  // nothing is sent
    if (!OpenForMode(ModCommFun::ModeRead)) return;
    if (!Confirmed(ModMain::ReadConfirmText)) return;
    p.InitCommData();
    p.InitPlan(ModCommFun::ModeRead);
    FrmProgress progress(window, p.ProgressCancel);
    progress.exec();
  });
}

void Write(QWidget* window, const Profile& p) {
  Guarded([&] {
    if (p.CommitEdits) p.CommitEdits();  // a value still open goes to the radio too
    if (!OpenForMode(ModCommFun::ModeWrite)) return;
    if (!Confirmed(ModMain::WriteConfirmText)) return;
    p.InitCommData();
    p.InitPlan(ModCommFun::ModeWrite);
    if (!p.PrepareWrite()) {
      CloseWithoutSession();  // the packer has shown its message; no session starts
      return;
    }
    FrmProgress progress(window, p.ProgressCancel);
    progress.exec();
  });
}

void InformationRead(const Profile& p) {
  Guarded([&] {
    if (!OpenForMode(ModCommFun::ModeInfoRead)) return;
    p.InitCommData();
    p.InitPlan(ModCommFun::ModeInfoRead);
    ModComm::StartComm();  // returns while the session runs
  });
}

}  // namespace RadioCommands

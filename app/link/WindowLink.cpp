/*
 * Joins a window to the session engine. WindowLink makes the port control and the response timer
 * and attaches them, with the host, calibration link and profile, through ModCommFun::AttachLink;
 * it detaches and frees them when it goes. WindowSessionHost answers the engine for the window:
 * progress goes to the loaded progress dialog, and a password check keeps its block so the same
 * block can be checked again after the password dialog.
 */
#include "app/link/WindowLink.h"

#include "app/link/FrmPassWord.h"
#include "app/link/FrmProgress.h"
#include "common/link/ModCommFun.h"
#include "common/link/ModPassWord.h"
#include "common/link/ModSetComm2.h"
#include "platform/OneShotTimer.h"
#include "platform/serial/QtCommPort.h"

WindowSessionHost::WindowSessionHost(QWidget* window,
                                     std::function<bool(const ModCommFun::Bytes&)> checkPassWord)
    : window_(window), checkPassWord_(std::move(checkPassWord)) {}

void WindowSessionHost::SetProgressValue(int percent) {
  FrmProgress* p = FrmProgress::Loaded();
  // Only a visible progress dialog takes the value; with none loaded, or one hidden, nothing
  // happens.
  if (p && p->isVisible()) p->SetProgressValue(percent);
}

void WindowSessionHost::UnloadProgress() {
  if (FrmProgress* p = FrmProgress::Loaded()) p->Unload();
}

bool WindowSessionHost::CheckPassWord(const ModCommFun::Bytes& buffer) {
  // Kept for AskPassWord, which checks this block again once a password has been entered.
  passwordBlock_ = buffer;
  return checkPassWord_(buffer);
}

ModCommFun::PasswordDialogResult WindowSessionHost::AskPassWord() {
  {
    FrmPassWord dlg(FrmProgress::Loaded() ? static_cast<QWidget*>(FrmProgress::Loaded()) : window_);
    dlg.exec();
  }
  // closed without OK the entered password is the one that did not match a moment ago
  if (!ModPassWord::PasswordConfirmed) return ModCommFun::PasswordDialogResult::NotConfirmed;
  return checkPassWord_(passwordBlock_) ? ModCommFun::PasswordDialogResult::Passes
                                        : ModCommFun::PasswordDialogResult::StillWrong;
}

WindowLink::WindowLink(std::unique_ptr<ModCommFun::SessionHost> host,
                       ModCommFun::CalibrationLink* calibration, ModCommFun::LinkProfile* profile)
    : host_(std::move(host)) {
  MSComm1 = new platform::QtCommPort([](int no) { return ModSetComm2::DeviceOfPort(no); });
  WaitTimer = new platform::QtOneShotTimer;
  ModCommFun::AttachLink(MSComm1, WaitTimer, host_.get(), calibration, profile);
}

WindowLink::~WindowLink() {
  // The engine is left alone when it holds another port than this window's.
  if (ModCommFun::Port() == MSComm1) ModCommFun::DetachLink();
  if (MSComm1->IsOpen()) MSComm1->Close();
  delete MSComm1;
  delete WaitTimer;
}

#pragma once
// A main window's side of the radio link: the serial-port control MSComm1 and the one-shot 300 ms
// response timer WaitTimer that the session engine drives, and what every session asks of a
// window whatever its model: the progress dialog and the password dialog. Each program's main
// window derives its session host from WindowSessionHost for the data routines of its model.
#include "common/link/LinkProfile.h"
#include "common/link/SessionHost.h"

#include <functional>
#include <memory>

class QWidget;

namespace platform {
class QtCommPort;
class OneShotTimer;
}  // namespace platform

class WindowSessionHost : public ModCommFun::SessionHost {
 public:
  // checkPassWord: the model's rule for the radio's password in a password block.
  WindowSessionHost(QWidget* window, std::function<bool(const ModCommFun::Bytes&)> checkPassWord);

  // The progress dialog while it is shown.
  void SetProgressValue(int percent) override;
  void UnloadProgress() override;
  // The model's password rule on the block just read; after the password dialog (over the
  // progress dialog, or the window) the same block is checked against what was entered.
  bool CheckPassWord(const ModCommFun::Bytes& buffer) override;
  ModCommFun::PasswordDialogResult AskPassWord() override;

 protected:
  QWidget* window_;

 private:
  std::function<bool(const ModCommFun::Bytes&)> checkPassWord_;
  ModCommFun::Bytes passwordBlock_;
};

// The port control and the timer, attached to the session engine for the window's life.
class WindowLink {
 public:
  // profile null: the first model's.
  WindowLink(std::unique_ptr<ModCommFun::SessionHost> host, ModCommFun::CalibrationLink* calibration,
             ModCommFun::LinkProfile* profile);
  ~WindowLink();
  WindowLink(const WindowLink&) = delete;
  WindowLink& operator=(const WindowLink&) = delete;

  platform::QtCommPort* MSComm1 = nullptr;
  platform::OneShotTimer* WaitTimer = nullptr;

 private:
  std::unique_ptr<ModCommFun::SessionHost> host_;
};

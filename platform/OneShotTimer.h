#pragma once
// The one-shot timer on QTimer (the main window's response timer).
#include "platform/SerialPort.h"

#include <memory>

class QTimer;

namespace platform {

class QtOneShotTimer : public OneShotTimer {
 public:
  QtOneShotTimer();
  ~QtOneShotTimer() override;
  void Start(int milliseconds) override;
  void Stop() override;
  bool IsActive() const override;

 private:
  std::unique_ptr<QTimer> timer_;
};

}  // namespace platform

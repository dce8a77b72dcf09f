#pragma once
// The serial port and the response timer of the link fuzz targets: no device behind them. The
// target puts the radio's reply into `pending` and raises the receive event itself; the timer
// only records whether it runs, and the target raises its tick itself.
#include "platform/SerialPort.h"

#include <functional>

namespace fuzzlink {

class FuzzPort : public platform::CommPort {
 public:
  bool SetCommPort(int) override { return true; }
  bool SetSettings(const std::string&) override { return true; }
  void SetHandshaking(int) override {}
  void SetRThreshold(int) override {}
  bool Open() override {
    open_ = true;
    return true;
  }
  void Close() override { open_ = false; }
  bool IsOpen() const override { return open_; }
  void ClearBuffers() override { pending.clear(); }
  bool Output(const platform::Bytes& b) override {
    sent = b;
    if (OnOutput) OnOutput(b);
    return open_;
  }
  platform::Bytes Input() override {
    platform::Bytes b;
    b.swap(pending);
    return b;
  }
  platform::Bytes pending;  // what the radio has answered
  platform::Bytes sent;     // what the program sent last
  std::function<void(const platform::Bytes&)> OnOutput;

 private:
  bool open_ = false;
};

class FuzzTimer : public platform::OneShotTimer {
 public:
  void Start(int) override { active_ = true; }
  void Stop() override { active_ = false; }
  bool IsActive() const override { return active_; }

 private:
  bool active_ = false;
};

}  // namespace fuzzlink

// Feeds arbitrary radio replies to the programming session: the first byte picks the session
// (read, write or information read), the rest is cut into replies, each announced by a length
// byte; a length byte of 0 lets the response timer run out instead. Whatever the radio says, the
// session must end with a result, never touch memory outside its buffers, and never hang.
#include "common/link/ModCommFun.h"
#include "common/link/ModCommSpeed.h"
#include "common/model/ModComm.h"
#include "common/model/ModGlobeV.h"
#include "platform/MsgBox.h"
#include "platform/OneShotTimer.h"
#include "platform/SerialPort.h"

#include <cstddef>
#include <cstdint>

namespace {

class FuzzPort : public platform::CommPort {
 public:
  bool SetCommPort(int) override { return true; }
  bool SetSettings(const std::string&) override { return true; }
  void SetHandshaking(int) override {}
  void SetRThreshold(int) override {}
  bool Open() override { open_ = true; return true; }
  void Close() override { open_ = false; }
  bool IsOpen() const override { return open_; }
  void ClearBuffers() override { pending.clear(); }
  bool Output(const platform::Bytes&) override { return open_; }
  platform::Bytes Input() override { platform::Bytes b; b.swap(pending); return b; }
  platform::Bytes pending;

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

class FuzzHost : public ModCommFun::SessionHost {
 public:
  void ApplyRadioBand() override { ModComm::ApplyRadioBand(); }
  void GetCommData() override { ModComm::GetCommData(); }
  void GetRadioInfoFromComm() override { ModComm::GetRadioInfoFromComm(); }
};

FuzzPort port;
FuzzTimer timer;
FuzzHost host;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool once = [] {
    ModCommFun::AttachLink(&port, &timer, &host);
    // every question of the session is answered with Cancel, every notice with OK
    platform::SetMsgBoxHandler([](const platform::MsgBoxRequest& r) {
      return (r.style & 7) == platform::vbRetryCancel ? platform::vbCancel : platform::vbOK;
    });
    return true;
  }();
  (void)once;
  if (size < 1) return 0;
  ModGlobeV::ComPortNo = 1;
  ModCommFun::CommMode = 1 + data[0] % 3;
  ModComm::CommData.fill(0xFF);
  if (ModCommFun::CommMode == ModCommFun::ModeWrite)
    ModCommSpeed::InitWriteSkipList();
  else
    ModCommSpeed::InitReadSkipList(0);
  ModComm::StartComm();
  std::size_t i = 1;
  while (i < size && ModCommFun::CommMode != ModCommFun::ModeIdle) {
    const std::size_t len = data[i++];
    if (len == 0) {
      ModCommFun::OnWaitTimer();
      continue;
    }
    const std::size_t n = len < size - i ? len : size - i;
    port.pending.assign(data + i, data + i + n);
    i += n;
    ModCommFun::OnCommEvent();
  }
  // a silent radio from here on: the session must give up within a bounded number of ticks
  for (int tick = 0; tick < 100000 && ModCommFun::CommMode != ModCommFun::ModeIdle; ++tick)
    ModCommFun::OnWaitTimer();
  if (ModCommFun::CommMode != ModCommFun::ModeIdle) __builtin_trap();
  return 0;
}

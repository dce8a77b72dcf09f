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
#include "fuzz/FuzzLink.h"
#include "platform/SerialPort.h"

#include <cstddef>
#include <cstdint>

namespace {

using fuzzlink::FuzzPort;
using fuzzlink::FuzzTimer;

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

// Feeds arbitrary replies to the band tool's link. The first byte picks the session (read or
// write), the language and the answer to the band-change question; then each operation byte
// either lets the reply timer run out, delivers a well-formed reply of one kind (handshake, data
// frame with fuzzed address and data, acknowledge, resend request), presses Read or Write again,
// or delivers a raw chunk of fuzzed bytes. Whatever arrives, at whatever step, the receive buffer
// and the information area are never written outside, and the session always ends.
#include "bandtool/ModComm.h"
#include "bandtool/ModData.h"
#include "common/link/LinkConstants.h"
#include "platform/MsgBox.h"
#include "fuzz/FuzzLink.h"
#include "platform/SerialPort.h"

#include <cstddef>
#include <cstdint>

namespace {

using platform::Bytes;
namespace ModComm = SetBand::ModComm;
namespace ModData = SetBand::ModData;

using fuzzlink::FuzzPort;
using fuzzlink::FuzzTimer;

// The window's part in a write: the band chosen, taken or left by the question.
class FuzzHost : public ModComm::Host {
 public:
  void GetDataByShow() override {
    if (take) ModData::BandType = band;
  }
  bool take = false;
  int band = 0;
};

FuzzPort port;
FuzzTimer timer;
FuzzHost host;

void Check() {
  if (ModData::RxCount < 0 || ModData::RxCount > ModData::RxBufferSize) __builtin_trap();
  if (ModComm::WaitingForPerson) __builtin_trap();
}

void Deliver(const Bytes& reply) {
  port.pending = port.sent;  // the cable's echo
  port.pending.insert(port.pending.end(), reply.begin(), reply.end());
  ModComm::OnComm();
  Check();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool once = [] {
    ModComm::AttachLink(&port, &timer, &host);
    platform::SetMsgBoxHandler([](const platform::MsgBoxRequest&) { return platform::vbOK; });
    return true;
  }();
  (void)once;
  if (size < 1) return 0;
  ModData::ComPort = 1;
  ModData::Language = 1 + (data[0] & 1);
  host.take = (data[0] & 2) != 0;
  host.band = (data[0] >> 2) & 3;
  const bool write = (data[0] & 0x10) != 0;
  write ? ModComm::StartWrite() : ModComm::StartRead();
  Check();
  std::size_t i = 1;
  auto next = [&]() -> std::uint8_t { return i < size ? data[i++] : 0; };
  while (i < size && ModData::OperationMode != ModData::ModeIdle) {
    const std::uint8_t op = next();
    switch (op % 8) {
      case 0:
        ModComm::OnWaitTimer();
        Check();
        break;
      case 1:
        Deliver({static_cast<std::uint8_t>(LinkConstants::HandshakeLetters[0]),
                 static_cast<std::uint8_t>(LinkConstants::HandshakeLetters[1]), 0x06});
        break;
      case 2: {
        // a well-formed data frame: address and LEN from the input, then the data
        const std::uint8_t ah = op & 0x80 ? next() : 0x00;
        const std::uint8_t al = next();
        const std::uint8_t len = static_cast<std::uint8_t>(16 + next() % 8);
        Bytes f{0x57, ah, al, len};
        std::uint8_t sum = static_cast<std::uint8_t>(ah + al + len);
        for (int k = 0; k < len; ++k) {
          f.push_back(next());
          sum = static_cast<std::uint8_t>(sum + f.back());
        }
        f.push_back(sum);
        f.push_back(0x06);
        Deliver(f);
        break;
      }
      case 3:
        Deliver({0x06});
        break;
      case 4:
        Deliver({0x0A});
        break;
      case 5:
        (op & 0x80) ? ModComm::StartWrite() : ModComm::StartRead();
        Check();
        break;
      default: {
        // raw bytes, with or without the echo
        const std::size_t len = next();
        const std::size_t n = len < size - i ? len : size - i;
        if (op & 0x80) {
          Deliver(Bytes(data + i, data + i + n));
        } else {
          port.pending.assign(data + i, data + i + n);
          ModComm::OnComm();
          Check();
        }
        i += n;
        break;
      }
    }
  }
  // a silent radio from here on: the next tick ends the session
  ModComm::OnWaitTimer();
  if (ModData::OperationMode != ModData::ModeIdle || port.IsOpen() || timer.IsActive()) __builtin_trap();
  return 0;
}

// Feeds arbitrary radio replies to the second model's programming session. The first byte picks
// the session (read, write or information read), whether factory mode is on (bit 2: the
// calibration block is transferred too) and what the radio reports; the rest is a list of
// steps, each chosen by one byte:
//   0 the response timer runs out;
//   1 the echo of the frame just sent, then n arbitrary bytes;
//   2 the answer a well-behaved radio gives, with one byte changed (or none);
//   3 n arbitrary bytes without an echo.
// Whatever the radio says, in whichever state the session is, it must end with a result within a
// bounded number of time-outs, never store a reply outside the image, never touch the calibration
// bytes 0000h-000Fh of the image, never send a write frame in a read, in a factory write change
// no calibration byte but the radio's own (0, 1, 14 and 15), and in a read that fails change none.
#include "common/link/LinkConstants.h"
#include "common/link/ModCommFun.h"
#include "common/link/ModPassWord.h"
#include "model2/codec/ModComm.h"
#include "model2/codec/Mod_CommSpeed.h"
#include "model2/data/ModDataDefine.h"
#include "model2/data/ModGlobeV.h"
#include "model2/data/ModMain.h"
#include "model2/data/ModPreFile.h"
#include "model2/link/ModCommFun.h"
#include "model2/link/ModTestDataLink.h"
#include "model2/data/ModTestData.h"
#include "platform/MsgBox.h"
#include "platform/ProgramDir.h"
#include "fuzz/FuzzLink.h"
#include "platform/SerialPort.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

namespace Link = ::ModCommFun;
namespace M = Model2;
using platform::Bytes;

using fuzzlink::FuzzPort;
using fuzzlink::FuzzTimer;

// The program's own checks and data routines; the password dialog "types" a fixed password.
class FuzzHost : public Link::SessionHost {
 public:
  bool CheckRadioModel() override { return M::ModCommFun::CheckRadioModel(); }
  bool CheckPassWord(const Bytes& b) override {
    block_ = b;
    return M::ModCommFun::CheckPassWord(b);
  }
  Link::PasswordDialogResult AskPassWord() override {
    ModPassWord::EnteredPassWord = "AB";
    return M::ModCommFun::CheckPassWord(block_) ? Link::PasswordDialogResult::Passes
                                                : Link::PasswordDialogResult::StillWrong;
  }
  void ApplyRadioBand() override { M::ModComm::ApplyRadioBand(); }
  void GetCommData() override {
    unpacked = true;
    M::ModComm::GetCommData();
  }
  bool unpacked = false;  // a read has succeeded
  void GetRadioInfoFromComm() override { M::ModComm::GetRadioInfoFromComm(); }

 private:
  Bytes block_;
};

FuzzPort port;
FuzzTimer timer;
FuzzHost host;
int retries = 0;  // Retry answers given in this run

// What a radio that behaves answers to the frame just sent.
Bytes GoodAnswer(std::uint8_t band, std::uint8_t flags, std::uint8_t state) {
  const Bytes& cmd = Link::LastCommand;
  if (cmd.size() == 1 && cmd[0] == 0x02) {
    Bytes r{0x49, 'V', 'Q', 'M', 'B', '7', '2', 0xFF, band, 'V', '1', '0', '0', flags, state, 0x06};
    return r;
  }
  if (cmd.size() == 4 && cmd[0] == 0x52) {
    Bytes r{0x57, cmd[1], cmd[2], cmd[3]};
    std::uint8_t sum = static_cast<std::uint8_t>(cmd[1] + cmd[2] + cmd[3]);
    for (int i = 0; i < cmd[3]; ++i) {
      // a radio with some channels and entries in use, password "AB"
      const int a = cmd[1] * 256 + cmd[2] + i;
      std::uint8_t v = static_cast<std::uint8_t>(a * 37 + 11);
      if (a == 0x004C) v = 'A';
      if (a == 0x004D) v = 'B';
      if (a == 0x004E) v = 0xFF;
      r.push_back(v);
      sum = static_cast<std::uint8_t>(sum + v);
    }
    r.push_back(sum);
    r.push_back(0x06);
    return r;
  }
  if (!cmd.empty() && (cmd[0] == 0x57 || cmd == Bytes{'E', 'N', 'D'})) return {0x06};
  return {static_cast<std::uint8_t>(LinkConstants::HandshakeLetters[0]),
          static_cast<std::uint8_t>(LinkConstants::HandshakeLetters[1]), 0x06};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::SetProgramDir("/nonexistent-vq-fuzz");
  // a Retry now and then, then Cancel, so that every run ends
  platform::SetMsgBoxHandler([](const platform::MsgBoxRequest& r) {
    if ((r.style & 7) == platform::vbRetryCancel)
      return ++retries <= 2 ? int(platform::vbRetry) : int(platform::vbCancel);
    return int(platform::vbOK);
  });
  M::ModMain::InitMessageTexts();
  M::ModGlobeV::SkipFirstRunInit = true;
  port.OnOutput = [](const Bytes& b) {
    if (!b.empty() && b[0] == 0x57 && Link::CommMode != Link::ModeWrite) __builtin_trap();
  };
  Link::AttachLink(&port, &timer, &host, M::ModTestData::Link(), &M::ModCommFun::LinkProfile());
  Link::SetFramePause([](int) {});  // the replies come at once: no time passes here
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  retries = 0;
  M::ModMain::BandType = 3;
  M::ModMain::BandText = M::ModPreFile::GetBandText(3);
  M::ModMain::ParseBandLimits();
  M::ModDataDefine::InitRadioData();
  M::ModGlobeV::FeatureFlags = {};
  ModPassWord::EnteredPassWord = (data[0] & 0x40) ? "AB" : "";
  ::ModGlobeV::ComPortNo = 1;
  const std::uint8_t band = (data[0] & 0x08) ? 7 : 3;
  const std::uint8_t state = (data[0] >> 4) & 0x03;
  const std::uint8_t flags = data[1];

  Link::CommMode = 1 + data[0] % 3;
  if (!Link::OpenCommPort()) __builtin_trap();
  M::ModComm::InitCommData();
  std::array<std::uint8_t, 16> calibration{};
  for (int i = 0; i < 16; ++i) M::ModComm::CommData[static_cast<std::size_t>(i)] = calibration[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(0xC0 + i);
  M::Mod_CommSpeed::InitBlockMap(Link::CommMode);
  M::ModGlobeV::CommDataOK = true;
  // factory mode with calibration bytes set, as the calibration dialog leaves them
  M::ModTestData::FactoryMode = (data[0] & 0x04) != 0;
  M::ModTestData::TestDataSet = true;
  for (int k = 0; k < 16; ++k) M::ModTestData::TestData[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(0x20 + k);
  const auto edited = M::ModTestData::TestData;
  host.unpacked = false;
  const bool write = Link::CommMode == Link::ModeWrite;
  if (write && M::ModTestData::FactoryMode)
    Link::Calibration()->StartFactoryComm();
  else
    ::ModComm::StartComm();

  std::size_t i = 2;
  while (i < size && Link::CommMode != Link::ModeIdle) {
    const std::uint8_t op = data[i++];
    const std::size_t n = i < size ? data[i] : 0;
    switch (op % 4) {
      case 0:
        Link::OnWaitTimer();
        continue;
      case 1:
      case 3: {
        ++i;
        const std::size_t take = n < size - std::min(i, size) ? n : size - std::min(i, size);
        port.pending.clear();
        if (op % 4 == 1) port.pending = Link::LastCommand;
        port.pending.insert(port.pending.end(), data + i, data + i + take);
        i += take;
        break;
      }
      case 2: {
        port.pending = Link::LastCommand;
        const Bytes answer = GoodAnswer(band, flags, state);
        port.pending.insert(port.pending.end(), answer.begin(), answer.end());
        if (op & 0x80 && !port.pending.empty())
          port.pending[(op >> 2) % port.pending.size()] ^= static_cast<std::uint8_t>(1 + (op & 0x7F) / 4);
        break;
      }
    }
    Link::OnCommEvent();
  }
  // a silent radio from here on: the session must give up within a bounded number of ticks
  for (int tick = 0; tick < 100000 && Link::CommMode != Link::ModeIdle; ++tick) Link::OnWaitTimer();
  if (Link::CommMode != Link::ModeIdle) __builtin_trap();
  for (int k = 0; k < 16; ++k)
    if (M::ModComm::CommData[static_cast<std::size_t>(k)] != calibration[static_cast<std::size_t>(k)])
      __builtin_trap();
  for (int k = 2; k <= 13; ++k)
    if ((write || !M::ModTestData::FactoryMode) && M::ModTestData::TestData[static_cast<std::size_t>(k)] != edited[static_cast<std::size_t>(k)])
      __builtin_trap();
  // a read that failed leaves every calibration byte as it was
  if (!write && !host.unpacked && M::ModTestData::TestData != edited) __builtin_trap();
  return 0;
}

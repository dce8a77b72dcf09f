/*
 * Moves the calibration area (the transfer profile's data, the first model's TestData by default)
 * in 16-byte blocks from address 0 up to the area size, in factory mode. A read gathers the blocks
 * in g_readBytes. It copies them into the area only when the engine reports success
 * (ReadSucceeded), and only if the last block was reached. A reply in a write session updates just
 * the radio's own bytes (radioBytes). Writing sends frames from the area. Each pass ends with
 * CommStep taking over again. The engine reaches these functions through the CalibrationLink
 * object that Link returns.
 */
#include "common/link/ModTestDataLink.h"

#include "common/link/LinkConstants.h"
#include "common/link/ModCommFun.h"
#include "common/model/ModTestData.h"

#include <algorithm>
#include <vector>

namespace ModTestData {

std::int32_t TestBlockAddr = 0;
bool FactorySession = false;
bool CalibrationWritten = false;

namespace {

constexpr int BlockLen = 16;

// A factory write session has begun and its calibration area is not written yet.
bool g_calibrationPending = false;

// The bytes of a factory read, held until the read session has ended successfully; complete once
// the whole calibration area has been read in the running read.
std::vector<Byte> g_readBytes;
bool g_readComplete = false;

const TransferProfile& FirstModel() {
  static const TransferProfile p = FirstModelTransfer();
  return p;
}
const TransferProfile* g_profile = nullptr;
const TransferProfile& Profile() { return g_profile ? *g_profile : FirstModel(); }
int AreaSize() { return static_cast<int>(Profile().data.size()); }

// To hand back: the session takes the step of the state in force.
void HandBack() { ModCommFun::CommStep(-1); }

void Store(const platform::Bytes& b, bool headerOnly) {
  const std::size_t e = static_cast<std::size_t>(ModCommFun::EchoLen);
  // A reply needs the echo, 57h, two address bytes, the length and 16 data bytes; a shorter buffer
  // changes nothing. The address is high byte first.
  if (b.size() < e + 4 + BlockLen) return;
  const TransferProfile& p = Profile();
  const int addr = b[e + 1] * 256 + b[e + 2];
  // A fresh or resized buffer starts from the area's present bytes, so blocks not yet received
  // keep those values.
  if (!headerOnly && g_readBytes.size() != p.data.size())
    g_readBytes.assign(p.data.begin(), p.data.end());
  const std::span<Byte> to = headerOnly ? p.data : std::span<Byte>(g_readBytes);
  for (int i = 0; i < BlockLen; ++i) {
    const int a = addr + i;
    // never outside the calibration bytes
    if (a < 0 || a >= AreaSize() || a >= static_cast<int>(to.size())) continue;
    // Only the listed radio bytes (0 and 1 for the first model) take the radio's values. The rest
    // of the area keeps what is to be written.
    if (headerOnly && std::find(p.radioBytes.begin(), p.radioBytes.end(), a) == p.radioBytes.end())
      continue;
    to[static_cast<std::size_t>(a)] = b[e + 4 + i];
  }
}

class Transfer : public ModCommFun::CalibrationLink {
 public:
  bool FactoryMode() const override { return ModTestData::FactoryMode; }
  bool FactorySession() const override { return ModTestData::FactorySession; }
  void SetFactorySession(bool on) override { ModTestData::FactorySession = on; }
  bool CalibrationWritten() const override { return ModTestData::CalibrationWritten; }
  bool IsTestDataReply(const platform::Bytes& b) override { return ModTestData::IsTestDataReply(b); }
  void OnTestDataReply(const platform::Bytes& b) override {
    if (ModCommFun::CommMode == ModCommFun::ModeRead)
      StoreTestBlock(b);
    else
      StoreTestHeader(b);
    // The reply has come, so the timeout is stopped before the next request arms it again.
    if (ModCommFun::WaitTimer()) ModCommFun::WaitTimer()->Stop();
    ReadNextTestBlock();
  }
  void StartFactoryComm() override { ModTestData::StartFactoryComm(); }
  void StartReadTestData() override { ModTestData::StartReadTestData(); }
  void StartWriteTestData() override { ModTestData::StartWriteTestData(); }
  void WriteNextTestBlock() override { ModTestData::WriteNextTestBlock(); }
  void ReadSucceeded() override { ApplyReadBytes(); }
  bool RestartWithFactoryWord() const override {
    return ModTestData::FactoryMode && g_calibrationPending && !ModTestData::CalibrationWritten;
  }
};

Transfer g_link;

}  // namespace

TransferProfile FirstModelTransfer() {
  TransferProfile p;
  p.data = TestData;
  p.radioBytes = {0, 1};
  return p;
}

ModCommFun::CalibrationLink* Link() {
  g_profile = nullptr;
  return &g_link;
}

ModCommFun::CalibrationLink* Link(const TransferProfile& profile) {
  // Only the address is kept, so the profile must outlive the link's use.
  g_profile = &profile;
  return &g_link;
}

void StartFactoryComm() {
  // A profile whose bytesSet reports nothing set runs a plain session with the ordinary wake-up. A
  // profile without bytesSet always takes the factory path.
  if (Profile().bytesSet && !Profile().bytesSet()) {
    // nothing has set the calibration bytes: the radio keeps its own
    g_calibrationPending = false;
    CalibrationWritten = false;
    FactorySession = false;
    ModComm::StartComm();
    return;
  }
  g_calibrationPending = true;
  CalibrationWritten = false;
  FactorySession = true;
  ModComm::SendWakeUp(LinkConstants::FactoryWakeUpWord());
}

void StartReadTestData() {
  const std::span<Byte> data = Profile().data;
  g_readBytes.assign(data.begin(), data.end());
  g_readComplete = false;
  // ReadNextTestBlock adds 16 before sending, so with a ReadBlockLen of 16 the first request asks
  // for address 0.
  TestBlockAddr = -ModCommFun::ReadBlockLen;
  ReadNextTestBlock();
}

void ReadNextTestBlock() {
  TestBlockAddr += BlockLen;
  if (TestBlockAddr >= AreaSize()) {
    // Only a read marks completion, and ApplyReadBytes copies nothing without it.
    if (ModCommFun::CommMode == ModCommFun::ModeRead) g_readComplete = true;
    HandBack();
    return;
  }
  // After the echo the reply has the start byte, two address bytes, the length, 16 data bytes, the
  // checksum and the acknowledge: 16+6 = 22 bytes.
  ModCommFun::SendCommand(ModCommFun::BuildReadRequest(TestBlockAddr, BlockLen), BlockLen + 6);
}

bool IsTestDataReply(const platform::Bytes& b) {
  if (!ModTestData::FactoryMode || ModCommFun::CommMode == ModCommFun::ModeInfoRead) return false;
  int addr = 0, len = 0;
  // Example with a 64-byte area: a frame at 48 ends at 64 and is accepted, but one at 64 is not.
  return ModCommFun::IsDataFrame(b, addr, len) && addr + BlockLen <= AreaSize();
}

void StoreTestBlock(const platform::Bytes& b) { Store(b, false); }
void StoreTestHeader(const platform::Bytes& b) { Store(b, true); }

void ApplyReadBytes() {
  if (!g_readComplete) return;
  // Cleared first, so one complete read is applied once.
  g_readComplete = false;
  const TransferProfile& p = Profile();
  // Copies no more than the shorter of the two. readApplied, when set, is called afterwards.
  std::copy_n(g_readBytes.begin(), std::min(g_readBytes.size(), p.data.size()), p.data.begin());
  if (p.readApplied) p.readApplied();
}

void StartWriteTestData() {
  CalibrationWritten = false;
  TestBlockAddr = -ModCommFun::WriteBlockLen;
  WriteNextTestBlock();
}

void WriteNextTestBlock() {
  TestBlockAddr += BlockLen;
  if (TestBlockAddr >= AreaSize()) {
    // Past the last block the area counts as written, which stops RestartWithFactoryWord from
    // asking for a restart.
    CalibrationWritten = true;
    g_calibrationPending = false;
    HandBack();
    return;
  }
  // The frame is 57h, address high, address low, length 16, the 16 area bytes, a checksum byte (0
  // until SetCheckSum fills it from index 1, after the start byte) and 06h. Only one byte is
  // awaited after the echo.
  platform::Bytes f{ModCommFun::DataFrameStart, static_cast<std::uint8_t>(TestBlockAddr / 256),
                    static_cast<std::uint8_t>(TestBlockAddr % 256),
                    static_cast<std::uint8_t>(BlockLen)};
  for (int i = 0; i < BlockLen; ++i)
    f.push_back(Profile().data[static_cast<std::size_t>(TestBlockAddr + i)]);
  f.push_back(0);
  f.push_back(ModCommFun::AckByte);
  ModCommFun::SetCheckSum(f, 1);
  ModCommFun::SendCommand(f, 1);
}

}  // namespace ModTestData

#include "common/link/ModTestDataLink.h"

#include "common/link/LinkConstants.h"
#include "common/link/ModCommFun.h"
#include "common/model/ModTestData.h"

namespace ModTestData {

std::int32_t TestBlockAddr = 0;
bool FactorySession = false;
bool CalibrationWritten = false;

namespace {

constexpr int BlockLen = 16;
constexpr int LastCalibrationAddr = TestDataSize - 1;  // 001Fh

// A factory write session has begun and its calibration area is not written yet.
bool g_calibrationPending = false;

// To hand back: the session takes the step of the state in force.
void HandBack() { ModCommFun::CommStep(-1); }

void Store(const platform::Bytes& b, bool headerOnly) {
  const std::size_t e = static_cast<std::size_t>(ModCommFun::EchoLen);
  if (b.size() < e + 4 + BlockLen) return;
  const int addr = b[e + 1] * 256 + b[e + 2];
  for (int i = 0; i < BlockLen; ++i) {
    const int a = addr + i;
    if (a < 0 || a >= TestDataSize) continue;  // never outside the 32 calibration bytes
    if (headerOnly && a > 1) continue;
    TestData[a] = b[e + 4 + i];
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
    if (ModCommFun::WaitTimer()) ModCommFun::WaitTimer()->Stop();
    ReadNextTestBlock();
  }
  void StartFactoryComm() override { ModTestData::StartFactoryComm(); }
  void StartReadTestData() override { ModTestData::StartReadTestData(); }
  void StartWriteTestData() override { ModTestData::StartWriteTestData(); }
  void WriteNextTestBlock() override { ModTestData::WriteNextTestBlock(); }
  bool RestartWithFactoryWord() const override {
    return ModTestData::FactoryMode && g_calibrationPending && !ModTestData::CalibrationWritten;
  }
};

Transfer g_link;

}  // namespace

ModCommFun::CalibrationLink* Link() { return &g_link; }

void StartFactoryComm() {
  g_calibrationPending = true;
  CalibrationWritten = false;
  FactorySession = true;
  ModComm::SendWakeUp(LinkConstants::FactoryWakeUpWord());
}

void StartReadTestData() {
  TestBlockAddr = -ModCommFun::ReadBlockLen;
  ReadNextTestBlock();
}

void ReadNextTestBlock() {
  TestBlockAddr += BlockLen;
  if (TestBlockAddr > LastCalibrationAddr) {
    HandBack();
    return;
  }
  ModCommFun::SendCommand(ModCommFun::BuildReadRequest(TestBlockAddr, BlockLen), BlockLen + 6);
}

bool IsTestDataReply(const platform::Bytes& b) {
  if (!ModTestData::FactoryMode || ModCommFun::CommMode == ModCommFun::ModeInfoRead) return false;
  int addr = 0, len = 0;
  return ModCommFun::IsDataFrame(b, addr, len) && addr + BlockLen <= TestDataSize;
}

void StoreTestBlock(const platform::Bytes& b) { Store(b, false); }
void StoreTestHeader(const platform::Bytes& b) { Store(b, true); }

void StartWriteTestData() {
  CalibrationWritten = false;
  TestBlockAddr = -ModCommFun::WriteBlockLen;
  WriteNextTestBlock();
}

void WriteNextTestBlock() {
  TestBlockAddr += BlockLen;
  if (TestBlockAddr > LastCalibrationAddr) {
    CalibrationWritten = true;
    g_calibrationPending = false;
    HandBack();
    return;
  }
  platform::Bytes f{ModCommFun::DataFrameStart, static_cast<std::uint8_t>(TestBlockAddr / 256),
                    static_cast<std::uint8_t>(TestBlockAddr % 256),
                    static_cast<std::uint8_t>(BlockLen)};
  for (int i = 0; i < BlockLen; ++i) f.push_back(TestData[TestBlockAddr + i]);
  f.push_back(0);
  f.push_back(ModCommFun::AckByte);
  ModCommFun::SetCheckSum(f, 1);
  ModCommFun::SendCommand(f, 1);
}

}  // namespace ModTestData

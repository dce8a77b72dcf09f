#include "bandtool/ModComm.h"

#include "bandtool/ModData.h"
#include "common/link/LinkConstants.h"
#include "common/link/ModCommFun.h"
#include "common/model/ModShowFreFun.h"
#include "platform/MsgBox.h"

#include <exception>

namespace SetBand::ModComm {

int ReadStep = StepStart;
int WriteStep = StepStart;
int LastStep = StepStart;
long EchoLen = 0;
int ResendCount = 0;
bool WaitingForPerson = false;

namespace {

constexpr std::uint8_t DataFrameStart = 0x57, AckByte = 0x06;

platform::CommPort* gPort = nullptr;
platform::OneShotTimer* gTimer = nullptr;
Host gNoHost;
Host* gHost = &gNoHost;

Bytes gLastCommand;    // the command last sent, repeated unchanged on a resend request
int gLastThreshold = 1;
int gLastAddr = 16;    // CommAddr when the last good reply arrived

// While a message or question of the session is open the reply timer is stopped and received
// bytes are not dispatched.
class PersonWait {
 public:
  PersonWait() : old_(WaitingForPerson) {
    if (gTimer) gTimer->Stop();
    WaitingForPerson = true;
  }
  ~PersonWait() { WaitingForPerson = old_; }

 private:
  bool old_;
};

void Show(const std::string& text, int style) {
  PersonWait wait;
  platform::MsgBox(text, style);  // the application's own title
}

void StopTimer() {
  if (gTimer) gTimer->Stop();
}

int& Step() { return ModData::OperationMode == ModData::ModeWrite ? WriteStep : ReadStep; }

void Send(const Bytes& bytes, int threshold) {
  gLastCommand = bytes;
  gLastThreshold = threshold;
  EchoLen = static_cast<long>(bytes.size());
  ModData::RxCount = 0;
  if (gPort) {
    gPort->ClearBuffers();
    gPort->SetRThreshold(threshold);
    gPort->Output(bytes);  // a refused write gets no answer: the reply timer ends the session
  }
  if (gTimer) gTimer->Start(ReplyTimeout);
}

// Ends whatever runs after a failure inside an event: port closed, idle, the session's error.
void Abandon() {
  try {
    StopTimer();
    ClosePort();
    const bool running = ModData::OperationMode != ModData::ModeIdle;
    ModData::OperationMode = ModData::ModeIdle;
    if (running) Show(CommErrorText, platform::vbOKOnly);
  } catch (const std::exception&) {
    ModData::OperationMode = ModData::ModeIdle;
  }
}

template <class F>
void Guarded(F&& f) {
  try {
    f();
  } catch (const std::exception&) {
    Abandon();
  }
}

void Start(int mode) {
  StopTimer();
  ModData::OperationMode = mode;
  ReadStep = StepStart;
  WriteStep = StepStart;
  LastStep = StepStart;
  ResendCount = 0;
  if (!OpenPort()) {
    ModData::OperationMode = ModData::ModeIdle;
    return;
  }
  // every session starts from a blank information area, so that nothing of a radio read before
  // can pass for this radio's block
  ModData::InfoAreaImage.fill(0);
  ModData::CommAddr = 16;
  Step() = StepHandshake;
  SendFactoryHandshake();
}

// What a step does when the reply it waited for has arrived.
void Act() {
  const bool write = ModData::OperationMode == ModData::ModeWrite;
  int& step = Step();
  switch (step) {
    case StepHandshake:
      if (write) {
        step = StepReadBack;
        ReadBlock(BlockAddr, BlockLen);
      } else {
        step = StepReadBlock;
        ReadNextBlock();
      }
      break;
    case StepReadBlock:
    case StepReadBack:
      if (!IsModelOK()) {
        step = StepModelEnd;
        SendEnd();
      } else if (write) {
        step = StepWriteBlock;
        {
          PersonWait wait;
          gHost->GetDataByShow();
        }
        ModData::BandToImage();
        WriteNextBlock();
      } else {
        ReadNextBlock();
      }
      break;
    case StepWriteBlock:
      WriteNextBlock();
      break;
    case StepEnd:
      if (write)
        FinishWrite();
      else
        FinishRead();
      break;
    case StepModelEnd:
      ShowModelError();
      break;
    default:
      break;
  }
}

}  // namespace

void AttachLink(platform::CommPort* port, platform::OneShotTimer* waitTimer, Host* host) {
  gPort = port;
  gTimer = waitTimer;
  gHost = host ? host : &gNoHost;
}

void DetachLink() {
  gPort = nullptr;
  gTimer = nullptr;
  gHost = &gNoHost;
}

void StartRead() {
  Guarded([] { Start(ModData::ModeRead); });
}

void StartWrite() {
  Guarded([] { Start(ModData::ModeWrite); });
}

bool OpenPort() {
  bool ok = gPort != nullptr;
  if (ok) {
    if (gPort->IsOpen()) gPort->Close();
    ok = gPort->SetCommPort(ModData::ComPort) && gPort->SetSettings("9600,N,8,1");
  }
  if (ok) {
    gPort->SetHandshaking(platform::comNone);
    gPort->SetRThreshold(1);
    ok = gPort->Open();
  }
  if (!ok) {
    Show(PortErrorText, platform::vbOKOnly | platform::vbCritical);
    return false;
  }
  return true;
}

void ClosePort() {
  if (gPort && gPort->IsOpen()) gPort->Close();
}

// ---- commands ----

void SendFactoryHandshake() {
  const std::string word = LinkConstants::FactoryWakeUpWord();
  Send(Bytes(word.begin(), word.end()), 1);
}

void ReadBlock(long addr, long len) {
  const Bytes request = ModCommFun::BuildReadRequest(static_cast<std::int32_t>(addr),
                                                     static_cast<int>(len));
  Send(request, static_cast<int>(request.size() + len + 6));
}

void ReadNextBlock() {
  ModData::CommAddr += BlockLen;
  if (ModData::CommAddr > BlockAddr) {
    EndRead();
    return;
  }
  ReadBlock(ModData::CommAddr, BlockLen);
}

void WriteNextBlock() {
  // the identification block is the only one written: after it comes END
  ModData::CommAddr = ModData::CommAddr < BlockAddr ? BlockAddr : 2 * BlockAddr;
  if (ModData::CommAddr > BlockAddr) {
    EndWrite();
    return;
  }
  Bytes frame{DataFrameStart, 0x00, static_cast<std::uint8_t>(BlockAddr), BlockLen};
  for (int i = 0; i < BlockLen; ++i) frame.push_back(ModData::ImageByte(BlockAddr + i));
  frame.push_back(0);
  frame.push_back(AckByte);
  ModCommFun::SetCheckSum(frame, 1);
  Send(frame, static_cast<int>(frame.size()) + 1);
}

void SendEnd() { Send({'E', 'N', 'D'}, 4); }

void EndRead() {
  ReadStep = StepEnd;
  SendEnd();
}

void EndWrite() {
  WriteStep = StepEnd;
  SendEnd();
}

// ---- replies ----

bool IsHandshakeReply(const std::uint8_t* buffer, int count) {
  if (buffer == nullptr || count < 3) return false;
  return buffer[count - 3] == static_cast<std::uint8_t>(LinkConstants::HandshakeLetters[0]) &&
         buffer[count - 2] == static_cast<std::uint8_t>(LinkConstants::HandshakeLetters[1]) &&
         buffer[count - 1] == AckByte;
}

bool IsBlockReply(const Bytes& chunk) {
  if (EchoLen < 0) return false;
  const std::size_t echo = static_cast<std::size_t>(EchoLen);
  if (chunk.size() < echo + 22) return false;
  if (chunk[echo] != DataFrameStart) return false;
  const std::size_t len = chunk[echo + 3];
  if (chunk.size() != echo + len + 6) return false;
  if (chunk.back() != AckByte) return false;
  return ModCommFun::IsCheckSumOK(chunk, echo + 1);
}

void StoreBytesAt(const Bytes& chunk, long addr, long count) {
  const std::size_t data = static_cast<std::size_t>(EchoLen) + 4;
  for (long i = 0; i < count; ++i) {
    const long a = addr + i;
    const std::size_t from = data + static_cast<std::size_t>(i);
    if (a < ModData::InfoAreaFirst || a > ModData::InfoAreaLast || from >= chunk.size()) continue;
    ModData::ImageByte(static_cast<int>(a)) = chunk[from];
  }
}

void StoreBlockReply(const Bytes& chunk) {
  const std::size_t echo = static_cast<std::size_t>(EchoLen);
  if (chunk.size() < echo + 4) return;
  const long addr = chunk[echo + 1] * 256L + chunk[echo + 2];
  // a frame for an address outside the area is not stored; the session goes on all the same
  if (addr < ModData::InfoAreaFirst || addr > ModData::InfoAreaLast - (BlockLen - 1)) return;
  StoreBytesAt(chunk, addr, BlockLen);
}

bool IsModelOK() {
  std::string text;
  for (int i = 0; i < ModData::ModelTextLen; ++i) {
    const std::uint8_t c = ModData::ImageByte(ModData::ModelTextAddr + i);
    if (c == 0x00 || c == 0xFF) break;
    text.push_back(static_cast<char>(c));
  }
  text = ModShowFreFun::GetFixedText(text);
  return text == "QV471UV" || text == "VQ471UV" || text == "VQ-471";
}

void ShowModelError() {
  StopTimer();
  ClosePort();
  ModData::OperationMode = ModData::ModeIdle;
  Show(ModData::Language == 1 ? ModelErrorText : ModelErrorTextCn, platform::vbOKOnly);
}

// ---- step machine ----

void NextStep(bool ok) {
  if (ModData::OperationMode != ModData::ModeRead && ModData::OperationMode != ModData::ModeWrite)
    return;
  int& step = Step();
  if (ok) {
    StopTimer();
    ResendCount = 0;
    LastStep = step;
    gLastAddr = ModData::CommAddr;
    Act();
    return;
  }
  // a resend request before the session's first good reply answers nothing it sent
  if (LastStep == StepStart) return;
  StopTimer();
  if (++ResendCount > MaxResendRequests) {
    OnWaitTimer();  // the command counts as unanswered
    return;
  }
  if (ModData::OperationMode == ModData::ModeWrite && step == StepWriteBlock) {
    // the same data frame again, unchanged
    const Bytes frame = gLastCommand;
    Send(frame, gLastThreshold);
    return;
  }
  // the step answered last acts again, from where it stood, and sends its command again
  step = LastStep;
  ModData::CommAddr = gLastAddr;
  Act();
}

void FinishRead() {
  ModData::OperationMode = ModData::ModeIdle;
  StopTimer();
  ModData::CommAddr = 16;
  ClosePort();
  ModData::BandFromImage();
  gHost->ShowByData();
  Show(ReadDoneText, platform::vbOKOnly);
}

void FinishWrite() {
  ModData::OperationMode = ModData::ModeIdle;
  StopTimer();
  ModData::CommAddr = 16;
  ClosePort();
  gHost->ShowByData();
  Show(WriteDoneText, platform::vbOKOnly);
}

// ---- events ----

void OnComm() {
  Guarded([] {
    if (!gPort) return;
    const Bytes chunk = gPort->Input();
    if (WaitingForPerson || ModData::OperationMode == ModData::ModeIdle) return;
    for (std::uint8_t b : chunk) {
      if (ModData::RxCount >= ModData::RxBufferSize) break;  // the rest is dropped
      ModData::RxBuffer[static_cast<std::size_t>(ModData::RxCount++)] = b;
    }
    // each step acts only on the reply it waits for
    const int step = Step();
    switch (step) {
      case StepHandshake:
        if (IsHandshakeReply(ModData::RxBuffer.data(), ModData::RxCount)) {
          NextStep(true);
          return;
        }
        break;
      case StepReadBlock:
      case StepReadBack:
        if (IsBlockReply(chunk)) {
          if (step == StepReadBack) {
            // the answer to the identification read: its data are the block at 0020h
            StoreBytesAt(chunk, BlockAddr, BlockLen);
            ModData::BandFromImage();
          } else {
            StoreBlockReply(chunk);
          }
          NextStep(true);
          return;
        }
        break;
      case StepWriteBlock:
      case StepEnd:
      case StepModelEnd:
        if (ModCommFun::IsAckReply(chunk, gLastCommand)) {
          NextStep(true);
          return;
        }
        break;
      default:
        return;
    }
    if (ModCommFun::IsResendReply(chunk, gLastCommand)) NextStep(false);
  });
}

void OnWaitTimer() {
  Guarded([] {
    StopTimer();
    if (WaitingForPerson) return;  // a tick queued before the question opened
    ClosePort();
    if (ModData::OperationMode == ModData::ModeRead || ModData::OperationMode == ModData::ModeWrite)
      Show(CommErrorText, platform::vbOKOnly);
    ModData::OperationMode = ModData::ModeIdle;
  });
}

}  // namespace SetBand::ModComm

/*
 * Runs the programming session as a state machine driven by port events and timer ticks, and every
 * model shares it. OpenCommPort prepares the port and the ranges, and the wake-up word opens the
 * session. CommStep then moves through the identify, password and block states. Each reply arrives
 * in OnCommEvent and each silence in OnWaitTimer, which resends within per-step budgets and
 * finally asks Retry/Cancel. Because each reply arrives behind the echo of the frame just sent,
 * SendCommand records that frame and its length. Model differences come from the attached
 * LinkProfile, and EndComm is the one exit that closes the port, reports the outcome and returns
 * to idle.
 */
#include "common/link/ModCommFun.h"

#include "common/link/LinkConstants.h"
#include "common/link/LinkGlobals.h"
#include "common/link/ModCommSpeed.h"
#include "common/link/ModPassWord.h"
#include "common/model/ModComm.h"
#include "common/model/ModFunLang.h"
#include "common/model/KeepVariables.h"
#include "common/model/ModGlobeV.h"
#include "platform/MsgBox.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <exception>
#include <functional>
#include <thread>

namespace ModCommFun {

// Both are idle outside a session; EndComm puts them back to idle.
int CommMode = ModeIdle;
int CommState = StateIdle;
// The size of the last frame sent; every reply parser starts reading after this many echoed bytes.
int EchoLen = 0;
Bytes LastCommand;
std::int32_t CommAddr = 0;
// CommStartAddr is the base of the BlockRetry index. OpenCommPort sets CommAddr one block before
// it, so that the first next-block step lands on the start, e.g. a read from 0020h begins at
// 0010h.
std::int32_t CommStartAddr = 0;
std::int32_t CommEndAddr = 0;
int ReadBlockLen = 16;
int WriteBlockLen = 16;
int HandshakeRetries = AttemptsPerStep;
int IdentifyRetries = AttemptsPerStep;
// Holds one attempt budget per 16-byte block; ResetRetries sizes it from the mode's blockSlots.
std::vector<int> BlockRetry;
bool CommCancel = false;
// Lets ShowCommProgress skip a value the host already shows.
int LastPercent = 0;
int ResendCount = 0;
// While set, which is whenever a message box is open, replies and timer ticks are ignored.
bool WaitingForPerson = false;

namespace {
platform::CommPort* gPort = nullptr;
platform::OneShotTimer* gTimer = nullptr;
SessionHost gNoHost;
SessionHost* gHost = &gNoHost;
CalibrationLink* gCalibration = nullptr;
// gHost and gProfile are never null: AttachLink and DetachLink fall back to the do-nothing host
// and the first model's profile.
LinkProfile* gProfile = &FirstModelProfile();

// What the command just sent asks for; with strict replies nothing else counts.
enum class Answer { Handshake, Identify, DataFrame, WriteAck, EndAck };
// Tells what the last command asks for; it is read only when the profile wants strict replies.
Answer gAwaiting = Answer::Handshake;

Answer AnswerOf(const Bytes& command) {
  if (command.size() == 1 && command[0] == IdentifyRequest) return Answer::Identify;
  if (command.size() == 4 && command[0] == ReadCommand) return Answer::DataFrame;
  // A write frame is recognised by its length field: byte 3 plus six bytes for header, checksum
  // and ack, so 16 data bytes make a 22-byte frame.
  if (command.size() >= 6 && command[0] == DataFrameStart &&
      command.size() == static_cast<std::size_t>(command[3]) + 6)
    return Answer::WriteAck;
  if (command == Bytes{'E', 'N', 'D'}) return Answer::EndAck;
  return Answer::Handshake;  // a wake-up word
}

void Remember(const Bytes& command) {
  LastCommand = command;
  gAwaiting = AnswerOf(command);
}

// With strict replies: the buffer starts with the exact echo of the command just sent, and the
// command asks for this kind of answer (a data frame: for the address and length requested).
// Without: every test is tried.
bool Asked(const Bytes& b, Answer kind) {
  if (!gProfile->StrictReplies()) return true;
  if (gAwaiting != kind || b.size() < LastCommand.size() ||
      !std::equal(LastCommand.begin(), LastCommand.end(), b.begin()))
    return false;
  if (kind != Answer::DataFrame) return true;
  int addr = 0, len = 0;
  // The requested address is rebuilt from the request's high and low bytes, e.g. 01h and 20h give
  // 0120h.
  return IsDataFrame(b, addr, len) && addr == LastCommand[1] * 256 + LastCommand[2] &&
         len == LastCommand[3];
}

int Show(const std::string& text, int style) { return ShowSessionMessage(text, style); }

void SleepFor(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
// SetFramePause can replace the pause; a null pause means no wait at all.
FramePause gPause = SleepFor;

// The profile's pause before a frame.
void PauseBeforeFrame() {
  const int ms = gProfile->FramePauseMs();
  if (ms > 0 && gPause) gPause(ms);
}

void StopTimer() {
  if (gTimer) gTimer->Stop();
}

void ArmTimer() {
  // Every wait uses the same ResponseTimeout; without a timer no time-out is armed.
  if (gTimer) gTimer->Start(ResponseTimeout);
}

// The reply bytes after the echo.
std::size_t ReplyLen(const Bytes& b) {
  // Gives 0 when the buffer holds no more than the echo, so callers can test the length before
  // indexing.
  return b.size() > static_cast<std::size_t>(EchoLen) ? b.size() - EchoLen : 0;
}
// R indexes the buffer directly after the echo, so callers must check the buffer size first.
std::uint8_t R(const Bytes& b, std::size_t i) { return b[EchoLen + i]; }

bool FactoryMode() { return gCalibration && gCalibration->FactoryMode(); }
bool FactorySession() { return gCalibration && gCalibration->FactorySession(); }

void AskRetryOrCancel();

// The port's receive event and the timer's tick come from the event loop, outside any command: a
// failure inside them ends the running session as failed and goes no further.
void Guarded(void (*handler)()) {
  try {
    handler();
  } catch (const std::exception&) {
    // A failure while idle is dropped, since there is no session to end.
    if (CommMode == ModeIdle) return;
    try {
      EndComm(false);
    } catch (const std::exception&) {
      // If even the failed end throws, the session is forced back to idle, and OnCommEvent then
      // ignores later input.
      CommState = StateIdle;
      CommMode = ModeIdle;
    }
  }
}
}  // namespace

void AttachLink(platform::CommPort* port, platform::OneShotTimer* waitTimer, SessionHost* host,
                CalibrationLink* calibration, LinkProfile* profile) {
  gPort = port;
  gTimer = waitTimer;
  // A null host or profile falls back to the defaults, so the rest of the code never has to check
  // them.
  gHost = host ? host : &gNoHost;
  gCalibration = calibration;
  gProfile = profile ? profile : &FirstModelProfile();
  // Events go through Guarded, so an exception from a handler ends the session instead of escaping
  // into the event loop.
  if (gPort) gPort->OnComm = [] { Guarded(OnCommEvent); };
  if (gTimer) gTimer->OnTimer = [] { Guarded(OnWaitTimer); };
}

void DetachLink() {
  // The handlers are cleared before the pointers, so no event callback stays tied to a detached
  // link.
  if (gPort) gPort->OnComm = nullptr;
  if (gTimer) gTimer->OnTimer = nullptr;
  gPort = nullptr;
  gTimer = nullptr;
  gHost = &gNoHost;
  gCalibration = nullptr;
  gProfile = &FirstModelProfile();
}

FramePause SetFramePause(FramePause pause) {
  // Returns the previous pause so that the caller can put it back.
  const FramePause old = gPause;
  gPause = pause;
  return old;
}

// These nest: each one saves the flag and its destructor restores it, so an inner wait never
// clears an outer one. Constructing one also stops the response timer.
PersonWait::PersonWait() : old_(WaitingForPerson) {
  if (gTimer) gTimer->Stop();
  WaitingForPerson = true;
}

PersonWait::~PersonWait() { WaitingForPerson = old_; }

int ShowSessionMessage(const std::string& text, int style) {
  PersonWait wait;
  return platform::MsgBox(text, style, platform::AppTitle());
}

platform::CommPort* Port() { return gPort; }
platform::OneShotTimer* WaitTimer() { return gTimer; }
SessionHost* Host() { return gHost; }
CalibrationLink* Calibration() { return gCalibration; }
LinkProfile& Profile() { return *gProfile; }

// ---- frames ----

void SetCheckSum(Bytes& frame, std::size_t first) {
  if (frame.size() < 2) return;
  std::uint8_t sum = 0;
  // Sums, modulo 256, the bytes from first up to but not including the last two (the checksum slot
  // and the trailing ack). For a write frame with first = 1, that covers address, length and data
  // but not the start byte.
  for (std::size_t i = first; i + 2 < frame.size(); ++i) sum += frame[i];
  frame[frame.size() - 2] = sum;
}

bool IsCheckSumOK(const Bytes& frame, std::size_t first) {
  // A first index past the checksum slot is rejected; an empty sum range compares the checksum
  // with zero.
  if (frame.size() < 2 || first > frame.size() - 2) return false;
  std::uint8_t sum = 0;
  for (std::size_t i = first; i + 2 < frame.size(); ++i) sum += frame[i];
  return frame[frame.size() - 2] == sum;
}

Bytes BuildReadRequest(std::int32_t addr, int len) {
  // The address is split high byte first; only the low byte of len is sent.
  return {ReadCommand, static_cast<std::uint8_t>(addr / 256), static_cast<std::uint8_t>(addr % 256),
          static_cast<std::uint8_t>(len)};
}

Bytes BuildWriteFrame(std::int32_t addr, int len) {
  Bytes f{DataFrameStart, static_cast<std::uint8_t>(addr / 256),
          static_cast<std::uint8_t>(addr % 256), static_cast<std::uint8_t>(len)};
  const std::span<std::uint8_t> image = gProfile->Image();
  for (int i = 0; i < len; ++i) {
    const long a = static_cast<long>(addr) + i;
    // Addresses outside the image are sent as zero instead of being read.
    f.push_back(a >= 0 && a < static_cast<long>(image.size()) ? image[static_cast<std::size_t>(a)] : 0);
  }
  // The zero is the checksum slot that SetCheckSum fills below; the ack byte closes the frame.
  f.push_back(0);
  f.push_back(AckByte);
  SetCheckSum(f, 1);
  return f;
}

bool IsHandshakeReply(const Bytes& b) {
  // The buffer must be exactly the echo plus the two handshake letters and the ack, e.g. a 7-byte
  // wake-up word gives a 10-byte buffer.
  if (b.size() != static_cast<std::size_t>(EchoLen) + 3) return false;
  return R(b, 0) == static_cast<std::uint8_t>(LinkConstants::HandshakeLetters[0]) &&
         R(b, 1) == static_cast<std::uint8_t>(LinkConstants::HandshakeLetters[1]) &&
         R(b, 2) == AckByte;
}

bool ParseIdentify(const Bytes& b) {
  // Exactly 16 bytes after the echo: start byte, model 1-7, band 8, version 9-12, features 13,
  // state 14, ack 15.
  if (b.size() != static_cast<std::size_t>(EchoLen) + 16) return false;
  if (R(b, 0) != IdentifyReplyStart || R(b, 15) != AckByte) return false;
  RadioIdentity id;
  for (int i = 1; i <= 7; ++i) {
    const std::uint8_t c = R(b, i);
    // The model ends at its first filler byte, whereas the version below skips fillers wherever
    // they stand.
    if (c == 0xFF || c == 0x00) break;
    id.model.push_back(static_cast<char>(c));
  }
  for (int i = 9; i <= 12; ++i) {
    const std::uint8_t c = R(b, i);
    if (c != 0xFF && c != 0x00) id.version.push_back(static_cast<char>(c));
  }
  id.band = R(b, 8);
  id.features = R(b, 13);
  id.state = R(b, 14);
  // Only a well-formed reply reaches the profile, which writes the fields into the model's
  // globals.
  gProfile->StoreIdentity(id);
  return true;
}

// A read reply counts only for the block now requested, at the read length; a frame for any other
// block is ignored.
bool IsCurrentBlock(std::int32_t addr, int len) { return addr == CommAddr && len == ReadBlockLen; }

bool IsDataFrame(const Bytes& b, int& addr, int& len) {
  if (ReplyLen(b) < 1 || R(b, 0) != DataFrameStart) return false;
  // At least 22 bytes must follow the echo, so the smallest frame accepted carries 16 data bytes
  // (16 + 6).
  if (b.size() < static_cast<std::size_t>(EchoLen) + 22) return false;
  len = R(b, 3);
  // The declared length must match the buffer exactly. The checksum is then checked over the reply
  // alone, without its start byte.
  if (b.size() != static_cast<std::size_t>(EchoLen + len + 6)) return false;
  if (b.back() != AckByte) return false;
  if (!IsCheckSumOK(Bytes(b.begin() + EchoLen, b.end()), 1)) return false;
  addr = R(b, 1) * 256 + R(b, 2);
  return true;
}

bool IsReadReply(const Bytes& b) {
  int addr = 0, len = 0;
  return IsDataFrame(b, addr, len) && IsCurrentBlock(addr, len);
}

void StoreReadBlock(const Bytes& b) {
  // A short reply stores nothing; the data begin at reply byte 4, after the start, address and
  // length bytes.
  if (ReplyLen(b) < static_cast<std::size_t>(4 + ReadBlockLen)) return;
  const std::span<std::uint8_t> image = gProfile->Image();
  for (int i = 0; i < ReadBlockLen; ++i) {
    const long a = static_cast<long>(CommAddr) + i;
    if (a >= 0 && a < static_cast<long>(image.size())) image[static_cast<std::size_t>(a)] = R(b, 4 + i);
  }
}

namespace {
// The buffer is the echo of the command sent followed by exactly one reply byte.
bool EchoThenOneByte(const Bytes& b, const Bytes& sent, std::uint8_t last) {
  return b.size() == sent.size() + 1 && std::equal(sent.begin(), sent.end(), b.begin()) &&
         b.back() == last;
}
}  // namespace

bool IsAckReply(const Bytes& b, const Bytes& sent) { return EchoThenOneByte(b, sent, AckByte); }
bool IsResendReply(const Bytes& b, const Bytes& sent) {
  return EchoThenOneByte(b, sent, ResendRequest);
}

bool IsAckReply(const Bytes& b) {
  // These forms need EchoLen to still describe LastCommand, as SendCommand and SendEnd both leave
  // it.
  return LastCommand.size() == static_cast<std::size_t>(EchoLen) && IsAckReply(b, LastCommand);
}
bool IsResendReply(const Bytes& b) {
  return LastCommand.size() == static_cast<std::size_t>(EchoLen) && IsResendReply(b, LastCommand);
}

// ---- sending ----

namespace {
// A frame the port refused: where the profile says so, text 2002 and the session's failed end;
// true when the session was ended.
bool EndOnRefusedFrame() {
  if (!gProfile->PortFailureEndsSession() || CommMode == ModeIdle) return false;
  Show(ModFunLang::GetLangText(2002), platform::vbOKOnly);
  EndComm(false);
  return true;
}
}  // namespace

bool SendCommand(const Bytes& bytes, int replyLen) {
  if (!gPort) return false;
  // The echo length and the expected reply set the receive threshold, e.g. a 4-byte read request
  // for 16 data bytes waits for 4 + 22 = 26 bytes.
  EchoLen = static_cast<int>(bytes.size());
  Remember(bytes);
  PauseBeforeFrame();
  // The timer is armed and the buffers are cleared before output, so stale input is dropped and
  // the wait already covers the frame.
  ArmTimer();
  gPort->SetRThreshold(EchoLen + replyLen);
  gPort->ClearBuffers();
  if (gPort->Output(bytes)) return true;
  EndOnRefusedFrame();
  // A refused frame that did not end the session returns false with the timer armed, so the
  // time-out treats it as unanswered.
  return false;
}

bool OpenCommPort() {
  ModeRange range;
  // For a mode that has no range in the profile, nothing is opened and no message is shown.
  if (!gProfile->Range(CommMode, range)) return false;
  CommEndAddr = range.end;
  CommStartAddr = range.start;
  // e.g. a write from 0100h with 16-byte blocks starts at 00F0h, so the first WriteNextBlock sends
  // 0100h.
  CommAddr = range.start - (CommMode == ModeWrite ? WriteBlockLen : ReadBlockLen);
  CommCancel = false;
  StopTimer();
  CommState = StateIdle;
  bool ok = gPort != nullptr;
  if (ok) {
    // A port that is already open is closed first, so the new port number and settings take
    // effect.
    if (gPort->IsOpen()) gPort->Close();
    ok = gPort->SetCommPort(ModGlobeV::ComPortNo) && gPort->SetSettings(gProfile->PortSettings());
  }
  if (ok) {
    gPort->SetHandshaking(gProfile->Handshaking());
    // A threshold of 1 until the first command sets it from the expected reply length.
    gPort->SetRThreshold(1);
    // ResetRetries sizes BlockRetry from CommMode's range, so the mode must already be set.
    ResetRetries();
    ok = gPort->Open();
  }
  if (!ok) {
    Show(ModFunLang::GetLangText(2002), platform::vbOKOnly);
    return false;
  }
  LastPercent = 0;
  return true;
}

// Identify expects 16 reply bytes, which matches ParseIdentify's length test.
void SendIdentify() { SendCommand({IdentifyRequest}, 16); }

void SendReadRequest() { SendCommand(BuildReadRequest(CommAddr, ReadBlockLen), ReadBlockLen + 6); }
// A write frame expects a single byte back: either the ack or a resend request.
void SendWriteFrame() { SendCommand(BuildWriteFrame(CommAddr, WriteBlockLen), 1); }

void ReadNextBlock() { gProfile->ReadNextBlock(); }

void ResendReadBlock() { SendReadRequest(); }

void WriteNextBlock() { gProfile->WriteNextBlock(); }

void ResendWriteBlock() { SendWriteFrame(); }

void SendEnd() {
  if (!gPort) return;
  // END expects one byte after its three-byte echo. Unlike SendCommand, the timer is armed only
  // after output, and not at all when a refused frame ended the session.
  Remember({'E', 'N', 'D'});
  EchoLen = static_cast<int>(LastCommand.size());
  PauseBeforeFrame();
  gPort->ClearBuffers();
  gPort->SetRThreshold(EchoLen + 1);
  if (!gPort->Output(LastCommand) && EndOnRefusedFrame()) return;
  ArmTimer();
}

void SendEndThenFinish(bool success) {
  // The state chosen here decides what END's ack or time-out leads to: EndComm(true), or the end
  // that follows a packing error.
  CommState = success ? StateFinishEnd : StateFinishFailed;
  SendEnd();
}

void RestartComm() {
  // Once END is acknowledged, this state makes CommStep start the wake-up again; its time-out asks
  // Retry/Cancel.
  CommState = StateRestartEnd;
  gProfile->OnRestart();
  SendEnd();
}

void ResetRetries() {
  // Each step gets AttemptsPerStep tries. The block list gets one budget per slot, and a mode
  // without blocks keeps the old list.
  HandshakeRetries = AttemptsPerStep;
  IdentifyRetries = AttemptsPerStep;
  ModPassWord::PasswordRetries = AttemptsPerStep;
  ResendCount = 0;
  ModeRange range;
  if ((CommMode == ModeRead || CommMode == ModeWrite || CommMode == ModeInfoRead) &&
      gProfile->Range(CommMode, range))
    BlockRetry.assign(static_cast<std::size_t>(std::max(range.blockSlots, 0)), AttemptsPerStep);
}

namespace {
// The session's failure after a packing error: the write's failure message, then 9905.
void EndAfterPackingError() {
  // The session ends first, so the port is closed and the write's failure text is shown before
  // text 9905.
  EndComm(false);
  ShowSessionMessage(ModFunLang::GetLangText(9905), platform::vbOKOnly);
}
}  // namespace

// ---- state machine ----

void CommStep(int newState) {
  // Each step stops the response timer, and a pending cancel ends the session before any state is
  // acted on.
  StopTimer();
  if (CommCancel) {
    CommCancel = false;
    EndComm(false);
    return;
  }
  // A positive argument jumps to that state; zero or less goes on from the current one.
  if (newState > 0) CommState = newState;
  switch (CommState) {
    case StateWakeUp:
      // Each case sets the next state before it sends, so the reply's CommStep(-1) lands on the
      // following case.
      CommState = StateIdentify;
      if (CommMode != ModeInfoRead) gHost->SetProgressValue(0);
      SendIdentify();
      break;
    case StateIdentify:
      CommState = StatePassWord;
      ModPassWord::ReadPassWordBlock();
      break;
    case StatePassWord:
      CommState = StateBlocks;
      if (CommMode == ModeRead) {
        if (FactoryMode()) {
          // the calibration area first; its time-out asks at once, as in a factory write
          CommState = StateCalRead;
          gCalibration->StartReadTestData();
        } else {
          ReadNextBlock();
        }
      } else if (CommMode == ModeWrite) {
        if (FactoryMode() && FactorySession()) {
          CommState = StateCalRead;
          gCalibration->StartReadTestData();
        } else if (gProfile->WriteAfterPlannedPasses()) {
          CommStep(-1);  // state 4: the read passes, which find nothing to read
        } else {
          WriteNextBlock();
        }
      } else if (CommMode == ModeInfoRead) {
        ReadNextBlock();
      }
      break;
    case StateBlocks:
      if (CommMode == ModeWrite) {
        // A factory write, once its calibration pass is done, restarts from the wake-up with fresh
        // budgets; StartComm picks the word.
        if (FactorySession()) {
          ResetRetries();
          CommState = StateWakeUp;
          ModComm::StartComm();
        } else if (gProfile->WriteAfterPlannedPasses()) {
          ReadNextBlock();
        } else {
          WriteNextBlock();
        }
      } else if (CommMode == ModeRead || CommMode == ModeInfoRead) {
        ReadNextBlock();
      }
      break;
    case StateWriteBlocks:
      if (CommMode == ModeWrite) WriteNextBlock();
      break;
    case StateCalRead:
      if (CommMode == ModeWrite && gCalibration) {
        CommState = StateCalWrite;
        gCalibration->StartWriteTestData();
      } else if (CommMode == ModeRead) {
        // In a factory read, the ordinary blocks follow the calibration area.
        CommState = StateBlocks;
        ReadNextBlock();
      }
      break;
    case StateCalWrite:
      if (CommMode == ModeWrite && gCalibration) {
        // Calibration blocks are written until the link reports them done; the session then goes
        // on as the ordinary block state.
        if (gCalibration->CalibrationWritten()) {
          CommState = StateBlocks;
          CommStep(-1);
        } else {
          gCalibration->WriteNextTestBlock();
        }
      }
      break;
    case StateRestartEnd:
      ModComm::StartComm();
      break;
    case StateFinishFailed:
      EndAfterPackingError();
      break;
    case StateFinishEnd:
      EndComm(true);
      break;
    default:
      break;
  }
}

namespace {
// The image just read becomes the data: the calibration bytes of a factory read, the radio's band,
// the records, a new file name, the saved copy and the list. Should a step fail, what the host
// keeps is put back and shown again before the failure goes on, so the read ends as a failed one
// with the data as they were before it.
void TakeOverReadData() {
  const std::function<void()> restore = gHost->KeepData();
  try {
    if (FactoryMode()) gCalibration->ReadSucceeded();
    gHost->ApplyRadioBand();
    gHost->GetCommData();
    gProfile->NameNewData();
    gHost->SaveWorkToFileCopy();
    gHost->ReShowListByData();
  } catch (...) {
    datakeep::PutBack(restore, [] { gHost->ReShowListByData(); });
    throw;
  }
}
}  // namespace

void EndComm(bool success) {
  // The mode is read once; the reports below depend on it, and it is reset only at the end.
  const int mode = CommMode;
  gHost->UnloadProgress();
  StopTimer();
  // Progress, timer and port are all shut before the outcome is reported.
  if (gPort && gPort->IsOpen()) gPort->Close();
  {
    // One PersonWait covers every report, so replies and ticks cannot act while these messages are
    // open.
    PersonWait wait;
    if (success) {
      if (mode == ModeRead) {
        // The success text is fetched before the takeover. If TakeOverReadData throws, no success
        // message is shown and EndComm is left before the state is reset, so Guarded ends the
        // session again as failed.
        const std::string text = ModFunLang::GetLangText(2004);
        TakeOverReadData();
        Show(text, platform::vbOKOnly);
      } else if (mode == ModeWrite) {
        Show(ModFunLang::GetLangText(2005), platform::vbOKOnly);
      } else if (mode == ModeInfoRead) {
        gHost->GetRadioInfoFromComm();
        gHost->ShowEmbeddedInfo();
      }
    } else {
      if (mode == ModeRead)
        Show(ModFunLang::GetLangText(2006), platform::vbOKOnly);
      else if (mode == ModeWrite)
        Show(ModFunLang::GetLangText(2007), platform::vbOKOnly);
      else if (mode == ModeInfoRead)
        Show(ModFunLang::GetLangText(2008), platform::vbOKOnly);
    }
  }
  // Idle is restored only after the reports, and then the host is told the session has ended.
  CommState = StateIdle;
  CommMode = ModeIdle;
  gHost->SessionEnded();
}

// ---- events ----

void OnCommEvent() {
  if (!gPort) return;
  const Bytes b = gPort->Input();
  // Input arriving during a message box or outside a session is dropped.
  if (WaitingForPerson || CommState == StateIdle) return;
  // An oversized buffer is dropped without a step, and the wait timer decides what follows.
  if (b.size() > MaxReplyBuffer) return;

  const bool strict = gProfile->StrictReplies();
  // The tests run in a fixed order and the first match wins. Without strict replies every Asked is
  // true, so a buffer is matched by its shape alone.
  if ((Asked(b, Answer::WriteAck) || Asked(b, Answer::EndAck)) && IsAckReply(b)) {
    ResendCount = 0;
    // An ack clears the resend count and moves the state machine on.
    CommStep(-1);
  } else if (Asked(b, Answer::WriteAck) && IsResendReply(b)) {
    // only a write frame (an image block or a calibration block) can be asked for again; anywhere
    // else the byte answers nothing we sent
    const bool writeFrame =
        CommMode == ModeWrite && (CommState == StateBlocks || CommState == StateCalWrite);
    if (!strict && !writeFrame) return;
    StopTimer();
    if (CommCancel) {
      CommCancel = false;
      EndComm(false);
      return;
    }
    // Once a frame has been asked for more than MaxResendRequests times, OnWaitTimer handles it as
    // a time-out.
    if (++ResendCount > MaxResendRequests) {
      OnWaitTimer();  // the frame counts as timed out
      return;
    }
    SendCommand(Bytes(LastCommand), 1);  // that very frame again
  } else if (Asked(b, Answer::Handshake) && IsHandshakeReply(b)) {
    CommStep(-1);
  } else if (Asked(b, Answer::Identify) && ParseIdentify(b)) {
    // The timer is stopped before the check's messages; a radio that passes goes on to the
    // password state.
    StopTimer();
    bool passed;
    {
      PersonWait wait;
      passed = gHost->CheckRadioModel();
    }
    if (passed) {
      CommStep(-1);
    } else {
      EndComm(false);
    }
  } else if (Asked(b, Answer::DataFrame) && ModPassWord::IsPassWordReply(b)) {
    bool passed;
    {
      PersonWait wait;
      passed = gHost->CheckPassWord(b);
    }
    if (passed) {
      CommStep(-1);
      return;
    }
    // When the stored password fails, the person is asked. An entry that passes restarts the
    // session with fresh budgets; anything else ends it as failed.
    StopTimer();
    PasswordDialogResult r;
    {
      PersonWait wait;
      r = gHost->AskPassWord();
    }
    if (r == PasswordDialogResult::Passes) {
      ResetRetries();
      RestartComm();
    } else {
      EndComm(false);
    }
  } else if (gCalibration && Asked(b, Answer::DataFrame) && gCalibration->IsTestDataReply(b)) {
    StopTimer();
    // The calibration link handles its own reply and chooses its next step.
    gCalibration->OnTestDataReply(b);
  } else if (Asked(b, Answer::DataFrame) && IsReadReply(b)) {
    // The block is stored at CommAddr before the step, and the next step then moves CommAddr on.
    StoreReadBlock(b);
    CommStep(-1);
  }
}

namespace {
// The Retry/Cancel question after the last attempt of a step or block.
void AskRetryOrCancel() {
  const int state = CommState;
  // Any answer but Retry ends the session as failed.
  if (Show(ModFunLang::GetLangText(2003), platform::vbRetryCancel) != platform::vbRetry) {
    EndComm(false);
    return;
  }
  // the calibration time-out closed the port, and a port whose device went away was closed by
  // the port itself: it is opened again before the restart
  if (gPort && !gPort->IsOpen() && !gPort->Open()) {
    Show(ModFunLang::GetLangText(2002), platform::vbOKOnly);
    EndComm(false);
    return;
  }
  // A restart that failed simply sends END again.
  if (state == StateRestartEnd) {
    RestartComm();
    return;
  }
  // e.g. a read that gave up at 0120h steps back to 0110h, so the next ReadNextBlock asks for
  // 0120h again.
  if (state == StateBlocks || state == StateWriteBlocks) {
    // the block that ran out of attempts is requested or sent again after the restart
    CommAddr -= CommMode == ModeWrite ? WriteBlockLen : ReadBlockLen;
  }
  // Budgets are refilled before the restart, the exhausted block's one included.
  ResetRetries();
  RestartComm();
}

void StepTimedOut(int& counter, void (*resend)()) {
  // The counter holds the attempts left, so a budget of N gives N-1 resends before the person is
  // asked; an information read ends without asking.
  --counter;
  if (counter > 0) {
    resend();
  } else if (CommMode == ModeInfoRead) {
    EndComm(false);
  } else {
    // The profile may close the port while the question is open; AskRetryOrCancel opens it again
    // on Retry.
    if (gProfile->ClosePortForQuestion(CommState) && gPort && gPort->IsOpen()) gPort->Close();
    AskRetryOrCancel();
  }
}
}  // namespace

void OnWaitTimer() {
  StopTimer();
  // A tick while a message is open is ignored; PersonWait has already stopped the timer.
  if (WaitingForPerson) return;
  if (CommCancel) {
    CommCancel = false;
    EndComm(false);
    return;
  }
  // A time-out clears the count of resend requests for the frame.
  ResendCount = 0;
  switch (CommState) {
    case StateWakeUp:
      // The handshake is retried by sending the wake-up word again.
      StepTimedOut(HandshakeRetries, [] { ModComm::StartComm(); });
      break;
    case StateIdentify:
      StepTimedOut(IdentifyRetries, [] { SendIdentify(); });
      break;
    case StatePassWord:
      StepTimedOut(ModPassWord::PasswordRetries, [] { ModPassWord::ReadPassWordBlock(); });
      break;
    case StateBlocks:
    case StateWriteBlocks: {
      // Blocks are indexed in 16-byte steps from CommStartAddr, e.g. 0140h in a read from 0020h is
      // slot (0140h-0020h)/16 = 18. An address outside the list ends the session.
      const long index = (static_cast<long>(CommAddr) - CommStartAddr) / 16;
      if (CommAddr < CommStartAddr || index >= static_cast<long>(BlockRetry.size())) {
        EndComm(false);
        break;
      }
      StepTimedOut(BlockRetry[index],
                   CommMode == ModeWrite ? +[] { ResendWriteBlock(); } : +[] { ResendReadBlock(); });
      break;
    }
    case StateCalRead:
    case StateCalWrite:
      // Calibration time-outs ask at once, with the port closed while the question is open.
      if (gPort && gPort->IsOpen()) gPort->Close();
      AskRetryOrCancel();
      break;
    case StateRestartEnd:
      AskRetryOrCancel();
      break;
    case StateFinishFailed:
      EndAfterPackingError();  // as its acknowledgement would
      break;
    case StateFinishEnd:
      EndComm(true);
      break;
    default:
      break;
  }
}

}  // namespace ModCommFun

namespace ModComm {

// Opens the port if needed and sends the word as one frame, expecting the two letters and the ack
// after its echo.
void SendWakeUp(const std::string& word) {
  using namespace ModCommFun;
  platform::CommPort* port = Port();
  if (!port) return;
  if (!port->IsOpen() && !port->Open()) {
    // nothing was sent and no reply or time-out can follow: end the session so that the
    // progress dialog does not wait for ever
    ShowSessionMessage(ModFunLang::GetLangText(2002), platform::vbOKOnly);
    EndComm(false);
    return;
  }
  LastPercent = 0;
  // The state is set before sending, so the handshake reply and the time-out are both handled as
  // the wake-up step.
  CommState = StateWakeUp;
  // a refused write counts as an attempt that got no answer: the message stops the response
  // timer, so it is armed again afterwards and its tick repeats the wake-up or asks
  if (!SendCommand(Bytes(word.begin(), word.end()), 3) && CommMode != ModeIdle) {
    ShowSessionMessage(ModFunLang::GetLangText(2002), platform::vbOKOnly);
    if (CommState == StateWakeUp && WaitTimer()) WaitTimer()->Start(ResponseTimeout);
  }
}

void StartComm() {
  // Only a write whose calibration link asks for it uses the factory word. Otherwise the
  // factory-session flag is cleared and the profile's word is sent.
  if (ModCommFun::CalibrationLink* cal = ModCommFun::Calibration()) {
    if (ModCommFun::CommMode == ModCommFun::ModeWrite && cal->RestartWithFactoryWord()) {
      cal->SetFactorySession(true);
      SendWakeUp(LinkConstants::FactoryWakeUpWord());
      return;
    }
    cal->SetFactorySession(false);
  }
  SendWakeUp(ModCommFun::Profile().WakeUpWord());
}

void ShowCommProgress() {
  // e.g. 1 counted of 7 planned: 100/8 = 12 remainder 4, an exact half with q even, so 12. With 3
  // counted: 300/8 = 37 remainder 4, a half with q odd, so 38.
  ++ModCommSpeed::ProgressBlocks;
  // 100 x counted / (planned + 1), rounded to the nearest whole number, halves to even
  const long num = 100L * ModCommSpeed::ProgressBlocks;
  const long den = ModCommSpeed::PlannedBlocks + 1L;
  int pct = 0;
  if (den > 0) {
    long q = num / den;
    const long r = num % den;
    if (2 * r > den || (2 * r == den && (q % 2) != 0)) ++q;
    pct = static_cast<int>(q);
  }
  if (pct < 0) pct = 0;
  if (pct > 100) pct = 100;
  // A value equal to the last one is not sent again, so the host sees only changes.
  if (pct == ModCommFun::LastPercent) return;
  ModCommFun::LastPercent = pct;
  ModCommFun::Host()->SetProgressValue(pct);
}

}  // namespace ModComm

#pragma once
// The band tool's link to the radio on the cable, in factory mode. A session wakes the radio with
// the factory wake-up word, reads the identification block 0020h..002Fh and checks the model text
// in it; a read session then shows the band type the block holds, a write session puts the chosen
// band type into byte 0029h and writes the block back. Every session ends with "END".
//
// One command is outstanding at a time. The port's receive event (OnComm) and the one-shot reply
// timer (OnWaitTimer, 500 ms) drive the read and write step machines; nothing here touches a
// widget: the window answers through Host.
#include "platform/SerialPort.h"

#include <cstdint>
#include <string>

namespace SetBand::ModComm {

using platform::Bytes;

constexpr int ReplyTimeout = 500;      // ms after each command
constexpr int MaxResendRequests = 10;  // 0Ah answers in a row accepted for one command
constexpr int BlockAddr = 0x20, BlockLen = 16;

// Steps of the read and write sessions.
constexpr int StepStart = 0, StepHandshake = 1, StepReadBlock = 3, StepReadBack = 4,
              StepWriteBlock = 5, StepEnd = 69, StepModelEnd = 70;

// Session texts (the model error in both languages, by ModData::Language).
inline constexpr char PortErrorText[] = "Cannot Open Communication Port.";
inline constexpr char CommErrorText[] = "Communication Error!";
inline constexpr char ReadDoneText[] = "Read Complete!";
inline constexpr char WriteDoneText[] = "Write Complete!";
inline constexpr char ModelErrorText[] = "Model Type Error!";
inline constexpr char ModelErrorTextCn[] = "机型错误!";

extern int ReadStep;
extern int WriteStep;
extern int LastStep;      // the step in force when the last good reply of the session arrived
extern long EchoLen;      // bytes of the last command sent; every reply begins with their echo
extern int ResendCount;   // 0Ah answers in a row
extern bool WaitingForPerson;  // a message or question of the session is open

// What a session asks of the window.
class Host {
 public:
  virtual ~Host() = default;
  // Shows ModData::ModelCode and ModData::BandType.
  virtual void ShowByData() {}
  // Settles ModData::BandType before a write (the band-change question).
  virtual void GetDataByShow() {}
};

// Connects the link to the window's port, reply timer and the window itself. The caller routes the
// port's receive event to OnComm and the timer's tick to OnWaitTimer.
void AttachLink(platform::CommPort* port, platform::OneShotTimer* waitTimer, Host* host);
void DetachLink();

// The Read and Write buttons: a new session starts at once; one still running is abandoned.
void StartRead();
void StartWrite();
// The port's receive event and the reply timer's tick.
void OnComm();
void OnWaitTimer();

// Opens the port for a session; shows the port error and returns false when it cannot be opened.
bool OpenPort();
void ClosePort();

// Commands: each sets EchoLen, empties the receive buffer and both port buffers, sets the receive
// threshold, sends and starts the reply timer.
void SendFactoryHandshake();
void ReadBlock(long addr, long len);
void ReadNextBlock();
void WriteNextBlock();
void SendEnd();
void EndRead();
void EndWrite();

// Reply checks: the handshake answer at the end of the receive buffer; a data frame as the whole
// chunk of one receive event (echo, 57h, address, LEN >= 16 data bytes, checksum, 06h).
bool IsHandshakeReply(const std::uint8_t* buffer, int count);
bool IsBlockReply(const Bytes& chunk);
// Copies the first 16 data bytes of a data frame to the address it carries (only 0020h..00F0h),
// or to the given address.
void StoreBlockReply(const Bytes& chunk);
void StoreBytesAt(const Bytes& chunk, long addr, long count);

// The model text at 0021h..0027h is one the tool serves.
bool IsModelOK();
void ShowModelError();

// The step machine: ok for a good reply, false for a resend request.
void NextStep(bool ok);
void FinishRead();
void FinishWrite();

}  // namespace SetBand::ModComm

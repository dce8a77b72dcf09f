#pragma once
// The serial programming protocol and the session engine.
//
// A session is one read of the radio's memory image, one write, or one information read. The
// port's receive event (OnCommEvent) and the one-shot response timer (OnWaitTimer) drive the state
// machine CommStep, which sends the next frame; EndComm closes the session and hands the result
// to the host. The program always speaks first, one command is outstanding at a time, and the
// cable echoes every byte sent, so every reply buffer starts with EchoLen echoed bytes. What
// differs between the radio models comes from the attached link profile (LinkProfile.h).
#include "common/link/LinkProfile.h"
#include "common/link/SessionHost.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ModCommFun {

// Session modes.
constexpr int ModeIdle = 0, ModeRead = 1, ModeWrite = 2, ModeInfoRead = 3;
// Session states.
// State 4 holds every block of a read (and of a write that has no read passes); state 5 the
// write blocks that follow the read passes of a block plan. States 31 and 32 read and write the
// calibration area in factory mode. State 68 waits for the END of a write whose packing failed.
constexpr int StateIdle = 0, StateWakeUp = 1, StateIdentify = 2, StatePassWord = 3,
              StateBlocks = 4, StateWriteBlocks = 5, StateCalRead = 31, StateCalWrite = 32,
              StateRestartEnd = 45, StateFinishFailed = 68, StateFinishEnd = 69;

constexpr int ResponseTimeout = 300;    // ms
constexpr int AttemptsPerStep = 3;      // the first send and two repeats
constexpr int MaxResendRequests = 10;   // 0Ah answers in a row accepted for one write frame
constexpr std::size_t MaxReplyBuffer = 4096;  // longer receive buffers are dropped unread

// Frame bytes.
constexpr std::uint8_t IdentifyRequest = 0x02, ReadCommand = 0x52, DataFrameStart = 0x57,
                       AckByte = 0x06, ResendRequest = 0x0A, IdentifyReplyStart = 0x49;

// Link variables (one session at a time).
extern int CommMode;
extern int CommState;
extern int EchoLen;
extern Bytes LastCommand;        // the bytes of the command just sent, which the cable echoes
extern std::int32_t CommAddr;
extern std::int32_t CommStartAddr;
extern std::int32_t CommEndAddr;
extern int ReadBlockLen;
extern int WriteBlockLen;
extern int HandshakeRetries;
extern int IdentifyRetries;
extern std::vector<int> BlockRetry;
extern bool CommCancel;
extern int LastPercent;
extern int ResendCount;          // 0Ah answers in a row for the current write frame
extern bool WaitingForPerson;    // a message or dialog of the session is open

// Connects the engine to the port, the response timer, the host, (factory mode) the calibration
// exchange and the radio model's link profile (null: the first model's); the port's receive
// event and the timer's tick are routed to the engine.
void AttachLink(platform::CommPort* port, platform::OneShotTimer* waitTimer, SessionHost* host,
                CalibrationLink* calibration = nullptr, LinkProfile* profile = nullptr);
void DetachLink();
platform::CommPort* Port();
platform::OneShotTimer* WaitTimer();
SessionHost* Host();
CalibrationLink* Calibration();
LinkProfile& Profile();

// Waits the link profile's pause before a frame: a real sleep of that many milliseconds, unless
// a run in virtual time (fuzzing) has put its own wait in place. Returns the wait it replaced.
using FramePause = void (*)(int ms);
FramePause SetFramePause(FramePause pause);

// Marks the time a message or dialog of the session is open: the response timer is stopped and
// received bytes are not dispatched meanwhile.
class PersonWait {
 public:
  PersonWait();
  ~PersonWait();
  PersonWait(const PersonWait&) = delete;
  PersonWait& operator=(const PersonWait&) = delete;

 private:
  bool old_;
};

// Shows a message of the session (application title) as a PersonWait.
int ShowSessionMessage(const std::string& text, int style);

// Frames and checks.
Bytes BuildReadRequest(std::int32_t addr, int len);
Bytes BuildWriteFrame(std::int32_t addr, int len);  // from the profile's image
void SetCheckSum(Bytes& frame, std::size_t first);
bool IsCheckSumOK(const Bytes& frame, std::size_t first);
bool IsHandshakeReply(const Bytes& buffer);
// The buffer is an identify reply: its fields go to the profile's StoreIdentity.
bool ParseIdentify(const Bytes& buffer);
bool IsCurrentBlock(std::int32_t addr, int len);
// The buffer (echo included) holds exactly one data frame: start byte 57h, address, length, at
// least 16 data bytes, a good checksum and the acknowledge byte last. Gives its address and length.
bool IsDataFrame(const Bytes& buffer, int& addr, int& len);
bool IsReadReply(const Bytes& buffer);
void StoreReadBlock(const Bytes& buffer);
// An acknowledge (06h) or a resend request (0Ah) of a command: the buffer is the command's echo,
// byte for byte, followed by that one byte. A stray byte before the echo makes the buffer answer
// nothing, so its last byte (a data frame's own closing 06h) is never taken for the radio's
// answer. The one-argument forms judge the session's last command; the band tool passes its own.
bool IsAckReply(const Bytes& buffer, const Bytes& sent);
bool IsResendReply(const Bytes& buffer, const Bytes& sent);
bool IsAckReply(const Bytes& buffer);
bool IsResendReply(const Bytes& buffer);

// Sends a command: sets EchoLen, arms the response timer, sets the receive threshold to the echo
// plus replyLen, empties both buffers and writes the bytes. False when the port refused them.
bool SendCommand(const Bytes& bytes, int replyLen);

// Opens the port for the session mode set in CommMode; shows text 2002 and returns false when the
// port cannot be opened or set.
bool OpenCommPort();
void SendIdentify();
// The read request and the write frame of the block at CommAddr.
void SendReadRequest();
void SendWriteFrame();
// The profile's choice of the next block.
void ReadNextBlock();
void ResendReadBlock();
void WriteNextBlock();
void ResendWriteBlock();
void SendEnd();
// END, then the end of the session: success in state 69, failure (a packing error) in state 68.
void SendEndThenFinish(bool success = true);
void RestartComm();
void ResetRetries();
void CommStep(int newState);
void EndComm(bool success);

// Event handlers.
void OnCommEvent();
void OnWaitTimer();

}  // namespace ModCommFun

namespace ModComm {
// Opens the port when it is closed and sends the wake-up word (state 1).
void StartComm();
// Sends a wake-up word of the same form (the factory word) and waits for the handshake.
void SendWakeUp(const std::string& word);
// Counts one block for the progress display.
void ShowCommProgress();
}  // namespace ModComm

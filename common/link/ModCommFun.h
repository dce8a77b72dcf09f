#pragma once
// The serial programming protocol and the session engine.
//
// A session is one read of the radio's memory image, one write, or one information read. The
// port's receive event (OnCommEvent) and the one-shot response timer (OnWaitTimer) drive the state
// machine CommStep, which sends the next frame; EndComm closes the session and hands the result
// to the host. The program always speaks first, one command is outstanding at a time, and the
// cable echoes every byte sent, so every reply buffer starts with EchoLen echoed bytes.
#include "common/link/SessionHost.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ModCommFun {

// Session modes.
constexpr int ModeIdle = 0, ModeRead = 1, ModeWrite = 2, ModeInfoRead = 3;
// Session states.
constexpr int StateIdle = 0, StateWakeUp = 1, StateIdentify = 2, StatePassWord = 3,
              StateBlocks = 4, StateCalRead = 31, StateCalWrite = 32, StateRestartEnd = 45,
              StateFinishEnd = 69;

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

// Connects the engine to the port, the response timer, the host and (factory mode) the
// calibration exchange; the port's receive event and the timer's tick are routed to the engine.
void AttachLink(platform::CommPort* port, platform::OneShotTimer* waitTimer, SessionHost* host,
                CalibrationLink* calibration = nullptr);
void DetachLink();
platform::CommPort* Port();
platform::OneShotTimer* WaitTimer();
SessionHost* Host();
CalibrationLink* Calibration();

// Shows a message of the session (application title); the response timer is stopped and
// received bytes are not dispatched while it is open.
int ShowSessionMessage(const std::string& text, int style);

// Frames and checks.
Bytes BuildReadRequest(std::int32_t addr, int len);
Bytes BuildWriteFrame(std::int32_t addr, int len);  // from ModComm::CommData
void SetCheckSum(Bytes& frame, std::size_t first);
bool IsCheckSumOK(const Bytes& frame, std::size_t first);
bool IsHandshakeReply(const Bytes& buffer);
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
void ReadNextBlock();
void ResendReadBlock();
void WriteNextBlock();
void ResendWriteBlock();
void SendEnd();
void SendEndThenFinish();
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

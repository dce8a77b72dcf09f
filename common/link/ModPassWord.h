#pragma once
// The radio password. The password block is the 16 bytes at the link profile's address (0060h in
// the first model, 0040h in the second), read right after identification; bytes 12-15 of its data hold the radio's programming password (single-byte
// characters, ended by the first FFh or 00h; a first byte FFh or 00h means no password). The
// password the person entered is kept for the run only: it is never written to a file, logged or
// shown in clear.
#include "platform/SerialPort.h"

#include <string>

namespace ModPassWord {

constexpr int PassWordBlockAddr = 0x0060;  // the first model's

extern int PasswordRetries;           // attempts left for the password block request
extern std::string EnteredPassWord;   // the password entered (UTF-8); empty at start-up
extern bool PasswordConfirmed;        // false while the password dialog is open, true after OK

// Requests the password block.
void ReadPassWordBlock();
// The buffer (echo included) is the password block, and the session waits for it (state 3).
bool IsPassWordReply(const platform::Bytes& buffer);
// The radio's password as text: data bytes 12-15 of the password block in the buffer (echo
// included), cut at the first FFh or 00h, trailing blanks removed, then cut at the first NUL.
std::string RadioPassWord(const platform::Bytes& buffer);
// True when the radio's password equals EnteredPassWord exactly (binary, case counts), or, when
// emptyRadioPasses is set (the first model), when the radio has no password.
bool CheckPassWord(const platform::Bytes& buffer, bool emptyRadioPasses = true);

}  // namespace ModPassWord

#pragma once
// The password block of the session: the 16 bytes at image address 0060h, read right after
// identification; bytes 12-15 of its data hold the radio's programming password.
#include "platform/SerialPort.h"

namespace ModPassWord {

constexpr int PassWordBlockAddr = 0x0060;

extern int PasswordRetries;  // attempts left for the password block request

// Requests the password block.
void ReadPassWordBlock();
// The buffer (echo included) is the password block, and the session waits for it (state 3).
bool IsPassWordReply(const platform::Bytes& buffer);

}  // namespace ModPassWord

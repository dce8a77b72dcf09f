#include "common/link/ModPassWord.h"

#include "common/link/ModCommFun.h"
#include "common/model/FixedText.h"
#include "platform/System.h"

namespace ModPassWord {

int PasswordRetries = ModCommFun::AttemptsPerStep;
std::string EnteredPassWord;
bool PasswordConfirmed = false;

void ReadPassWordBlock() {
  ModCommFun::SendCommand(
      ModCommFun::BuildReadRequest(ModCommFun::Profile().PassWordBlockAddr(),
                                   ModCommFun::ReadBlockLen),
      ModCommFun::ReadBlockLen + 6);
}

bool IsPassWordReply(const platform::Bytes& b) {
  int addr = 0, len = 0;
  return ModCommFun::IsDataFrame(b, addr, len) && addr == ModCommFun::Profile().PassWordBlockAddr() &&
         ModCommFun::CommState == ModCommFun::StatePassWord;
}

std::string RadioPassWord(const platform::Bytes& buffer) {
  const std::size_t first = static_cast<std::size_t>(ModCommFun::EchoLen) + 16;
  FixedText<4> raw;  // all NUL: the bytes after the end of the password stay NUL
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (first + i >= buffer.size()) break;
    const std::uint8_t c = buffer[first + i];
    if (c == 0xFF || c == 0x00) break;
    raw[i] = static_cast<char>(c);
  }
  // trailing blanks first, then the cut at the first zero character: a shorter password that
  // ends in a blank keeps the blank
  return platform::AnsiToUtf8(raw.text());
}

bool CheckPassWord(const platform::Bytes& buffer, bool emptyRadioPasses) {
  const std::string radio = RadioPassWord(buffer);
  return (emptyRadioPasses && radio.empty()) || radio == EnteredPassWord;
}

}  // namespace ModPassWord

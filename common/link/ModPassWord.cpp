#include "common/link/ModPassWord.h"

#include "common/link/ModCommFun.h"
#include "platform/System.h"

#include <array>

namespace ModPassWord {

int PasswordRetries = ModCommFun::AttemptsPerStep;
std::string EnteredPassWord;
bool PasswordConfirmed = false;

void ReadPassWordBlock() {
  ModCommFun::SendCommand(
      ModCommFun::BuildReadRequest(PassWordBlockAddr, ModCommFun::ReadBlockLen),
      ModCommFun::ReadBlockLen + 6);
}

bool IsPassWordReply(const platform::Bytes& b) {
  using namespace ModCommFun;
  const std::size_t echo = static_cast<std::size_t>(EchoLen);
  if (b.size() <= echo || b[echo] != DataFrameStart) return false;
  if (b.size() < echo + 22) return false;
  if (b[echo + 1] * 256 + b[echo + 2] != PassWordBlockAddr) return false;
  if (b.size() != echo + b[echo + 3] + 6) return false;
  if (b.back() != AckByte) return false;
  if (!IsCheckSumOK(Bytes(b.begin() + echo, b.end()), 1)) return false;
  return CommState == StatePassWord;
}

std::string RadioPassWord(const platform::Bytes& buffer) {
  const std::size_t first = static_cast<std::size_t>(ModCommFun::EchoLen) + 16;
  std::array<char, 4> raw{};
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (first + i >= buffer.size()) break;
    const std::uint8_t c = buffer[first + i];
    if (c == 0xFF || c == 0x00) break;
    raw[i] = static_cast<char>(c);
  }
  // trailing blanks first, then the cut at the first zero character: a shorter password that
  // ends in a blank keeps the blank
  std::string text(raw.begin(), raw.end());
  while (!text.empty() && text.back() == ' ') text.pop_back();
  const std::size_t nul = text.find('\0');
  if (nul != std::string::npos) text.resize(nul);
  return platform::AnsiToUtf8(text);
}

bool CheckPassWord(const platform::Bytes& buffer) {
  const std::string radio = RadioPassWord(buffer);
  return radio.empty() || radio == EnteredPassWord;
}

}  // namespace ModPassWord

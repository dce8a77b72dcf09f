#include "common/model/ModShowFreFun.h"

namespace ModShowFreFun {

std::string GetFixedText(const std::string& raw) {
  std::string s = raw;
  while (!s.empty() && s.back() == ' ') s.pop_back();
  auto nul = s.find('\0');
  if (nul != std::string::npos) s.erase(nul);
  return s;
}

}  // namespace ModShowFreFun

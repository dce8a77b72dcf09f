/*
 * Bumps the last hexadecimal digit of text by one, wrapping F to 0, but only while text still
 * equals its non-empty reference.
 */
#include "common/model/ModCommSpeed.h"

namespace ModCommSpeed {

void IncLastHexDigit(const std::string& reference, std::string& text) {
  if (reference.empty() || text.empty() || reference != text) return;
  char c = text.back();
  int v;
  if (c >= '0' && c <= '9') v = c - '0';
  else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
  else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
  else return;  // not a code digit: nothing to shift
  text.back() = "0123456789ABCDEF"[(v + 1) % 16];
}

}  // namespace ModCommSpeed

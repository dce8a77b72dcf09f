/*
 * Splits a settings text at commas, trims each field and checks baud, parity, data bits and stop
 * bits in turn. Fields are filled into a local copy, so out changes only when all four are valid.
 */
#include "platform/SerialPort.h"

#include <cctype>
#include <sstream>

namespace platform {

namespace {
std::string Trim(const std::string& s) {
  std::size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return s.substr(a, b - a);
}

bool ToInt(const std::string& s, int& v) {
  // At most seven digits keeps v * 10 far below the int limit; signs and blanks are refused, so
  // "-1" fails.
  if (s.empty() || s.size() > 7) return false;
  v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  return true;
}
}  // namespace

bool ParseCommSettings(const std::string& text, CommSettings& out) {
  std::vector<std::string> f;
  std::stringstream ss(text);
  for (std::string part; std::getline(ss, part, ',');) f.push_back(Trim(part));
  if (f.size() != 4) return false;
  CommSettings s;
  if (!ToInt(f[0], s.baud) || s.baud < 50) return false;
  if (f[1].size() != 1) return false;
  s.parity = static_cast<char>(std::toupper(static_cast<unsigned char>(f[1][0])));
  if (std::string("NEOMS").find(s.parity) == std::string::npos) return false;
  if (!ToInt(f[2], s.dataBits) || s.dataBits < 5 || s.dataBits > 8) return false;
  // "1.5" is the one non-integer value and is stored as 15, which QtCommPort::Apply maps to one
  // and a half stop bits.
  if (f[3] == "1.5") {
    s.stopBits = 15;
  } else if (!ToInt(f[3], s.stopBits) || (s.stopBits != 1 && s.stopBits != 2)) {
    return false;
  }
  out = s;
  return true;
}

}  // namespace platform

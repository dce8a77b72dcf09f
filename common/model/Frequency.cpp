/*
 * Parses and writes decimal text as scaled whole numbers, digit by digit. ParseScaled checks the
 * text with IsNumber, takes the integer digits and exactly `decimals` fraction digits (missing
 * ones as 0), then rounds on the dropped digits. FormatScaled rescales a value to `decimals` and
 * splits it by a power of ten into whole and fraction text.
 */
#include "common/model/Frequency.h"

#include <cstdlib>

namespace freq {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

constexpr int MaxIntegerDigits = 12;  // keeps every scaled value far inside 64 bits

std::int64_t Pow10(int n) {
  std::int64_t p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

}  // namespace

bool IsNumber(std::string_view text) {
  text = Trim(text);
  int digits = 0, points = 0;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.') {
      if (++points > 1) return false;
    } else {
      return false;
    }
  }
  return digits > 0;
}

std::optional<std::int64_t> ParseScaled(std::string_view text, int decimals, Rounding rounding) {
  text = Trim(text);
  if (!IsNumber(text)) return std::nullopt;
  auto point = text.find('.');
  std::string_view whole = text.substr(0, point);
  std::string_view frac = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
  while (whole.size() > 1 && whole.front() == '0') whole.remove_prefix(1);
  // With 5 decimals this leaves at most 17 digits, well inside the 19 an int64 holds; leading
  // zeros were dropped first so they do not count.
  if (static_cast<int>(whole.size()) > MaxIntegerDigits) return std::nullopt;
  std::int64_t v = 0;
  for (char c : whole) v = v * 10 + (c - '0');
  for (int i = 0; i < decimals; ++i) {
    int d = i < static_cast<int>(frac.size()) ? frac[i] - '0' : 0;
    v = v * 10 + d;
  }
  if (static_cast<int>(frac.size()) > decimals) {
    // Half away from zero: the first dropped digit decides. Half to even: an exact half (a 5 and
    // nothing but zeros after it) goes to the even unit.
    const std::string_view dropped = frac.substr(static_cast<std::size_t>(decimals));
    // To 2 decimals, "0.125" is an exact half and stays 12 (even) under HalfEven, "0.135" goes
    // from 13 to 14, and "0.1251" gives 13 either way.
    const bool exactHalf = dropped[0] == '5' && dropped.find_first_not_of('0', 1) == std::string_view::npos;
    if (rounding == Rounding::HalfEven && exactHalf) {
      if (v % 2 != 0) ++v;
    } else if (dropped[0] >= '5') {
      ++v;
    }
  }
  return v;
}

std::string FormatScaled(std::int64_t value, int scale, int intDigits, int decimals) {
  bool negative = value < 0;
  // Negating value + 1 and adding 1 back keeps the smallest int64 from overflowing.
  std::uint64_t v = negative ? static_cast<std::uint64_t>(-(value + 1)) + 1 : static_cast<std::uint64_t>(value);
  if (decimals < scale) {
    std::uint64_t div = static_cast<std::uint64_t>(Pow10(scale - decimals));
    // 14500625 at scale 5 with 3 decimals: div is 100, (14500625 + 50) / 100 = 145006, written as
    // "145.006".
    v = (v + div / 2) / div;
  } else {
    v *= static_cast<std::uint64_t>(Pow10(decimals - scale));
  }
  std::uint64_t unit = static_cast<std::uint64_t>(Pow10(decimals));
  std::string whole = std::to_string(v / unit);
  if (intDigits < 1) intDigits = 1;
  if (static_cast<int>(whole.size()) < intDigits) whole.insert(0, intDigits - whole.size(), '0');
  // A negative value that rounds to 0 prints without a sign.
  std::string out = (negative && v != 0) ? "-" + whole : whole;
  if (decimals > 0) {
    std::string frac = std::to_string(v % unit);
    frac.insert(0, decimals - frac.size(), '0');
    out += "." + frac;
  }
  return out;
}

std::string ShortText(Freq10 f) {
  std::string s = FormatMHz(f, 1, 5);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

}  // namespace freq

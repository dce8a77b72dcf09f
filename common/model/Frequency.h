#pragma once
// Frequencies as exact fixed-point numbers. Every check and conversion of frequencies works on a
// whole number of 10 Hz units (145.00625 MHz is 14500625), parsed from and written to decimal text
// digit by digit, so no binary floating point ever touches a frequency.
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using Freq10 = std::int64_t;  // a frequency or offset in 10 Hz units

constexpr Freq10 Freq10PerMHz = 100000;

// Procedures that take a Freq10 also declare a deleted overload for binary floating point, so that
// a value in MHz (145.0) cannot slip in and be read as 145 x 10 Hz.
template <class T>
concept BinaryFloat = std::floating_point<T>;
constexpr Freq10 MHz(std::int64_t whole) { return whole * Freq10PerMHz; }

namespace freq {

// True when the text is a plain decimal number: digits with at most one ".", at least one digit
// (leading and trailing blanks allowed).
bool IsNumber(std::string_view text);

// How a decimal text with more digits than wanted is rounded: half away from zero, or an exact half
// to the even unit.
enum class Rounding { HalfAwayFromZero, HalfEven };

// A decimal text as a whole number of 10^-decimals units, rounded on the digits (half away from
// zero unless told otherwise); nullopt when the text is not a plain decimal number or does not fit.
std::optional<std::int64_t> ParseScaled(std::string_view text, int decimals,
                                        Rounding rounding = Rounding::HalfAwayFromZero);

// A decimal text in MHz as 10 Hz units (rounded to the nearest 10 Hz, half away from zero unless
// told otherwise).
inline std::optional<Freq10> ParseMHz(std::string_view text,
                                      Rounding rounding = Rounding::HalfAwayFromZero) {
  return ParseScaled(text, 5, rounding);
}

// A scaled whole number (10^-scale units) written with intDigits integer digits at least
// (zero-padded, 0 = no leading zero beyond the one digit) and `decimals` decimals, rounded half
// away from zero when decimals < scale. Negative values get a leading "-".
std::string FormatScaled(std::int64_t value, int scale, int intDigits, int decimals);

// 10 Hz units as MHz text: "000.00000" is FormatMHz(f, 3, 5).
inline std::string FormatMHz(Freq10 f, int intDigits, int decimals) {
  return FormatScaled(f, 5, intDigits, decimals);
}

// The shortest decimal text of a value (no trailing zeros, no point for whole numbers):
// 10800000 gives "108", 39999500 gives "399.995".
std::string ShortText(Freq10 f);

}  // namespace freq

#pragma once
// A text field of exactly N single-byte characters, as the data file and the dialogs keep it:
// a shorter text is padded with blanks, a longer one is cut, and a NUL in the first position marks
// the field empty. The bytes are in the ANSI code page (see platform/System.h).
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

template <std::size_t N>
struct FixedText {
  std::array<char, N> b{};  // a new field is all NUL characters

  FixedText() = default;
  FixedText(std::string_view s) { set(s); }  // NOLINT: assignment from text is the common use

  void set(std::string_view s) {
    b.fill(' ');
    std::copy_n(s.begin(), std::min(s.size(), N), b.begin());
  }
  FixedText& operator=(std::string_view s) {
    set(s);
    return *this;
  }
  // The field marked empty: NUL first, the rest blanks.
  void setEmpty() {
    b.fill(' ');
    if constexpr (N > 0) b[0] = '\0';
  }
  // All N bytes as they are stored.
  std::string raw() const { return std::string(b.begin(), b.end()); }
  // The field as text: trailing blanks removed, then cut before the first NUL.
  std::string text() const {
    std::string s = raw();
    while (!s.empty() && s.back() == ' ') s.pop_back();
    auto nul = s.find('\0');
    if (nul != std::string::npos) s.erase(nul);
    return s;
  }
  bool isNulFirst() const { return N > 0 && b[0] == '\0'; }
  char& operator[](std::size_t i) { return b[i]; }
  char operator[](std::size_t i) const { return b[i]; }
  static constexpr std::size_t size() { return N; }
  bool operator==(const FixedText&) const = default;
};

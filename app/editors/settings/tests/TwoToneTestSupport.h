#pragma once
// Two-tone codes and bytes in tests of the two-tone dialogs.
#include "common/model/Records.h"

#include <QList>

#include <array>

namespace twotonetest {

using Bytes = QList<int>;

inline Bytes Pair(const std::array<Byte, 2>& p) { return {p[0], p[1]}; }

// Bytes from to to (both included) of a two-tone header.
inline Bytes HeaderBytes(const std::array<Byte, 24>& header, int from, int to) {
  Bytes b;
  for (int i = from; i <= to; ++i) b.push_back(header[i]);
  return b;
}

// A used code: tones in tenths (0 = none) and a name; dividers need only be non-zero to show.
inline TwoToneEntry Code(int tone1, int tone2, const char* name) {
  TwoToneEntry e;
  e.IsEmpty = 0;
  e.Div1 = {1, 2};
  e.Tone1 = {static_cast<Byte>(tone1 / 256), static_cast<Byte>(tone1 % 256)};
  if (tone2) {
    e.Div2 = {3, 4};
    e.Tone2 = {static_cast<Byte>(tone2 / 256), static_cast<Byte>(tone2 % 256)};
  }
  e.Name = name;
  return e;
}

}  // namespace twotonetest

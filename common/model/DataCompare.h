#pragma once
// Change detection of both models: each record is brought into a form in which equal data compare
// equal, and then compared as a whole. Texts are compared as text (trailing blanks and everything
// from the first NUL do not count), codes up to their length (the characters after it do not
// count), and the two DCS high bits, which the image packer rewrites in the working channels on
// every write, not at all. Every other field counts as stored. Channel tables are compared channel
// number by channel number (SamePairedChannels): the order of different numbers does not count, the
// order of the entries of one number does.
#include "common/model/Pack.h"
#include "common/model/Records.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace datacompare {

// The field's text (trailing blanks removed, cut before the first NUL) followed by NULs, so two
// fields compare equal exactly when their texts do ("AB" + blanks equals "AB", "AB " + NUL does not).
template <std::size_t N>
void AsText(FixedText<N>& t) {
  const std::string text = t.text();
  t.b.fill('\0');
  std::copy(text.begin(), text.end(), t.b.begin());
}

// A code compared over its first len characters (all of them when len exceeds the field).
template <std::size_t N, class Len>
void UpToLength(FixedText<N>& code, Len len) {
  const int n = std::clamp<int>(static_cast<int>(len), 0, static_cast<int>(N));
  std::fill(code.b.begin() + n, code.b.end(), '\0');
}

// DTMF codes up to their lengths; the own ID is compared exactly as stored.
inline void Canonical(DTMFRecord& dtmf) {
  for (auto& m : dtmf.Memories) UpToLength(m.Code, m.CodeLen);
  UpToLength(dtmf.PTTIDBegin.Code, dtmf.PTTIDBegin.CodeLen);
  UpToLength(dtmf.PTTIDEnd.Code, dtmf.PTTIDEnd.CodeLen);
  UpToLength(dtmf.KillCode.Code, dtmf.KillCode.CodeLen);
  UpToLength(dtmf.StunCode.Code, dtmf.StunCode.CodeLen);
}

inline void Canonical(FiveToneEntry& e) {
  UpToLength(e.Code, e.CodeLen);
  AsText(e.Name);
}

inline void Canonical(FiveToneInfoCode& ic) {
  UpToLength(ic.Code, ic.CodeLen);
  AsText(ic.Name);
}

// The five-tone settings of either model (own ID up to its length, information codes, PTT-ID
// codes and entries).
template <class FiveTone>
void CanonicalFiveTone(FiveTone& five) {
  UpToLength(five.OwnID, five.IDLength);
  for (auto& ic : five.InfoCodes) Canonical(ic);
  Canonical(five.PTTIDBegin);
  Canonical(five.PTTIDEnd);
  for (auto& e : five.Entries) Canonical(e);
}

template <class TwoTone>
void CanonicalTwoTone(TwoTone& two) {
  for (auto& e : two.Entries) AsText(e.Name);
}

// DTMF, two-tone, five-tone and the option texts of either model's signalling settings (the scan
// and alert records hold numbers only).
template <class Signal>
void CanonicalSignal(Signal& s) {
  Canonical(s.DTMF);
  CanonicalTwoTone(s.TwoTone);
  CanonicalFiveTone(s.FiveTone);
  AsText(s.Option.PowerOnText);
  AsText(s.Option.PowerOnPassword);
}

inline void Canonical(CommBookEntry& b) {
  AsText(b.CallID);
  AsText(b.Name);
}

// A channel of either model: its texts as text, the DCS high bits left out.
template <class Channel>
void CanonicalChannel(Channel& c) {
  AsText(c.Name);
  AsText(c.RxFreq);
  AsText(c.Offset);
  if constexpr (requires { c.PTTIDCode; }) AsText(c.PTTIDCode);
  c.TxDCSHigh = 0;
  c.RxDCSHigh = 0;
}

// The first count entries of the working and the saved table compared channel number by channel
// number: the entries of each number, in table order, are paired one by one, so both tables must
// hold every number as often and the k-th entry of a number must equal the other table's k-th
// entry of it. Channels with different numbers may stand in any order; a swap or reorder of the
// entries of a number held twice (a damaged file) counts, since the first of them is that channel
// everywhere, and so does a number that one table holds and the other does not.
template <class Channel>
bool SamePairedChannels(std::span<const Channel> working, std::span<const Channel> saved,
                        int count) {
  const int n = std::clamp<int>(count, 0, static_cast<int>(std::min(working.size(), saved.size())));
  auto byNumber = [n](std::span<const Channel> table) {
    std::vector<std::pair<int, std::vector<std::uint8_t>>> out;
    out.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      Channel c = table[static_cast<std::size_t>(i)];
      CanonicalChannel(c);
      out.emplace_back(c.ChannelNo, pack::Pack(c));
    }
    // by number; the entries of one number keep their table order
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
  };
  return byNumber(working) == byNumber(saved);
}

}  // namespace datacompare

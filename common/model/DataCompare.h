#pragma once
// Change detection of both models: each record is brought into a form in which equal data compare
// equal, and then compared as a whole. Texts are compared as text (trailing blanks and everything
// from the first NUL do not count), codes up to their length (the characters after it do not
// count), and the two DCS high bits, which the image packer rewrites in the working channels on
// every write, not at all. Every other field counts as stored. Channel tables are compared as sets
// of channels, so the order of the table does not count; where a table may hold a channel number
// twice, its entries are also paired one by one (SamePairedChannels).
#include "common/model/Pack.h"
#include "common/model/Records.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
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

// The first count channels of a table as a sorted list of comparable records: equal lists mean
// the two tables hold the same channels, whatever their order.
template <class Channel>
std::vector<std::vector<std::uint8_t>> ChannelSet(std::span<const Channel> table, int count) {
  const int n = std::clamp<int>(count, 0, static_cast<int>(table.size()));
  std::vector<std::vector<std::uint8_t>> out;
  out.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    Channel c = table[static_cast<std::size_t>(i)];
    CanonicalChannel(c);
    out.push_back(pack::Pack(c));
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The first count channels of the working and the saved table, paired entry by entry: a saved
// entry goes with the working entry at its place when that one has its number, else with the
// working entry find(saved entry) names (-1: none, a difference). Equal when every pair is equal
// and both tables hold the same set of channels, so a working channel that no saved entry pairs
// with counts as well. With a number held twice the pairing sees a swap of the two entries, which
// the set does not.
template <class Channel, class Find>
bool SamePairedChannels(std::span<const Channel> working, std::span<const Channel> saved, int count,
                        Find find) {
  const int n = std::clamp<int>(count, 0, static_cast<int>(std::min(working.size(), saved.size())));
  auto canonical = [](Channel c) {
    CanonicalChannel(c);
    return pack::Pack(c);
  };
  for (int i = 0; i < n; ++i) {
    const Channel& s = saved[static_cast<std::size_t>(i)];
    const int w = working[static_cast<std::size_t>(i)].ChannelNo == s.ChannelNo ? i : find(s);
    if (w < 0 || w >= static_cast<int>(working.size())) return false;
    if (canonical(working[static_cast<std::size_t>(w)]) != canonical(s)) return false;
  }
  return ChannelSet(working, n) == ChannelSet(saved, n);
}

}  // namespace datacompare

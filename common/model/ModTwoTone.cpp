#include "common/model/ModTwoTone.h"

#include "common/model/Frequency.h"

#include <algorithm>

namespace ModTwoTone {

namespace {
constexpr int ToneDecimals = 6;  // TonePerHz = 10^6
// Far above every limit; the tone a number too long to hold stands for.
constexpr Tone Huge = Hz(1000000000);
}  // namespace

const std::array<const char*, SequenceCount> SequenceTexts = {
    "A-B", "A-C", "A-D", "B-A", "B-C", "B-D", "C-A", "C-B",
    "C-D", "D-A", "D-B", "D-C", "Long A", "Long B", "Long C"};

std::optional<Tone> ParseTone(std::string_view text) {
  if (!freq::IsNumber(text)) return std::nullopt;
  // Keep the decimals a tone box can hold exactly: cut the text after the sixth decimal, so the
  // scaled read never rounds.
  std::string t(text);
  if (auto point = t.find('.'); point != std::string::npos && t.size() > point + 1 + ToneDecimals)
    t.erase(point + 1 + ToneDecimals);
  if (auto v = freq::ParseScaled(t, ToneDecimals)) return *v;
  return Huge;
}

Tone ClampTone(Tone v, int lowHz, int highHz) {
  return std::clamp(v, Hz(lowHz), Hz(highHz));
}

long ToneTenths(Tone v) {
  constexpr Tone unit = TonePerHz / 10;
  Tone q = v / unit;
  const Tone r = v % unit;
  if (r * 2 > unit || (r * 2 == unit && q % 2 != 0)) ++q;
  return static_cast<long>(q);
}

long ToneDivider(Tone v, long constant, int factor) {
  if (v <= 0 || factor <= 0) return 0;
  return static_cast<long>(static_cast<Tone>(constant) * TonePerHz / (factor * v));
}

std::string PlainText(Tone v) {
  std::string s = freq::FormatScaled(v, ToneDecimals, 1, ToneDecimals);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

std::string TenthsText(long tenths) { return freq::FormatScaled(tenths, 1, 1, 1); }

SequenceBoxes SequenceTones(int position) {
  if (position < 0 || position >= SequenceCount) return {};
  if (position >= 12) return {position - 12, -1};
  const int first = position / 3;
  int second = position % 3;
  if (second >= first) ++second;  // the three other boxes in order
  return {first, second};
}

void StoreSequenceTones(Byte* h, Tone first, Tone second, long constant) {
  PutHighFirst(h + 0, ToneTenths(first));
  PutHighFirst(h + 5, ToneDivider(first, constant, HeaderDividerFactor));
  if (second > 0) {
    PutHighFirst(h + 2, ToneTenths(second));
    PutHighFirst(h + 7, ToneDivider(second, constant, HeaderDividerFactor));
  } else {
    h[2] = h[3] = h[7] = h[8] = 0;
  }
}

std::optional<CellTone> GridCellTone(std::string_view text, long constant) {
  auto v = ParseTone(text);
  if (!v) return std::nullopt;
  const Tone t = ClampTone(*v, LowHz, HighHz);
  CellTone c;
  c.tenths = ToneTenths(t);
  c.divider = ToneDivider(t, constant, EntryDividerFactor);
  // the cell writes the tone with one decimal (a half away from zero), apart from the tenths
  c.text = freq::FormatScaled(t, ToneDecimals, 1, 1);
  return c;
}

}  // namespace ModTwoTone

#pragma once
// Two-tone signalling numbers: tone texts read and written on their decimal digits, tones in
// tenths of a hertz (halves to the even neighbour), the dividers the radio counts tones with, and
// the tone-sequence table of the two-tone header. Every model's two-tone dialog computes with
// these; a model gives its own divider constant.
#include "common/model/Records.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ModTwoTone {

// A tone in millionths of a hertz: exact for every text a tone box can hold.
using Tone = std::int64_t;
constexpr Tone TonePerHz = 1000000;
constexpr Tone Hz(std::int64_t hz) { return hz * TonePerHz; }

// The first model's divider constant: a divider is constant / (factor x tone in Hz).
constexpr long DividerConstant = 9600000;
constexpr int HeaderDividerFactor = 2;   // the sequence tones of the header
constexpr int EntryDividerFactor = 16;   // the tones of the code list

// Tone limits: OK checks the header tone boxes against 280-3116 Hz; leaving a tone box and
// storing a code's tone hold it to 288-3116 Hz.
constexpr int CheckLowHz = 280;
constexpr int LowHz = 288;
constexpr int HighHz = 3116;

// The tone of a text that is a number (digits with at most one ".", at least one digit, blanks
// around allowed); nullopt for anything else, an empty text included. Digits after the sixth
// decimal are dropped; a whole part too long to hold reads as a tone far above every limit.
std::optional<Tone> ParseTone(std::string_view text);
Tone ClampTone(Tone v, int lowHz, int highHz);
// The tone in tenths of a hertz, rounded to the nearest whole number, a half to the even one.
long ToneTenths(Tone v);
// constant / (factor x tone), truncated toward zero; 0 for a tone that is not above 0.
long ToneDivider(Tone v, long constant, int factor);
// The plain decimal text of a tone: no leading or trailing zeros, no point for whole numbers
// ("3116", "1000.5", "0.25").
std::string PlainText(Tone v);
// Tenths of a hertz as "#0.0": 2880 gives "288.0", 5 gives "0.5".
std::string TenthsText(long tenths);

// Two bytes of a value, high byte first / low byte first (value div 256 and value mod 256).
inline void PutHighFirst(Byte* p, long v) {
  p[0] = static_cast<Byte>((v >> 8) & 0xFF);
  p[1] = static_cast<Byte>(v & 0xFF);
}
inline void PutLowFirst(Byte* p, long v) {
  p[0] = static_cast<Byte>(v & 0xFF);
  p[1] = static_cast<Byte>((v >> 8) & 0xFF);
}
inline long HighFirst(const Byte* p) { return p[0] * 256L + p[1]; }

// The tone sequences of header byte 4: the texts of the sequence list in order, and the tone
// boxes (0 = A .. 3 = D) each sequence names first and second; second is -1 for a long tone and
// both are -1 for a position outside the list.
constexpr int SequenceCount = 15;
extern const std::array<const char*, SequenceCount> SequenceTexts;
struct SequenceBoxes {
  int first = -1;
  int second = -1;
};
SequenceBoxes SequenceTones(int position);

// Header bytes 0-3 and 5-8: first and second tone in tenths and their dividers (factor 2), all
// high byte first; a second tone of 0 (a long tone) leaves 0 in bytes 2, 3, 7 and 8.
void StoreSequenceTones(Byte* header, Tone first, Tone second, long constant);

// A tone typed into the code list: the tone held to 288-3116 Hz, the text the cell shows, the
// tone in tenths and its divider (factor 16). nullopt when the text is not a number.
struct CellTone {
  std::string text;
  long tenths = 0;
  long divider = 0;
};
std::optional<CellTone> GridCellTone(std::string_view text, long constant);

}  // namespace ModTwoTone

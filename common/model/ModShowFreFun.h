#pragma once
// Frequency texts and digit strings, band checks of typed frequencies, and the channel table
// look-ups the channel grid and the editors share.
#include "common/model/FixedText.h"
#include "common/model/Frequency.h"
#include "common/model/Records.h"

#include <functional>
#include <string>

namespace ModShowFreFun {

// A fixed-length text field as text: trailing blanks removed, cut at the first NUL character.
template <std::size_t N>
std::string GetFixedText(const FixedText<N>& t) { return t.text(); }
std::string GetFixedText(const std::string& raw);

// ---- digit strings --------------------------------------------------------------------------
// MHz text to 9 digits in 10 Hz units ("145.123456" -> "014512345", "5" -> "000500000"); more
// than five decimals are cut, not rounded. Empty or not a number gives "".
std::string FreqTextToDigits(const std::string& text);
// 9 digits to "000.00000"; "" or "FFFFFFFFF" gives ""; other non-digits show "Not IsNumeric" and
// give the receive low edge of band slot 0 ("108").
std::string DigitsToFreqText(const std::string& digits);
// The same, with lowEdge as the text given for non-digits (each model passes its receive low edge).
std::string DigitsToFreqText(const std::string& digits, Freq10 lowEdge);
// 9 digits to "0.00000"; "" or "FFFFFFFFF" gives "0.00000"; non-digits show "Not IsNumeric".
std::string DigitsToOffsetText(const std::string& digits);
// MHz text to 8 digits in 100 Hz units; "" gives "", not a number gives "FFFFFFFF".
std::string FreqTextToDigits8(const std::string& text);
// 8 digits to "#0.0000"; "" or "FFFFFFFF" gives ""; non-digits show "Not IsNumeric" and give
// BroadcastFreqMin; a text holding a point is returned as it is.
std::string Digits8ToFreqText(const std::string& digits);

// ---- band checks (step is passed through unused, as the grid and editors hand it on) -------
// A model's channel grid: the step in 10 Hz units counted from the band's low edge; points on the
// 6.25 kHz raster always stay; with raster833 the 8.33 kHz points inside each 25 kHz block stay
// too (a point one unit below a block edge moves up onto it).
struct FreqGrid {
  int step = 250;
  bool raster833 = false;
};
// f on the grid counted from base: f itself when it lies on the step, the 6.25 kHz or the 25 kHz
// raster (or an 8.33 kHz point); else moved down onto the step.
Freq10 SnapToGrid(Freq10 f, Freq10 base, FreqGrid grid);
template <BinaryFloat T> Freq10 SnapToGrid(T f, Freq10 base, FreqGrid grid) = delete;
// Moves f down onto the 2.5 kHz grid counted from the low edge of its band unless it lies on the
// 2.5 kHz or 6.25 kHz grid already.
Freq10 SnapRxToStep(Freq10 f, int step);
template <BinaryFloat T> Freq10 SnapRxToStep(T f, int step) = delete;
Freq10 SnapTxToStep(Freq10 f, int step);
template <BinaryFloat T> Freq10 SnapTxToStep(T f, int step) = delete;
bool IsFreqInRange(Freq10 f, Freq10 high, Freq10 low);
template <BinaryFloat T> bool IsFreqInRange(T f, Freq10 high, Freq10 low) = delete;
// Inside a band: snapped; outside every band: the nearest edge (warning 2001 when warn != 0).
// List kinds 2 and 3 check the channel's hyper slot; other kinds than 0-3 give 0.
Freq10 ValidateRxFreq(Freq10 f, int step, int warn, int listKind, int channelNo);
template <BinaryFloat T> Freq10 ValidateRxFreq(T f, int step, int warn, int listKind, int channelNo) = delete;
Freq10 ValidateTxFreq(Freq10 f, int step, int warn, int listKind, int channelNo);
template <BinaryFloat T> Freq10 ValidateTxFreq(T f, int step, int warn, int listKind, int channelNo) = delete;
Freq10 NearestRxEdge(Freq10 f, int warn);
template <BinaryFloat T> Freq10 NearestRxEdge(T f, int warn) = delete;
Freq10 NearestTxEdge(Freq10 f, int warn);
template <BinaryFloat T> Freq10 NearestTxEdge(T f, int warn) = delete;
Freq10 GetDefaultRxFreq(int warn, int listKind, int channelNo);
Freq10 GetDefaultTxFreq(int warn, int listKind, int channelNo);
// Checked text "000.00000"; a text that is not a number gives the default frequency.
std::string FormatRxFreq(const std::string& text, int step, int warn, int listKind, int channelNo);
std::string FormatTxFreq(const std::string& text, int step, int warn, int listKind, int channelNo);
std::string FormatFreqByDirection(const std::string& text, int step, int rxFlag, int warn);
// Offset text "000.00000" for a receive text and offset in a direction (0 simplex, 1 minus,
// 2 plus); direction is updated from the transmit frequency that results.
std::string CalcTxByOffset(const std::string& offsetText, const std::string& rxText,
                           Integer& direction, int step, int warn, int listKind, int channelNo);
// Broadcast memories: f clamped into BroadcastFreqMin..BroadcastFreqMax (warning 2001 on a clamp).
Freq10 ClampFreq(Freq10 f);
template <BinaryFloat T> Freq10 ClampFreq(T f) = delete;
// f clamped into low..high, edges included; warning 2001 when it had to move.
Freq10 ClampFreq(Freq10 f, Freq10 low, Freq10 high);
template <BinaryFloat T> Freq10 ClampFreq(T f, Freq10 low, Freq10 high) = delete;
// Clamped text "#0.0000"; not a number gives GetLowLimitWithWarning.
std::string FormatClampedFreq(const std::string& text);
// BroadcastFreqMin after warning 2001.
Freq10 GetLowLimitWithWarning();
// The given low edge (a receive or a transmit edge) after warning 2001.
Freq10 GetLowLimitWithWarning(Freq10 lowEdge);

// Shows language text 2001 with the exclamation icon under the application title.
void ShowRangeWarning();

// ---- channel table look-ups ----------------------------------------------------------------
// A channel of that number is in use in the list in view (ModGlobeV::ChannelListKind).
bool ChannelExists(int channelNo);
// Grid 0 only: copies the normal channel into the clipboard (clipboard Valid 0 when none).
void CopyChannel(int gridIndex, int channelNo);
void CutChannel(int gridIndex, int channelNo);
// Grid 0 only: the clipboard replaces or is appended as channel channelNo of the list in view,
// and its receive frequency then passes that row's band check as a typed one would (warning
// 2001 and the nearest edge when it lies outside). An empty clipboard changes nothing.
void PasteChannel(int gridIndex, int channelNo);
int GetExistingChannelNo(int channelNo);
int GetValidChannelNo(int channelNo);
void FixChannelRefs();
int GetFirstTwoToneNo(int defaultNo);
int GetFirstFiveToneNo(int defaultNo);
int CheckTwoToneNo(int codeNo, int fallback);
int CheckFiveToneNo(int codeNo, int fallback);
// Re-points channels whose two-tone / five-tone entry is empty, then calls ReShowListByData.
void FixSignalRefs();
void FixOptionFiveToneRef();

// Set by the main window: redraws the whole channel list from the records.
extern std::function<void()> ReShowListByData;

}  // namespace ModShowFreFun

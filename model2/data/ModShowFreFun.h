#pragma once
// The second model's frequency rules and channel-table routines. The text conversions, the grid
// snap, the band clamp with warning 2001 and the table operations are the shared ones, called with
// this model's band (one receive and one transmit range) and table (204 entries, memory channels
// 1-200).
#include "common/model/Frequency.h"
#include "common/model/ModShowFreFun.h"
#include "model2/data/Records.h"

#include <functional>
#include <string>
#include <vector>

namespace Model2::ModShowFreFun {

using ::ModShowFreFun::DigitsToOffsetText;
using ::ModShowFreFun::FreqTextToDigits;
using ::ModShowFreFun::GetFixedText;

// 9 digits to "000.00000"; "" or "FFFFFFFFF" gives ""; other non-digits show "Not IsNumeric" and
// give the receive low edge as plain number text ("136").
std::string DigitsToFreqText(const std::string& digits);

// Band codes 2-7 and 48-55 lie on the 2.5 kHz grid.
bool IsFineStepBand(int bandCode);
// The texts of the Step member on a band code, in step order: "2.5K" only on the 2.5 kHz bands,
// then "5K", "6.25K", "8.33K", "10K", "12.5K", "20K", "25K", "30K", "50K".
std::vector<std::string> StepTexts(int bandCode);
// The channel grid of a band code: 2.5 kHz for codes 2-7 and 48-55, else 5 kHz, with the 6.25 kHz
// points and the 8.33 kHz points of each 25 kHz block.
::ModShowFreFun::FreqGrid ChannelGrid(int bandCode);
// f on the grid of the band in force, counted from the receive / transmit low edge.
Freq10 SnapRxToStep(Freq10 f);
template <BinaryFloat T> Freq10 SnapRxToStep(T f) = delete;
Freq10 SnapTxToStep(Freq10 f);
template <BinaryFloat T> Freq10 SnapTxToStep(T f) = delete;
// Inside the band (edges included): snapped; outside: the nearest edge, unsnapped, after warning
// 2001.
Freq10 ValidateRxFreq(Freq10 f);
template <BinaryFloat T> Freq10 ValidateRxFreq(T f) = delete;
Freq10 ValidateTxFreq(Freq10 f);
template <BinaryFloat T> Freq10 ValidateTxFreq(T f) = delete;
// The validated frequency of a text as "000.00000" (the text taken in whole 10 Hz units, an exact
// half rounded to the even unit); a text that is not a number gives the low edge after warning
// 2001.
std::string FormatRxFreq(const std::string& text);
std::string FormatTxFreq(const std::string& text);
// The offset that the validated transmit frequency really has, "000.00000": direction 0 or 2 adds
// the offset to the receive frequency, any other subtracts it; the result is transmit minus
// receive (0, 2) or receive minus transmit (others), negative when the transmit frequency had to
// move to the other side. A text that is not a number gives "000.00000" without a warning.
std::string CalcTxByOffset(const std::string& offsetText, const std::string& rxText, int direction);
// The transmit frequency of a channel with an offset, "0.00000" with at least one integer digit:
// direction 1 subtracts the offset (its image digits) from the receive text, direction 2 adds it.
// "" for any other direction and when the receive text is not a frequency (a channel without one
// has no transmit frequency either).
std::string OffsetTxText(const std::string& rxText, int direction, const std::string& offsetDigits);

// ---- channel store (list index 0 is the channel list; other indexes do nothing) ----------
bool ChannelExists(int channelNo);
// The channel of that number, when it holds data, into the clipboard; else the clipboard empty.
void CopyChannel(int listIndex, int channelNo);
// CopyChannel, then the channel is deleted when it was copied.
void CutChannel(int listIndex, int channelNo);
// An empty clipboard deletes the channel; else the clipboard, renumbered, replaces the channel of
// that number or is appended (a full table takes nothing).
void PasteChannel(int listIndex, int channelNo);
// The number when a used memory channel (1-200) has it; else the last used memory channel in table
// order; 0 when there is none.
int GetExistingChannelNo(int channelNo);

// ---- references -----------------------------------------------------------------------------
// The code when its entry is in use; else the lowest code in use; 0 when none is.
int CheckTwoToneNo(int codeNo);
int CheckFiveToneNo(int codeNo);
// Channels that signal with an unused two-tone or five-tone code are re-pointed, then the channel
// list is redrawn.
void FixSignalRefs();
// The alarm's five-tone code (ID type 2) is re-pointed to a code in use.
void FixOptionFiveToneRef();
// The scan's priority channels (channel numbers, 0 = none) and the alarm channel (number minus
// one, FFh = none) are re-pointed to memory channels that exist.
void FixChannelRefs();

// Set by the main window: redraws the whole channel list from the records.
extern std::function<void()> ReShowListByData;

}  // namespace Model2::ModShowFreFun

// Frequency texts and digit strings, and the band checks of typed frequencies. Every value is an
// exact whole number of 10 Hz units (Freq10); digit strings map to it digit for digit.
#include "common/model/ModShowFreFun.h"

#include "common/model/ChannelTableDetail.h"
#include "common/model/ModFreDataFun.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModHyperChannel.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModHyper.h"
#include "common/model/ModMain.h"
#include "platform/MsgBox.h"

#include <algorithm>

namespace ModShowFreFun {

// Empty until the main window sets it; FixSignalRefs tests it, so the model code also runs with no
// window.
std::function<void()> ReShowListByData;

// Blanks are removed before the cut at the NUL, so "AB \0  " ends as "AB ": blanks in front of the
// NUL stay.
std::string GetFixedText(const std::string& raw) {
  std::string s = raw;
  while (!s.empty() && s.back() == ' ') s.pop_back();
  auto nul = s.find('\0');
  if (nul != std::string::npos) s.erase(nul);
  return s;
}

namespace {

bool AllDigits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void ShowNotNumeric() { platform::MsgBox("Not IsNumeric", platform::vbOKOnly); }

Freq10 Abs(Freq10 v) { return v < 0 ? -v : v; }

// Frequency text "000.00000".
std::string Fmt9(Freq10 f) { return freq::FormatMHz(f, 3, 5); }

// Slots an edge check or nearest-edge search looks at: band type 1 leaves out slots 1 and 2.
bool SlotChecked(int slot) { return !(ModMain::BandType == 1 && (slot == 1 || slot == 2)); }

}  // namespace

void ShowRangeWarning() {
  platform::MsgBox(ModFunLang::GetLangText(2001), platform::vbOKOnly | platform::vbExclamation);
}

// ---- digit strings ----------------------------------------------------------------------------

std::string FreqTextToDigits(const std::string& text) {
  std::string s = GetFixedText(text);
  while (!s.empty() && s.front() == ' ') s.erase(0, 1);
  if (s.empty() || !freq::IsNumber(s)) return {};
  auto point = s.find('.');
  // More than five decimals are cut, not rounded.
  if (point != std::string::npos && s.size() - point - 1 > 5) s.erase(point + 6);
  auto v = freq::ParseMHz(s);
  // Nine digits hold up to 9999.99999 MHz; a larger value has no digit string.
  if (!v || *v > 999999999) return {};
  std::string d = std::to_string(*v);
  return std::string(9 - d.size(), '0') + d;
}

std::string DigitsToFreqText(const std::string& digits) {
  return DigitsToFreqText(digits, ModGlobeV::RxLowLimit[0]);
}

std::string DigitsToFreqText(const std::string& digits, Freq10 lowEdge) {
  std::string s = GetFixedText(digits);
  if (s.empty() || s == "FFFFFFFFF") return {};
  if (!AllDigits(s)) {
    ShowNotNumeric();
    return freq::ShortText(lowEdge);
  }
  // The first four digits are the MHz part: "014512345" becomes "0145.12345", is parsed to
  // 14512345 and is written "145.12345". A text that does not parse gives "000.00000".
  std::string text = s.substr(0, 4) + "." + (s.size() > 4 ? s.substr(4) : std::string{});
  return Fmt9(freq::ParseMHz(text).value_or(0));
}

std::string DigitsToOffsetText(const std::string& digits) {
  std::string s = GetFixedText(digits);
  if (s.empty() || s == "FFFFFFFFF") return "0.00000";
  if (!AllDigits(s)) {
    ShowNotNumeric();
    return "0.00000";
  }
  // Same split, written with one integer digit at least: "000060000" gives "0.60000".
  std::string text = s.substr(0, 4) + "." + (s.size() > 4 ? s.substr(4) : std::string{});
  return freq::FormatMHz(freq::ParseMHz(text).value_or(0), 1, 5);
}

std::string FreqTextToDigits8(const std::string& text) {
  std::string s = GetFixedText(text);
  if (s.empty()) return {};
  // Four decimals make 100 Hz units: "87.5" gives 875000, padded to "00875000"; 99999999
  // (9999.9999 MHz) is the most eight digits hold.
  auto v = freq::ParseScaled(s, 4);  // 100 Hz units
  if (!v || *v > 99999999) return "FFFFFFFF";
  std::string d = std::to_string(*v);
  return std::string(8 - d.size(), '0') + d;
}

std::string Digits8ToFreqText(const std::string& digits) {
  std::string s = GetFixedText(digits);
  if (s.empty() || s == "FFFFFFFF") return {};
  if (!freq::IsNumber(s)) {
    ShowNotNumeric();
    return freq::FormatMHz(ModGlobeV::BroadcastFreqMin, 1, 4);
  }
  // A text with a point is taken to be a frequency text already.
  if (s.find('.') != std::string::npos) return s;
  // "00875000" becomes "0087.5000", which is written "87.5000".
  if (s.size() == 8) s = s.substr(0, 4) + "." + s.substr(4);
  return freq::FormatScaled(freq::ParseScaled(s, 4).value_or(0), 4, 1, 4);
}

// ---- band checks ------------------------------------------------------------------------------

namespace {

// The search starts from slot 0's low edge and takes another edge only when it is strictly closer.
// On a tie the earlier slot wins, and within a slot the low edge beats the high one. The warning
// comes first, whatever edge is found.
Freq10 NearestEdge(Freq10 f, int warn, const std::array<Freq10, 4>& lows,
                   const std::array<Freq10, 4>& highs) {
  if (warn != 0) ShowRangeWarning();
  Freq10 answer = lows[0];
  Freq10 best = Abs(f - answer);
  for (int slot = 0; slot < 4; ++slot) {
    if (!SlotChecked(slot)) continue;
    for (Freq10 edge : {lows[slot], highs[slot]}) {
      if (Abs(f - edge) < best) {
        best = Abs(f - edge);
        answer = edge;
      }
    }
  }
  return answer;
}

Freq10 Validate(Freq10 f, int step, int warn, int listKind, int channelNo, bool rx) {
  // List kinds 2 and 3 are the two hyper sets: only the channel's own hyper slot counts, and
  // outside it f goes to that slot's nearest edge.
  if (listKind == 2 || listKind == 3) {
    if (ModHyper::IsInHyperSlot(f, channelNo)) return rx ? SnapRxToStep(f, step) : SnapTxToStep(f, step);
    return ModHyper::NearestHyperEdge(f, warn, channelNo);
  }
  if (listKind == 0 || listKind == 1) {
    const auto& lows = rx ? ModGlobeV::RxLowLimit : ModGlobeV::TxLowLimit;
    const auto& highs = rx ? ModGlobeV::RxHighLimit : ModGlobeV::TxHighLimit;
    // Kinds 0 and 1 accept f in any checked slot; outside all of them the nearest edge of the
    // whole band list is used.
    for (int slot = 0; slot < 4; ++slot) {
      if (!SlotChecked(slot)) continue;
      if (f >= lows[slot] && f <= highs[slot]) return rx ? SnapRxToStep(f, step) : SnapTxToStep(f, step);
    }
    return rx ? NearestRxEdge(f, warn) : NearestTxEdge(f, warn);
  }
  // Any other list kind gives 0 with no warning.
  return 0;
}

Freq10 DefaultFreq(int warn, int listKind, int channelNo, bool rx) {
  // The warning always comes before the default when warn != 0, as the default replaces a text
  // that was not a number.
  if (warn != 0) ShowRangeWarning();
  if (listKind == 0 || listKind == 1) return rx ? ModGlobeV::RxLowLimit[0] : ModGlobeV::TxLowLimit[0];
  if (listKind == 2 || listKind == 3) return ModHyper::HyperLowEdge(ModHyper::GetHyperSlot(channelNo));
  return 0;
}

}  // namespace

// With base 0 and the 2.5 kHz step, f = 1000 stays, as does 625 (a 6.25 kHz point), while 1300
// moves down to 1250. With raster833, 833 and 1666 stay and 2499 moves up to 2500.
Freq10 SnapToGrid(Freq10 f, Freq10 base, FreqGrid grid) {
  // Remainders keep the sign of the distance from the low edge, as integer division gives them.
  const Freq10 d = f - base;
  const Freq10 r = d % grid.step;
  const Freq10 r25 = d % 2500;
  if (r == 0 || d % 625 == 0 || r25 == 0) return f;
  if (!grid.raster833 || r25 % 833 != 0) return f - r;
  return r25 == 2499 ? f + 1 : f;  // 2499 lies one unit below the block edge
}

// The first model's grid is 2.5 kHz with the 6.25 kHz points.
Freq10 SnapRxToStep(Freq10 f, int /*step*/) {
  Freq10 base = 0;
  // When f lies in no slot, base stays 0 and the grid counts from 0 Hz.
  for (int slot = 0; slot < 4; ++slot) {  // the first slot holding f
    if (f >= ModGlobeV::RxLowLimit[slot] && f <= ModGlobeV::RxHighLimit[slot]) {
      base = ModGlobeV::RxLowLimit[slot];
      break;
    }
  }
  return SnapToGrid(f, base, FreqGrid{});
}

Freq10 SnapTxToStep(Freq10 f, int /*step*/) {
  Freq10 base = 0;
  // Transmit searches from slot 3 down, so where slots overlap the last one's low edge is the
  // base; receive takes the first.
  for (int slot = 3; slot >= 0; --slot) {  // the last slot holding f
    if (f >= ModGlobeV::TxLowLimit[slot] && f <= ModGlobeV::TxHighLimit[slot]) {
      base = ModGlobeV::TxLowLimit[slot];
      break;
    }
  }
  return SnapToGrid(f, base, FreqGrid{});
}

// High comes before low in the arguments; both edges count as inside.
bool IsFreqInRange(Freq10 f, Freq10 high, Freq10 low) { return low <= f && f <= high; }

Freq10 ValidateRxFreq(Freq10 f, int step, int warn, int listKind, int channelNo) {
  return Validate(f, step, warn, listKind, channelNo, true);
}

Freq10 ValidateTxFreq(Freq10 f, int step, int warn, int listKind, int channelNo) {
  return Validate(f, step, warn, listKind, channelNo, false);
}

Freq10 NearestRxEdge(Freq10 f, int warn) {
  return NearestEdge(f, warn, ModGlobeV::RxLowLimit, ModGlobeV::RxHighLimit);
}

Freq10 NearestTxEdge(Freq10 f, int warn) {
  return NearestEdge(f, warn, ModGlobeV::TxLowLimit, ModGlobeV::TxHighLimit);
}

Freq10 GetDefaultRxFreq(int warn, int listKind, int channelNo) {
  return DefaultFreq(warn, listKind, channelNo, true);
}

Freq10 GetDefaultTxFreq(int warn, int listKind, int channelNo) {
  return DefaultFreq(warn, listKind, channelNo, false);
}

std::string FormatRxFreq(const std::string& text, int step, int warn, int listKind, int channelNo) {
  auto f = freq::ParseMHz(text);
  return Fmt9(f ? ValidateRxFreq(*f, step, warn, listKind, channelNo)
                : GetDefaultRxFreq(warn, listKind, channelNo));
}

std::string FormatTxFreq(const std::string& text, int step, int warn, int listKind, int channelNo) {
  auto f = freq::ParseMHz(text);
  return Fmt9(f ? ValidateTxFreq(*f, step, warn, listKind, channelNo)
                : GetDefaultTxFreq(warn, listKind, channelNo));
}

std::string FormatFreqByDirection(const std::string& text, int step, int rxFlag, int warn) {
  // Kind 0 and channel 0: the normal channel list.
  return rxFlag != 0 ? FormatRxFreq(text, step, warn, 0, 0) : FormatTxFreq(text, step, warn, 0, 0);
}

// For example, offset "0.6" (60000) and receive "145.5" (14550000) with direction 1 give t =
// 14490000. t is then validated, and if it falls outside the transmit range of the receive slot it
// becomes that range's low edge. Here d = -60000, so direction stays 1 and the result is
// "000.60000".
std::string CalcTxByOffset(const std::string& offsetText, const std::string& rxText,
                           Integer& direction, int step, int warn, int listKind, int channelNo) {
  auto offset = freq::ParseMHz(offsetText);
  auto r = freq::ParseMHz(rxText);
  if (!offset || !r) return "000.00000";
  Freq10 t = *r;  // simplex, and any direction outside 0-2
  if (direction == 1) t = *r - *offset;
  if (direction == 2) t = *r + *offset;
  t = ValidateTxFreq(t, step, warn, listKind, channelNo);

  int slot = 0;
  // A receive frequency in no slot leaves slot 0.
  for (int s = 0; s < 4; ++s) {
    if (*r >= ModGlobeV::RxLowLimit[s] && *r <= ModGlobeV::RxHighLimit[s]) {
      slot = s;
      break;
    }
  }
  // Receive slots 1 and 2 give "000.00000" and leave direction as it was.
  if (slot == 1 || slot == 2) return "000.00000";
  if (t < ModGlobeV::TxLowLimit[slot] || t > ModGlobeV::TxHighLimit[slot]) t = ModGlobeV::TxLowLimit[slot];

  Freq10 d = t - *r;
  // Direction comes from the result, not from the request: a validation that moves t onto r makes
  // the channel simplex.
  direction = d == 0 ? 0 : (d > 0 ? 2 : 1);
  if (direction == 0) return Fmt9(*offset);  // a simplex channel keeps its offset
  return Fmt9(Abs(d));
}

Freq10 ClampFreq(Freq10 f) { return ClampFreq(f, ModGlobeV::BroadcastFreqMin, ModGlobeV::BroadcastFreqMax); }

Freq10 ClampFreq(Freq10 f, Freq10 low, Freq10 high) {
  // Each clamp shows the warning once; a value inside the range shows none.
  if (f < low) {
    ShowRangeWarning();
    return low;
  }
  if (f <= high) return f;
  ShowRangeWarning();
  return high;
}

std::string FormatClampedFreq(const std::string& text) {
  // Broadcast memories hold 100 Hz steps: round the text there first, then clamp.
  auto v = freq::ParseScaled(text, 4);
  // The value is in 100 Hz units, so times 10 gives 10 Hz units before the clamp.
  Freq10 f = v ? ClampFreq(*v * 10) : GetLowLimitWithWarning();
  return freq::FormatMHz(f, 1, 4);
}

Freq10 GetLowLimitWithWarning() { return GetLowLimitWithWarning(ModGlobeV::BroadcastFreqMin); }

Freq10 GetLowLimitWithWarning(Freq10 lowEdge) {
  ShowRangeWarning();
  return lowEdge;
}

}  // namespace ModShowFreFun

// ---- channel table look-ups -------------------------------------------------------------------

namespace ModShowFreFun {

using channel_detail::FindNormal;
using channel_detail::RecordIn;
using channel_detail::UsedCount;

bool ChannelExists(int channelNo) {
  const int kind = ModGlobeV::ChannelListKind;
  // Kind 0 searches the normal table, kind 1 the ten limit channels, and kinds 2 and 3 hyper sets
  // 0 and 1.
  switch (kind) {
    case 0:
      return FindNormal(channelNo) >= 0;
    case 1: {
      const ChannelRecord* r = RecordIn(1, channelNo);  // numbers outside 1-10: no channel
      return r && r->Valid == 1;
    }
    case 2:
    case 3:
      return ModHyperChannel::IsHyperChannelValid(channelNo, kind - 2);
    default:
      return false;
  }
}

// The clipboard commands act on the list in view: the normal channels, a limit channel or a
// hyper channel, whichever the grid shows.
void CopyChannel(int gridIndex, int channelNo) {
  // Only grid 0 takes clipboard commands; any other grid index does nothing.
  if (gridIndex != 0) return;
  channel_store::CopyToClipboard<ChannelRecord>(RecordIn(ModGlobeV::ChannelListKind, channelNo),
                                               ModGlobeV::ChannelClipboard);
}

void CutChannel(int gridIndex, int channelNo) {
  if (gridIndex != 0) return;
  CopyChannel(gridIndex, channelNo);
  // Copying an empty row empties the clipboard, so cutting it deletes nothing.
  if (ModGlobeV::ChannelClipboard.Valid == 1)
    ModFreDataFun::DeleteChannel(channelNo, ModGlobeV::ChannelListKind);
}

void PasteChannel(int gridIndex, int channelNo) {
  if (gridIndex != 0) return;
  // An empty clipboard pastes nothing (and deletes nothing).
  if (ModGlobeV::ChannelClipboard.Valid != 1) return;
  ChannelRecord rec = ModGlobeV::ChannelClipboard;
  // The copy takes the number of the row it lands on.
  rec.ChannelNo = static_cast<Integer>(channelNo);
  const int kind = ModGlobeV::ChannelListKind;
  // An existing place is overwritten. Otherwise only the normal list appends, and only for a
  // number from 1 to MaxChannels while the table has room.
  if (ChannelRecord* target = RecordIn(kind, channelNo)) {
    *target = rec;
  } else if (kind != 0 || channelNo < 1 || channelNo > MaxChannels ||
             !channel_detail::WorkingStore().Append(rec)) {
    return;  // no such place, or no room in the table
  }
  // The pasted channel came from another place, perhaps another list with other bands (a hyper
  // row holds one band slot only): its receive frequency passes the same band check as a
  // frequency typed into that row, warning included.
  std::string rx = DigitsToFreqText(rec.RxFreq.text());
  // A receive text of "" (blank or "FFFFFFFFF" digits) leaves the pasted frequency unchecked.
  if (!rx.empty()) ModFreDataFun::SetChannelFreqField(channelNo, rx, 1, 0);
}

int GetExistingChannelNo(int channelNo) { return channel_detail::WorkingStore().ExistingNo(channelNo); }

namespace {
bool RxAllowedForTx(const ChannelRecord& c) {
  std::string d = c.RxFreq.text();
  // Up to 12 digits stay within the range of std::stoll; a blank or non-digit frequency never
  // counts as allowed.
  if (!AllDigits(d) || d.size() > 12) return false;
  return ModHyper::IsTxFreqAllowed(std::stoll(d));  // 9 digits are 10 Hz units already
}
}  // namespace

// The used channels are walked in table order, skipping those whose receive frequency
// IsTxFreqAllowed rejects. channelNo comes back when it is among the rest, else the last such
// channel's number, or 0 when there is none.
int GetValidChannelNo(int channelNo) {
  const int n = UsedCount();
  int last = 0;
  for (int i = 0; i < n; ++i) {
    const auto& c = ModDataDefine::WorkingChannels[i];
    if (!RxAllowedForTx(c)) continue;
    if (c.ChannelNo == channelNo) return channelNo;
    last = c.ChannelNo;
  }
  return last;
}

// Stored references count from 0: adding 1 makes a channel number for the look-up, and minusOne
// turns it back. A look-up giving 0 stores 0, the same as channel 1. Words[4] also needs an
// allowed transmit frequency.
void FixChannelRefs() {
  auto& data = ModGlobeV::WorkingRadioData;
  auto minusOne = [](int no) { return static_cast<Integer>(no > 0 ? no - 1 : 0); };
  for (auto& set : data.HyperSets) {
    set.Header.Words[3] = minusOne(GetExistingChannelNo(set.Header.Words[3] + 1));
    set.Header.Words[4] = minusOne(GetValidChannelNo(set.Header.Words[4] + 1));
  }
  auto& alert = data.Signal.Alert;
  alert.EmgChannel = minusOne(GetExistingChannelNo(alert.EmgChannel + 1));
  auto& scan = data.Signal.Scan;
  scan.Priority1 = minusOne(GetExistingChannelNo(scan.Priority1 + 1));
  scan.Priority2 = minusOne(GetExistingChannelNo(scan.Priority2 + 1));
}

namespace {
// Both refer to the working data, so the checks see the current edits.
const auto& TwoToneEntries() { return ModGlobeV::WorkingRadioData.Signal.TwoTone.Entries; }
const auto& FiveToneEntries() { return ModGlobeV::WorkingRadioData.Signal.FiveTone.Entries; }
}  // namespace

int CheckTwoToneNo(int codeNo, int fallback) { return channel_store::CheckCodeNo(TwoToneEntries(), codeNo, fallback); }

int CheckFiveToneNo(int codeNo, int fallback) { return channel_store::CheckCodeNo(FiveToneEntries(), codeNo, fallback); }

int GetFirstTwoToneNo(int defaultNo) { return channel_store::FirstCodeNo(TwoToneEntries(), defaultNo); }

int GetFirstFiveToneNo(int defaultNo) { return channel_store::FirstCodeNo(FiveToneEntries(), defaultNo); }

void FixSignalRefs() {
  channel_store::FixSignalRefs(channel_detail::WorkingStore(), TwoToneEntries(), FiveToneEntries());
  // Channel rows show the entries, so the list is redrawn after the fix.
  if (ReShowListByData) ReShowListByData();
}

void FixOptionFiveToneRef() {
  // Only the alert's five-tone reference is checked here, with no redraw.
  channel_store::FixAlertFiveToneRef(ModGlobeV::WorkingRadioData.Signal.Alert, FiveToneEntries());
}

}  // namespace ModShowFreFun

// The second model's frequency rules and channel-table routines over the shared procedures.
#include "model2/data/ModShowFreFun.h"

#include "common/model/ChannelStore.h"
#include "model2/data/ModDataDefine.h"
#include "model2/data/ModFreDataFun.h"
#include "model2/data/ModGlobeV.h"
#include "model2/data/ModMain.h"

namespace Model2::ModShowFreFun {

// Stays empty until the main window sets it, and each call in this file checks it first, so while
// it is unset the redraw is skipped.
std::function<void()> ReShowListByData;

namespace {
namespace shared = ::ModShowFreFun;

// Gives the "000.00000" text shared by FormatRxFreq, FormatTxFreq and CalcTxByOffset.
std::string Fmt9(Freq10 f) { return freq::FormatMHz(f, 3, 5); }

// A typed frequency in whole 10 Hz units, an exact half rounded to the even unit.
std::optional<Freq10> ParseTyped(const std::string& text) {
  // For example, 145.000015 MHz is 14,500,001.5 units, which lies between 14,500,001 and
  // 14,500,002 and rounds to the even 14,500,002.
  return freq::ParseMHz(text, freq::Rounding::HalfEven);
}

// An out-of-band value is clamped to the edge and returned without a grid snap. Only in-band
// values go through snap.
Freq10 Validate(Freq10 f, Freq10 low, Freq10 high, Freq10 (*snap)(Freq10)) {
  if (f < low || f > high) return shared::ClampFreq(f, low, high);
  return snap(f);
}

// These return references into the live working data, so later fixes see entries edited since the
// last save.
const auto& TwoToneEntries() { return ModGlobeV::WorkingRadioData.Signal.TwoTone.Entries; }
const auto& FiveToneEntries() { return ModGlobeV::WorkingRadioData.Signal.FiveTone.Entries; }

}  // namespace

std::string DigitsToFreqText(const std::string& digits) {
  return shared::DigitsToFreqText(digits, ModGlobeV::RxLowLimit);
}

bool IsFineStepBand(int bandCode) {
  return (bandCode >= 2 && bandCode <= 7) || (bandCode >= 48 && bandCode <= 55);
}

std::vector<std::string> StepTexts(int bandCode) {
  std::vector<std::string> steps;
  // Because "2.5K" is only added on fine bands, every later text moves down one index there: "5K"
  // is index 1 on codes 2-7 and 48-55, and index 0 elsewhere.
  if (IsFineStepBand(bandCode)) steps.emplace_back("2.5K");
  for (const char* t : {"5K", "6.25K", "8.33K", "10K", "12.5K", "20K", "25K", "30K", "50K"})
    steps.emplace_back(t);
  return steps;
}

// The grid step is 250 or 500 units of 10 Hz, that is 2.5 kHz or 5 kHz.
shared::FreqGrid ChannelGrid(int bandCode) { return {IsFineStepBand(bandCode) ? 250 : 500, true}; }

// The grid is counted from the current low limit and band code, so a band change moves every snap
// point.
Freq10 SnapRxToStep(Freq10 f) { return shared::SnapToGrid(f, ModGlobeV::RxLowLimit, ChannelGrid(ModMain::BandType)); }

Freq10 SnapTxToStep(Freq10 f) { return shared::SnapToGrid(f, ModGlobeV::TxLowLimit, ChannelGrid(ModMain::BandType)); }

Freq10 ValidateRxFreq(Freq10 f) {
  return Validate(f, ModGlobeV::RxLowLimit, ModGlobeV::RxHighLimit, &SnapRxToStep);
}

Freq10 ValidateTxFreq(Freq10 f) {
  return Validate(f, ModGlobeV::TxLowLimit, ModGlobeV::TxHighLimit, &SnapTxToStep);
}

std::string OffsetTxText(const std::string& rxText, int direction, const std::string& offsetDigits) {
  // Only 1 and 2 are valid directions. For example, rx "145.00000" with a 0.6 MHz offset and
  // direction 1 gives "144.40000".
  if (direction != 1 && direction != 2) return {};
  const auto r = freq::ParseMHz(rxText);
  if (!r) return {};
  const auto o = freq::ParseMHz(DigitsToOffsetText(offsetDigits));
  if (!o) return {};
  return freq::FormatMHz(direction == 1 ? *r - *o : *r + *o, 1, 5);
}

std::string FormatRxFreq(const std::string& text) {
  const auto f = ParseTyped(text);
  // Text that cannot be parsed falls back to the low edge, not to zero.
  return Fmt9(f ? ValidateRxFreq(*f) : shared::GetLowLimitWithWarning(ModGlobeV::RxLowLimit));
}

std::string FormatTxFreq(const std::string& text) {
  const auto f = ParseTyped(text);
  return Fmt9(f ? ValidateTxFreq(*f) : shared::GetLowLimitWithWarning(ModGlobeV::TxLowLimit));
}

std::string CalcTxByOffset(const std::string& offsetText, const std::string& rxText, int direction) {
  const auto offset = ParseTyped(offsetText);
  const auto rx = ParseTyped(rxText);
  if (!offset || !rx) return "000.00000";
  // Unlike OffsetTxText, direction 0 also adds here.
  const bool adds = direction == 0 || direction == 2;
  const Freq10 tx = ValidateTxFreq(adds ? *rx + *offset : *rx - *offset);
  // The result is measured from the clamped transmit value. With a transmit high edge of 145.99750
  // MHz, rx 145.00000 plus 2 MHz becomes 145.99750, so the result is "000.99750".
  return Fmt9(adds ? tx - *rx : *rx - tx);
}

bool ChannelExists(int channelNo) { return ModDataDefine::WorkingStore().Exists(channelNo); }

void CopyChannel(int listIndex, int channelNo) {
  if (listIndex != 0) return;
  channel_store::CopyToClipboard<ChannelRecord>(ModDataDefine::WorkingStore().Get(channelNo),
                                                ModGlobeV::ChannelClipboard);
}

void CutChannel(int listIndex, int channelNo) {
  if (listIndex != 0) return;
  CopyChannel(listIndex, channelNo);
  // Valid is 1 only when the copy found data, so cutting an empty channel deletes nothing.
  if (ModGlobeV::ChannelClipboard.Valid == 1) ModFreDataFun::DeleteChannel(channelNo);
}

void PasteChannel(int listIndex, int channelNo) {
  if (listIndex != 0 || channelNo < 1 || channelNo > ChannelTableSize) return;
  if (ModGlobeV::ChannelClipboard.Valid != 1) {
    // Pasting an empty clipboard clears the target, just as cutting that channel would.
    ModFreDataFun::DeleteChannel(channelNo);
    return;
  }
  ChannelRecord rec = ModGlobeV::ChannelClipboard;
  // The record is renumbered so that Put replaces the channel of the target number instead of the
  // source number.
  rec.ChannelNo = static_cast<Integer>(channelNo);
  ModDataDefine::WorkingStore().Put(rec);
}

int GetExistingChannelNo(int channelNo) { return ModDataDefine::WorkingStore().ExistingNo(channelNo); }

int CheckTwoToneNo(int codeNo) {
  // The fallback is the first code in use, searched from code 0.
  return channel_store::CheckCodeNo(TwoToneEntries(), codeNo, channel_store::FirstCodeNo(TwoToneEntries(), 0));
}

int CheckFiveToneNo(int codeNo) {
  return channel_store::CheckCodeNo(FiveToneEntries(), codeNo, channel_store::FirstCodeNo(FiveToneEntries(), 0));
}

void FixSignalRefs() {
  channel_store::FixSignalRefs(ModDataDefine::WorkingStore(), TwoToneEntries(), FiveToneEntries());
  // The redraw follows because channel signal references may have changed.
  if (ReShowListByData) ReShowListByData();
}

void FixOptionFiveToneRef() {
  channel_store::FixAlertFiveToneRef(ModGlobeV::WorkingRadioData.Signal.Alert, FiveToneEntries());
}

void FixChannelRefs() {
  auto& signal = ModGlobeV::WorkingRadioData.Signal;
  // The scan's priority channels are channel numbers; 0 (none) stays.
  for (Byte* ref : {&signal.Scan.ChannelRef2, &signal.Scan.ChannelRef4})
    if (*ref != 0) *ref = static_cast<Byte>(GetExistingChannelNo(*ref));
  // The alarm channel is a number minus one; FFh (none) stays.
  Byte& emg = signal.Alert.EmgChannel;
  // The byte stores the channel number minus one. For example, 4 means channel 5; if channel 5 is
  // unused and the last used channel is 3, the byte becomes 2. With no used channel, the lookup
  // gives 0 and the byte becomes 0.
  if (emg != 0xFF) {
    const int r = GetExistingChannelNo(emg + 1);
    emg = static_cast<Byte>(r != 0 ? r - 1 : 0);
  }
}

}  // namespace Model2::ModShowFreFun

// Creating, deleting and changing channels of the list in view from the grid and the editors.
#include "common/model/ModFreDataFun.h"

#include "common/model/ChannelTableDetail.h"
#include "common/model/Frequency.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModMain.h"
#include "common/model/ModPubFun.h"
#include "common/model/ModShowFreFun.h"
#include "platform/MsgBox.h"

namespace ModFreDataFun {

using channel_detail::FindNormal;
using channel_detail::RecordIn;
using channel_detail::UsedCount;
using ModShowFreFun::FreqTextToDigits;

void DeleteChannel(int channelNo, int listKind) {
  if (listKind == 0) {
    channel_detail::WorkingStore().Remove(channelNo);
  } else if (listKind == 1) {
    // A limit number with no record changes nothing; a found record stays in its place, only
    // marked unused.
    if (ChannelRecord* r = RecordIn(1, channelNo)) r->Valid = 0;
  }
}

ChannelRecord NewEmptyChannel(int channelNo) {
  ChannelRecord r;
  r.ChannelNo = static_cast<Integer>(channelNo);
  r.Valid = 0;
  r.ScanSkip = 1;
  r.RxFreq = "FFFFFFFFF";
  r.Offset = "000000000";
  r.Name.setEmpty();
  // The step is the default of ModMain::BandType as it stands at this call, so a later change of
  // band type does not alter it.
  r.Step = ModDataDefine::DefaultStep(ModMain::BandType);
  r.TxCTCSS = 20;
  r.RxCTCSS = 20;
  return r;
}

// Reads only the normal working table, whatever list is in view. A DCS key packs the invert flag
// above the 9-bit code: invert 1 with code 23 gives 1 * 512 + 23 = 535, which setDcs below splits
// back.
int GetChannelTone(int channelNo, const std::string& key) {
  const int i = FindNormal(channelNo);
  if (i < 0) return 0;
  const auto& c = ModDataDefine::WorkingChannels[i];
  if (key == "De_CTC_Type") return c.RxToneType;
  if (key == "De_CTCSS") return c.RxCTCSS;
  if (key == "De_CDCSS") return c.RxDCSInvert * 512 + c.RxDCS;
  if (key == "En_CTC_Type") return c.TxToneType;
  if (key == "En_CTCSS") return c.TxCTCSS;
  if (key == "En_CDCSS") return c.TxDCSInvert * 512 + c.TxDCS;
  return 0;
}

namespace {

// Direction and offset text from a receive and a transmit text "000.00000".
std::string OffsetBetween(const std::string& r, const std::string& t, Integer& direction) {
  // A text that does not parse counts as 0. Direction 1 means receive above transmit, 2 below, 0
  // equal; receive 145.5 and transmit 145.0 give direction 1 and a 0.5 MHz offset.
  Freq10 rv = freq::ParseMHz(r).value_or(0), tv = freq::ParseMHz(t).value_or(0);
  direction = rv > tv ? 1 : (rv < tv ? 2 : 0);
  return freq::FormatMHz(rv > tv ? rv - tv : tv - rv, 1, 5);
}

}  // namespace

void SetChannelRxFreq(int channelNo, const std::string& rxText) {
  const int kind = ModGlobeV::ChannelListKind;
  // Numbers below 1 and list kinds other than 0-3 never create a channel; each kind has its own
  // upper bound.
  if (channelNo < 1) return;
  switch (kind) {
    case 0:
      if (channelNo > MaxChannels) return;
      // The table holds each number once: a channel of that number is replaced.
      if (FindNormal(channelNo) < 0 && UsedCount() >= MaxChannels) return;
      break;
    case 1:
      if (channelNo > MaxLimitChannels) return;
      break;
    case 2:
    case 3:
      if (channelNo > HyperChannelsPerSet) return;
      break;
    default:
      return;
  }
  // Removing the normal channel first is what lets a full table take an existing number at the
  // capacity check above, and keeps one record per number.
  if (kind == 0) DeleteChannel(channelNo, 0);
  ModDataDefine::AddDefaultChannel(channelNo);
  ChannelRecord* rec = RecordIn(kind, channelNo);
  if (!rec) return;

  const std::string r = ModShowFreFun::FormatRxFreq(rxText, rec->Step, 1, kind, channelNo);
  rec->RxFreq = FreqTextToDigits(r);
  // The transmit text comes from the formatted receive text and is turned into direction and
  // offset, so the new channel's offset follows from its receive frequency alone.
  const std::string t = ModShowFreFun::FormatTxFreq(r, rec->Step, 0, kind, channelNo);
  const std::string offsetText = OffsetBetween(r, t, rec->Direction);
  rec->Offset = FreqTextToDigits(
      ModShowFreFun::CalcTxByOffset(offsetText, r, rec->Direction, rec->Step, 1, kind, channelNo));
}

void SetChannelFreqField(int channelNo, std::string& value, int field, int subCode) {
  const int kind = ModGlobeV::ChannelListKind;
  ChannelRecord* rec = nullptr;
  if (kind == 0) {
    if (channelNo > MaxChannels) return;
    rec = RecordIn(0, channelNo);
    if (!rec) {
      platform::MsgBox("No Find Data!", platform::vbOKOnly);
      return;
    }
    // The channel becomes valid before the value is parsed, so even a value that changes no field
    // marks it valid.
    rec->Valid = 1;
  } else {
    rec = RecordIn(kind, channelNo);
    if (!rec) return;
  }

  // Numeric fields take the cell's whole number; a text that is not one changes nothing.
  auto number = [&]() { return ModPubFun::ParseWholeNumber(value); };
  auto setInt = [&](Integer& f) {
    if (auto v = number()) f = static_cast<Integer>(*v);
  };
  // Splits a packed DCS value as GetChannelTone builds it: 535 gives code 535 & 511 = 23 and
  // invert 535 / 512 = 1.
  auto setDcs = [&](Integer& code, Integer& invert) {
    if (auto v = number()) {
      code = static_cast<Integer>(*v & 511);
      invert = static_cast<Integer>(*v / 512);
    }
  };

  switch (field) {
    // A new receive frequency keeps the stored offset and direction and recomputes the offset
    // record from them.
    case 1: {
      const std::string r = ModShowFreFun::FormatRxFreq(value, rec->Step, 1, kind, channelNo);
      rec->RxFreq = FreqTextToDigits(r);
      const std::string offsetText = ModShowFreFun::DigitsToOffsetText(rec->Offset.text());
      rec->Offset = FreqTextToDigits(ModShowFreFun::CalcTxByOffset(
          offsetText, r, rec->Direction, rec->Step, 0, kind, channelNo));
      break;
    }
    case 2: {
      const std::string t = ModShowFreFun::FormatTxFreq(value, rec->Step, 1, kind, channelNo);
      const std::string r = ModShowFreFun::DigitsToFreqText(rec->RxFreq.text());
      // When either text is empty the caller's value is cleared and the offset is computed from
      // that empty text.
      if (!r.empty() && !t.empty()) value = OffsetBetween(r, t, rec->Direction);
      else value.clear();
      rec->Offset = FreqTextToDigits(ModShowFreFun::CalcTxByOffset(
          value, r, rec->Direction, rec->Step, 1, kind, channelNo));
      break;
    }
    case 3:
      rec->Name = ModShowFreFun::GetFixedText(value);
      break;
    case 4: setInt(rec->Step); break;
    case 5: setInt(rec->Bandwidth); break;
    case 7: setInt(rec->TxPower); break;
    case 8:
      // Sub-codes 0, 1 and 2 pick tone type, CTCSS and DCS; any other sub-code changes nothing.
      if (subCode == 0) setInt(rec->RxToneType);
      else if (subCode == 1) setInt(rec->RxCTCSS);
      else if (subCode == 2) setDcs(rec->RxDCS, rec->RxDCSInvert);
      break;
    case 9:
      if (subCode == 0) setInt(rec->TxToneType);
      else if (subCode == 1) setInt(rec->TxCTCSS);
      else if (subCode == 2) setDcs(rec->TxDCS, rec->TxDCSInvert);
      break;
    case 10: setInt(rec->Signalling); break;
    default: break;
  }
}

}  // namespace ModFreDataFun

// Defaults of new data: every record of the working data, the default channels of the band type,
// and the band default file laid over them.
#include "common/model/ModDataDefine.h"

#include "common/model/ChannelTableDetail.h"
#include "common/model/Frequency.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModHyper.h"
#include "common/model/ModHyperChannel.h"
#include "common/model/ModMain.h"
#include "common/model/ModPreFile.h"
#include "common/model/ModSelfKillStun.h"
#include "common/model/ModShowFreFun.h"
#include "common/model/RecordDefaults.h"
#include "platform/ProgramDir.h"
#include "platform/System.h"

#include <QDate>
#include <QLocale>

#include <cstdio>
#include <filesystem>

namespace ModDataDefine {

ChannelTable WorkingChannels{};
ChannelTable SavedChannels{};
SignalSettingsRecord SignalEditCopy;

namespace {

// Every Init function below writes into ModGlobeV::WorkingRadioData through this accessor, so the
// defaults land in the data being edited.
RadioDataRecord& Data() { return ModGlobeV::WorkingRadioData; }

// A frequency text formatted "000.0000"; a text that is not a number passes unchanged.
std::string Format0004(const std::string& text) {
  // ParseScaled with 4 decimals, then FormatScaled with 3 integer and 4 fraction digits, turns
  // "155" into "155.0000".
  auto v = freq::ParseScaled(text, 4);
  return v ? freq::FormatScaled(*v, 4, 3, 4) : text;
}

std::string TwoDigits(int v) {
  char buf[8];
  // The % 100 keeps only the last two digits (123 gives "23"), and the buffer also has room for a
  // negative value's sign.
  std::snprintf(buf, sizeof buf, "%02d", v % 100);
  return buf;
}

}  // namespace

Integer DefaultStep(int bandType) {
  if (bandType == 0) return 1;
  if (bandType == 1 || bandType == 2) return 4;
  return 0;
}

std::string DefaultOffsetDigits(int bandType) {
  if (bandType == 0) return "000500000";
  if (bandType == 1 || bandType == 2) return "000760000";
  return "000000000";
}

// New data gets a DTMF pre-delay of 1; other callers of InitDTMFRecord choose their own value.
void InitDTMFData() { InitDTMFRecord(Data().Signal.DTMF, 1); }

void InitDTMFRecord(DTMFRecord& d, Integer preDelay) {
  // Every memory code and the PTT-ID, kill and stun codes are emptied with length 0 before the
  // fixed timing and ID defaults are set; preDelay is the only value the caller picks.
  for (auto& m : d.Memories) {
    m.Code = "";
    m.CodeLen = 0;
  }
  for (auto* c : {&d.PTTIDBegin, &d.PTTIDEnd}) {
    c->Code = "";
    c->CodeLen = 0;
  }
  for (auto* c : {&d.KillCode, &d.StunCode}) {
    c->Code = "";
    c->CodeLen = 0;
  }
  d.ANI = 0;
  d.DigitTime = 1;
  d.PTTIDMode = 3;
  d.OwnID = "000";
  d.Separator = 14;
  d.GroupCode = 10;
  d.DecodeResponse = 0;
  d.FirstDelay = 20;
  d.PreDelay = preDelay;
  d.ResetTime = 0;
  d.PostDelay = 20;
  d.PauseTime = 10;
  d.SideTone = 0;
}

void InitTwoToneData() { InitTwoToneHeader(Data().Signal.TwoTone.Header); }

void InitTwoToneHeader(std::array<Byte, 24>& h) {
  // The fill leaves bytes 9 to 11, and any byte not set below, at zero.
  h.fill(0);
  h[0] = 12;  h[1] = 145;   // first tone 321.7 Hz
  h[2] = 36;  h[3] = 65;    // second tone 928.1 Hz
  h[4] = 0;                 // call sequence: first entry
  h[5] = 58;  h[6] = 72;    // first divider 14,920
  h[7] = 20;  h[8] = 52;    // second divider 5,172
  h[12] = 145; h[13] = 12;  // tone A 321.7 Hz
  h[14] = 65; h[15] = 36;   // tone B 928.1 Hz
  h[16] = 121; h[17] = 24;  // tone C 626.5 Hz
  h[18] = 214; h[19] = 79;  // tone D 2043.8 Hz
  h[20] = 5;  h[21] = 5;  h[22] = 10;  h[23] = 0;  // timings
}

void InitFiveToneData() {
  auto& f = Data().Signal.FiveTone;
  // Delay3, the sixteen user tones and the decode time are set after the common five-tone part, so
  // they override whatever it sets.
  InitFiveToneCommon(f, 70);  // names stay
  f.Delay3 = 20;
  f.UserTones = {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300,
                 20000, 22000, 28000, 8100,  9700,  8850,  26000, 9300};
  Data().FiveToneDecodeTime = 2;

  // The two-tone entries are reset here, because InitTwoToneData resets only the header.
  InitTwoToneEntries(Data().Signal.TwoTone.Entries);  // names stay
}

void InitOptionData() {
  auto& o = Data().Signal.Option;
  // All option settings are zeroed first, so position 13 is the only one with a non-zero default.
  o.Settings.fill(0);
  o.Settings[13] = 10;
  o.PowerOnPassword.setEmpty();
  o.RFSquelchLeft = 0;
  o.RFSquelchRight = 0;
  o.Scrambler1 = 0;
  o.Scrambler2 = 0;
  o.PowerOnText = "Welcome";
  auto& d = Data();
  d.BeepTone = 0;
  d.ExtSpeaker = 0;
  d.AlarmKey = 1;
  d.UpDownKeyLock = 1;
  d.XRep = 1;
}

void InitScanData() { InitScanRecord(Data().Signal.Scan); }

void InitAlertData() { InitAlertRecord(Data().Signal.Alert); }

void InitCommBook() { InitCommBookTable(Data().CommBook); }

void InitLimitChannels() {
  auto& l = Data().LimitChannels;
  // Limit channels are numbered from 1, so entry i holds channel i + 1; AddDefaultChannel matches
  // this when it writes channel n into entry n - 1.
  for (int i = 0; i < MaxLimitChannels; ++i) {
    l[i].ChannelNo = static_cast<Integer>(i + 1);
    l[i].Valid = 0;
  }
}

void InitHexCodeTable() {
  auto& m = Data().BroadcastMemory;
  // Each broadcast memory is numbered from 1, marked unused and given an eight-digit zero
  // frequency.
  for (int i = 0; i < BroadcastMemoryCount; ++i) {
    m[i].MemNo = static_cast<Integer>(i + 1);
    m[i].Used = 0;
    m[i].Freq = "00000000";
  }
  // Entry 128 is memory number 129, the only one marked used after a reset.
  m[128].Used = 1;  // the broadcast VFO at 108.0000 MHz
  m[128].Freq = "01080000";
}

void InitNoteData() {
  auto& n = Data().NoteList;
  for (auto& note : n.Notes) note.setEmpty();
  n.NoteHead = 0;
}

void InitHyperHeaders(int set) {
  // Only sets 0 and 1 exist; any other value changes nothing.
  if (set < 0 || set > 1) return;
  auto& w = Data().HyperSets[set].Header.Words;
  // The header words are cleared before words 8 and 14 are set, and the set's option returns to 0.
  w.fill(0);
  w[8] = 4;
  w[14] = 1;
  Data().HyperSetOption[set] = 0;
}

void InitHyperChannels() {
  // Channels 1 to 6 of both sets are built from entries 1 to 6 of ModHyper::HyperLowText (entry 0
  // is not read) and stored as hyper channels through kind 1.
  for (int set = 0; set < 2; ++set)
    for (int n = 1; n <= 6; ++n)
      AddChannelFromText(n, Format0004(ModHyper::HyperLowText[n]), 1, set);
  InitHyperHeaders(0);
  InitHyperHeaders(1);
  InitHyperChannelsHigh();
}

void InitHyperChannelsHigh() {
  // Channel n + 6 of each set takes the frequency text of entry n, so these channels are numbered
  // 7 to 12.
  for (int set = 0; set < 2; ++set)
    for (int n = 1; n <= 6; ++n)
      AddChannelFromText(n + 6, Format0004(ModHyper::HyperLowText[n]), 1, set);
}

void AddChannelRecord(int channelNo, const std::string& freqText, int kind, int set) {
  ChannelRecord r;
  r.ChannelNo = static_cast<Integer>(channelNo);
  r.Valid = 1;
  r.ScanSkip = 1;
  // The text is formatted to "000.0000" before it becomes the record's frequency digits, so
  // callers may pass "145" or an already formatted text.
  r.RxFreq = ModShowFreFun::FreqTextToDigits(Format0004(freqText));
  // Offset and step follow ModMain::BandType as it stands at the time of the call.
  r.Offset = DefaultOffsetDigits(ModMain::BandType);
  r.Name.setEmpty();
  r.Step = DefaultStep(ModMain::BandType);
  r.TxCTCSS = 20;
  r.RxCTCSS = 20;
  r.CustomCTCSS = 1511;
  // Any kind other than 0 and 1 builds the record and then discards it.
  if (kind == 0) {
    channel_detail::WorkingStore().Append(r);  // a full table takes no further channel
  } else if (kind == 1) {
    ModSelfKillStun::WriteHyperChannel(channelNo, set, r);
  }
}

void AddChannelFromText(int channelNo, const std::string& freqText, int kind, int set) {
  AddChannelRecord(channelNo, freqText, kind, set);
}

void InitDefaultChannels() {
  switch (ModMain::BandType) {
    case 0:
      AddChannelRecord(1, Format0004("155"), 0, 0);
      AddChannelRecord(2, Format0004("456"), 0, 0);
      break;
    case 1:
    case 2:
      AddChannelRecord(1, Format0004("145"), 0, 0);
      AddChannelRecord(2, Format0004("435"), 0, 0);
      break;
    default:
      break;
  }
}

void AddDefaultChannel(int channelNo) {
  // The checks run in order: kinds 2 and 3 need a hyper number of set kind - 2 (kind 3 is set 1),
  // kind 1 needs 1 to MaxLimitChannels so that entry channelNo - 1 exists, and any kind outside 0
  // to 3 is refused.
  const int kind = ModGlobeV::ChannelListKind;
  if ((kind == 2 || kind == 3) && !ModHyperChannel::IsHyperChannelNo(channelNo, kind - 2)) return;
  if (kind == 1 && (channelNo < 1 || channelNo > MaxLimitChannels)) return;
  if (kind < 0 || kind > 3) return;
  ChannelRecord r;
  r.ChannelNo = static_cast<Integer>(channelNo);
  r.Valid = 1;
  // Unlike AddChannelRecord, this channel is not skipped in scans, and its tone fields other than
  // the custom CTCSS keep the record's defaults.
  r.ScanSkip = 0;
  r.Direction = 0;
  // The middle of band slot 0's receive range, in 1 Hz units so that the halving is exact.
  const std::int64_t midHz = (ModGlobeV::RxLowLimit[0] + ModGlobeV::RxHighLimit[0]) * 5;
  r.RxFreq = ModShowFreFun::FreqTextToDigits(freq::FormatScaled(midHz, 6, 3, 4));
  r.Step = DefaultStep(ModMain::BandType);
  r.Offset = DefaultOffsetDigits(ModMain::BandType);
  r.Name.setEmpty();
  r.CustomCTCSS = 1511;
  switch (kind) {
    case 0:
      channel_detail::WorkingStore().Append(r);
      break;
    case 1:
      Data().LimitChannels[channelNo - 1] = r;
      break;
    default:
      // Kinds 2 and 3 reach here only after the hyper-number check above.
      ModSelfKillStun::WriteHyperChannel(channelNo, kind - 2, r);
      break;
  }
}

std::string BandDefaultFilePath(bool* isFallback) {
  return BandDefaultFilePath(ModMain::RadioModel, ModMain::BandType, "VQ-471_0.dat", isFallback);
}

std::string BandDefaultFilePath(const std::string& model, int band, const std::string& fallbackName,
                                bool* isFallback) {
  const std::string folder = platform::AppPath() + "/Init/";
  // The model text names a file only when it is a plain name (a radio reports it).
  bool plain = !model.empty();
  // Every character must be a letter, digit, hyphen or underscore, so a model text cannot add
  // folders or separators to the path; an empty model is never plain.
  for (char c : model) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
              c == '_';
    if (!ok) plain = false;
  }
  if (plain) {
    // For model "AB-1" and band 2 this gives Init/AB-1_2.dat under the program folder.
    std::string path = folder + model + "_" + std::to_string(band) + ".dat";
    // The error_code overload turns a missing or unreadable file into false instead of an
    // exception, which leads to the fallback name.
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) {
      if (isFallback) *isFallback = false;
      return path;
    }
  }
  // isFallback may be null when the caller wants only the path.
  if (isFallback) *isFallback = true;
  return folder + fallbackName;
}

void LoadBandDefaults() {
  bool fallback = true;
  const std::string path = BandDefaultFilePath(&fallback);
  // The fallback file and a model's own file are read by different ModPreFile loaders.
  if (fallback)
    ModPreFile::LoadBandDefaultFile(path);
  else
    ModPreFile::LoadInitFile(path);
}

void InitRadioData() {
  ModGlobeV::RadioKilled = false;
  ModGlobeV::RadioStunned = false;
  ModGlobeV::ClipboardValid.fill(false);
  ModGlobeV::FileUntitled = true;
  ModGlobeV::DataFileName = "new.dat";
  ModGlobeV::BookFileName = "new.cb";
  // The records are reset first, then the channel count is cleared, and only then are the
  // broadcast memories and default channels set.
  InitAllRecords();
  Data().ChannelCount = 0;
  InitHexCodeTable();
  InitDefaultChannels();
  // With SkipFirstRunInit set, new data keeps only the built-in defaults and no band default file
  // is read.
  if (!ModGlobeV::SkipFirstRunInit) LoadBandDefaults();
}

void InitAllRecords() {
  InitDTMFData();
  InitTwoToneData();
  InitFiveToneData();
  InitOptionData();
  InitScanData();
  InitAlertData();
  InitCommBook();
  InitLimitChannels();
  InitHyperChannels();
  InitNoteData();
}

void InitRadioInfoForDate(int year, int month, int day) {
  InitRadioInfoRecord(ModGlobeV::RadioInfo, year, month, day, "V1.01", "VQ-471");
}

void InitRadioInfoRecord(RadioInfoRecord& info, int year, int month, int day, const std::string& firmware,
                         const std::string& modelCode) {
  const QDate date(year, month, day);
  // The short date in the system locale is converted from UTF-8 to ANSI and then given a trailing
  // NUL; all four date fields get this same text.
  const std::string dateText =
      platform::Utf8ToAnsi(QLocale::system().toString(date, QLocale::ShortFormat).toStdString()) +
      std::string(1, '\0');
  info.Band = 0;
  // Month and day take two digits each, so month 3 and day 5 add "0305" after the year, followed
  // by the fixed "00000001".
  info.SerialNo = std::to_string(year) + TwoDigits(month) + TwoDigits(day) + "00000001";
  info.ProduceDate = dateText;
  info.RepairDate = dateText;
  info.StockDate = dateText;
  info.SellDate = dateText;
  // The lot number starts with the two-digit month, for example "07-1-E-1" for month 7.
  info.LotNo = TwoDigits(month) + "-1-E-1";
  info.CustomerCode = "001A";
  info.DealerCode.setEmpty();
  info.Seller.setEmpty();
  info.RepairReason.setEmpty();
  info.FirmwareVersion = firmware;
  info.ModelCode = modelCode;
  info.AreaCode.clear();
}

void InitRadioInfo() {
  const QDate today = QDate::currentDate();
  InitRadioInfoForDate(today.year(), today.month(), today.day());
}

std::string NormalizeCTCSSText(const std::string& text) {
  // The range is checked on the exact value; only the shown text is rounded to one decimal.
  auto v = freq::ParseScaled(text, 6);
  // With six decimals the limits compare exactly as 62500000 and 254100000, and both ends are
  // inclusive; empty or non-numeric text gets the default.
  if (v && *v >= 62500000 && *v <= 254100000) return freq::FormatScaled(*v, 6, 1, 1);
  return "151.1";
}

}  // namespace ModDataDefine

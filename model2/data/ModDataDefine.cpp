// Defaults of the second model's new data.
#include "model2/data/ModDataDefine.h"

#include "common/model/ModShowFreFun.h"
#include "common/model/RecordDefaults.h"
#include "model2/data/ModGlobeV.h"
#include "model2/data/ModMain.h"
#include "model2/data/ModPreFile.h"

#include <QDate>

namespace Model2::ModDataDefine {

// Holds the channel records, but their used count lives in WorkingRadioData.ChannelCount, so the
// table and that count must change together.
ChannelTable WorkingChannels{};
ChannelTable SavedChannels{};
SignalSettingsRecord SignalEditCopy;

namespace {
// Every initialiser below writes only into the working data and never into the saved copy.
RadioDataRecord& Data() { return ModGlobeV::WorkingRadioData; }
}  // namespace

// Pairs the working table with the working data's channel count and the MemoryChannelMax limit,
// and SavedStore pairs the saved table with the saved data's count in the same way.
ChannelStore<ChannelRecord> WorkingStore() {
  return {WorkingChannels, ModGlobeV::WorkingRadioData.ChannelCount, MemoryChannelMax};
}

ChannelStore<ChannelRecord> SavedStore() {
  return {SavedChannels, ModGlobeV::SavedRadioData.ChannelCount, MemoryChannelMax};
}

void InitDTMFData() { ::ModDataDefine::InitDTMFRecord(Data().Signal.DTMF, 20); }

void InitTwoToneData() { ::ModDataDefine::InitTwoToneHeader(Data().Signal.TwoTone.Header); }

void InitFiveToneData() {
  // Tone entry names, information-code names and the PTT-ID codes keep what they held.
  ::ModDataDefine::InitFiveToneCommon(Data().Signal.FiveTone, 7);
  // The decode time is set here, after the shared five-tone defaults, because it sits in the radio
  // data rather than in the five-tone record.
  Data().FiveToneDecodeTime = 2;
  ::ModDataDefine::InitTwoToneEntries(Data().Signal.TwoTone.Entries);
}

void InitOptionData() {
  auto& o = Data().Signal.Option;  // the spare word keeps what it held
  o.OptionValues.fill(0);
  o.PowerOnPasswordOn = 0;
  // Each key defaults to its own index, and the next line then remaps key 5 to 12.
  for (int i = 0; i < KeyCount; ++i) o.Keys[i] = static_cast<Integer>(i);
  o.Keys[5] = 12;
  o.PowerOnText = "Welcome";
  o.PowerOnPassword.setEmpty();
  Data().KeyLock = 0;
  Data().AlarmKey = 0;
  Data().UpDownKeyLock = 0;
}

void InitScanData() { ::ModDataDefine::InitScanRecord(Data().Signal.Scan); }

void InitAlertData() { ::ModDataDefine::InitAlertRecord(Data().Signal.Alert); }

void InitCommBook() { ::ModDataDefine::InitCommBookTable(Data().CommBook); }

void InitAllRecords() {
  InitDTMFData();
  InitTwoToneData();
  InitFiveToneData();
  InitOptionData();
  InitScanData();
  InitAlertData();
  InitCommBook();
}

ChannelRecord DefaultChannel(int channelNo) {
  // The receive high edge rounded to whole MHz (173.9975 gives 174), plus the low edge, halved;
  // computed in 1 Hz units so that the halving is exact, shown with four decimals.
  const Freq10 high = (ModGlobeV::RxHighLimit + Freq10PerMHz / 2) / Freq10PerMHz * Freq10PerMHz;
  // Example in 10 Hz units: the high edge 17399750 rounds to 17400000, the low edge 13600000 is
  // added to give 31000000, and times 5 this is 155000000 Hz, that is 155 MHz.
  const std::int64_t midHz = (high + ModGlobeV::RxLowLimit) * 5;
  ChannelRecord r;
  r.ChannelNo = static_cast<Integer>(channelNo);
  r.Valid = 1;
  r.ScanSkip = 1;
  // The hertz value becomes MHz text such as "155.0000" and is then turned into the record's digit
  // form.
  r.RxFreq = ::ModShowFreFun::FreqTextToDigits(freq::FormatScaled(midHz, 6, 3, 4));
  r.Offset = ::ModShowFreFun::FreqTextToDigits("000.0000");
  r.Name.setEmpty();
  r.Step = 5;
  r.TxCTCSS = 20;
  r.RxCTCSS = 20;
  r.PTTIDCode = "00000";
  return r;
}

void InitDefaultChannels() {
  // New data hold the VFO and the CALL channel once each.
  WorkingChannels[0] = DefaultChannel(VfoChannelNo);
  WorkingChannels[1] = DefaultChannel(CallChannelNo);
  // Entries past index 1 keep their old contents but fall outside the count.
  Data().ChannelCount = 2;
}

std::string BandDefaultFilePath(bool* isFallback) {
  return ::ModDataDefine::BandDefaultFilePath(ModMain::RadioModel, ModMain::BandType, "VQMB72_3.dat",
                                              isFallback);
}

void LoadBandDefaults() {
  // Starts as true, and BandDefaultFilePath may overwrite it through the pointer.
  bool fallback = true;
  const std::string path = BandDefaultFilePath(&fallback);
  // When no loader is installed, the path is still worked out but nothing is loaded.
  if (ModPreFile::BandDefaultLoader) ModPreFile::BandDefaultLoader(path, fallback);
}

void InitRadioData() {
  ModGlobeV::RadioKilled = false;
  ModGlobeV::RadioStunned = false;
  ModGlobeV::ClipboardValid.fill(false);
  ModGlobeV::FileUntitled = true;
  ModGlobeV::DataFileName = "new.dat";
  ModGlobeV::BookFileName = "new.cb";
  // The records and default channels are set first, so that values from the band default file
  // loaded last win over them.
  InitAllRecords();
  Data().ChannelCount = 2;
  InitDefaultChannels();
  if (!ModGlobeV::SkipFirstRunInit) LoadBandDefaults();
}

void InitRadioInfoForDate(int year, int month, int day) {
  ::ModDataDefine::InitRadioInfoRecord(ModGlobeV::RadioInfo, year, month, day, "V1.00", "VQMB72");
}

void InitRadioInfo() {
  // Uses the local current date of the machine.
  const QDate today = QDate::currentDate();
  InitRadioInfoForDate(today.year(), today.month(), today.day());
}

}  // namespace Model2::ModDataDefine

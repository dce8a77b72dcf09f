#pragma once
// The second model's channel tables and the defaults of new data.
#include "common/model/ChannelStore.h"
#include "model2/data/Records.h"

#include <string>

namespace Model2::ModDataDefine {

extern ChannelTable WorkingChannels;  // entries 0 .. ChannelCount-1 in use, in no order
extern ChannelTable SavedChannels;    // the table as last saved or opened
extern SignalSettingsRecord SignalEditCopy;  // the two-tone and five-tone dialogs' copy

// The working table and the saved table as the shared channel-table procedures see them: 204
// entries, memory channels 1-200.
ChannelStore<ChannelRecord> WorkingStore();
ChannelStore<ChannelRecord> SavedStore();

// New data: radio flags and file names reset ("new.dat", untitled), every record to its default,
// VFO and CALL as the two default channels, then the band default file of the model and band in
// force laid over it (unless ModGlobeV::SkipFirstRunInit).
void InitRadioData();
// The record initialisers in the order DTMF, two-tone, five-tone, option, scan, alert, book.
void InitAllRecords();
void InitDTMFData();
void InitTwoToneData();   // the header; the entries are set by InitFiveToneData
void InitFiveToneData();  // five-tone settings and entries, two-tone entries (code 0 in use)
void InitOptionData();
void InitScanData();
void InitAlertData();
void InitCommBook();
// Entries 0 and 1 of the table: the VFO and the CALL channel at the middle of the receive band
// (the high edge rounded to whole MHz), and a count of 2.
void InitDefaultChannels();
// The default VFO record with another number.
ChannelRecord DefaultChannel(int channelNo);
// The band default file of ModMain::RadioModel and ModMain::BandType, or the fallback
// "VQMB72_3.dat", handed to ModPreFile::BandDefaultLoader.
void LoadBandDefaults();
std::string BandDefaultFilePath(bool* isFallback = nullptr);
// Radio-information defaults from today's date (start-up only), or from a given date.
void InitRadioInfo();
void InitRadioInfoForDate(int year, int month, int day);

}  // namespace Model2::ModDataDefine

#pragma once
// Defaults of new data, the channel tables, and a few list helpers of the editors.
#include "common/model/Records.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace ModDataDefine {

extern ChannelTable WorkingChannels;  // entries 0 .. ChannelCount-1 in use
extern ChannelTable SavedChannels;
extern SignalSettingsRecord SignalEditCopy;

// Entries in use of a channel table whose record gives count: the count held inside 0-758, so that
// a damaged file never reaches past the table.
inline int UsedChannelCount(Integer count) { return std::clamp<int>(count, 0, MaxChannels); }

// The channel numbers of the first count entries of a channel table (any array of records with a
// ChannelNo), each number once, in ascending order; numbers above maxNo are left out. The scan and
// alarm dialogs list priority and emergency channels from it.
template <class Table>
std::vector<int> UsedChannelNumbers(const Table& table, int count,
                                    int maxNo = std::numeric_limits<int>::max()) {
  const int used = std::clamp<int>(count, 0, static_cast<int>(std::size(table)));
  std::vector<int> numbers;
  numbers.reserve(static_cast<std::size_t>(used));
  for (int i = 0; i < used; ++i)
    if (table[i].ChannelNo <= maxNo) numbers.push_back(table[i].ChannelNo);
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  return numbers;
}

// New data: flags and file names reset, every record to its default, default channels for the
// band type in force, then the band default file laid over it.
void InitRadioData();
void InitAllRecords();
void InitDTMFData();
void InitTwoToneData();
void InitFiveToneData();
void InitOptionData();
void InitScanData();
void InitAlertData();
void InitCommBook();
void InitLimitChannels();
void InitHexCodeTable();  // broadcast memories
void InitNoteData();
void InitHyperHeaders(int set);
void InitHyperChannels();
void InitHyperChannelsHigh();
// Builds a default channel at a frequency text; kind 0 appends it to WorkingChannels, kind 1
// stores it as hyper channel channelNo of set; other kinds store nothing.
void AddChannelRecord(int channelNo, const std::string& freqText, int kind, int set);
void AddChannelFromText(int channelNo, const std::string& freqText, int kind, int set);
void InitDefaultChannels();
// Stores a default channel of that number in the list in view (ModGlobeV::ChannelListKind).
void AddDefaultChannel(int channelNo);
// The band default file of the model and band type (fallback "VQ-471_0.dat"), loaded over the
// defaults.
void LoadBandDefaults();
std::string BandDefaultFilePath(bool* isFallback = nullptr);
// Radio-information defaults from the current date (start-up only).
void InitRadioInfo();
// Step list position and offset digits of a new channel: band type 0 step 1 and 5 MHz, band types
// 1 and 2 step 4 and 7.6 MHz, any other band type step 0 and no offset ("000000000").
Integer DefaultStep(int bandType);
std::string DefaultOffsetDigits(int bandType);
// Radio-information defaults for a given date (InitRadioInfo uses today).
void InitRadioInfoForDate(int year, int month, int day);
// A custom CTCSS text "#.0" within 62.5-254.1 Hz; anything else gives "151.1".
std::string NormalizeCTCSSText(const std::string& text);

// The item at position when it lies within the list, else the item at fallback (combo-box like:
// count(), itemText(i)).
template <class Combo>
auto GetComboItemOr(int position, const Combo& combo, int fallback) {
  using T = decltype(combo.itemText(0));
  int n = combo.count();
  if (position >= 0 && position < n) return combo.itemText(position);
  if (fallback >= 0 && fallback < n) return combo.itemText(fallback);
  return T{};
}

}  // namespace ModDataDefine

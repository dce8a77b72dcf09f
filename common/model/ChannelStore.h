#pragma once
// The channel table procedures every model shares: a model's table is a fixed array of channel
// records whose first ChannelCount entries are in use, in no particular order; a channel is found
// by its ChannelNo, the first used entry with that number counting. A ChannelStore is one model's
// view of its table (the entries, the record's count, the highest memory-channel number), so the
// same procedures serve the first model's 758 channels and the second model's 204 rows.
#include "common/model/Records.h"

#include <algorithm>
#include <span>

template <class Channel>
struct ChannelStore {
  std::span<Channel> entries;  // the whole table
  Integer& count;              // RadioDataRecord.ChannelCount of the same data
  int memoryMax;               // memory channels are the numbers 1 .. memoryMax

  // Used entries; a count outside the table (a damaged file) is held inside it.
  int Used() const { return std::clamp<int>(count, 0, static_cast<int>(entries.size())); }

  // Index of the first used entry with that number, -1 for none.
  int Find(int channelNo) const {
    const int n = Used();
    for (int i = 0; i < n; ++i)
      if (entries[static_cast<std::size_t>(i)].ChannelNo == channelNo) return i;
    return -1;
  }
  Channel* Get(int channelNo) const {
    const int i = Find(channelNo);
    return i < 0 ? nullptr : &entries[static_cast<std::size_t>(i)];
  }
  bool Exists(int channelNo) const { return Find(channelNo) >= 0; }
  // The first used entry with that number holds data (Valid 1).
  bool IsValid(int channelNo) const {
    const Channel* c = Get(channelNo);
    return c && c->Valid == 1;
  }

  // Removes the first used entry with that number: later used entries move down one place and the
  // count drops by one. The entry after the new count keeps its stale copy. False when none.
  bool Remove(int channelNo) const {
    const int i = Find(channelNo);
    if (i < 0) return false;
    const int n = Used();
    for (int j = i; j + 1 < n; ++j)
      entries[static_cast<std::size_t>(j)] = entries[static_cast<std::size_t>(j + 1)];
    count = static_cast<Integer>(n - 1);
    return true;
  }

  // Writes rec over the first used entry with its number, or appends it at the count. False (the
  // table unchanged) when the number is new and every entry is in use.
  bool Put(const Channel& rec) const {
    if (Channel* c = Get(rec.ChannelNo)) {
      *c = rec;
      return true;
    }
    return Append(rec);
  }
  // Appends rec at the count; false when the table is full.
  bool Append(const Channel& rec) const {
    const int n = Used();
    if (n >= static_cast<int>(entries.size())) return false;
    entries[static_cast<std::size_t>(n)] = rec;
    count = static_cast<Integer>(n + 1);
    return true;
  }

  // The number itself when a used memory channel has it; else the number of the last used memory
  // channel in table order; 0 when there is none.
  int ExistingNo(int channelNo) const {
    auto isMemory = [this](int no) { return no >= 1 && no <= memoryMax; };
    if (isMemory(channelNo) && Exists(channelNo)) return channelNo;
    int last = 0;
    const int n = Used();
    for (int i = 0; i < n; ++i) {
      const int no = entries[static_cast<std::size_t>(i)].ChannelNo;
      if (isMemory(no)) last = no;
    }
    return last;
  }
};

namespace channel_store {

// Copies a channel that holds data into the clipboard; otherwise marks the clipboard empty.
template <class Channel>
void CopyToClipboard(const Channel* rec, Channel& clipboard) {
  if (rec && rec->Valid == 1)
    clipboard = *rec;
  else
    clipboard.Valid = 0;
}

// The code number when its entry is in use; else fallback. Entries of two-tone and five-tone
// codes (code number k is entries[k]) mark an unused entry with IsEmpty 1.
template <class Entries>
int CheckCodeNo(const Entries& entries, int codeNo, int fallback) {
  const int n = static_cast<int>(entries.size());
  if (codeNo >= 0 && codeNo < n && entries[static_cast<std::size_t>(codeNo)].IsEmpty != 1) return codeNo;
  return fallback;
}

// The lowest code number in use; defaultNo when none is.
template <class Entries>
int FirstCodeNo(const Entries& entries, int defaultNo) {
  const int n = static_cast<int>(entries.size());
  for (int k = 0; k < n; ++k)
    if (CheckCodeNo(entries, k, -1) == k) return k;
  return defaultNo;
}

// Every used channel that signals with an empty two-tone or five-tone entry is pointed at the
// lowest code in use (0 when there is none).
template <class Channel, class TwoEntries, class FiveEntries>
void FixSignalRefs(const ChannelStore<Channel>& store, const TwoEntries& two, const FiveEntries& five) {
  const int firstTwo = FirstCodeNo(two, 0);
  const int firstFive = FirstCodeNo(five, 0);
  const int n = store.Used();
  for (int i = 0; i < n; ++i) {
    auto& c = store.entries[static_cast<std::size_t>(i)];
    if (c.Signalling == 2 && CheckCodeNo(two, c.TwoToneNo, -1) < 0) c.TwoToneNo = static_cast<Integer>(firstTwo);
    if (c.Signalling == 3 && CheckCodeNo(five, c.FiveToneNo, -1) < 0) c.FiveToneNo = static_cast<Integer>(firstFive);
  }
}

// An alarm that sends a five-tone code (IDType 2) keeps a code in use in IDGroup.
template <class Alert, class FiveEntries>
void FixAlertFiveToneRef(Alert& alert, const FiveEntries& five) {
  if (alert.IDType == 2)
    alert.IDGroup = static_cast<Byte>(CheckCodeNo(five, alert.IDGroup, FirstCodeNo(five, 0)));
}

}  // namespace channel_store

#pragma once
// Creating, deleting and changing channels of the list in view from the grid and the editors.
#include "common/model/Records.h"

#include <string>

namespace ModFreDataFun {

// Kind 0: removes the normal channel (later ones move down); kind 1: clears the limit channel's
// Valid; other kinds: nothing.
void DeleteChannel(int channelNo, int listKind);
ChannelRecord NewEmptyChannel(int channelNo);
// Key "De_CTC_Type", "De_CTCSS", "De_CDCSS", "En_CTC_Type", "En_CTCSS" or "En_CDCSS" of the
// normal channel; 0 when there is none or the key is unknown.
int GetChannelTone(int channelNo, const std::string& key);
// Creates channel channelNo in the list in view from a typed receive frequency.
void SetChannelRxFreq(int channelNo, const std::string& rxText);
// Sets one field (codes 1-10) of an existing channel of the list in view from a cell's value;
// for field 2 the value is left holding the offset text.
void SetChannelFreqField(int channelNo, std::string& value, int field, int subCode);

}  // namespace ModFreDataFun

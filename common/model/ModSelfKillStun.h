#pragma once
// Storing hyper channels, and keeping the DTMF own ID, kill code and stun code apart.
#include "common/model/Records.h"

#include <string>

namespace ModSelfKillStun {

// Stores the record as hyper channel channelNo (1-12) of set (0 or 1); nothing out of range.
void WriteHyperChannel(int channelNo, int set, const ChannelRecord& record);
// Shifts the last hex digit of a kill or stun code that equals the own ID or the kill code. The
// three texts are taken as fixed texts (trailing blanks and anything from a NUL on removed).
void NormalizeKillStunCodes(std::string& ownId, std::string& killCode, std::string& stunCode);

}  // namespace ModSelfKillStun

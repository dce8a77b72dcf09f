// Storing hyper channels, and keeping the DTMF own ID, kill code and stun code apart so that no
// two of them trigger the same action on the radio.
#include "common/model/ModSelfKillStun.h"

#include "common/model/ModCommSpeed.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModHyperChannel.h"
#include "common/model/ModShowFreFun.h"

namespace ModSelfKillStun {

void WriteHyperChannel(int channelNo, int set, const ChannelRecord& record) {
  if (!ModHyperChannel::IsHyperChannelNo(channelNo, set)) return;
  auto& s = ModGlobeV::WorkingRadioData.HyperSets[set];
  if (channelNo <= 6)
    s.ChannelsLow[channelNo - 1] = record;
  else
    s.ChannelsHigh[channelNo - 7] = record;
}

void NormalizeKillStunCodes(std::string& ownId, std::string& killCode, std::string& stunCode) {
  const std::string own = ModShowFreFun::GetFixedText(ownId);
  killCode = ModShowFreFun::GetFixedText(killCode);
  stunCode = ModShowFreFun::GetFixedText(stunCode);
  ModCommSpeed::IncLastHexDigit(own, killCode);
  ModCommSpeed::IncLastHexDigit(own, stunCode);
  ModCommSpeed::IncLastHexDigit(killCode, stunCode);
}

}  // namespace ModSelfKillStun

/*
 * Channel helpers for the working channel table: validity and deletion go through WorkingStore,
 * while NewEmptyChannel builds a blank record without touching the table.
 */
#include "model2/data/ModFreDataFun.h"

#include "model2/data/ModDataDefine.h"

namespace Model2::ModFreDataFun {

bool IsChannelValid(int channelNo) { return ModDataDefine::WorkingStore().IsValid(channelNo); }

void DeleteChannel(int channelNo) { ModDataDefine::WorkingStore().Remove(channelNo); }

ChannelRecord NewEmptyChannel(int channelNo) {
  ChannelRecord r;
  r.ChannelNo = static_cast<Integer>(channelNo);
  r.RxFreq = "FFFFFFFFF";
  r.Offset = "000000000";
  r.Name = "";
  r.Step = 5;
  r.PTTIDCode = "00000";
  return r;
}

}  // namespace Model2::ModFreDataFun

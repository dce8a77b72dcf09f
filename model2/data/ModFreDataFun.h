#pragma once
// The second model's channel records: validity, deletion and the empty record.
#include "model2/data/Records.h"

namespace Model2::ModFreDataFun {

// The first used entry with that number holds data (Valid 1); false when there is none.
bool IsChannelValid(int channelNo);
// Removes the first used entry with that number (later entries move down, the count drops by one);
// nothing when there is none.
void DeleteChannel(int channelNo);
// An empty record of that number: no frequency ("FFFFFFFFF"), offset 0, step 5, PTT-ID code
// "00000", every other number 0.
ChannelRecord NewEmptyChannel(int channelNo);

}  // namespace Model2::ModFreDataFun

// Unpacks arbitrary 32 KB memory images, as a read from a radio would, and packs the result
// again. Nothing a radio sends may crash the unpacker or the packer that follows.
#include "common/model/ModComm.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModFunEnable.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModMain.h"
#include "platform/MsgBox.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::SetMsgBoxHandler([](const platform::MsgBoxRequest&) { return int(platform::vbOK); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ModGlobeV::WorkingRadioData = RadioDataRecord{};
  ModDataDefine::WorkingChannels = ChannelTable{};
  ModFunEnable::ScanEnabled = size > 0 && (data[0] & 1);
  ModComm::CommData.fill(0);
  std::copy_n(data, std::min<std::size_t>(size, ModComm::CommDataSize), ModComm::CommData.begin());

  // The band type a radio reports is any byte.
  ModMain::RadioBand = ModComm::CommData[0x0029];
  ModComm::ApplyRadioBand();
  ModComm::GetCommData();

  ModComm::InitCommData();
  ModGlobeV::CommDataOK = true;
  ModComm::SetCommData();
  return 0;
}

// Unpacks arbitrary 16 KB memory images of the second model, as a read from a radio would, with
// the radio's band taken from the image, decodes the information area, and packs the result again
// for the radio or for the export. Nothing a radio sends may crash the unpacker or the packer.
#include "model2/codec/ModComm.h"
#include "model2/codec/Mod_AutoTest.h"
#include "model2/codec/Mod_CommSpeed.h"
#include "model2/data/ModDataDefine.h"
#include "model2/data/ModGlobeV.h"
#include "model2/data/ModMain.h"
#include "model2/data/ModPreFile.h"
#include "platform/MsgBox.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace M = Model2;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::SetMsgBoxHandler([](const platform::MsgBoxRequest&) { return int(platform::vbOK); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  M::ModGlobeV::WorkingRadioData = M::RadioDataRecord{};
  M::ModDataDefine::WorkingChannels = M::ChannelTable{};
  auto& image = M::ModComm::CommData;
  image.fill(0);
  std::copy_n(data, std::min<std::size_t>(size, M::ModComm::CommDataSize), image.begin());

  // The band a radio reports is any byte.
  M::ModMain::RadioBand = image[0x0017];
  M::ModMain::RadioBandText = M::ModPreFile::GetBandText(M::ModMain::RadioBand);
  M::ModComm::ApplyRadioBand();
  M::ModComm::GetRadioInfoFromComm();
  M::ModComm::GetCommData();

  // Pack again, for the radio or (bit 0 of the first byte) for the export with the selections
  // of the second byte.
  const bool exporting = image[0x0000] & 1;
  M::Mod_CommSpeed::PackForRadio = !exporting;
  M::Mod_AutoTest::ExportDialogOpen = exporting;
  for (int i = 0; i < M::Mod_AutoTest::ExportFieldCount; ++i)
    M::Mod_AutoTest::ExportFields[static_cast<std::size_t>(i)] = static_cast<Integer>((image[0x0001 + i / 8] >> (i % 8)) & 1);
  M::ModComm::InitCommData();
  M::ModGlobeV::CommDataOK = true;
  M::ModComm::SetCommData();
  M::Mod_CommSpeed::PackForRadio = true;
  M::Mod_AutoTest::ExportDialogOpen = false;
  return 0;
}

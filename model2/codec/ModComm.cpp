// The second model's memory image: its blank pattern, the order in which the units run, the
// marking rule, the radio's band and the information area.
#include "model2/codec/ModComm.h"

#include "model2/codec/ModCommUnits.h"
#include "model2/codec/Mod_AutoTest.h"
#include "model2/data/ModGlobeV.h"
#include "model2/data/ModMain.h"

#include <algorithm>

namespace Model2::ModComm {

std::array<std::uint8_t, CommDataSize> CommData{};

namespace unit {
void MarkIfNeeded(int exportField, std::initializer_list<Range> ranges) {
  if (!IsMarkBlockNeeded(Mod_AutoTest::ExportFields[static_cast<std::size_t>(exportField)])) return;
  for (const auto& r : ranges) Mod_AutoTest::MarkAutoTestBlocks(r.address, r.length);
}
}  // namespace unit

void InitCommData() {
  auto fill = [](int from, int to, std::uint8_t v) {
    std::fill(CommData.begin() + from, CommData.begin() + to + 1, v);
  };
  // 0000h-000Fh belong to the calibration exchange and keep their bytes. Presence, scan and
  // vacancy bits start set: every channel absent and skipped, every code entry vacant.
  fill(0x0010, 0x00FF, 0x00);
  fill(0x0100, 0x01FF, 0xFF);
  fill(0x0200, 0x037F, 0x00);
  fill(0x0380, 0x039F, 0xFF);
  fill(0x03A0, 0x3FFF, 0x00);
  fill(0x03F0, 0x03FF, 0xFF);
  if (Mod_AutoTest::ExportDialogOpen) Mod_AutoTest::ClearExportData();
}

bool IsMarkBlockNeeded(int flag) {
  if (Mod_CommSpeed::PackForRadio) return true;
  return flag > 0 && Mod_AutoTest::ExportDialogOpen;
}

bool SetCommData() {
  SetCommDataByScan();
  SetCommDataByAlert();
  SetCommDataByFrequency();
  if (ModGlobeV::CommDataOK) SetCommDataBySettings();
  return ModGlobeV::CommDataOK;
}

void SetCommDataBySettings() {
  SetCommDataByOption();
  unit::RunWhilePacked(
      {SetCommDataBy5Tone, SetCommDataBy2Tone, SetCommDataByDTMF, SetCommDataByDTMFCommuBook});
}

void GetCommData() {
  GetCommDataByFrequency();
  GetCommDataByScan();
  GetCommDataByAlert();
  GetCommDataBySettings();
}

void GetCommDataBySettings() {
  GetCommDataByOption();
  GetCommDataBy5Tone();
  GetCommDataBy2Tone();
  GetCommDataByDTMF();
  GetCommDataByDTMFCommuBook();
}

void ApplyRadioBand() {
  ModMain::BandText = ModMain::RadioBandText;
  ModMain::BandType = ModMain::RadioBand;
  ModMain::ParseBandLimits();
}

void GetRadioInfoFromComm() {
  static constexpr unit::InfoLayout layout{0x0017, 0x0019, 0x0020, 0x0030, 0x0040, 0x0048, 0x0050,
                                           0x0060, 0x0070, 0x0080, 0x0090, 0x00A0, 96, true};
  unit::UnpackRadioInfo(unit::Img(), ModGlobeV::RadioInfo, layout);
}

}  // namespace Model2::ModComm

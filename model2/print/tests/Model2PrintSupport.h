#pragma once
// The print tests' fixture for the second program: its program folder and language files, its
// print profile and new second-model data of band code 3 (without the band default file).
#include "app/print/tests/PrintTestSupport.h"
#include "common/model/Pack.h"
#include "model2/data/ModDataDefine.h"
#include "model2/data/ModGlobeV.h"
#include "model2/data/ModMain.h"
#include "model2/data/ModPreFile.h"
#include "model2/print/ModPrint.h"
#include "model2/print/ModPrintEnglish.h"
#include "platform/MsgBox.h"

#include <cstdint>
#include <vector>

namespace Model2::printtest2 {

struct PrintFixture : ::printtest::PrintFixture {
  void initTestCase() {
    ::printtest::PrintFixture::initTestCase();
    platform::SetAppTitle("VQ_MB72");
  }
  void init() {
    resourceRoot = "model2";
    profile = &ModPrint::SecondModel();
    ::printtest::PrintFixture::init();
    ModPrintEnglish::InitPrintCaption();
    ModMain::InitMessageTexts();
    ModMain::RadioModel = "VQMB72";
    ModMain::BandType = 3;
    ModMain::BandText = ModPreFile::GetBandText(3);
    ModMain::ParseBandLimits();
    ModGlobeV::WorkingRadioData = RadioDataRecord{};
    ModDataDefine::WorkingChannels = ChannelTable{};
    ModGlobeV::SkipFirstRunInit = true;
    ModDataDefine::InitRadioData();
    ModGlobeV::SkipFirstRunInit = false;
    ModGlobeV::EditChannelNo = 0;
  }
};

// Used channel entries with these numbers, in this order, as new data make them.
inline void SetChannels(const std::vector<int>& numbers) {
  int i = 0;
  for (int n : numbers) ModDataDefine::WorkingChannels[static_cast<std::size_t>(i++)] =
      ModDataDefine::DefaultChannel(n);
  ModGlobeV::WorkingRadioData.ChannelCount = static_cast<Integer>(i);
}

// The second model's configuration: working record, channel table and the channel editor's record
// as bytes, the radio information and the editor's row.
struct DataSnapshot {
  std::vector<std::uint8_t> bytes;
  RadioInfoRecord info;
  int editChannelNo;
  bool operator==(const DataSnapshot&) const = default;
};
inline DataSnapshot Snapshot() {
  std::vector<std::uint8_t> out = pack::Pack(ModGlobeV::WorkingRadioData);
  auto add = [&out](const auto& record) {
    const auto b = pack::Pack(record);
    out.insert(out.end(), b.begin(), b.end());
  };
  for (const ChannelRecord& c : ModDataDefine::WorkingChannels) add(c);
  add(ModGlobeV::EditChannel);
  return {out, ModGlobeV::RadioInfo, ModGlobeV::EditChannelNo};
}

}  // namespace Model2::printtest2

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
#include "model2/settings/tests/Model2SettingsData.h"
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
    settingstest::Data::NewData();
    ModGlobeV::SkipFirstRunInit = false;
    ModGlobeV::EditChannelNo = 0;
  }
};

// The second model's settings tests' data helpers: Data::SetChannels gives used channel entries
// with these numbers, in this order, at 145 MHz.
using settingstest::Data;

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

#pragma once
// New second-model data of band code 3 in a temporary program folder with the second program's
// built-in language files, and message boxes answered by a script, for the second model's settings
// dialogs' tests.
#include "app/editors/settings/tests/SettingsTestData.h"
#include "common/model/ModFunLang.h"
#include "model2/data/ModDataDefine.h"
#include "model2/data/ModGlobeV.h"
#include "model2/data/ModMain.h"
#include "model2/data/ModPreFile.h"
#include "tests/support/TestEnv.h"

#include <QComboBox>
#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace Model2::settingstest {

class Data {
 public:
  Data() {
    static const bool resources = (vqInitBuiltinResources(), true);
    (void)resources;
    dir_ = std::make_unique<testenv::TempProgramDir>(true, "model2");
    msg_ = std::make_unique<testenv::ScriptedMsgBox>();
    ::ModMain::SetLanguage(1);
    ModMain::InitMessageTexts();
    ModMain::RadioModel = "VQMB72";
    NewData();
  }
  ~Data() {
    ModMain::RadioModel = "VQMB72";
    ModGlobeV::SkipFirstRunInit = false;
  }
  // New data of band code 3, without the band default file.
  static void NewData() {
    ModMain::BandType = 3;
    ModMain::BandText = ModPreFile::GetBandText(3);
    ModMain::ParseBandLimits();
    ModGlobeV::WorkingRadioData = RadioDataRecord{};
    ModDataDefine::WorkingChannels = ChannelTable{};
    ModGlobeV::SkipFirstRunInit = true;
    ModDataDefine::InitRadioData();
  }
  // Used channel entries with these numbers, in this order, valid unless listed in invalid.
  static void SetChannels(const std::vector<int>& numbers,
                          std::initializer_list<int> invalid = {}) {
    int i = 0;
    for (int n : numbers) {
      ChannelRecord& c = ModDataDefine::WorkingChannels[static_cast<std::size_t>(i++)];
      c = ModDataDefine::DefaultChannel(n);
      c.RxFreq = "014500000";
      c.Valid = std::find(invalid.begin(), invalid.end(), n) == invalid.end() ? 1 : 0;
    }
    ModGlobeV::WorkingRadioData.ChannelCount = static_cast<Integer>(i);
  }
  // The display model name: "VQ-519", or the usual one.
  static void UseVQ519(bool on) { ModMain::RadioModel = on ? "VQ-519" : "VQMB72"; }

 private:
  std::unique_ptr<testenv::TempProgramDir> dir_;
  std::unique_ptr<testenv::ScriptedMsgBox> msg_;
};

using ::settingstest::Items;

}  // namespace Model2::settingstest

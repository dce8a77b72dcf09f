#pragma once
// A fresh working data set of a chosen band type, with message boxes answered by a script.
#include "common/model/ModDataDefine.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModMain.h"
#include "common/model/ModPreFile.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <memory>

class ModelData : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::make_unique<testenv::TempProgramDir>();
    msg = std::make_unique<testenv::ScriptedMsgBox>();
    UseBand(0);
  }
  void TearDown() override {
    msg.reset();
    dir.reset();
    ModGlobeV::ChannelListKind = 0;
    ModGlobeV::SkipFirstRunInit = false;
  }
  // Band type in force plus new data without the band default file.
  void UseBand(int bandType) {
    ModMain::BandType = static_cast<Integer>(bandType);
    ModPreFile::ApplyBandType(ModMain::BandType);
    ModGlobeV::ChannelListKind = 0;
    ModGlobeV::WorkingRadioData = RadioDataRecord{};
    ModDataDefine::WorkingChannels = ChannelTable{};
    ModGlobeV::SkipFirstRunInit = true;
    ModDataDefine::InitRadioData();
    msg->shown.clear();
  }
  int Warnings() const {
    int n = 0;
    for (const auto& m : msg->shown)
      if (m.style == (platform::vbOKOnly | platform::vbExclamation)) ++n;
    return n;
  }
  std::unique_ptr<testenv::TempProgramDir> dir;
  std::unique_ptr<testenv::ScriptedMsgBox> msg;
};

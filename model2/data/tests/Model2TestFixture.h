#pragma once
// New second-model data of a chosen band code, without the band default file, with message boxes
// answered by a script.
#include "model2/data/ModDataDefine.h"
#include "model2/data/ModGlobeV.h"
#include "model2/data/ModMain.h"
#include "model2/data/ModPreFile.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

class Model2Data : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::make_unique<testenv::TempProgramDir>();
    msg = std::make_unique<testenv::ScriptedMsgBox>();
    Model2::ModMain::InitMessageTexts();
    UseBand(3);
  }
  void TearDown() override {
    msg.reset();
    dir.reset();
    Model2::ModGlobeV::SkipFirstRunInit = false;
    Model2::ModPreFile::BandDefaultLoader = nullptr;
  }
  // The band in force plus new data.
  void UseBand(int code) {
    namespace M = Model2;
    M::ModMain::BandType = static_cast<Integer>(code);
    M::ModMain::BandText = M::ModPreFile::GetBandText(code);
    M::ModMain::ParseBandLimits();
    M::ModGlobeV::WorkingRadioData = M::RadioDataRecord{};
    M::ModDataDefine::WorkingChannels = M::ChannelTable{};
    M::ModGlobeV::SkipFirstRunInit = true;
    M::ModDataDefine::InitRadioData();
    msg->shown.clear();
  }
  // Exclamation boxes with an OK button only (warning 2001).
  int Warnings() const {
    int n = 0;
    for (const auto& m : msg->shown)
      if (m.style == (platform::vbOKOnly | platform::vbExclamation)) ++n;
    return n;
  }
  // Used channel entries with these numbers, in this order.
  static void SetChannels(std::initializer_list<int> numbers) {
    int i = 0;
    for (int n : numbers) {
      auto& c = Model2::ModDataDefine::WorkingChannels[i++];
      c = Model2::ModDataDefine::DefaultChannel(n);
      c.RxFreq = "014500000";
    }
    Model2::ModGlobeV::WorkingRadioData.ChannelCount = static_cast<Integer>(i);
  }
  static std::vector<int> Numbers() {
    std::vector<int> v;
    for (int i = 0; i < Model2::ModGlobeV::WorkingRadioData.ChannelCount; ++i)
      v.push_back(Model2::ModDataDefine::WorkingChannels[i].ChannelNo);
    return v;
  }
  std::unique_ptr<testenv::TempProgramDir> dir;
  std::unique_ptr<testenv::ScriptedMsgBox> msg;
};

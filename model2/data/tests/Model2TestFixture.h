#pragma once
// New second-model data of a chosen band code, without the band default file, with message boxes
// answered by a script.
#include "common/model/tests/ModelTestFixture.h"
#include "model2/data/ModDataDefine.h"
#include "model2/data/ModGlobeV.h"
#include "model2/data/ModMain.h"
#include "model2/data/ModPreFile.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

// The first model's fixture gives the program folder, the message-box script and Warnings().
class Model2Data : public ModelData {
 protected:
  void SetUp() override {
    ModelData::SetUp();
    Model2::ModMain::InitMessageTexts();
    UseBand(3);
  }
  void TearDown() override {
    Model2::ModGlobeV::SkipFirstRunInit = false;
    Model2::ModPreFile::BandDefaultLoader = Model2::ModPreFile::LoadBandDefault;
    ModelData::TearDown();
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
};

#pragma once
// The second model's sessions against the simulated radio given the second model's profile: a
// host that runs the program's own checks and data routines and records what the session asked
// of it, and radio contents built by the program's own packer.
#include "common/link/ModCommFun.h"
#include "common/link/ModPassWord.h"
#include "common/link/tests/LinkFixture.h"
#include "model2/codec/ModComm.h"
#include "model2/codec/Mod_CommSpeed.h"
#include "model2/codec/tests/Model2CodecSupport.h"
#include "model2/data/ModDataDefine.h"
#include "model2/data/ModGlobeV.h"
#include "model2/data/ModMain.h"
#include "model2/data/ModPreFile.h"
#include "model2/data/tests/Model2TestFixture.h"
#include "model2/link/ModCommFun.h"
#include "tests/support/SimRadio.h"

#include <optional>
#include <string>
#include <vector>

namespace Model2::linktest2 {

using Bytes = platform::Bytes;
namespace Link = ::ModCommFun;

inline const char* kEnglish =
    "[OTHER]\n2002=port\n2003=retry?\n2004=read done\n2005=write done\n2006=read failed\n"
    "2007=write failed\n2008=info failed\n9905=not packed\n";

// The program's checks and data routines; the password dialog is replaced by `typed` (nullopt:
// closed without OK), after which the same block is checked again.
struct Model2Host : ::linktest::RecordingHost {
  std::optional<std::string> typed;
  int dialogs = 0;
  int featureRedraws = 0;
  Bytes block;
  bool CheckRadioModel() override {
    calls.push_back("CheckRadioModel");
    return ModCommFun::CheckRadioModel();
  }
  bool CheckPassWord(const Bytes& b) override {
    calls.push_back("CheckPassWord");
    block = b;
    return ModCommFun::CheckPassWord(b);
  }
  Link::PasswordDialogResult AskPassWord() override {
    calls.push_back("AskPassWord");
    ++dialogs;
    if (typed) ::ModPassWord::EnteredPassWord = *typed;
    return ModCommFun::CheckPassWord(block) ? Link::PasswordDialogResult::Passes
                                            : Link::PasswordDialogResult::StillWrong;
  }
  void ApplyRadioBand() override {
    calls.push_back("ApplyRadioBand");
    ModComm::ApplyRadioBand();
  }
  void GetCommData() override {
    calls.push_back("GetCommData");
    ModComm::GetCommData();
  }
  void SaveWorkToFileCopy() override {
    calls.push_back("SaveWorkToFileCopy");
    ModPreFile::SaveWorkToFileCopy();
  }
  void GetRadioInfoFromComm() override {
    calls.push_back("GetRadioInfoFromComm");
    ModComm::GetRadioInfoFromComm();
  }
  void ShowFeatureItems() override { ++featureRedraws; }
};

// Session fixture on the second model's data: the language texts of the session, the port
// number, no feature flags, no password entered.
class Model2LinkData : public Model2Data {
 protected:
  void SetUp() override {
    Model2Data::SetUp();
    codectest::ResetModel();
    UseBand(3);  // new data of band 3
    dir->write("language/english.ini", kEnglish);
    ::ModMain::SetLanguage(1);
    ::ModGlobeV::ComPortNo = 1;
    ModGlobeV::FeatureFlags = {};
    ::ModPassWord::EnteredPassWord.clear();
    Link::CommMode = Link::ModeIdle;
    Link::CommState = Link::StateIdle;
  }
  void TearDown() override {
    Link::DetachLink();
    codectest::ResetModel();
    Model2Data::TearDown();
  }

  // Packs the working data and puts the image into the radio (its calibration area stays);
  // the working data are then new data again.
  void LoadRadioFromWorkingData(sim::SimRadio& radio) {
    ModComm::InitCommData();
    ModGlobeV::CommDataOK = true;
    ASSERT_TRUE(ModComm::SetCommData());
    std::copy(ModComm::CommData.begin() + 0x10, ModComm::CommData.end(), radio.memory.begin() + 0x10);
  }
  // No two-tone or five-tone entry in use.
  static void NoToneEntries() {
    for (auto& e : ModGlobeV::WorkingRadioData.Signal.TwoTone.Entries) e.IsEmpty = 1;
    for (auto& e : ModGlobeV::WorkingRadioData.Signal.FiveTone.Entries) e.IsEmpty = 1;
  }

  // As the commands prepare a session: mode, port, blank image, plan (and for a write the
  // packing flag); false when the port did not open.
  static bool Prepare(int mode) {
    Link::CommMode = mode;
    if (!Link::OpenCommPort()) {
      Link::CommMode = Link::ModeIdle;
      return false;
    }
    ModComm::InitCommData();
    Mod_CommSpeed::InitBlockMap(mode);
    if (mode == Link::ModeWrite) ModGlobeV::CommDataOK = true;
    return true;
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> t;
    for (const auto& m : msg->shown) t.push_back(m.text);
    return t;
  }

  Model2Host host;
};

// Frames as the program sends them.
inline Bytes Word(const std::string& s) { return Bytes(s.begin(), s.end()); }
inline Bytes ReadRequest(int addr) {
  return {0x52, static_cast<std::uint8_t>(addr >> 8), static_cast<std::uint8_t>(addr & 0xFF), 0x10};
}
inline void Append(Bytes& to, const Bytes& more) { to.insert(to.end(), more.begin(), more.end()); }
// The write frame of the block at addr, from the second model's image.
inline Bytes WriteFrame(int addr) {
  Bytes f{0x57, static_cast<std::uint8_t>(addr >> 8), static_cast<std::uint8_t>(addr & 0xFF), 0x10};
  std::uint8_t sum = f[1] + f[2] + f[3];
  for (int i = 0; i < 16; ++i) {
    f.push_back(ModComm::CommData[static_cast<std::size_t>(addr + i)]);
    sum = static_cast<std::uint8_t>(sum + f.back());
  }
  f.push_back(sum);
  f.push_back(0x06);
  return f;
}
// Wake-up, identify request and the password block request.
inline Bytes Opening() {
  Bytes b = Word("PROGRAM");
  b.push_back(0x02);
  Append(b, ReadRequest(0x0040));
  return b;
}

}  // namespace Model2::linktest2

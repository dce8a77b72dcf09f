#pragma once
// A session wired to the simulated radio in virtual time, with scripted message boxes and a host
// that records what the session asked of it.
#include "common/link/LinkGlobals.h"
#include "common/link/ModCommFun.h"
#include "common/link/ModCommSpeed.h"
#include "common/model/ModComm.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"
#include "tests/support/SimRadio.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace linktest {

struct RecordingHost : ModCommFun::SessionHost {
  std::vector<std::string> calls;
  std::vector<int> progress;
  bool modelOK = true;
  bool passwordOK = true;
  bool throwInCheck = false;
  bool throwInGetCommData = false;
  ModCommFun::PasswordDialogResult dialog = ModCommFun::PasswordDialogResult::NotConfirmed;
  void SetProgressValue(int p) override { progress.push_back(p); }
  void UnloadProgress() override { calls.push_back("UnloadProgress"); }
  bool CheckRadioModel() override {
    calls.push_back("CheckRadioModel");
    if (throwInCheck) throw std::runtime_error("check failed");
    return modelOK;
  }
  bool CheckPassWord(const ModCommFun::Bytes&) override {
    calls.push_back("CheckPassWord");
    const bool ok = passwordOK;
    passwordOK = true;  // the password entered in the dialog passes from then on
    return ok;
  }
  ModCommFun::PasswordDialogResult AskPassWord() override {
    calls.push_back("AskPassWord");
    return dialog;
  }
  // what a window keeps before a read's data go in; putting it back is recorded
  std::function<void()> KeepData() override {
    return [this] { calls.push_back("PutBack"); };
  }
  void ApplyRadioBand() override { calls.push_back("ApplyRadioBand"); }
  void GetCommData() override {
    calls.push_back("GetCommData");
    if (throwInGetCommData) throw std::runtime_error("unpacking failed");
  }
  void SaveWorkToFileCopy() override { calls.push_back("SaveWorkToFileCopy"); }
  void ReShowListByData() override { calls.push_back("ReShowListByData"); }
  void GetRadioInfoFromComm() override { calls.push_back("GetRadioInfoFromComm"); }
  void ShowEmbeddedInfo() override { calls.push_back("ShowEmbeddedInfo"); }
};

inline const char* kEnglish =
    "[OTHER]\n2002=port\n2003=retry?\n2004=read done\n2005=write done\n2006=read failed\n"
    "2007=write failed\n2008=info failed\n";

class SessionFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write("language/english.ini", kEnglish);
    ModMain::SetLanguage(1);
    ModGlobeV::ComPortNo = 1;
    ModGlobeV::ComStopBits = 1;
    ModGlobeV::FeatureFlags = {};
    ModCommFun::CommMode = 0;
    ModCommFun::CommState = 0;
    ModCommFun::AttachLink(&link.port, &link.timer, &host);
  }
  void TearDown() override { ModCommFun::DetachLink(); }

  // Opens the port for the mode, prepares the image and block plan as the commands do, and runs
  // the session in virtual time until it ends.
  bool Run(int mode) {
    ModCommFun::CommMode = mode;
    if (!ModCommFun::OpenCommPort()) return false;
    if (mode != ModCommFun::ModeWrite) ModComm::CommData.fill(0);
    if (mode == ModCommFun::ModeRead) ModCommSpeed::InitReadSkipList(0);
    ModComm::StartComm();
    link.clock.Run(link.clock.now() + 600'000'000LL, [] { return ModCommFun::CommMode == 0; });
    return ModCommFun::CommMode == 0;
  }

  // Commands the radio received, as "kind" or "read 2000".
  std::vector<std::string> OnWire() const {
    std::vector<std::string> out;
    for (const auto& c : link.radio.commands) {
      char buf[32];
      if (c.addr >= 0) snprintf(buf, sizeof buf, "%s %04X", c.kind.c_str(), c.addr);
      else snprintf(buf, sizeof buf, "%s", c.kind.c_str());
      out.push_back(buf);
    }
    return out;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> t;
    for (const auto& m : msg.shown) t.push_back(m.text);
    return t;
  }

  testenv::TempProgramDir dir;
  testenv::ScriptedMsgBox msg;
  sim::SimLink link;
  RecordingHost host;
};

}  // namespace linktest

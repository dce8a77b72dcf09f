#include "model2/link/ModCommFun.h"

#include "common/link/LinkConstants.h"
#include "common/link/ModCommCheck.h"
#include "common/link/ModCommFun.h"
#include "common/link/ModPassWord.h"
#include "model2/codec/ModComm.h"
#include "model2/codec/Mod_CommSpeed.h"
#include "model2/data/ModGlobeV.h"
#include "model2/data/ModMain.h"
#include "model2/data/ModPreFile.h"
#include "model2/data/Mod_Matrix.h"

namespace Model2::ModCommFun {

namespace Link = ::ModCommFun;

namespace {

class SecondModel : public Link::LinkProfile {
 public:
  std::span<std::uint8_t> Image() override { return ModComm::CommData; }

  bool Range(int mode, Link::ModeRange& out) const override {
    // one attempt budget per block of the range, 0010h-3FF0h, 0100h-3FF0h and 0010h-00F0h
    switch (mode) {
      case Link::ModeRead: out = {0x0010, 0x3FF0, (0x3FF0 - 0x0010) / 16 + 1}; return true;
      case Link::ModeWrite: out = {0x0100, 0x3FF0, (0x3FF0 - 0x0100) / 16 + 1}; return true;
      case Link::ModeInfoRead: out = {0x0010, 0x00FF, (0x00F0 - 0x0010) / 16 + 1}; return true;
      default: return false;
    }
  }

  std::string PortSettings() const override { return ModCommFun::PortSettings; }
  int Handshaking() const override { return platform::comNone; }
  std::string WakeUpWord() const override { return LinkConstants::SecondModelWakeUpCommand; }
  std::int32_t PassWordBlockAddr() const override { return 0x0040; }

  bool StrictReplies() const override { return true; }
  bool WriteAfterPlannedPasses() const override { return true; }
  // no wake-up or identify answer: the port is closed while the question is open
  bool ClosePortForQuestion(int state) const override {
    return state == Link::StateWakeUp || state == Link::StateIdentify;
  }
  bool PortFailureEndsSession() const override { return true; }
  // the radio wants 2 ms between its reply and the next frame
  int FramePauseMs() const override { return 2; }

  void StoreIdentity(const Link::RadioIdentity& id) override { ModCommFun::StoreIdentity(id); }
  void ReadNextBlock() override { ModCommFun::ReadNextBlock(); }
  void WriteNextBlock() override { ModCommFun::WriteNextBlock(); }
  // the plan is built again: a restarted read reads every block again, a restarted write packs
  // and writes everything again
  void OnRestart() override { Mod_CommSpeed::InitBlockMap(Link::CommMode); }
  // the data read have no file yet, and no file password: it belonged to the data replaced
  void NameNewData() override {
    ModGlobeV::FileUntitled = true;
    ModGlobeV::DataFileName = "new.dat";
    Mod_Matrix::FilePassword.clear();
  }
};

}  // namespace

Link::LinkProfile& LinkProfile() {
  static SecondModel profile;
  return profile;
}

int NormaliseBand(int bandByte) {
  int band = bandByte;
  if ((band & 0x0F) > 7) band = 48;
  if (band > 55) band = 48;
  return band;
}

void StoreIdentity(const Link::RadioIdentity& id) {
  ModMain::RadioModel = id.model;
  ModMain::RadioBand = static_cast<Integer>(NormaliseBand(id.band));
  ModMain::RadioBandText = ModPreFile::GetBandText(ModMain::RadioBand);
  ModMain::RadioVersion = id.version;
  for (int k = 0; k < 4; ++k)
    if (ModGlobeV::FeatureFlags[k] == 0)
      ModGlobeV::FeatureFlags[k] = static_cast<Integer>((id.features >> (7 - k)) & 1);
  Link::Host()->ShowFeatureItems();
  ModGlobeV::RadioKilled = (id.state & 0x01) != 0;
  ModGlobeV::RadioStunned = (id.state & 0x02) != 0;
}

bool CheckRadioModel() {
  // codes 3 and 7 stand for one band
  static const Link::RadioCheck secondModel{
      ProgramModel, ProgramVersion, [](const std::string& v) { return v == ProgramVersion; }, "",
      false, [](int radio, int data) {
        auto either = [](int b) { return b == 3 || b == 7; };
        return radio == data || (either(radio) && either(data));
      }};
  return Link::CheckRadioModel(secondModel, {&ModMain::RadioModel, ModMain::RadioVersion,
                                             ModMain::RadioBand, ModMain::BandType,
                                             ModGlobeV::RadioKilled, ModGlobeV::RadioStunned});
}

bool CheckPassWord(const platform::Bytes& buffer) {
  return ::ModPassWord::CheckPassWord(buffer, /*emptyRadioPasses=*/false);
}

void ReadNextBlock() {
  using namespace ::ModCommFun;
  CommAddr = Mod_CommSpeed::NextBlockAddress(static_cast<long>(CommAddr) + ReadBlockLen);
  if (CommAddr < 0) {
    bool more = false;
    {
      PersonWait wait;  // the packers may show their message at the change to the write pass
      more = Mod_CommSpeed::NextPass(CommMode);
    }
    if (!more) {
      SendEndThenFinish(true);
      return;
    }
    if (CommMode == ModeWrite && Mod_CommSpeed::TransferPass == 1) {
      if (!ModGlobeV::CommDataOK) {
        SendEndThenFinish(false);
        return;
      }
      CommState = StateWriteBlocks;
    }
    CommStep(-1);
    return;
  }
  if (Mod_CommSpeed::IsProgressPass(CommMode)) Mod_CommSpeed::ShowCommProgress();
  SendReadRequest();
}

void WriteNextBlock() {
  using namespace ::ModCommFun;
  CommAddr = Mod_CommSpeed::NextBlockAddress(static_cast<long>(CommAddr) + WriteBlockLen);
  if (CommAddr < 0) {
    if (Mod_CommSpeed::NextPass(CommMode))
      CommStep(-1);
    else
      SendEndThenFinish(true);
    return;
  }
  if (Mod_CommSpeed::IsProgressPass(CommMode)) Mod_CommSpeed::ShowCommProgress();
  ResendCount = 0;
  SendWriteFrame();
}

}  // namespace Model2::ModCommFun

// The first model's link profile.
#include "common/link/LinkProfile.h"

#include "common/link/LinkConstants.h"
#include "common/link/LinkGlobals.h"
#include "common/link/ModCommFun.h"
#include "common/link/ModCommSpeed.h"
#include "common/link/ModPassWord.h"
#include "common/model/ModComm.h"

namespace ModCommFun {

namespace {

class FirstModel : public LinkProfile {
 public:
  std::span<std::uint8_t> Image() override { return ModComm::CommData; }

  bool Range(int mode, ModeRange& out) const override {
    switch (mode) {
      case ModeRead: out = {0x0020, 0x7FF0, 2046}; return true;
      case ModeWrite: out = {0x0100, 0x7FF0, 2032}; return true;
      case ModeInfoRead: out = {0x0020, 0x00FF, 14}; return true;
      default: return false;
    }
  }

  std::string PortSettings() const override {
    return "9600,N,8," + std::to_string(ModGlobeV::ComStopBits);
  }
  int Handshaking() const override { return ModGlobeV::ComHandshaking; }
  std::string WakeUpWord() const override { return LinkConstants::WakeUpCommand; }
  std::int32_t PassWordBlockAddr() const override { return ModPassWord::PassWordBlockAddr; }

  void StoreIdentity(const RadioIdentity& id) override {
    ModMain::RadioModel = id.model;
    ModMain::RadioBand = id.band;
    ModMain::RadioVersion = id.version;
    for (int f = 0; f < 4; ++f)
      if (ModGlobeV::FeatureFlags[f] == 0) ModGlobeV::FeatureFlags[f] = (id.features >> (7 - f)) & 1;
    ModGlobeV::RadioKilled = (id.state & 0x01) != 0;
    ModGlobeV::RadioStunned = (id.state & 0x02) != 0;
  }

  // The read transfers 0020h-0390h in full; there it builds the list of unused ranges from the
  // usage flags just read and leaves those ranges out.
  void ReadNextBlock() override {
    CommAddr += ReadBlockLen;
    if (CommAddr == ModCommSpeed::ReadSkipStart) ModCommSpeed::InitReadSkipList(1);
    CommAddr = ModCommSpeed::SkipUnusedAddress(CommAddr);
    if (CommAddr > CommEndAddr) {
      SendEndThenFinish();
      return;
    }
    if (CommMode != ModeInfoRead) ModComm::ShowCommProgress();
    SendReadRequest();
  }

  // The write leaves out the ranges the records do not use (the list the Write command built).
  void WriteNextBlock() override {
    CommAddr += WriteBlockLen;
    CommAddr = ModCommSpeed::SkipUnusedAddress(CommAddr);
    ModComm::ShowCommProgress();
    ResendCount = 0;
    if (CommAddr > 0x7FF0) {
      SendEndThenFinish();
      return;
    }
    SendWriteFrame();
  }

  void NameNewData() override {
    ModGlobeV::FileUntitled = true;
    ModGlobeV::DataFileName = "new.dat";
  }
};

}  // namespace

LinkProfile& FirstModelProfile() {
  static FirstModel profile;
  return profile;
}

}  // namespace ModCommFun

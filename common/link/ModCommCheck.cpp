#include "common/link/ModCommCheck.h"

#include "common/link/LinkGlobals.h"
#include "common/link/ModCommFun.h"
#include "common/model/ModMainText.h"
#include "platform/MsgBox.h"
#include "platform/System.h"

namespace ModCommFun {

bool IsVersionCompatible(const std::string& programVersion, const std::string& radioVersion) {
  if (programVersion == radioVersion) return true;
  if (programVersion == "V200") return radioVersion == "V101" || radioVersion == "V100";
  if (programVersion == "V101") return radioVersion == "V100";
  return false;
}

bool CheckRadioModel() {
  if (WaitTimer()) WaitTimer()->Stop();
  const std::string crlf = "\r\n";
  bool passed = false;
  if (ModMain::RadioModel == ProgramModel &&
      IsVersionCompatible(ProgramVersion, ModMain::RadioVersion)) {
    passed = true;
  } else if (ModMain::RadioModel == AlternateModel) {
    ModMain::RadioModel = ProgramModel;
    passed = true;
  } else if (ModMain::RadioModel != ProgramModel) {
    // the radio's texts are single-byte characters; shown as the code page reads them
    ShowSessionMessage(ModMain::LangText(ModMain::ModelErrorText) + crlf + "PC is " +
                           ProgramModel + crlf + "Radio is " +
                           platform::AnsiToUtf8(ModMain::RadioModel),
                       platform::vbOKOnly);
  } else {
    ShowSessionMessage(ModMain::LangText(ModMain::VersionErrorText) + crlf + "PC is " +
                           ProgramVersion + crlf + "Radio is " +
                           platform::AnsiToUtf8(ModMain::RadioVersion),
                       platform::vbOKOnly);
  }
  if (CommMode == ModeWrite && ModMain::RadioBand != ModMain::BandType) {
    ShowSessionMessage(ModMain::LangText(ModMain::BandErrorText), platform::vbExclamation);
    passed = false;
  }
  if (passed && CommMode == ModeWrite) {
    if (ModGlobeV::RadioKilled) {
      ShowSessionMessage(ModMain::LangText(ModMain::RadioKilledText), platform::vbOKOnly);
      passed = false;
    } else if (ModGlobeV::RadioStunned) {
      ShowSessionMessage(ModMain::LangText(ModMain::RadioStunnedText), platform::vbOKOnly);
      passed = false;
    }
  }
  return passed;
}

}  // namespace ModCommFun

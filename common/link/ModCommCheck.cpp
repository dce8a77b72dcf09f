/*
 * Decides whether a session may go on once the radio has identified itself. The general
 * CheckRadioModel compares what the identify reply left against one model's RadioCheck, and shows
 * one message through ShowSessionMessage for each refusal. The overload without arguments builds
 * the first model's check once and passes it the ModMain and ModGlobeV values that the profile
 * stored.
 */
#include "common/link/ModCommCheck.h"

#include "common/link/LinkGlobals.h"
#include "common/link/ModCommFun.h"
#include "common/model/ModMainText.h"
#include "platform/MsgBox.h"
#include "platform/System.h"

namespace ModCommFun {

bool IsVersionCompatible(const std::string& programVersion, const std::string& radioVersion) {
  // Compatibility runs only downward: program V200 accepts V101 and V100, program V100 accepts
  // only V100, and any program version not listed accepts only itself.
  if (programVersion == radioVersion) return true;
  if (programVersion == "V200") return radioVersion == "V101" || radioVersion == "V100";
  if (programVersion == "V101") return radioVersion == "V100";
  return false;
}

bool CheckRadioModel(const RadioCheck& c, const RadioReport& r) {
  // Stops the response timer first, so that no time-out can overtake the check while its messages
  // are open.
  if (WaitTimer()) WaitTimer()->Stop();
  const std::string crlf = "\r\n";
  const std::string& model = *r.model;
  // the radio's texts are single-byte characters; shown as the code page reads them
  auto details = [&](const std::string& program, const std::string& radio) {
    return c.showModels ? crlf + "PC is " + program + crlf + "Radio is " + platform::AnsiToUtf8(radio)
                        : std::string();
  };
  bool passed = false;
  if (model == c.programModel && c.versionAccepted(r.version)) {
    passed = true;
  } else if (!c.alternateModel.empty() && model == c.alternateModel) {
    *r.model = c.programModel;
    passed = true;
  } else if (model != c.programModel) {
    ShowSessionMessage(ModMain::LangText(ModMain::ModelErrorText) + details(c.programModel, model),
                       platform::vbOKOnly);
  } else {
    ShowSessionMessage(
        ModMain::LangText(ModMain::VersionErrorText) + details(c.programVersion, r.version),
        platform::vbOKOnly);
  }
  // The band test also runs after a model or version refusal, so a write can show two messages.
  if (CommMode == ModeWrite && !c.sameBand(r.band, r.dataBand)) {
    ShowSessionMessage(ModMain::LangText(ModMain::BandErrorText), platform::vbExclamation);
    passed = false;
  }
  if (passed && CommMode == ModeWrite) {
    if (r.killed) {
      ShowSessionMessage(ModMain::LangText(ModMain::RadioKilledText), platform::vbOKOnly);
      passed = false;
    } else if (r.stunned) {
      ShowSessionMessage(ModMain::LangText(ModMain::RadioStunnedText), platform::vbOKOnly);
      passed = false;
    }
  }
  return passed;
}

bool CheckRadioModel() {
  static const RadioCheck firstModel{
      ProgramModel, ProgramVersion,
      [](const std::string& v) { return IsVersionCompatible(ProgramVersion, v); }, AlternateModel,
      true, [](int radio, int data) { return radio == data; }};
  return CheckRadioModel(firstModel, {&ModMain::RadioModel, ModMain::RadioVersion, ModMain::RadioBand,
                                      ModMain::BandType, ModGlobeV::RadioKilled,
                                      ModGlobeV::RadioStunned});
}

}  // namespace ModCommFun

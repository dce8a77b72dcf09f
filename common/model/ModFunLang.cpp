#include "common/model/ModFunLang.h"

#include "common/model/ModGlobeV.h"
#include "platform/Profile.h"
#include "platform/ProgramDir.h"

namespace ModMain {
std::string LangFileName = "english.ini";
std::string LangFilePath = "/language/english.ini";

void SetLanguage(int langIndex) {
  ModGlobeV::LangIndex = langIndex == 2 ? 2 : 1;
  LangFileName = ModGlobeV::LangIndex == 2 ? "chinese.ini" : "english.ini";
  LangFilePath = "/language/" + LangFileName;
}
}  // namespace ModMain

namespace ModFunLang {

std::array<std::string, 3> CloseCaption;
std::array<std::string, 3> HelpCaption;

std::string GetSectionText(const std::string& section, int id) {
  // the buffer holds 255 characters and a NUL: 254 reach the caller
  return platform::GetPrivateProfileString(section, std::to_string(id), "",
                                           platform::AppPath() + ModMain::LangFilePath, 255);
}

std::string GetSectionText(const std::string& section, const std::string& key,
                           std::size_t bufferSize) {
  return platform::GetPrivateProfileString(section, key, "",
                                           platform::AppPath() + ModMain::LangFilePath, bufferSize);
}

std::string GetLangText(int id) { return GetSectionText("OTHER", id); }

void InitButtonCaptions() {
  CloseCaption = {"", "&Close", "关闭(&C)"};
  HelpCaption = {"", "&Help", "帮助(&H)"};
}

}  // namespace ModFunLang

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

namespace {

// The text of the program folder's language file; a key that file lacks (an older folder keeps
// the files of the build that seeded it) comes from the built-in file it was seeded from.
std::string Text(const std::string& section, const std::string& key, std::size_t bufferSize) {
  if (auto text = platform::FindPrivateProfileString(
          section, key, platform::AppPath() + ModMain::LangFilePath, bufferSize))
    return *text;
  const std::string builtIn = platform::BuiltInFile(ModMain::LangFilePath);
  if (builtIn.empty()) return "";
  return platform::GetPrivateProfileString(section, key, "", builtIn, bufferSize);
}

}  // namespace

std::string GetSectionText(const std::string& section, int id) {
  // the buffer holds 255 characters and a NUL: 254 reach the caller
  return Text(section, std::to_string(id), 255);
}

std::string GetSectionText(const std::string& section, const std::string& key,
                           std::size_t bufferSize) {
  return Text(section, key, bufferSize);
}

std::string GetLangText(int id) { return GetSectionText("OTHER", id); }

void InitButtonCaptions() {
  CloseCaption = {"", "&Close", "关闭(&C)"};
  HelpCaption = {"", "&Help", "帮助(&H)"};
}

}  // namespace ModFunLang

#pragma once
// Texts of the user interface, looked up by numeric id in the current language file.
#include <array>
#include <cstddef>
#include <string>

namespace ModGlobeV {
extern int LangIndex;  // 1 English, 2 Chinese (ModGlobeV.h)
}  // namespace ModGlobeV

namespace ModMain {
extern std::string LangFileName;  // "english.ini" or "chinese.ini"
extern std::string LangFilePath;  // "/language/" + LangFileName
// Chooses the language: 1 English, 2 Chinese (sets LangIndex and the file names).
void SetLanguage(int langIndex);
}  // namespace ModMain

namespace ModFunLang {

// Text of id in section "OTHER" of the current language file, read from disk at every call. An id
// the file lacks (or a missing file) takes the text of the built-in language file the folder was
// seeded from; empty when there is none either. At most 254 characters.
std::string GetLangText(int id);
// Same lookup in another section ("MSG", "OPTION").
std::string GetSectionText(const std::string& section, int id);
// A key that is not a plain number ("900C" of section "MSG"), read into a buffer of bufferSize
// characters (a longer value is cut to bufferSize - 1).
std::string GetSectionText(const std::string& section, const std::string& key,
                           std::size_t bufferSize = 255);

extern std::array<std::string, 3> CloseCaption;  // [1] English, [2] Chinese
extern std::array<std::string, 3> HelpCaption;
void InitButtonCaptions();

// Sets the captions of the window's CommandClose and CommandHelp buttons: "&Close" and "&Help"
// in English (language 1), "关闭(&C)" and "帮助(&H)" otherwise.
template <class Window>
void SetCloseHelpCaptions(Window& window) {
  const std::size_t i = ModGlobeV::LangIndex == 1 ? 1 : 2;
  window.CommandClose->setText(CloseCaption[i].c_str());
  window.CommandHelp->setText(HelpCaption[i].c_str());
}

}  // namespace ModFunLang

// Every text id the code looks up must have a text in both language files.
#include "platform/Profile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {
struct Use { std::string section; int id; std::string where; };

std::vector<Use> collectUses() {
  // GetLangText(2001), GetSectionText("MSG", 9001), LangId(2300) for ids set on controls,
  // kit::LangText(1101) and kit::OptionText(60024)
  const std::regex lang(R"(GetLangText\(\s*(\d+)\s*\))");
  const std::regex section(R"re(GetSectionText\(\s*"(\w+)"\s*,\s*(\d+)\s*\))re");
  const std::regex marker(R"(\bLang(?:Id|Text)\(\s*(\d+)\s*\))");
  const std::regex option(R"(\bOptionText\(\s*(\d+)\s*\))");
  std::vector<Use> uses;
  for (const char* top : {"app", "common", "model2", "bandtool", "platform"}) {
    const fs::path dir = fs::path(VQ_SOURCE_DIR) / top;
    if (!fs::exists(dir)) continue;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
      const auto ext = e.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      if (e.path().string().find("/tests/") != std::string::npos) continue;
      std::ifstream in(e.path());
      std::stringstream ss;
      ss << in.rdbuf();
      const std::string text = ss.str();
      for (std::sregex_iterator it(text.begin(), text.end(), lang), end; it != end; ++it)
        uses.push_back({"OTHER", std::stoi((*it)[1]), e.path().string()});
      for (std::sregex_iterator it(text.begin(), text.end(), marker), end; it != end; ++it)
        uses.push_back({"OTHER", std::stoi((*it)[1]), e.path().string()});
      for (std::sregex_iterator it(text.begin(), text.end(), option), end; it != end; ++it)
        uses.push_back({"OPTION", std::stoi((*it)[1]), e.path().string()});
      for (std::sregex_iterator it(text.begin(), text.end(), section), end; it != end; ++it)
        uses.push_back({(*it)[1], std::stoi((*it)[2]), e.path().string()});
    }
  }
  return uses;
}
}  // namespace

TEST(LanguageFiles, EveryIdTheCodeUsesHasTextInBothLanguages) {
  const auto uses = collectUses();
  for (const char* file : {"english.ini", "chinese.ini"}) {
    const std::string path = std::string(VQ_LANG_DIR) + "/" + file;
    ASSERT_TRUE(fs::exists(path)) << path;
    for (const auto& u : uses)
      EXPECT_FALSE(platform::GetPrivateProfileString(u.section, std::to_string(u.id), "", path)
                       .empty())
          << file << " has no text for [" << u.section << "] " << u.id << " used in " << u.where;
  }
}

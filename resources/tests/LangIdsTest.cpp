// Every text id the code looks up must have a text in both language files of each program that runs
// that code: the second program's own code (model2/) in its files, the band tool in the first
// program's files, and the shared code in both programs' files.
#include "platform/Profile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {
struct Use { std::string section; std::string id; std::string where; };

std::vector<Use> collectUses(std::initializer_list<const char*> tops) {
  // GetLangText(2001), GetSectionText("MSG", 9001) or GetSectionText("MSG", "900C"),
  // LangId(2300) for ids set on controls, kit::LangText(1101) and kit::OptionText(60024)
  const std::regex lang(R"(GetLangText\(\s*(\d+)\s*\))");
  const std::regex section(R"re(GetSectionText\(\s*"(\w+)"\s*,\s*(\d+|"\w+")\s*[,)])re");
  const std::regex marker(R"(\bLang(?:Id|Text)\(\s*(\d+)\s*\))");
  const std::regex option(R"(\bOptionText\(\s*(\d+)\s*\))");
  std::vector<Use> uses;
  for (const char* top : tops) {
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
        uses.push_back({"OTHER", (*it)[1], e.path().string()});
      for (std::sregex_iterator it(text.begin(), text.end(), marker), end; it != end; ++it)
        uses.push_back({"OTHER", (*it)[1], e.path().string()});
      for (std::sregex_iterator it(text.begin(), text.end(), option), end; it != end; ++it)
        uses.push_back({"OPTION", (*it)[1], e.path().string()});
      for (std::sregex_iterator it(text.begin(), text.end(), section), end; it != end; ++it) {
        std::string key = (*it)[2];
        if (key.front() == '"') key = key.substr(1, key.size() - 2);
        uses.push_back({(*it)[1], key, e.path().string()});
      }
    }
  }
  return uses;
}

void ExpectTexts(const std::vector<Use>& uses, const std::string& dir) {
  for (const char* file : {"english.ini", "chinese.ini"}) {
    const std::string path = dir + "/" + file;
    ASSERT_TRUE(fs::exists(path)) << path;
    for (const auto& u : uses)
      EXPECT_FALSE(platform::GetPrivateProfileString(u.section, u.id, "", path)
                       .empty())
          << path << " has no text for [" << u.section << "] " << u.id << " used in " << u.where;
  }
}

}  // namespace

TEST(LanguageFiles, EveryIdTheCodeUsesHasTextInBothLanguages) {
  const auto shared = collectUses({"app", "common", "platform"});
  ExpectTexts(shared, VQ_LANG_DIR);
  ExpectTexts(shared, VQ_MODEL2_LANG_DIR);
  ExpectTexts(collectUses({"bandtool"}), VQ_LANG_DIR);
  ExpectTexts(collectUses({"model2"}), VQ_MODEL2_LANG_DIR);
}

// The second program's files are the shared texts with its own laid over them.
TEST(LanguageFiles, SecondProgramTextsOverrideTheSharedOnes) {
  auto text = [](const std::string& dir, const char* file, int id) {
    return platform::GetPrivateProfileString("OTHER", std::to_string(id), "", dir + "/" + file);
  };
  for (const char* file : {"english.ini", "chinese.ini"}) {
    // a text both programs share, and one whose meaning differs
    EXPECT_EQ(text(VQ_MODEL2_LANG_DIR, file, 1003), text(VQ_LANG_DIR, file, 1003)) << file;
    EXPECT_NE(text(VQ_MODEL2_LANG_DIR, file, 1071), text(VQ_LANG_DIR, file, 1071)) << file;
    EXPECT_FALSE(text(VQ_MODEL2_LANG_DIR, file, 1071).empty()) << file;
  }
}

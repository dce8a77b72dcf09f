#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"
#include "platform/Profile.h"
#include "tests/support/TestEnv.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

TEST(LangText, LooksUpTheCurrentLanguageFileAtEveryCall) {
  testenv::TempProgramDir d;
  ModMain::SetLanguage(1);
  d.write("language/english.ini", "[OTHER]\n2300=Model\n7=seven\n07=wrong\n20=   Font  \n");
  EXPECT_EQ(ModFunLang::GetLangText(2300), "Model");
  EXPECT_EQ(ModFunLang::GetLangText(7), "seven");
  EXPECT_EQ(ModFunLang::GetLangText(20), "Font");
  EXPECT_EQ(ModFunLang::GetLangText(9999), "");
  d.write("language/english.ini", "[OTHER]\n2300=Changed\n");
  EXPECT_EQ(ModFunLang::GetLangText(2300), "Changed");
  d.write("language/english.ini", "[OTHER]\n1=" + std::string(254, 'x') + "\n2=" +
                                      std::string(400, 'y') + "\n");
  EXPECT_EQ(ModFunLang::GetLangText(1).size(), 254u);
  EXPECT_EQ(ModFunLang::GetLangText(2).size(), 254u);
  ModMain::SetLanguage(2);
  EXPECT_EQ(ModFunLang::GetLangText(2300), "");  // no chinese.ini in this folder
  d.write("language/chinese.ini", "[OTHER]\n2300=型号\n");
  EXPECT_EQ(ModFunLang::GetLangText(2300), "型号");
  EXPECT_EQ(ModGlobeV::LangIndex, 2);
  ModMain::SetLanguage(1);
}

TEST(LangText, ButtonCaptions) {
  ModFunLang::InitButtonCaptions();
  EXPECT_EQ(ModFunLang::CloseCaption[1], "&Close");
  EXPECT_EQ(ModFunLang::CloseCaption[2], "关闭(&C)");
  EXPECT_EQ(ModFunLang::HelpCaption[1], "&Help");
  EXPECT_EQ(ModFunLang::HelpCaption[2], "帮助(&H)");
}

namespace {

// Removes the lines of keys from section of the file at path, as a file written before those
// keys existed lacks them.
void DropKeys(const std::string& path, const std::string& section,
              const std::vector<std::string>& keys) {
  std::ifstream in(path, std::ios::binary);
  std::string line, current, kept;
  int dropped = 0;
  while (std::getline(in, line)) {
    if (line.rfind('[', 0) == 0) current = line.substr(1, line.find(']') - 1);
    const std::string key = line.substr(0, line.find('='));
    if (current == section && std::find(keys.begin(), keys.end(), key) != keys.end()) {
      ++dropped;
      continue;
    }
    kept += line + '\n';
  }
  in.close();
  ASSERT_EQ(dropped, static_cast<int>(keys.size())) << section;
  std::ofstream(path, std::ios::binary | std::ios::trunc) << kept;
}

struct SeededFolder {
  const char* name;
  const char* root;  // the resource root the folder is seeded from
  int language;
  const char* twoToneLabel;  // OPTION 60056 as built, different in the two programs
  const char* failed;        // MSG 9002 as built
};

void PrintTo(const SeededFolder& f, std::ostream* os) { *os << f.name; }

class LangTextOfAnOlderFolder : public testing::TestWithParam<SeededFolder> {
 protected:
  void TearDown() override { ModMain::SetLanguage(1); }
};

}  // namespace

// A folder seeded by an older build keeps its language file: the keys added since are missing
// there and come from the program's own built-in file; what the folder holds, edited or empty,
// stays. Without a file in the folder at all every text is the built-in one.
TEST_P(LangTextOfAnOlderFolder, KeysTheFolderLacksComeFromTheBuiltInFile) {
  const SeededFolder& p = GetParam();
  testenv::TempProgramDir d(true, p.root);
  ModMain::SetLanguage(p.language);
  const std::string file = d.file("language/" + ModMain::LangFileName);
  const std::string ok = ModFunLang::GetLangText(101);
  const std::string noCommand = ModFunLang::GetSectionText("MSG", 9003);
  const std::string nothingWritten = ModFunLang::GetLangText(9905);
  ASSERT_FALSE(ok.empty());
  ASSERT_FALSE(noCommand.empty());
  ASSERT_FALSE(nothingWritten.empty());

  DropKeys(file, "MSG", {"9002", "9003"});
  DropKeys(file, "OTHER", {"9905"});
  DropKeys(file, "OPTION", {"60056"});
  ASSERT_TRUE(platform::WritePrivateProfileString("OTHER", "101", "Edited", file));
  ASSERT_TRUE(platform::WritePrivateProfileString("OTHER", "2300", "", file));
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "keys missing" : "no file in the folder");
    EXPECT_EQ(ModFunLang::GetSectionText("MSG", "9002", 512), p.failed);
    EXPECT_EQ(ModFunLang::GetSectionText("MSG", 9003), noCommand);
    EXPECT_EQ(ModFunLang::GetLangText(9905), nothingWritten);
    EXPECT_EQ(ModFunLang::GetSectionText("OPTION", 60056), p.twoToneLabel);
    // the built-in text goes through the same buffer as the folder's
    EXPECT_EQ(ModFunLang::GetSectionText("MSG", "9002", 10), platform::CutUtf8(p.failed, 9));
    if (pass == 0) {
      EXPECT_EQ(ModFunLang::GetLangText(101), "Edited");
      EXPECT_EQ(ModFunLang::GetLangText(2300), "");
      ASSERT_TRUE(QFile::remove(QString::fromStdString(file)));
    } else {
      EXPECT_EQ(ModFunLang::GetLangText(101), ok);
      EXPECT_FALSE(ModFunLang::GetLangText(2300).empty());
    }
  }
  EXPECT_EQ(ModFunLang::GetLangText(99999), "");  // in neither file

  // a folder chosen as it is, not seeded, has no built-in file behind it
  testenv::TempProgramDir plain;
  EXPECT_EQ(ModFunLang::GetSectionText("MSG", "9002", 512), "");
}

INSTANTIATE_TEST_SUITE_P(
    , LangTextOfAnOlderFolder,
    testing::Values(
        SeededFolder{"FirstProgramEnglish", "", 1, " Tone (Hz)",
                     "\"%1\" could not be completed. The data are as they were before it."},
        SeededFolder{"FirstProgramChinese", "", 2, "音(Hz)",
                     "“%1”未能完成，数据保持执行前的状态。"},
        SeededFolder{"SecondProgramEnglish", "model2", 1, "Decode tone ",
                     "\"%1\" could not be completed. The data are as they were before it."},
        SeededFolder{"SecondProgramChinese", "model2", 2, "解码音",
                     "“%1”未能完成，数据保持执行前的状态。"}),
    [](const testing::TestParamInfo<SeededFolder>& i) { return std::string(i.param.name); });

#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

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

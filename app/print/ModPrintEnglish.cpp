/*
 * Keeps the print texts as three-entry tables that stay empty until InitPrintCaption fills them,
 * so it must run before any print text is read through ModMain::LangText. OnOff turns a setting
 * into one of the OnOffText rows. SetOKCancelCaption looks up a form's two buttons by object name
 * and gives them the OK and Cancel texts.
 */
#include "app/print/ModPrintEnglish.h"

#include "common/model/ModGlobeV.h"

#include <QAbstractButton>
#include <QWidget>

namespace ModPrintEnglish {

LangTable FileNameText;
LangTable SelectAllCaption;
LangTable ClearAllCaption;
LangTable SetupCaption;
LangTable ChannelInfoCaption;
LangTable VHFChannelInfoCaption;
LangTable RadioChannelInfoCaption;
LangTable OptionCaption;
LangTable DTMFCaption;
LangTable TwoToneCaption;
LangTable FiveToneCaption;
LangTable CommBookCaption;
LangTable EmbeddedMessageCaption;
LangTable PrintTitleText;
LangTable OKCaption;
LangTable CancelCaption;
LangTable ModelTypeText;
LangTable FrequencyText;
LangTable SelectItemsText;
std::array<LangTable, 3> OnOffText;

void InitPrintCaption() {
  // The '&' marks a button's shortcut key; the Chinese captions put it in brackets after the text.
  FileNameText = {"", "File Name", "文件名"};
  SelectAllCaption = {"", "Select &All", "选择所有(&A)"};
  ClearAllCaption = {"", "&Clear All", "清除所有(&C)"};
  SetupCaption = {"", "&Set", "设置(&S)"};
  ChannelInfoCaption = {"", "Channel Infomation", "信道信息"};
  VHFChannelInfoCaption = {"", "VHF Channel Infomation", "VHF信道信息"};
  RadioChannelInfoCaption = {"", "Radio Channel Infomation", "Radio信道信息"};
  OptionCaption = {"", "Option", "功能设定"};
  DTMFCaption = {"", "DTMF", "DTMF"};
  TwoToneCaption = {"", "2Tone", "2Tone"};
  FiveToneCaption = {"", "5Tone", "5Tone"};
  CommBookCaption = {"", "Communication Book", "通信簿"};
  EmbeddedMessageCaption = {"", "Embedded Message", "嵌入信息"};
  PrintTitleText = {"", "VQ_471 Radio Programming Information", "VQ_471 对讲机编程信息"};
  OKCaption = {"", "&OK", "确定(&O)"};
  CancelCaption = {"", "&Cancel", "取消(&C)"};
  ModelTypeText = {"", "Model Type", "机型类型"};
  FrequencyText = {"", "Frequency", "频率"};
  SelectItemsText = {"", "Please select printing items.", "请选择打印项目。"};
  OnOffText = {LangTable{"", "", ""}, LangTable{"", "OFF", "关"}, LangTable{"", "ON", "开"}};
}

std::string OnOff(int value) {
  // Only 0 and 1 pass, so value + 1 is 1 or 2 and row 0 is never read here; for example value 1
  // reads row 2, "ON" in English.
  if (value != 0 && value != 1) return {};
  return ModMain::LangText(OnOffText[value + 1]);
}

void SetOKCancelCaption(QWidget* form) {
  // A null form is ignored. findChild searches all descendants, so the buttons may sit inside
  // nested widgets.
  if (!form) return;
  if (auto* b = form->findChild<QAbstractButton*>(QStringLiteral("Command1")))
    b->setText(QString::fromStdString(ModMain::LangText(OKCaption)));
  if (auto* b = form->findChild<QAbstractButton*>(QStringLiteral("Command2")))
    b->setText(QString::fromStdString(ModMain::LangText(CancelCaption)));
}

}  // namespace ModPrintEnglish

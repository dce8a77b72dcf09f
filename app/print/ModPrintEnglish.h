#pragma once
// The fixed two-language texts of printing: the print-item dialog's captions, the page title and
// header labels, the on/off texts of the report and the warning of the print-item dialog. Each
// table is indexed by ModGlobeV::LangIndex ([1] English, [2] Chinese, [0] empty) and filled once
// at start-up.
#include "common/model/ModMainText.h"

#include <array>
#include <string>

class QWidget;

namespace ModPrintEnglish {

using ModMain::LangTable;

extern LangTable FileNameText;
extern LangTable SelectAllCaption;
extern LangTable ClearAllCaption;
extern LangTable SetupCaption;
extern LangTable ChannelInfoCaption;
extern LangTable VHFChannelInfoCaption;
extern LangTable RadioChannelInfoCaption;
extern LangTable OptionCaption;
extern LangTable DTMFCaption;
extern LangTable TwoToneCaption;
extern LangTable FiveToneCaption;
extern LangTable CommBookCaption;
extern LangTable EmbeddedMessageCaption;
extern LangTable PrintTitleText;
extern LangTable OKCaption;
extern LangTable CancelCaption;
extern LangTable ModelTypeText;
extern LangTable FrequencyText;  // the band row of the second model's page header
extern LangTable SelectItemsText;

// [value + 1][language]: value 0 "OFF" / "关", value 1 "ON" / "开"; the row of value -1 is empty.
extern std::array<LangTable, 3> OnOffText;

// Fills every table above.
void InitPrintCaption();

// The on/off text of a setting in the language in force: "OFF" for 0, "ON" for 1, and an empty
// text for any other value (a grey check box, a value the table has no row for).
std::string OnOff(int value);

// Sets the captions of the form's buttons named "Command1" and "Command2" to OKCaption and
// CancelCaption; a form without such a button keeps its captions.
void SetOKCancelCaption(QWidget* form);

}  // namespace ModPrintEnglish

#pragma once
// The built-in two-language message and caption tables of the first program. Each table is
// indexed by ModGlobeV::LangIndex: [1] English, [2] Chinese; [0] stays empty.
#include <array>
#include <string>

namespace ModMain {

using LangTable = std::array<std::string, 3>;

extern std::array<LangTable, 3> CommTitleText;  // [mode 1 read, 2 write][language]
extern LangTable PercentText;
extern LangTable ReadConfirmText;
extern LangTable WriteConfirmText;
extern LangTable ModelErrorText;
extern LangTable RadioKilledText;
extern LangTable RadioStunnedText;
extern LangTable VersionErrorText;
extern LangTable BandErrorText;
extern LangTable ClearAllText;
extern LangTable FileErrorText;
extern LangTable OverwriteText;
extern LangTable FileModifiedText;
extern LangTable DataFileText;
extern LangTable ClearFreqText;
extern LangTable WarningText;

// Fills the tables above (start-up); no failure.
void InitMessageTexts();

// The entry of a table for the language in force (the English one for an index outside 1-2).
const std::string& LangText(const LangTable& table);

}  // namespace ModMain

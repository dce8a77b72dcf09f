#pragma once
// The second program's model and band in force, and its two-language message tables. The tables it
// shares with the first program (same texts) are those tables; the file-password texts are its own.
// The second program always shows the English entries (ModGlobeV::LangIndex stays 1).
#include "common/model/ModMainText.h"
#include "model2/data/Records.h"

#include <string>

namespace Model2::ModMain {

extern Integer BandType;          // band code 0-55 of the data in force; 3 at start-up
extern std::string BandText;      // "Rx(136 - 173.99750 MHz) Tx(136 - 173.99750 MHz)"
extern std::string BandRxText;    // "136 - 173.99750 MHz"
extern std::string BandTxText;
extern std::string RadioModel;    // "VQMB72" unless a radio reported another
extern std::string RadioVersion;  // "V100" unless a radio reported another
// The band the radio reported when it identified itself, and its band text; a read makes them
// the band of the data (ModComm::ApplyRadioBand).
extern Integer RadioBand;
extern std::string RadioBandText;

// Parses BandText into BandRxText, BandTxText and the four limits of ModGlobeV.
void ParseBandLimits();

using ::ModMain::LangTable;
using ::ModMain::LangText;
using ::ModMain::CommTitleText;
using ::ModMain::PercentText;
using ::ModMain::ReadConfirmText;
using ::ModMain::WriteConfirmText;
using ::ModMain::ModelErrorText;
using ::ModMain::RadioKilledText;
using ::ModMain::RadioStunnedText;
using ::ModMain::VersionErrorText;
using ::ModMain::BandErrorText;
using ::ModMain::ClearAllText;
using ::ModMain::FileErrorText;
using ::ModMain::OverwriteText;
using ::ModMain::FileModifiedText;
using ::ModMain::DataFileText;
using ::ModMain::ClearFreqText;
using ::ModMain::WarningText;
extern LangTable FilePasswordErrorText;
extern LangTable FilePasswordSetText;
extern LangTable FilePasswordText;

// Fills every message table of the second program (start-up); no failure.
void InitMessageTexts();

}  // namespace Model2::ModMain

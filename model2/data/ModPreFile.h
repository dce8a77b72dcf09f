#pragma once
// Band codes of the second model and new data (the band dialog's data side).
#include <functional>
#include <string>

namespace Model2::ModPreFile {

// The band text of a code 0-55, "Rx(a - b MHz) Tx(c - d MHz)"; codes the table leaves out (8-15,
// 24-31, 40-47, above 55, negative) give the text of code 48.
std::string GetBandText(int code);
// The first code whose text equals text exactly, trying 0-7, 16-23, 32-39 and 48-55 in order;
// 48 when none does (so the text of 3 gives 3, never 7).
int GetBandCode(const std::string& text);

// New default data (ModDataDefine::InitRadioData), then the channel list is redrawn
// (ModShowFreFun::ReShowListByData).
void NewDataFile();

// Loads a band default file over the defaults of new data: the model-and-band file with all its
// channels, or (fallback) the model's fallback file whose channels are rebuilt. Set by the data
// file code; while unset, new data keep their defaults.
extern std::function<void(const std::string& path, bool fallback)> BandDefaultLoader;

// The band dialog's OK with a chosen band text: the text in force changes nothing (false); another
// one asks whether the frequency data may be cleared and, on OK, puts the band in force (text,
// code, limits) and makes new data (true).
bool ChangeBandText(const std::string& text);

}  // namespace Model2::ModPreFile

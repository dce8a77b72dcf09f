#pragma once
// The tone texts that the channel list, the editors and the printed report all show: the 51
// CTCSS tones (index 0 to 50; index 51 is the custom tone, whose text is language text 4031) and
// the 512 DCS codes.
#include <array>
#include <string>

namespace ModToneTable {

constexpr int CTCSSToneCount = 51;
constexpr int CustomCTCSSIndex = 51;
constexpr int DCSCodeCount = 512;

// "62.5", "67.0", ... "254.1".
extern const std::array<const char*, CTCSSToneCount> CTCSSToneText;
// The same tones in tenths of a hertz (625, 670, ... 2541).
extern const std::array<int, CTCSSToneCount> CTCSSToneTenths;

// The CTCSS text of an index 0-50; "" outside.
std::string CTCSSText(int index);
// "000N" ... "777N": the code i written in three octal digits and "N" (i in 0-511, else "").
std::string DCSCodeText(int code);

}  // namespace ModToneTable

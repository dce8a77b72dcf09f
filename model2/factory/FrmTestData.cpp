/*
 * Fills the shared calibration editor's profile with this model's sixteen boxes and options, then
 * builds the dialog from that profile. The profile is made in the base class initializer, so the
 * base constructor already has it.
 */
#include "model2/factory/FrmTestData.h"

namespace Model2 {

FrmTestData::Profile FrmTestData::SecondModelProfile() {
  Profile p;
  p.working = ModTestData::TestData;
  // Sixteen entries, one per byte in byte order; those for bytes 0, 1, 14 and 15 carry no caption.
  p.boxes = {
      {"", "", 2},
      {"", "", 2},
      {"Frequency Adjust", "频率调整", 2, 0, 0},
      {"Higher Power", "大高功率", 2, 0, 1},
      {"High Power", "小高功率", 2, 0, 2},
      {"Middle Power", "中功率", 2, 0, 3},
      {"Low Power", "低功率", 2, 0, 4},
      {"Offset frequency of 25K", "25K频偏", 2, 0, 5},
      {"Offset frequency of 20K", "20K频偏", 2, 0, 6},
      {"Offset frequency of 12.5K", "12.5K频偏", 2, 0, 7},
      {"Microphone Sensitivity", "麦克风灵敏度", 2, 0, 8},
      {"CTCSS of 25K", "25K CTCSS", 2, 0, 9},
      {"CTCSS of 20K", "20K CTCSS", 2, 0, 10},
      {"CTCSS of 12.5K", "12.5K CTCSS", 2, 0, 11},
      {"", "", 2},
      {"", "", 2},
  };
  p.fileButtonsBeside = true;
  p.emptyBoxKeepsByte = true;
  p.missingFileIsError = true;
  // Runs on OK, so only OK marks the bytes as set.
  p.stored = [] { ModTestData::TestDataSet = true; };
  return p;
}

FrmTestData::FrmTestData(QWidget* parent) : ::FrmTestData(SecondModelProfile(), parent) {
  EditBytes = EditCopy;
}

}  // namespace Model2

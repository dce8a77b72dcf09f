// The fixed band slot texts of the four band types, and the change of band type.
#include "common/model/ModPreFileBand.h"

#include "common/model/ModMain.h"
#include "common/model/ModMainText.h"
#include "common/model/ModPreFile.h"
#include "platform/MsgBox.h"

#include <array>

namespace ModPreFile {
namespace {

// Slots 1 and 2 are the same for every band type; types outside 1-3 use the type 0 row.
const std::array<std::array<const char*, 4>, 4> SlotTexts{{
    {"Rx(108 - 180 MHz) Tx(136 - 174 MHz)", "Rx(220 - 260 MHz) Tx(220 - 260 MHz)",
     "Rx(350 - 399.995 MHz) Tx(350 - 399.995 MHz)", "Rx(400 - 523 MHz) Tx(400 - 480 MHz)"},
    {"Rx(144 - 146 MHz) Tx(144 - 146 MHz)", "Rx(220 - 260 MHz) Tx(220 - 260 MHz)",
     "Rx(350 - 399.995 MHz) Tx(350 - 399.995 MHz)", "Rx(430 - 440 MHz) Tx(430 - 440 MHz)"},
    {"Rx(108 - 180 MHz) Tx(144 - 146 MHz)", "Rx(220 - 260 MHz) Tx(220 - 260 MHz)",
     "Rx(350 - 399.995 MHz) Tx(350 - 399.995 MHz)", "Rx(400 - 523 MHz) Tx(430 - 440 MHz)"},
    {"Rx(108 - 180 MHz) Tx(144 - 148 MHz)", "Rx(220 - 260 MHz) Tx(220 - 260 MHz)",
     "Rx(350 - 399.995 MHz) Tx(350 - 399.995 MHz)", "Rx(400 - 523 MHz) Tx(430 - 450 MHz)"},
}};

// Band types outside 1-3 fall back to row 0, so -1 or 7 use the type 0 texts.
int Row(int bandType) { return bandType >= 1 && bandType <= 3 ? bandType : 0; }

}  // namespace

// The four texts must be in ModMain::BandText before ParseBandLimits runs, because it parses them
// into the edges and rebuilds the hyper band slots.
void ApplyBandType(int bandType) {
  const auto& row = SlotTexts[Row(bandType)];
  for (int slot = 0; slot < 4; ++slot) ModMain::BandText[slot] = row[slot];
  ModMain::ParseBandLimits();
}

// One line per receive slot, joined by CR LF. Type 1 lists two lines and omits the shared 220 and
// 350 MHz slots; the other types show those two slots by their receive part only.
std::string GetBandTypeText(int bandType) {
  switch (Row(bandType)) {
    case 1:
      return "Rx(144 - 146 MHz) Tx(144 - 146 MHz)\r\nRx(430 - 440 MHz) Tx(430 - 440 MHz)";
    case 2:
      return "Rx(108 - 180 MHz) Tx(144 - 146 MHz)\r\nRx(220 - 260 MHz)\r\nRx(350 - 399.995 MHz)\r\n"
             "Rx(400 - 523 MHz) Tx(430 - 440 MHz)";
    case 3:
      return "Rx(108 - 180 MHz) Tx(144 - 148 MHz)\r\nRx(220 - 260 MHz)\r\nRx(350 - 399.995 MHz)\r\n"
             "Rx(400 - 523 MHz) Tx(430 - 450 MHz)";
    default:
      return "Rx(108 - 180 MHz) Tx(136 - 174 MHz)\r\nRx(220 - 260 MHz)\r\nRx(350 - 399.995 MHz)\r\n"
             "Rx(400 - 523 MHz) Tx(400 - 480 MHz)";
  }
}

// A negative or unchanged selection returns false without asking, and a cancelled prompt changes
// nothing. The band type is set and its texts applied before newDataFile runs, so the new data are
// built for the new band. A value above 3 is stored as given and uses the type 0 texts.
bool ChangeBandType(int selected, const std::function<void()>& newDataFile) {
  if (selected < 0 || selected == ModMain::BandType) return false;
  if (!ConfirmClearFreq()) return false;
  ModMain::BandType = static_cast<Integer>(selected);
  ApplyBandType(ModMain::BandType);
  if (newDataFile) newDataFile();
  return true;
}

// True only when OK is chosen; any other answer gives false.
bool ConfirmClearFreq() {
  return platform::MsgBox(ModMain::LangText(ModMain::ClearFreqText),
                          platform::vbOKCancel | platform::vbExclamation,
                          ModMain::LangText(ModMain::WarningText)) == platform::vbOK;
}

}  // namespace ModPreFile

/*
 * Supplies the shared FrmEMG dialog with the second model's radio information, model text and band
 * list. EmgBandTexts builds the 32 band texts on its first call and returns that same list
 * afterwards. EmgBandItem maps a band code, of which eight of each sixteen values in 0-63 have a
 * text, to a row of that list. EmgProfile joins these with the radio info record.
 */
#include "model2/settings/FrmEMG.h"

#include "model2/data/ModGlobeV.h"
#include "model2/data/ModModel.h"
#include "platform/System.h"

namespace Model2 {

const QStringList& EmgBandTexts() {
  // A function-local static built by the lambda on first use; C++ runs that initialization once.
  static const QStringList texts = [] {
    const QString range300 = QStringLiteral("Rx(300 - 399.9950 MHz) Tx(300 - 399.9950 MHz)");
    QStringList t = {
        // codes 0-7
        "Rx(26 - 45.9950 MHz) Tx(26 - 45.9950 MHz)",
        "Rx(66 - 87.9950 MHz) Tx(66 - 87.9950 MHz)",
        "Rx(136 - 173.99750 MHz) Tx(144 - 145.99750 MHz)",
        "Rx(136 - 173.99750 MHz) Tx(136 - 173.99750 MHz)",
        "Rx(144 - 145.99750 MHz) Tx(144 - 145.99750 MHz)",
        "Rx(136 - 173.99750 MHz) Tx(144 - 147.99750 MHz)",
        "Rx(144 - 147.99750 MHz) Tx(144 - 147.99750 MHz)",
        "Rx(136 - 173.99750 MHz) Tx(136 - 173.99750 MHz)",
        // codes 16-23
        "Rx(245 - 245.9875 MHz) Tx(245 - 245.9875 MHz)",
        "Rx(243 - 247.9950 MHz) Tx(243 - 247.9950 MHz)",
        "Rx(200 - 229.9950 MHz) Tx(200 - 229.9950 MHz)",
        "Rx(230 - 249.9950 MHz) Tx(230 - 249.9950 MHz)",
        "Rx(200 - 299.9950 MHz) Tx(200 - 299.9950 MHz)",
        "Rx(220 - 279.9950 MHz) Tx(220 - 279.9950 MHz)",
        "Rx(216 - 279.9950 MHz) Tx(222 - 224.9950 MHz)",
        "Rx(216 - 279.9950 MHz) Tx(220 - 259.9950 MHz)",
        // codes 32-39
        range300,
        "Rx(350 - 369.9950 MHz) Tx(350 - 369.9950 MHz)",
        "Rx(350 - 389.9950 MHz) Tx(350 - 389.9950 MHz)",
        range300, range300, range300, range300, range300,
        // codes 48-55
        "Rx(400 - 469.99750 MHz) Tx(400 - 469.99750 MHz)",
        "Rx(400 - 489.99750 MHz) Tx(400 - 489.99750 MHz)",
        "Rx(430 - 439.99750 MHz) Tx(430 - 439.99750 MHz)",
        "Rx(420 - 449.99750 MHz) Tx(420 - 449.99750 MHz)",
        "Rx(350 - 511.99750 MHz) Tx(400 - 489.99750 MHz)",
        "Rx(440 - 511.99750 MHz) Tx(440 - 511.99750 MHz)",
        "Rx(410 - 429.99750 MHz) Tx(410 - 429.99750 MHz)",
        "Rx(400 - 429.99750 MHz) Tx(400 - 429.99750 MHz)",
    };
    return t;
  }();
  return texts;
}

int EmgBandItem(int band) {
  // Eight codes of each group of sixteen have a text; the others would show the text of a code
  // of the next group, so they show the first entry as codes beyond the list do.
  if (band < 0 || band >= 64 || band % 16 >= 8) return 0;
  // Each group of sixteen codes maps to eight consecutive rows: code 20 gives 8 x 1 + 4 = 12,
  // "Rx(200 - 299.9950 MHz) Tx(200 - 299.9950 MHz)", and code 35 gives 8 x 2 + 3 = 19, one of the
  // repeated 300-399.9950 MHz texts.
  return 8 * (band / 16) + band % 16;
}

::FrmEMG::Profile EmgProfile() {
  ::FrmEMG::Profile p;
  p.Info = []() -> const RadioInfoRecord& { return ModGlobeV::RadioInfo; };
  // The name comes from the model code and band in the record being shown, not from ModMain's
  // current model. It is converted from the ANSI code page to UTF-8 before it becomes a QString.
  p.ModelText = [](const RadioInfoRecord& r) {
    return QString::fromStdString(
        platform::AnsiToUtf8(ModModel::GetShowModelName(r.ModelCode, r.Band)));
  };
  p.BandTexts = EmgBandTexts();
  p.BandItem = EmgBandItem;
  p.AreaCodeFixed = false;
  p.HelpShown = false;
  p.Wider = 1320;  // for "Rx(136 - 173.99750 MHz) Tx(144 - 145.99750 MHz)" and the like
  return p;
}

}  // namespace Model2

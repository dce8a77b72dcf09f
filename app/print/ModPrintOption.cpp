// The option section: the function options on one page, each row worded as the option dialog
// shows it. The dialog is loaded hidden for the section; its load only refreshes its own edit copy.
#include "app/editors/settings/FrmOption.h"
#include "app/print/ModPrint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace ModPrint {

namespace {
constexpr float LabelColumn = 10;
constexpr float TextColumn = 35;
constexpr float ListColumn = 50;
constexpr float CheckColumn = 55;

// The lists printed below the display mode, in order.
constexpr int kListRows[] = {1, 2, 3, 5, 8, 9, 10, 11, 12, 14, 16, 17, 19, 20, 21, 22, 23};
// The switches printed last: clear-memory function lock, microphone lock, setup lock.
constexpr int kCheckRows[] = {1, 2, 3};
// The power-on text is printed from its first seven boxes.
constexpr int kPowerOnBoxes = 7;
}  // namespace

void Prt_Option() {
  const auto d = std::make_unique<FrmOption>();
  d->Load();

  PrintHead();
  PrintHeading(d->windowTitle(), 2);

  QString powerOn;
  for (int i = 0; i < kPowerOnBoxes; ++i) {
    const QString c = d->Text1[i]->text();
    powerOn += c.isEmpty() ? QStringLiteral(" ") : c;
  }
  PrintRow({{LabelColumn, d->Label2->text()}, {TextColumn, powerOn}});

  // the display mode carries its sub-setting while it is on its second entry
  QString display = ShownText(d->Combo1[0]);
  if (d->Combo1[0]->currentIndex() == 1) display += ShownText(d->Combo1[18]);
  PrintRow({{LabelColumn, d->Label1[0]->text()}, {ListColumn, display}});

  for (int i : kListRows)
    PrintRow({{LabelColumn, d->Label1[i]->text()}, {ListColumn, ShownText(d->Combo1[i])}});
  for (int k : kCheckRows)
    PrintRow({{LabelColumn, d->Check1[k]->text()}, {CheckColumn, CheckText(d->Check1[k])}});

  EndPage();
}

}  // namespace ModPrint

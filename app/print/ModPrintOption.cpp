// The option section: the function options on one page, each row worded as the option dialog
// shows it. The dialog is loaded hidden for the section; its load only refreshes its own edit copy.
// Both models print the same page from their own dialog, each with its own rows of lists.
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
  PrintOptionPage({d->windowTitle(), d->Label2, d->Text1, d->Label1, d->Combo1, d->Check1},
                  kListRows);
}

void PrintOptionPage(const OptionControls& d, std::span<const int> listRows) {
  PrintHead();
  PrintHeading(d.caption, 2);

  QString powerOn;
  for (int i = 0; i < kPowerOnBoxes; ++i) {
    const QString c = d.powerOnBoxes[i]->text();
    powerOn += c.isEmpty() ? QStringLiteral(" ") : c;
  }
  PrintRow({{LabelColumn, d.powerOnLabel->text()}, {TextColumn, powerOn}});

  // the display mode carries its sub-setting while it is on its second entry
  QString display = ShownText(d.lists[0]);
  if (d.lists[0]->currentIndex() == 1) display += ShownText(d.lists[18]);
  PrintRow({{LabelColumn, d.labels[0]->text()}, {ListColumn, display}});

  for (int i : listRows)
    PrintRow({{LabelColumn, d.labels[i]->text()}, {ListColumn, ShownText(d.lists[i])}});
  for (int k : kCheckRows)
    PrintRow({{LabelColumn, d.switches[k]->text()}, {CheckColumn, CheckText(d.switches[k])}});

  EndPage();
}

}  // namespace ModPrint

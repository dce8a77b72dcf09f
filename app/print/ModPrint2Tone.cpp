// The two-tone section: the decode set-up and the timing of the two-tone dialog's two tabs, then
// the used two-tone codes two to a line, all read from the hidden two-tone dialog. Its load fills
// only the signalling edit copy.
#include "app/editors/settings/Frm2Tone.h"
#include "app/kit/FlexGrid.h"
#include "app/print/ModPrint.h"
#include "app/print/ReportPrinter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <memory>

namespace ModPrint {

namespace {
constexpr float TabColumn = 5;
constexpr float LabelColumn = 10;
constexpr float ValueColumn = 35;
constexpr float SecondLabelColumn = 55;
constexpr float SecondValueColumn = 75;

// Code number, first tone, second tone and name of a code in the left and the right half.
constexpr float LeftHalf[4] = {10, 13, 20, 27};
constexpr float RightHalf[4] = {55, 58, 65, 72};

void PrintPair(const QString& label1, const QString& value1, const QString& label2,
               const QString& value2) {
  PrintRow({{LabelColumn, label1},
            {ValueColumn, value1},
            {SecondLabelColumn, label2},
            {SecondValueColumn, value2}});
}
}  // namespace

void Prt_2Tone() {
  const auto d = std::make_unique<Frm2Tone>();
  d->Load();
  PrintTwoTonePage(*d);
}

void PrintTwoTonePage(const Frm2Tone& d) {
  PrintHead();
  PrintHeading(d.windowTitle(), 2);

  PrintAt(TabColumn, d.SSTab1->tabText(1));
  PrintPair(d.Label2[0]->text(), ShownText(d.Combo2[0]), d.Label2[1]->text(),
            ShownText(d.Combo2[1]));
  PrintPair(d.Label3[0]->text(), d.Text2[0]->text(), d.Label3[1]->text(), d.Text2[1]->text());
  PrintPair(d.Label3[2]->text(), d.Text2[2]->text(), d.Label3[3]->text(), d.Text2[3]->text());
  Printer().Print(QStringLiteral("\r\n"));

  PrintAt(TabColumn, d.SSTab1->tabText(0));
  PrintPair(d.Label1[0]->text(), ShownText(d.Combo1[0]), d.Label1[1]->text(),
            ShownText(d.Combo1[1]));
  PrintPair(d.Label1[2]->text(), ShownText(d.Combo1[2]), d.Label1[3]->text(),
            ShownText(d.Combo1[3]));
  PrintPair(d.Label1[4]->text(), ShownText(d.Combo1[4]), d.Check1->text(),
            CheckText(d.Check1));

  // The used codes: the rows whose first tone the grid shows, alternately in the left and the
  // right half of a line.
  const FlexGrid& grid = *d.MSHFlexGrid1;
  const int cols = grid.Cols();
  bool left = true;
  for (int r = 1; r < grid.Rows(); ++r) {
    if (grid.TextArray(r * cols + 1).isEmpty()) continue;
    const float* at = left ? LeftHalf : RightHalf;
    // the right half goes back to the line of the left one
    if (!left) Printer().SetCurrentY(SavedRowY);
    PrintRow({{at[0], QString::number(r - 1)},
              {at[1], grid.TextArray(r * cols + 1)},
              {at[2], grid.TextArray(r * cols + 2)},
              {at[3], grid.TextArray(r * cols + 3)}});
    left = !left;
  }

  EndPage();
}

}  // namespace ModPrint

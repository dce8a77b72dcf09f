// The alert section: the emergency alarm and, under its heading, the lone-worker settings on one
// page, worded as the hidden alarm dialog shows them. The dialog works on its own copy of the
// alarm record, so loading it changes nothing.
#include "app/editors/settings/FrmAlert.h"
#include "app/print/ModPrint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include <memory>

namespace ModPrint {

namespace {
constexpr float LabelColumn = 10;
constexpr float ValueColumn = 45;
constexpr float LoneLabelColumn = 15;
constexpr float LoneValueColumn = 50;

// The alarm rows; list 7 (the emergency-channel group) is never filled and is left out.
constexpr int kAlarmRows[] = {0, 1, 2, 3, 4, 5, 6, 8, 9};
}  // namespace

void Prt_Alert() {
  const auto d = std::make_unique<FrmAlert>();
  d->Load();
  PrintAlertPage(*d);
}

void PrintAlertPage(const FrmAlert& d) {
  PrintHead();
  PrintHeading(d.windowTitle(), 2);

  for (int i : kAlarmRows)
    PrintRow({{LabelColumn, d.Label1[i]->text()}, {ValueColumn, ShownText(d.Combo1[i])}});

  PrintAt(LabelColumn, d.Frame1->title());
  PrintRow({{LoneLabelColumn, d.Check1->text()}, {LoneValueColumn, CheckText(d.Check1)}});
  for (int k = 0; k < 2; ++k)
    PrintRow({{LoneLabelColumn, d.Label2[k]->text()}, {LoneValueColumn, ShownText(d.Combo2[k])}});

  EndPage();
}

}  // namespace ModPrint

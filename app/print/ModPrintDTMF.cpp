// The DTMF section: the DTMF settings and codes on one page, worded and shown as the DTMF dialog
// shows them. The dialog is loaded hidden for printing, so the values it corrects are printed
// corrected while the working record stays as it is.
#include "app/editors/settings/FrmDTMF.h"
#include "app/print/ModPrint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace ModPrint {

namespace {
constexpr float LabelColumn = 10;
constexpr float SettingColumn = 50;
constexpr float CodeColumn = 35;

// ANI, digit time, then the separator to the pause time; the own ID comes after the digit time.
constexpr int kFirstLists[] = {1, 2};
constexpr int kOwnIdRow = 4;
constexpr int kLaterLists[] = {5, 6, 7, 8, 9, 10, 11, 12};
// M1-M16, the PTT-ID begin and end codes, the kill and stun codes.
constexpr int kCodes = 20;
}  // namespace

void Prt_DTMF() {
  const auto d = std::make_unique<FrmDTMF>(FrmDTMF::Use::Print);
  d->Load();
  PrintDTMFPage(*d);
}

void PrintDTMFPage(const FrmDTMF& d) {
  PrintHead();
  PrintHeading(d.windowTitle(), 2);

  for (int i : kFirstLists)
    PrintRow({{LabelColumn, d.Label3[i]->text()}, {SettingColumn, ShownText(d.Combo1[i])}});
  PrintRow({{LabelColumn, d.Label3[kOwnIdRow]->text()}, {SettingColumn, d.Text3->text()}});
  for (int i : kLaterLists)
    PrintRow({{LabelColumn, d.Label3[i]->text()}, {SettingColumn, ShownText(d.Combo1[i])}});
  PrintRow({{LabelColumn, d.Check1->text()}, {SettingColumn, CheckText(d.Check1)}});

  for (int i = 0; i < kCodes; ++i)
    PrintRow({{LabelColumn, d.Label1[i]->text()}, {CodeColumn, d.Text2[i]->text()}});

  EndPage();
}

}  // namespace ModPrint

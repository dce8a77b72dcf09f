// The embedded-message section: the radio's production and dealer information on one page, with
// the labels and texts of the hidden information dialog, which changes nothing.
#include "app/editors/settings/FrmEMG.h"
#include "app/print/ModPrint.h"
#include "app/print/ModPrintEnglish.h"
#include "common/model/ModMainText.h"

#include <QComboBox>
#include <QLabel>

#include <memory>

namespace ModPrint {

namespace {
constexpr float LabelColumn = 10;
constexpr float ValueColumn = 35;
}  // namespace

void Prt_EMG() {
  const auto d = std::make_unique<FrmEMG>();
  d->Load();
  PrintEMGPage(*d);
}

void PrintEMGPage(const FrmEMG& d) {
  PrintHead();
  PrintHeading(QString::fromStdString(ModMain::LangText(ModPrintEnglish::EmbeddedMessageCaption)),
               2);

  auto row = [](const QString& label, const QString& value) {
    PrintRow({{LabelColumn, label}, {ValueColumn, value}});
  };
  row(d.Label2->text(), d.Text1Text(0));
  row(d.Label1[0]->text(), d.Text1Text(6));
  row(d.Label1[9]->text(), d.Text1Text(7));
  row(d.Label1[1]->text(), ShownText(d.Combo1[0]));
  row(d.Label1[2]->text(), ShownText(d.Combo1[1]));
  row(d.Label1[3]->text(), d.Text1Text(1));
  row(d.Label1[4]->text(), d.Text1Text(2));
  row(d.Label1[5]->text(), d.Text1Text(3));
  row(d.Label1[8]->text(), d.Text1Text(5));
  // the repair reason's label stands on two lines in the dialog
  row(d.Label1[6]->text() + " " + d.Label1[7]->text(), d.Text1Text(4));
  for (int i = 10; i < 14; ++i) row(d.Label1[i]->text(), d.Text1Text(i - 2));

  EndPage();
}

}  // namespace ModPrint

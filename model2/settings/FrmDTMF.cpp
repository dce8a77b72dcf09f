#include "model2/settings/FrmDTMF.h"

#include "app/kit/Kit.h"
#include "model2/data/ModGlobeV.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Model2 {

namespace {

DTMFRecord& Working() { return ModGlobeV::WorkingRadioData.Signal.DTMF; }

}  // namespace

FrmDTMF::FrmDTMF(Use use, QWidget* parent) : ::FrmDTMF(use, parent) {
  // left column, top to bottom: ANI, digit time, own ID, separator, group code, decode response,
  // first-digit delay, pre-send delay, reset time, post-send delay, pause time; then the side tone
  // and the four code boxes, each under its caption
  double top = 240;
  for (int i : {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
    QWidget* input = i == 4 ? static_cast<QWidget*>(Text3) : Combo1[i];
    kit::Place(input, ListLeft, top, ListWidth, RowHeight);
    kit::Place(Label3[i], 120, top, ListLeft - 220, RowHeight);
    top += 400;
  }
  Label3[1]->show();
  Combo1[1]->show();
  kit::Place(Check1, 120, top + 60, 3975, RowHeight);
  top += 480;
  for (int i = 16; i < 20; ++i) {
    kit::Place(Label1[i], 120, top, 3975, 255);
    kit::Place(Text2[i], 120, top + 270, 3975, RowHeight);
    top += 660;
  }
  // the memory list, the PTT-ID mode and the unused list lie below the window's client area
  constexpr double kClientHeight = 8280, kOutside = kClientHeight + 120;
  for (int i : {0, 3, 4}) {
    kit::Place(Combo1[i], ListLeft, kOutside, ListWidth, RowHeight);
    kit::Place(Label3[i], 120, kOutside, ListLeft - 220, RowHeight);
  }
  kit::Place(Frame1, 4320, 120, 4935, 7380);
  kit::Place(CommandOK, 5880, 7680, 1455, 375);
  kit::Place(CommandCancel, 7800, 7680, 1455, 375);
  setFixedSize(kit::Twips(9555), kit::Twips(kClientHeight));
  ChainFocus(Combo1[1]);
}

void FrmDTMF::InitShowByLanguage() {
  InitSharedCaptionsAndLists();
  Frame2->setTitle(kit::LangText(1601));
  Label3[0]->setText(kit::LangText(1710));
  Label3[1]->setText(kit::LangText(1740));
  Label3[2]->setText(kit::LangText(1741));
  Label3[3]->setText(kit::LangText(1743));
  Combo1[0]->clear();
  for (int i = 1; i <= DTMFMemoryCount; ++i) Combo1[0]->addItem(QString("M%1").arg(i));
  Combo1[2]->clear();
  const QString ms = kit::LangText(1780);
  for (const char* t : {"30", "50", "100", "200", "300", "500"}) Combo1[2]->addItem(t + ms);
  Combo1[3]->clear();
  Combo1[3]->addItems(
      {kit::LangText(1755), kit::LangText(1765), kit::LangText(1766), kit::LangText(1767)});
  Combo1[9]->clear();
  for (int k = 1; k <= 250; ++k) Combo1[9]->addItem(QString::number(10 * k));
  // the list column shares one left edge, so every caption ends 100 twips before the ANI list's
  AlignCaptionsAndButtons();
}

void FrmDTMF::ShowByData() {
  DTMFRecord d = Working();
  ShowRecord(d, kRules);
  if (LoadUse() == Use::Edit) Working() = d;
}

void FrmDTMF::StoreByControls() { StoreRecord(Working(), kRules); }

}  // namespace Model2

/*
 * Builds the band dialog: two labelled lists and OK and Cancel at fixed twip positions. Form_Load
 * sets the captions, puts the single model name in list 0 and selects it together with the band in
 * force. Changing list 0 refills list 1 with the band texts of codes 2 to 6 and reselects the
 * current band text. OK passes the chosen band text to ModPreFile::ChangeBandText and closes
 * accepted; Cancel closes rejected and changes nothing.
 */
#include "model2/shell/FrmModel.h"

#include "app/kit/Kit.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModPubFun.h"
#include "model2/data/ModMain.h"
#include "model2/data/ModModel.h"
#include "model2/data/ModPreFile.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace Model2 {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
// The only model name list 0 ever holds; FillCombos offers bands only when list 0 shows exactly
// this text.
const QString ModelShown = "VQ-MB72";
}  // namespace

FrmModel::FrmModel(QWidget* parent) : KitDialog(parent) {
  setObjectName("FrmModel");
  for (int i = 0; i < 2; ++i) {
    Label1[i] = new QLabel(this);
    Combo1[i] = new QComboBox(this);
  }
  kit::Place(Combo1[0], 1080, 240, 5640, 315);
  kit::Place(Combo1[1], 1080, 720, 5640, 315);
  CommandOK = new QPushButton(this);
  CommandCancel = new QPushButton(this);
  kit::Place(CommandOK, 3960, 1320, 1215, 375);
  kit::Place(CommandCancel, 5505, 1320, 1215, 375);
  setFixedSize(kit::Twips(6960), kit::Twips(1980));

  // Only list 0 is connected, so picking in list 1 has no effect until OK reads its current text.
  connect(Combo1[0], &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(0); });
  connect(CommandOK, &QPushButton::clicked, this, &FrmModel::CommandOK_Click);
  connect(CommandCancel, &QPushButton::clicked, this, &FrmModel::CommandCancel_Click);
}

void FrmModel::Form_Load() {
  SetCaptions();
  ShowCurrentBand();
  FillBandList();
}

void FrmModel::SetCaptions() {
  setWindowTitle(Q(::ModFunLang::GetLangText(2300)));
  Label1[0]->setText(Q(::ModFunLang::GetLangText(2301)));
  Label1[1]->setText(Q(::ModFunLang::GetLangText(2302)));
  for (int i = 0; i < 2; ++i) kit::AlignLabel(Label1[i], Combo1[i], 50);  // 50 twips left of its list
  ::ModPubFun::SetOKCancelCaption(*this);
}

void FrmModel::ShowCurrentBand() {
  // Blocked so that adding or renaming item 0 does not fire Combo1_Click and refill the band list
  // before Form_Load reaches FillBandList.
  const QSignalBlocker block(Combo1[0]);
  if (Combo1[0]->count() == 0)
    Combo1[0]->addItem(ModelShown);
  else
    Combo1[0]->setItemText(0, ModelShown);
}

void FrmModel::FillCombos(const QString& model) {
  // Only the second model has bands to offer; another model text leaves the list as it is.
  if (model != ModelShown) return;
  const QSignalBlocker block(Combo1[1]);
  // Signals are blocked during the refill, so emptying and refilling list 1 starts no handler.
  Combo1[1]->clear();
  for (int code : {2, 3, 4, 5, 6}) Combo1[1]->addItem(Q(ModPreFile::GetBandText(code)));
}

void FrmModel::FillBandList() {
  {
    // Selecting the model here runs no Combo1_Click, so the bands are filled exactly once, by the
    // FillCombos call after this block.
    const QSignalBlocker block(Combo1[0]);
    ::ModPubFun::SelectComboText(*Combo1[0], Q(ModModel::GetShowModelName(ModMain::RadioModel, ModMain::BandType)));
  }
  FillCombos(Combo1[0]->currentText());
  ::ModPubFun::SelectComboText(*Combo1[1], Q(ModMain::BandText));
}

void FrmModel::Combo1_Click(int index) {
  // Only list 0 carries bands to refill; any other index is ignored.
  if (index != 0) return;
  FillCombos(Combo1[0]->currentText());
  ::ModPubFun::SelectComboText(*Combo1[1], Q(ModMain::BandText));
}

void FrmModel::CommandOK_Click() {
  // Another band than the one in force asks before the data are replaced by new data of it.
  ModPreFile::ChangeBandText(Combo1[1]->currentText().toStdString());
  accept();
}

void FrmModel::CommandCancel_Click() { reject(); }

}  // namespace Model2

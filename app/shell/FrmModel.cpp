#include "app/shell/FrmModel.h"

#include "app/kit/Kit.h"
#include "app/kit/Module1.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModMain.h"
#include "common/model/ModPreFile.h"
#include "common/model/ModPreFileBand.h"
#include "common/model/ModPubFun.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString Text(int id) { return QString::fromStdString(ModFunLang::GetLangText(id)); }
}  // namespace

FrmModel::FrmModel(QWidget* parent) : QDialog(parent) {
  setObjectName("FrmModel");
  setModal(true);
  for (int i = 0; i < 2; ++i) {
    Label1[i] = new QLabel(this);
    Label1[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Combo1[i] = new QComboBox(this);
  }
  Label1[1]->setAlignment(Qt::AlignRight | Qt::AlignTop);
  Text1 = new QPlainTextEdit(this);
  Text1->setReadOnly(true);
  Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
  const QFontMetrics fm(Text1->font());
  // room for the four lines of a band description, no more
  Text1->setMinimumWidth(fm.horizontalAdvance("Rx(400 - 523 MHz) Tx(430 - 450 MHz)") + 40);
  Text1->setFixedHeight(fm.lineSpacing() * 4 + 2 * Text1->frameWidth() +
                        static_cast<int>(2 * Text1->document()->documentMargin()) + 4);
  CommandOK = new QPushButton(this);
  CommandCancel = new QPushButton(this);
  CommandOK->setDefault(true);

  // each label's right edge lies 50 twips left of its control
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(Module1::TwipsToPixels(50));
  grid->addWidget(Label1[0], 0, 0);
  grid->addWidget(Combo1[0], 0, 1);
  grid->addWidget(Combo1[1], 1, 1);
  grid->addWidget(Label1[1], 2, 0);
  grid->addWidget(Text1, 2, 1);
  grid->setColumnStretch(1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(CommandOK);
  buttons->addWidget(CommandCancel);
  auto* top = new QVBoxLayout(this);
  top->addLayout(grid);
  top->addLayout(buttons);

  connect(Combo1[1], &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(1); });
  connect(CommandOK, &QPushButton::clicked, this, &FrmModel::CommandOK_Click);
  connect(CommandCancel, &QPushButton::clicked, this, &FrmModel::CommandCancel_Click);
  // Qt alone would press the focused auto-default button on every press of a held Enter,
  // auto-repeats included; this presses it once per hold.
  kit::EnterPressesButtons(this);
  Form_Load();
}

void FrmModel::Form_Load() {
  SetCaptions();
  FillCombos();
  ShowCurrentBand();
}

void FrmModel::SetCaptions() {
  setWindowTitle(Text(2300));
  Label1[0]->setText(Text(2301));
  Label1[1]->setText(Text(2302));
  ModPubFun::SetOKCancelCaption(*this);
}

void FrmModel::FillCombos() {
  Combo1[0]->clear();
  Combo1[0]->addItem("VQ-471");
  Combo1[0]->setCurrentIndex(0);
  Combo1[0]->setEnabled(false);
  const QSignalBlocker block(Combo1[1]);
  Combo1[1]->clear();
  for (const char* band : {"Band 1", "Band 2", "Band 3", "Band 4"}) Combo1[1]->addItem(band);
  Combo1[1]->setCurrentIndex(-1);
}

void FrmModel::ShowCurrentBand() {
  // A band type outside 0-3 (from a radio or a file) shows no selection and no description.
  const int band = ModMain::BandType;
  {
    const QSignalBlocker block(Combo1[1]);
    Combo1[1]->setCurrentIndex(band >= 0 && band <= 3 ? band : -1);
  }
  Combo1_Click(1);
}

void FrmModel::Combo1_Click(int index) {
  if (index != 1) return;
  const int pos = Combo1[1]->currentIndex();
  Text1->setPlainText(pos < 0 ? QString()
                              : QString::fromStdString(ModPreFile::GetBandTypeText(pos))
                                    .replace("\r\n", "\n"));
}

void FrmModel::CommandOK_Click() {
  // Another band type than the one in force asks before the data are replaced by its defaults;
  // the same band type, or no selection, changes nothing. Either way the dialog closes.
  const int pos = Combo1[1]->currentIndex();
  if (pos >= 0) ModPreFile::ChangeBandType(pos, [] { ModPreFile::NewDataFile(); });
  accept();
}

void FrmModel::CommandCancel_Click() { reject(); }

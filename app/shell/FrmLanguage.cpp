#include "app/shell/FrmLanguage.h"
#include "app/kit/Kit.h"
#include "app/shell/AppStart.h"

#include "app/shell/frmMain.h"
#include "common/model/ModFunEnable.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModPubFun.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString Text(int id) { return QString::fromStdString(ModFunLang::GetLangText(id)); }
}  // namespace

FrmLanguage::FrmLanguage(QWidget* parent) : QDialog(parent) {
  setObjectName("FrmLanguage");
  setModal(true);
  Label1 = new QLabel(this);
  Combo1 = new QComboBox(this);
  CommandOK = new QPushButton(this);
  CommandCancel = new QPushButton(this);
  CommandOK->setDefault(true);
  Combo1->setMinimumWidth(160);

  auto* row = new QHBoxLayout;
  row->addWidget(Label1);
  row->addWidget(Combo1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(CommandOK);
  buttons->addWidget(CommandCancel);
  auto* top = new QVBoxLayout(this);
  top->addLayout(row);
  top->addLayout(buttons);

  connect(CommandOK, &QPushButton::clicked, this, &FrmLanguage::CommandOK_Click);
  connect(CommandCancel, &QPushButton::clicked, this, &FrmLanguage::CommandCancel_Click);
  // Qt alone would press the focused auto-default button on every press of a held Enter,
  // auto-repeats included; this presses it once per hold.
  kit::EnterPressesButtons(this);
  Form_Load();
}

void FrmLanguage::Form_Load() {
  setWindowTitle(Text(1503));
  Label1->setText(Text(1503));
  ModPubFun::SetOKCancelCaption(*this);
  Combo1->clear();
  Combo1->addItem(Text(1501));
  Combo1->addItem(Text(1502));
  Combo1->setCurrentIndex(ModGlobeV::LangIndex == 2 ? 1 : 0);
}

void FrmLanguage::CommandOK_Click() {
  const int index = Combo1->currentIndex() + 1;
  ModMain::SetLanguage(index);  // LangIndex and the language file path
  AppStart::UseQtTranslations(ModGlobeV::LangIndex);
  // Help files are switched off in this program (ModFunEnable::HelpEnabled), so none is set.
  if (frmMain* main = frmMain::Instance()) main->Form_ReLoad();
  accept();
}

void FrmLanguage::CommandCancel_Click() { reject(); }

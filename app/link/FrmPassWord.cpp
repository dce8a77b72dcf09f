#include "app/link/FrmPassWord.h"

#include "app/kit/Kit.h"
#include "common/link/ModPassWord.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModPubFun.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FrmPassWord::FrmPassWord(QWidget* parent) : QDialog(parent) {
  setObjectName("FrmPassWord");
  setModal(true);
  Text1 = new QLineEdit(this);
  Text1->setObjectName("Text1");
  Text1->setMaxLength(4);
  Text1->setEchoMode(QLineEdit::Password);
  Text1->setMinimumWidth(120);
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setBuddy(Text1);
  CommandOK = new QPushButton(this);
  CommandOK->setObjectName("CommandOK");
  CommandOK->setDefault(true);
  CommandCancel = new QPushButton(this);
  CommandCancel->setObjectName("CommandCancel");

  auto* row = new QHBoxLayout;
  row->addWidget(Label1);  // the label ends just left of the box
  row->addWidget(Text1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(CommandOK);
  buttons->addWidget(CommandCancel);
  auto* v = new QVBoxLayout(this);
  v->addLayout(row);
  v->addLayout(buttons);

  connect(CommandOK, &QPushButton::clicked, this, &FrmPassWord::CommandOK_Click);
  connect(CommandCancel, &QPushButton::clicked, this, &FrmPassWord::CommandCancel_Click);
  // Qt alone would press the focused auto-default button on every press of a held Enter,
  // auto-repeats included; this presses it once per hold.
  kit::EnterPressesButtons(this);
  Form_Load();
}

FrmPassWord::~FrmPassWord() = default;

void FrmPassWord::Form_Load() {
  ModPassWord::PasswordConfirmed = false;
  SetCaptions();
  ShowPassWord();
}

void FrmPassWord::SetCaptions() {
  setWindowTitle(QString::fromStdString(ModFunLang::GetLangText(3100)));
  Label1->setText(QString::fromStdString(ModFunLang::GetLangText(3101)));
  ModPubFun::SetOKCancelCaption(*this);
}

void FrmPassWord::ShowPassWord() {
  Text1->setText(QString::fromStdString(ModPassWord::EnteredPassWord));
}

void FrmPassWord::CommandOK_Click() {
  ModPassWord::PasswordConfirmed = true;
  std::string text = Text1->text().toStdString();
  // trailing blanks do not count, and the text ends at a zero character
  const std::size_t nul = text.find('\0');
  if (nul != std::string::npos) text.resize(nul);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  ModPassWord::EnteredPassWord = text;
  accept();
}

void FrmPassWord::CommandCancel_Click() { reject(); }

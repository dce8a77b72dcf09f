#include "app/editors/settings/FrmEMG.h"

#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModMain.h"
#include "common/model/ModMainText.h"
#include "common/model/ModPubFun.h"
#include "common/model/ModShowFreFun.h"
#include "platform/System.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString Ansi(const std::string& s) { return QString::fromStdString(platform::AnsiToUtf8(s)); }

struct Caption {
  const char* english;
  const char* chinese;
};

}  // namespace

FrmEMG::FrmEMG(QWidget* parent) : QDialog(parent) {
  setObjectName("FrmEMG");
  setModal(true);
  for (int i = 0; i < 12; ++i) {
    if (i == 4) continue;
    Text1[i] = new QLineEdit(this);
    Text1[i]->setObjectName(QString("Text1_%1").arg(i));
    Text1[i]->setMaxLength(i == 0 ? 4 : 16);
    Text1[i]->setEnabled(false);
  }
  Text1_4 = new QPlainTextEdit(this);
  Text1_4->setObjectName("Text1_4");
  Text1_4->setEnabled(false);
  Text1_4->setFixedHeight(fontMetrics().lineSpacing() * 4 + 10);
  for (int i = 0; i < 2; ++i) {
    Combo1[i] = new QComboBox(this);
    Combo1[i]->setObjectName(QString("Combo1_%1").arg(i));
    Combo1[i]->setEnabled(false);
  }
  Label2 = new QLabel(this);
  for (int i = 0; i < 14; ++i) {
    Label1[i] = new QLabel(this);
    Label1[i]->setObjectName(QString("Label1_%1").arg(i));
    Label1[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Frame1 = new QGroupBox(this);
  CommandClose = new QPushButton(this);
  CommandClose->setObjectName("CommandClose");
  CommandClose->setDefault(true);
  CommandHelp = new QPushButton(this);
  CommandHelp->setObjectName("CommandHelp");

  // left column, top to bottom as the boxes stand
  auto* grid = new QGridLayout;
  int row = 0;
  auto add = [&](QLabel* label, QWidget* box) {
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
    ++row;
  };
  add(Label2, Text1[0]);
  add(Label1[0], Text1[6]);
  add(Label1[9], Text1[7]);
  add(Label1[1], Combo1[0]);
  add(Label1[2], Combo1[1]);
  add(Label1[3], Text1[1]);
  add(Label1[4], Text1[2]);
  add(Label1[5], Text1[3]);
  add(Label1[8], Text1[5]);
  auto* reasonLabels = new QVBoxLayout;
  reasonLabels->addWidget(Label1[6]);
  reasonLabels->addWidget(Label1[7]);
  reasonLabels->addStretch();
  grid->addLayout(reasonLabels, row, 0);
  grid->addWidget(Text1_4, row, 1);

  auto* dealer = new QGridLayout(Frame1);
  for (int i = 0; i < 4; ++i) {
    dealer->addWidget(Label1[10 + i], i, 0);
    dealer->addWidget(Text1[8 + i], i, 1);
  }
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(CommandClose);
  buttons->addWidget(CommandHelp);
  buttons->addStretch();
  auto* v = new QVBoxLayout(this);
  v->addLayout(grid);
  v->addWidget(Frame1);
  v->addLayout(buttons);

  connect(CommandClose, &QPushButton::clicked, this, &FrmEMG::CommandClose_Click);
  Form_Load();
}

FrmEMG::~FrmEMG() = default;

void FrmEMG::Form_Load() {
  Combo1[1]->clear();
  for (const char* b : {"Band 1", "Band 2", "Band 3", "Band 4"}) Combo1[1]->addItem(b);
  SetCaptions();
  ShowByData();
}

void FrmEMG::SetCaptions() {
  const bool english = ModGlobeV::LangIndex == 1;
  auto pick = [english](const Caption& c) { return QString::fromUtf8(english ? c.english : c.chinese); };
  setWindowTitle(pick({"Embedded Message", "嵌入信息"}));
  Label2->setText(pick({"Area Code", "销售区号"}));
  const Caption labels[14] = {
      {"Manufacture Code", "生产批号"}, {"Radio Type", "机型"},       {"Frequency", "频段"},
      {"Serial Number", "序列号"},      {"Producted Date", "出厂日期"}, {"Maintained Date", "维修日期"},
      {"Maintained", "维修原因"},       {"Description", ""},           {"Version", "固件版本"},
      {"User Code", "客户代码"},        {"Dealer Code", "经销商代码"}, {"Stock Date", "入库时间"},
      {"Sell Date", "销售时间"},        {"Seller", "经手人"}};
  for (int i = 0; i < 14; ++i) Label1[i]->setText(pick(labels[i]));
  Frame1->setTitle(pick({"Dealer Information", "经销商信息"}));
  // the version box takes the form's background colour
  QPalette pal = Text1[5]->palette();
  pal.setColor(QPalette::Base, palette().color(QPalette::Window));
  Text1[5]->setPalette(pal);
  CommandClose->setText(QString::fromStdString(ModMain::LangText(ModFunLang::CloseCaption)));
  CommandHelp->setText(QString::fromStdString(ModMain::LangText(ModFunLang::HelpCaption)));
}

void FrmEMG::ShowByData() {
  const RadioInfoRecord& r = ModGlobeV::RadioInfo;
  Combo1[0]->clear();
  Combo1[0]->addItem(QString::fromStdString(ModMain::ModelName));
  Combo1[0]->setCurrentIndex(0);
  Combo1[1]->setCurrentIndex(r.Band >= 0 && r.Band <= 3 ? r.Band : 0);
  Text1[0]->setText(Ansi(ModShowFreFun::GetFixedText(r.AreaCode)));
  Text1[1]->setText(Ansi(ModShowFreFun::GetFixedText(r.SerialNo)));
  Text1[2]->setText(Ansi(ModShowFreFun::GetFixedText(r.ProduceDate)));
  Text1[3]->setText(Ansi(ModShowFreFun::GetFixedText(r.RepairDate)));
  Text1_4->setPlainText(Ansi(ModShowFreFun::GetFixedText(r.RepairReason)).left(112));
  Text1[5]->setText(Ansi(r.FirmwareVersion));  // exactly as stored
  Text1[6]->setText(Ansi(ModShowFreFun::GetFixedText(r.LotNo)));
  Text1[7]->setText(Ansi(ModShowFreFun::GetFixedText(r.CustomerCode)));
  Text1[8]->setText(Ansi(ModShowFreFun::GetFixedText(r.DealerCode)));
  Text1[9]->setText(Ansi(ModShowFreFun::GetFixedText(r.StockDate)));
  Text1[10]->setText(Ansi(ModShowFreFun::GetFixedText(r.SellDate)));
  Text1[11]->setText(Ansi(ModShowFreFun::GetFixedText(r.Seller)));
}

void FrmEMG::CommandClose_Click() { accept(); }

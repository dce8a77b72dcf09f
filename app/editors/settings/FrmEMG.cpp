/*
 * Builds a fixed-size, read-only view of the radio's information record, placed in twips and
 * widened by the profile's Wider. The constructor builds and places the controls. Form_Load fills
 * the band list, sets the captions in the language chosen by ModGlobeV::LangIndex, aligns the
 * labels beside their controls, and then has ShowByData copy each record field into its box. The
 * profile decides where the record comes from, what the model list shows, which band entry is
 * picked and whether the area code is trimmed. Text1Text reads the boxes by index, sending index 4
 * to the multi-line repair-reason box.
 */
#include "app/editors/settings/FrmEMG.h"

#include "app/kit/Kit.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModMain.h"
#include "common/model/ModPubFun.h"
#include "common/model/ModShowFreFun.h"
#include "platform/System.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Record texts are converted from the platform's ANSI encoding to UTF-8 before they become a
// QString.
QString Ansi(const std::string& s) { return QString::fromStdString(platform::AnsiToUtf8(s)); }

constexpr double LabelGap = 50;  // twips between a label and its column

// One caption in both languages; Label1(7) has an empty Chinese text, so that label stays blank in
// Chinese.
struct Caption {
  const char* english;
  const char* chinese;
};

// Label1(0) to Label1(13).
constexpr Caption LabelCaptions[14] = {
    {"Manufacture Code", "生产批号"}, {"Radio Type", "机型"},         {"Frequency", "频段"},
    {"Serial Number", "序列号"},      {"Producted Date", "出厂日期"},   {"Maintained Date", "维修日期"},
    {"Maintained", "维修原因"},       {"Description", ""},             {"Version", "固件版本"},
    {"User Code", "客户代码"},        {"Dealer Code", "经销商代码"},   {"Stock Date", "入库时间"},
    {"Sell Date", "销售时间"},        {"Seller", "经手人"}};

// The label's left edge moves so that it ends gap twips before left (its top stays).
void EndBefore(QLabel* label, int left) {
  // The size is fitted to the current caption first, so the width used is the new text's. Example:
  // left at 2040 twips and a label 1000 twips wide gives x at 990 twips.
  label->adjustSize();
  label->move(left - kit::Twips(LabelGap) - label->width(), label->y());
}

}  // namespace

FrmEMG::Profile FrmEMG::FirstModel() {
  Profile p;
  // A reference to the global record, fetched again at each ShowByData, so the dialog shows the
  // record as it is at load time.
  p.Info = []() -> const RadioInfoRecord& { return ModGlobeV::RadioInfo; };
  p.ModelText = [](const RadioInfoRecord&) { return QString::fromStdString(ModMain::ModelName); };
  p.BandTexts = {"Band 1", "Band 2", "Band 3", "Band 4"};
  // The band number is the list position itself: band 0 shows "Band 1".
  p.BandItem = [](int band) { return band; };
  p.AreaCodeFixed = true;
  p.HelpShown = true;
  return p;
}

FrmEMG::FrmEMG(QWidget* parent) : FrmEMG(FirstModel(), parent) {}

FrmEMG::FrmEMG(Profile profile, QWidget* parent) : KitDialog(parent), profile_(std::move(profile)) {
  Build();
}

void FrmEMG::Build() {
  setObjectName("FrmEMG");
  setModal(true);
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(9);
  setFont(f);
  const double wider = profile_.Wider;
  // Example: Wider 300 makes the dialog 6060 twips wide, and every box and list grows by the same
  // 300.
  setFixedSize(kit::Twips(5760 + wider), kit::Twips(7800));

  // the left column: boxes and lists at left 2040, by their tops
  auto box = [this, wider](int i, double top) {
    Text1[i] = new QLineEdit(this);
    Text1[i]->setObjectName(QString("Text1_%1").arg(i));
    kit::Place(Text1[i], 2040, top, 3360 + wider, 315);
  };
  box(0, 240);
  box(6, 600);
  box(7, 960);
  for (int i = 0; i < 2; ++i) {
    Combo1[i] = new QComboBox(this);
    Combo1[i]->setObjectName(QString("Combo1_%1").arg(i));
    kit::Place(Combo1[i], 2040, i == 0 ? 1320 : 1680, 3360 + wider, 315);
  }
  box(1, 2040);
  box(2, 2400);
  box(3, 2760);
  box(5, 3120);
  Text1_4 = new QPlainTextEdit(this);
  Text1_4->setObjectName("Text1_4");
  kit::Place(Text1_4, 2040, 3600, 3360 + wider, 1005);

  Frame1 = new QGroupBox(this);
  Frame1->setObjectName("Frame1");
  kit::Place(Frame1, 360, 4680, 5040 + wider, 1920);
  for (int i = 8; i < 12; ++i) {
    Text1[i] = new QLineEdit(Frame1);
    Text1[i]->setObjectName(QString("Text1_%1").arg(i));
    // The dealer boxes 8-11 sit at tops 360, 720, 1080 and 1440 inside the frame.
    kit::Place(Text1[i], 1680, 360 * (i - 7), 3120 + wider, 315);
  }

  Label2 = new QLabel(this);
  Label2->setObjectName("Label2");
  for (int i = 0; i < 14; ++i) {
    // Labels 10-13 are children of the frame, like the dealer boxes they caption, so their
    // positions are in the frame's coordinates.
    Label1[i] = new QLabel(i >= 10 ? static_cast<QWidget*>(Frame1) : this);
    Label1[i]->setObjectName(QString("Label1_%1").arg(i));
  }

  CommandClose = new QPushButton(this);
  CommandClose->setObjectName("CommandClose");
  kit::Place(CommandClose, 2280 + wider / 2, 6960, 1215, 375);
  CommandHelp = new QPushButton(this);
  CommandHelp->setObjectName("CommandHelp");
  kit::Place(CommandHelp, 3600 + wider / 2, 6960, 1215, 375);
  // The help button is shown or hidden by the profile and is never connected.
  CommandHelp->setVisible(profile_.HelpShown);

  // everything is display only, yet the dialog is there to be read
  QList<QWidget*> shown{Text1_4, Combo1[0], Combo1[1]};
  for (QLineEdit* t : Text1)
    if (t) shown << t;
  for (QWidget* w : shown) {
    w->setEnabled(false);
    kit::ReadableWhenDisabled(w);
  }

  connect(CommandClose, &QPushButton::clicked, this, &FrmEMG::CommandClose_Click);
}

void FrmEMG::Form_Load() {
  // The list is cleared first so that a second load does not repeat the band entries.
  Combo1[1]->clear();
  Combo1[1]->addItems(profile_.BandTexts);
  SetCaptions();
  ShowByData();
}

void FrmEMG::SetCaptions() {
  // Only LangIndex 1 gives English; any other value gives the Chinese captions.
  const bool english = ModGlobeV::LangIndex == 1;
  auto pick = [english](const Caption& c) {
    return QString::fromUtf8(english ? c.english : c.chinese);
  };
  setWindowTitle(pick({"Embedded Message", "嵌入信息"}));
  Label2->setText(pick({"Area Code", "销售区号"}));
  for (int i = 0; i < 14; ++i) Label1[i]->setText(pick(LabelCaptions[i]));
  Frame1->setTitle(pick({"Dealer Information", "经销商信息"}));

  // the version box takes the form's background colour
  QPalette pal = Text1[5]->palette();
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    pal.setColor(group, QPalette::Base, palette().color(group, QPalette::Window));
  Text1[5]->setPalette(pal);

  // Labels end 50 twips before their column, on their control's row; the two labels of the
  // repair reason stand one under the other beside the top of its box.
  const std::array<std::pair<QLabel*, QWidget*>, 9> left = {{{Label2, Text1[0]},
                                                               {Label1[0], Text1[6]},
                                                               {Label1[9], Text1[7]},
                                                               {Label1[1], Combo1[0]},
                                                               {Label1[2], Combo1[1]},
                                                               {Label1[3], Text1[1]},
                                                               {Label1[4], Text1[2]},
                                                               {Label1[5], Text1[3]},
                                                               {Label1[8], Text1[5]}}};
  for (const auto& [label, control] : left)
    kit::AlignLabel(label, control, LabelGap);
  // Each label gets its row before EndBefore, which keeps the top. The repair reason's two labels
  // stand at the top of Text1_4 and one label height below it, both ending before the left of
  // Text1[0], which is the column's common left edge.
  Label1[6]->move(Label1[6]->x(), Text1_4->y());
  EndBefore(Label1[6], Text1[0]->x());
  Label1[7]->move(Label1[7]->x(), Text1_4->y() + Label1[6]->height());
  EndBefore(Label1[7], Text1[0]->x());
  // Label1(10)-(13) caption the dealer boxes Text1(8)-(11).
  for (int i = 10; i < 14; ++i) kit::AlignLabel(Label1[i], Text1[i - 2], LabelGap);

  ModFunLang::SetCloseHelpCaptions(*this);
}

void FrmEMG::ShowByData() {
  const RadioInfoRecord& r = profile_.Info();
  using ModShowFreFun::GetFixedText;
  // The model list is rebuilt on each show so it only ever holds the profile's one model text.
  Combo1[0]->clear();
  Combo1[0]->addItem(profile_.ModelText(r));
  Combo1[0]->setCurrentIndex(0);
  ModPubFun::SelectComboItem(*Combo1[1], profile_.BandItem(r.Band));
  // With AreaCodeFixed off, the raw field is shown without trimming.
  Text1[0]->setText(Ansi(profile_.AreaCodeFixed ? GetFixedText(r.AreaCode) : r.AreaCode));
  Text1[1]->setText(Ansi(GetFixedText(r.SerialNo)));
  Text1[2]->setText(Ansi(GetFixedText(r.ProduceDate)));
  Text1[3]->setText(Ansi(GetFixedText(r.RepairDate)));
  Text1_4->setPlainText(Ansi(GetFixedText(r.RepairReason)));
  Text1[5]->setText(Ansi(r.FirmwareVersion));  // exactly as stored
  Text1[6]->setText(Ansi(GetFixedText(r.LotNo)));
  Text1[7]->setText(Ansi(GetFixedText(r.CustomerCode)));
  Text1[8]->setText(Ansi(GetFixedText(r.DealerCode)));
  Text1[9]->setText(Ansi(GetFixedText(r.StockDate)));
  Text1[10]->setText(Ansi(GetFixedText(r.SellDate)));
  Text1[11]->setText(Ansi(GetFixedText(r.Seller)));
}

QString FrmEMG::Text1Text(int index) const {
  if (index == 4) return Text1_4->toPlainText();
  // Index 4 has already been answered above; any index outside 0-11, or one whose box was never
  // created, gives an empty text.
  if (index < 0 || index >= 12 || !Text1[static_cast<std::size_t>(index)]) return {};
  return Text1[static_cast<std::size_t>(index)]->text();
}

// Close only accepts the dialog, since nothing in it has been changed.
void FrmEMG::CommandClose_Click() { accept(); }

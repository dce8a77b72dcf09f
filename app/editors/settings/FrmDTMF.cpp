#include "app/editors/settings/FrmDTMF.h"

#include "app/editors/settings/FrmDTMFSpecial.h"
#include "app/kit/Kit.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModPubFun.h"
#include "common/model/ModSelfKillStun.h"
#include "common/model/ModShowFreFun.h"
#include "platform/MsgBox.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// The characters a code box takes: digits, "*", "#" and "A"-"D" ("a"-"d" are raised).
const char* const kCodeChars = "0123456789*#ABCD";

constexpr int kFirstSpecialBox = 0;
constexpr int kLastSpecialBox = 17;  // memories and PTT-ID codes; kill and stun never take one
constexpr int kKillBox = 18;
constexpr int kStunBox = 19;

// A group of characters that reads as a number: decimal digits only.
bool IsDigits(const QString& s) {
  if (s.isEmpty()) return false;
  for (QChar c : s)
    if (c.unicode() < '0' || c.unicode() > '9') return false;
  return true;
}

// Selects the entry at the position; the first entry when the position lies outside the list.
void SelectPosition(QComboBox* combo, int position) { ModPubFun::SelectComboIndex(*combo, position); }

// Selects the first entry equal to the text; the first entry when none is.
void SelectText(QComboBox* combo, const QString& text) {
  combo->setCurrentIndex(ModPubFun::GetComboIndex(*combo, text, 0));
}

int Position(const QComboBox* combo) { return ModPubFun::ComboPosition(*combo); }

std::string Latin1(const QString& s) { return s.toLatin1().toStdString(); }

}  // namespace

FrmDTMF::FrmDTMF(Use use, QWidget* parent) : KitDialog(parent), use_(use) {
  setWindowTitle("DTMF");

  // left column: a caption and its list or box per row
  for (int i = 0; i < 13; ++i) {
    Label3[i] = new QLabel(this);
    Label3[i]->setObjectName(QString("Label3_%1").arg(i));
    Combo1[i] = new QComboBox(this);
    Combo1[i]->setObjectName(QString("Combo1_%1").arg(i));
    Combo1[i]->setEditable(false);
  }
  Text3 = new QLineEdit(this);
  Text3->setObjectName("Text3");
  // rows in the order digit time, own ID, separator, group code, decode response, first-digit
  // delay, pre-send delay, reset time, post-send delay, pause time
  const int rows[] = {2, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  double top = 240;
  for (int i : rows) {
    QWidget* input = i == 4 ? static_cast<QWidget*>(Text3) : Combo1[i];
    kit::Place(input, ListLeft, top, ListWidth, RowHeight);
    kit::Place(Label3[i], 120, top, ListLeft - 220, RowHeight);
    top += 400;
  }
  // the lists that never show keep a place of their own in the column
  for (int i : {0, 1, 3}) {
    kit::Place(Combo1[i], ListLeft, top, ListWidth, RowHeight);
    kit::Place(Label3[i], 120, top, ListLeft - 220, RowHeight);
  }
  kit::Place(Combo1[4], ListLeft, top, ListWidth, RowHeight);
  for (int i : {0, 1}) {
    Label3[i]->hide();
    Combo1[i]->hide();
  }
  Combo1[4]->hide();
  Combo1[5]->addItems({"A", "B", "C", "D", "*", "#"});
  Combo1[6]->addItems({"", "A", "B", "C", "D", "*", "#"});

  Check1 = new QCheckBox(this);
  Check1->setObjectName("Check1");
  kit::Place(Check1, 120, top + 60, 3975, RowHeight);
  top += 480;

  for (int i = 0; i < 20; ++i) {
    Label1[i] = new QLabel(this);
    Label1[i]->setObjectName(QString("Label1_%1").arg(i));
    Text2[i] = new QLineEdit(this);
    Text2[i]->setObjectName(QString("Text2_%1").arg(i));
  }
  // PTT-ID begin and end, kill and stun below the column, each under its caption
  for (int i = 16; i < 20; ++i) {
    kit::Place(Label1[i], 120, top, 3975, 255);
    kit::Place(Text2[i], 120, top + 270, 3975, RowHeight);
    top += 660;
  }

  // right: the memories M1-M16 in their frame, with the hint and the special-call button
  Frame1 = new QGroupBox(this);
  Frame1->setObjectName("Frame1");
  kit::Place(Frame1, 4320, 120, 4935, 7140);
  for (int i = 0; i < 16; ++i) {
    Label1[i]->setParent(Frame1);
    Text2[i]->setParent(Frame1);
    Label1[i]->setText(QString("M%1").arg(i + 1));
    kit::Place(Label1[i], 180, 300 + 390 * i, 480, RowHeight);
    kit::Place(Text2[i], 720, 300 + 390 * i, 4035, RowHeight);
  }
  Label2 = new QLabel(Frame1);
  Label2->setObjectName("Label2");
  Label2->setWordWrap(true);
  kit::Place(Label2, 180, 6600, 2880, 420);
  CommandSpecial = new QPushButton(Frame1);
  CommandSpecial->setObjectName("CommandSpecial");
  kit::Place(CommandSpecial, 3240, 6600, 1515, 375);

  CommandOK = new QPushButton(this);
  CommandOK->setObjectName("CommandOK");
  kit::Place(CommandOK, 5880, 7440, 1455, 375);
  CommandCancel = new QPushButton(this);
  CommandCancel->setObjectName("CommandCancel");
  kit::Place(CommandCancel, 7800, 7440, 1455, 375);

  // never shown
  Frame2 = new QGroupBox(this);
  Frame2->setObjectName("Frame2");
  Text1 = new QLineEdit(Frame2);
  Text1->setObjectName("Text1");
  Frame2->hide();

  OKTimer = new QTimer(this);
  OKTimer->setObjectName("OKTimer");
  OKTimer->setInterval(50);
  OKTimer->setSingleShot(true);

  setFixedSize(kit::Twips(9375), kit::Twips(7980));

  // boxes and lists
  for (int i = 0; i < 20; ++i) {
    QLineEdit* box = Text2[i];
    box->setMaxLength(i < 16 || i == 16 || i == 17 ? 24 : 14);
    kit::SetCharFilter(box, kit::Chars(kCodeChars, /*raiseCase=*/true), box->maxLength());
    kit::BlockClipboardKeys(box);
    kit::EnterAsTab(box);
    kit::SelectAllOnFocus(box);
    box->installEventFilter(this);
  }
  Text3->setMaxLength(3);
  kit::SetCharFilter(Text3, kit::Digits(), 3);
  kit::BlockClipboardKeys(Text3);
  kit::EnterAsTab(Text3);
  kit::SelectAllOnFocus(Text3);
  Text3->installEventFilter(this);
  for (QComboBox* c : Combo1) kit::EnterAsTab(c);

  ChainFocus(Combo1[2]);

  for (int i = 0; i < 13; ++i)
    connect(Combo1[i], &QComboBox::currentIndexChanged, this, [this, i] { Combo1_Click(i); });
  connect(CommandOK, &QPushButton::clicked, this, &FrmDTMF::CommandOK_Click);
  connect(CommandCancel, &QPushButton::clicked, this, &FrmDTMF::CommandCancel_Click);
  connect(CommandSpecial, &QPushButton::clicked, this, &FrmDTMF::CommandSpecial_Click);
  connect(OKTimer, &QTimer::timeout, this, &FrmDTMF::OKTimer_Timer);
}

FrmDTMF::~FrmDTMF() = default;

void FrmDTMF::Form_Load() {
  CurDTMFEditID = 0;
  OKTimer->stop();
  Label3[3]->hide();
  Combo1[3]->hide();
  InitShowByLanguage();
  ShowByData();
  ownIdAtFocus_ = Text3->text();
}

void FrmDTMF::ChainFocus(QWidget* first) {
  QList<QWidget*> order;
  if (first != Combo1[2]) order << first;
  order << Combo1[2] << Text3;
  for (int i = 5; i <= 12; ++i) order << Combo1[i];
  for (int i : {16, 17, 18, 19}) order << Text2[i];
  for (int i = 0; i < 16; ++i) order << Text2[i];
  order << CommandSpecial << CommandOK << CommandCancel << Check1;
  for (int i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void FrmDTMF::InitShowByLanguage() {
  InitSharedCaptionsAndLists();
  Label3[1]->setText(kit::LangText(1620));
  Label3[2]->setText(kit::LangText(1621));
  Label3[3]->setText(kit::LangText(1622));
  Combo1[2]->clear();
  const QString ms = kit::LangText(1780);
  for (const char* t : {"30", "50", "80", "100", "150", "200", "250"}) Combo1[2]->addItem(t + ms);
  Combo1[3]->clear();
  Combo1[3]->addItems(
      {kit::LangText(1755), kit::LangText(4080), kit::LangText(4081), kit::LangText(4082)});
  Combo1[9]->clear();
  Combo1[9]->addItems({"100", "300", "500", "800", "1000"});
  AlignCaptionsAndButtons();
}

void FrmDTMF::InitSharedCaptionsAndLists() {
  setWindowTitle("DTMF");
  Frame1->setTitle(kit::LangText(1602));
  Label2->setText(kit::LangText(1603));
  Label3[4]->setText(kit::LangText(3002));
  Label3[5]->setText(kit::LangText(1604));
  Label3[6]->setText(kit::LangText(1605));
  Label3[7]->setText(kit::LangText(1606));
  Label3[8]->setText(kit::LangText(1607));
  Label3[9]->setText(kit::LangText(1608));
  Label3[10]->setText(kit::LangText(1609));
  Label3[11]->setText(kit::LangText(1610));
  Label3[12]->setText(kit::LangText(1611));
  Check1->setText(kit::LangText(1612));
  CommandSpecial->setText(kit::LangText(3003));

  Label1[18]->setText(kit::OptionText(60069));
  Label1[19]->setText(kit::OptionText(60093));
  Label1[16]->setText(kit::OptionText(60302));
  Label1[17]->setText(kit::OptionText(60303));

  const QString off = kit::LangText(1755);
  Combo1[1]->clear();
  Combo1[1]->addItems({off, kit::LangText(1756)});
  Combo1[6]->setItemText(0, off);
  Combo1[7]->clear();
  Combo1[7]->addItems({kit::LangText(1650), kit::LangText(1651), kit::LangText(1653)});
  Combo1[8]->clear();
  Combo1[10]->clear();
  for (int k = 0; k <= 250; ++k) {
    Combo1[8]->addItem(QString::number(10 * k));
    Combo1[10]->addItem(QString::number(k / 10.0, 'f', 1));
  }
  Combo1[11]->clear();
  for (int k = 1; k <= 250; ++k) Combo1[11]->addItem(QString::number(10 * k));
  Combo1[12]->clear();
  Combo1[12]->addItem(off);
  for (int n = 5; n <= 75; ++n) Combo1[12]->addItem(QString::number(n));
}

void FrmDTMF::AlignCaptionsAndButtons() {
  // captions end 100 twips before the list column
  for (int i = 0; i < 13; ++i)
    kit::AlignLabel(Label3[i], i == 4 ? static_cast<QWidget*>(Text3) : Combo1[i], 100);
  ModPubFun::SetOKCancelCaption(*this);
}

void FrmDTMF::ShowByData() {
  // Corrections are made on a copy; a person's opening writes them back at once, the printed
  // report's hidden load only shows them.
  DTMFRecord d = ModGlobeV::WorkingRadioData.Signal.DTMF;
  ShowRecord(d, RecordRules{});
  if (use_ == Use::Edit) ModGlobeV::WorkingRadioData.Signal.DTMF = d;
}

void FrmDTMF::ShowRecord(DTMFRecord& d, const RecordRules& rules) {
  if (d.ANI > 1) d.ANI = 0;
  SelectPosition(Combo1[1], d.ANI);
  if (d.DigitTime > rules.DigitTimeMax) d.DigitTime = 0;
  SelectPosition(Combo1[2], d.DigitTime);
  if (d.PTTIDMode > 3) d.PTTIDMode = 0;
  SelectPosition(Combo1[3], d.PTTIDMode);

  // own ID: digits completed with "0" on the right, anything else "000"
  const QString ownId =
      QString::fromStdString(ModPubFun::ThreeDigits(ModShowFreFun::GetFixedText(d.OwnID)));
  d.OwnID = Latin1(ownId);
  Text3->setText(ownId);

  if (d.Separator < 10 || d.Separator > 15) d.Separator = 14;  // "*"
  SelectPosition(Combo1[5], d.Separator - 10);
  if (d.GroupCode < 10 || d.GroupCode > 15) d.GroupCode = 9;  // off, as 255 is
  SelectPosition(Combo1[6], d.GroupCode - 9);

  Text2[16]->setText(ShownCode(d.PTTIDBegin.Code, d.PTTIDBegin.CodeLen));
  Text2[17]->setText(ShownCode(d.PTTIDEnd.Code, d.PTTIDEnd.CodeLen));
  Text2[18]->setText(ShownCode(d.KillCode.Code, d.KillCode.CodeLen));
  Text2[19]->setText(ShownCode(d.StunCode.Code, d.StunCode.CodeLen));
  for (int i = 0; i < DTMFMemoryCount; ++i)
    Text2[i]->setText(ShownCode(d.Memories[i].Code, d.Memories[i].CodeLen));

  if (d.DecodeResponse > 2) d.DecodeResponse = 0;
  SelectPosition(Combo1[7], d.DecodeResponse);
  if (d.FirstDelay > 250) d.FirstDelay = 0;
  SelectPosition(Combo1[8], d.FirstDelay);
  // the field stays
  if (rules.PreDelayInTens)
    SelectText(Combo1[9], QString::number(10 * d.PreDelay));
  else
    SelectPosition(Combo1[9], d.PreDelay);
  SelectText(Combo1[10], QString::number(d.ResetTime / 10.0, 'f', 1));
  SelectText(Combo1[11], QString::number(10 * d.PostDelay));
  if (d.PauseTime > 4) {
    SelectText(Combo1[12], QString::number(d.PauseTime));  // off for 76 and above, field kept
  } else {
    Combo1[12]->setCurrentIndex(0);
    d.PauseTime = 0;
  }
  if (d.SideTone < 2) {
    kit::SetCheck(Check1, d.SideTone);
  } else {
    Check1->setChecked(false);
    d.SideTone = 0;
  }
}

void FrmDTMF::StoreByControls() { StoreRecord(ModGlobeV::WorkingRadioData.Signal.DTMF, {}); }

void FrmDTMF::StoreRecord(DTMFRecord& d, const RecordRules& rules) {
  d.ANI = static_cast<Integer>(Position(Combo1[1]));
  d.DigitTime = static_cast<Integer>(Position(Combo1[2]));
  d.PTTIDMode = static_cast<Integer>(Position(Combo1[3]));
  d.OwnID = ModPubFun::ThreeDigits(Latin1(Text3->text()));
  d.Separator = static_cast<Integer>(Position(Combo1[5]) + 10);
  const int group = Position(Combo1[6]);
  d.GroupCode = static_cast<Integer>(group == 0 ? 255 : group + 9);
  d.DecodeResponse = static_cast<Integer>(Position(Combo1[7]));
  d.FirstDelay = static_cast<Integer>(Position(Combo1[8]));
  d.PreDelay = static_cast<Integer>(Position(Combo1[9]) + (rules.PreDelayInTens ? 1 : 0));
  d.ResetTime = static_cast<Integer>(Position(Combo1[10]));
  d.PostDelay = static_cast<Integer>(Position(Combo1[11]) + 1);
  d.PauseTime = Position(Combo1[12]) == 0
                    ? Integer(0)
                    : static_cast<Integer>(Combo1[12]->currentText().toInt());
  d.SideTone = static_cast<Integer>(kit::CheckValue(Check1));

  StoreCode(Text2[16]->text(), d.PTTIDBegin.Code, d.PTTIDBegin.CodeLen);
  StoreCode(Text2[17]->text(), d.PTTIDEnd.Code, d.PTTIDEnd.CodeLen);
  StoreCode(Text2[kKillBox]->text(), d.KillCode.Code, d.KillCode.CodeLen);
  StoreCode(Text2[kStunBox]->text(), d.StunCode.Code, d.StunCode.CodeLen);
  if (rules.NormalizeKillStun) {
    // no two of own ID, kill and stun code may trigger the same action; the lengths stay
    std::string own = d.OwnID.raw();
    std::string kill = d.KillCode.Code.raw();
    std::string stun = d.StunCode.Code.raw();
    ModSelfKillStun::NormalizeKillStunCodes(own, kill, stun);
    d.KillCode.Code = kill;
    d.StunCode.Code = stun;
  }

  for (int i = 0; i < DTMFMemoryCount; ++i)
    StoreCode(Text2[i]->text(), d.Memories[i].Code, d.Memories[i].CodeLen);
}

QString FrmDTMF::ThreeDigits(const QString& box) {
  return QString::fromStdString(ModPubFun::ThreeDigits(Latin1(box)));
}

QString FrmDTMF::SeparatorText() const { return Combo1[5]->currentText(); }

void FrmDTMF::Combo1_Click(int index) {
  if (index == 5) SeparatorChanged();
}

// A code of the special-call shapes built on the own ID takes the new separator: three digits,
// separator, own ID (ANI) or separator, own ID (PTT-ID).
void FrmDTMF::SeparatorChanged() {
  const QString sep = SeparatorText();
  const QString own = Text3->text();
  for (int i = kFirstSpecialBox; i <= kLastSpecialBox; ++i) {
    const QString t = Text2[i]->text();
    if (t.size() == 7 && IsDigits(t.left(3)) && IsDigits(t.right(3)) && t.right(3) == own &&
        !IsDigits(t.mid(3, 1)))
      Text2[i]->setText(t.left(3) + sep + t.right(3));
    else if (t.size() == 4 && IsDigits(t.right(3)) && t.right(3) == own && !IsDigits(t.left(1)))
      Text2[i]->setText(sep + t.right(3));
  }
}

// The box is completed to three digits whenever it is left. When that changes the own ID, the
// special-call codes that were built on the previous ID (with the separator in force) take the
// new one; other codes, and every code when the ID stays, are left alone.
void FrmDTMF::Text3_LostFocus() {
  const QString id = ThreeDigits(Text3->text());
  if (Text3->text() != id) Text3->setText(id);
  const QString previous = ownIdAtFocus_;
  ownIdAtFocus_ = id;
  if (id == previous) return;
  const QString sep = SeparatorText();
  for (int i = kFirstSpecialBox; i <= kLastSpecialBox; ++i) {
    const QString t = Text2[i]->text();
    if (t.size() == 7 && IsDigits(t.left(3)) && t.mid(3, 1) == sep && t.right(3) == previous &&
        IsDigits(previous))
      Text2[i]->setText(t.left(4) + id);
    else if (t.size() == 4 && t.left(1) == sep && t.right(3) == previous && IsDigits(previous))
      Text2[i]->setText(t.left(1) + id);
  }
}

bool FrmDTMF::eventFilter(QObject* watched, QEvent* event) {
  const bool in = event->type() == QEvent::FocusIn;
  const bool out = event->type() == QEvent::FocusOut;
  if (!in && !out) return KitDialog::eventFilter(watched, event);
  // the window losing or regaining activation, or a context menu, is no move of the focus
  const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
  const bool moved = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
  if (watched == Text3) {
    if (in && moved) ownIdAtFocus_ = Text3->text();
    if (out && moved) Text3_LostFocus();
  } else if (in) {
    for (int i = 0; i < 20; ++i)
      if (watched == Text2[i]) CurDTMFEditID = static_cast<Integer>(i);
  }
  return false;
}

void FrmDTMF::CommandOK_Click() {
  if (storing_) return;
  const std::string kill = ModShowFreFun::GetFixedText(Latin1(Text2[kKillBox]->text()));
  const std::string stun = ModShowFreFun::GetFixedText(Latin1(Text2[kStunBox]->text()));
  if (!kill.empty() && kill == stun) {
    Text2[kKillBox]->setFocus(Qt::OtherFocusReason);
    platform::MsgBox(ModFunLang::GetLangText(3001), platform::vbOKOnly);
    return;
  }
  // Nothing can change until the tick stores the dialog and closes it.
  storing_ = true;
  setEnabled(false);
  OKTimer->start();
}

void FrmDTMF::OKTimer_Timer() {
  OKTimer->stop();
  if (!storing_) return;
  StoreByControls();
  storing_ = false;
  QDialog::done(QDialog::Accepted);
  setEnabled(true);
}

void FrmDTMF::CommandCancel_Click() { reject(); }

void FrmDTMF::reject() {
  if (storing_) return;
  KitDialog::reject();
}

void FrmDTMF::closeEvent(QCloseEvent* event) {
  if (storing_) {
    event->ignore();
    return;
  }
  KitDialog::closeEvent(event);
}

void FrmDTMF::CommandSpecial_Click() {
  if (CurDTMFEditID < kFirstSpecialBox || CurDTMFEditID > kLastSpecialBox) return;
  FrmDTMFSpecial composer(*this);
  composer.Show();
}

/*
 * A modal composer of special calls, writing straight into the Frm5Tone that owns it. The
 * constructor builds three frames. The message frame and the ANI frame share one rectangle, and
 * Combo1_Click shows at most one of them for the call type chosen. Form_Load sets the texts, reads
 * ModGlobeV::SpecialCallMode for the layout and the message length, and fills the lists. OK stores
 * the separator in the owner's edit copy, checks the called ID, then composes the call. The result
 * goes into a PTT-ID box of the owner or into a grid row and its entry. closing_ silences the ID
 * check while the dialog goes away.
 */
#include "app/editors/fivetone/FrmSpecial.h"

#include "app/editors/fivetone/Frm5Tone.h"
#include "app/editors/fivetone/ModFiveToneInput.h"
#include "app/kit/FlexGrid.h"
#include "app/kit/Kit.h"
#include "common/model/ModFiveTone.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModPubFun.h"
#include "platform/MsgBox.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

using ModFiveToneInput::Ansi;
using ModFiveToneInput::ToAnsi;

namespace {

constexpr double LabelGap = 100;  // twips between a label and its field
constexpr int ListMessageMax = 16;  // message characters of a list row's call (40 digits)
// Message characters of a PTT-ID code, whose slot in the radio holds 24 digits: "E1", the called
// ID, "E" and two digits per character.
constexpr int PttMessageMax = 8;

}  // namespace

FrmSpecial::FrmSpecial(Frm5Tone& owner) : KitDialog(&owner), owner_(owner) {
  setObjectName("FrmSpecial");
  setModal(true);
  setFont(QFont("Arial", 9));

  const auto label = &kit::Make<QLabel>;
  const auto list = &kit::Make<QComboBox>;
  const auto box = &kit::Make<QLineEdit>;

  Frame1 = new QGroupBox(this);
  Frame1->setObjectName("Frame1");
  kit::Place(Frame1, 0, 120, 6975, 1815);
  for (int i = 0; i < 2; ++i) {
    Label1[i] = label(Frame1, QString("Label1_%1").arg(i));
    Combo1[i] = list(Frame1, QString("Combo1_%1").arg(i));
  }
  kit::Place(Combo1[0], 3480, 240, 1095, 315);
  kit::Place(Combo1[1], 3480, 720, 3375, 315);
  CommandOK = new QPushButton(Frame1);
  CommandOK->setObjectName("CommandOK");
  kit::Place(CommandOK, 3480, 1320, 975, 375);
  CommandCancel = new QPushButton(Frame1);
  CommandCancel->setObjectName("CommandCancel");
  kit::Place(CommandCancel, 4560, 1320, 975, 375);

  Frame2 = new QGroupBox(this);
  Frame2->setObjectName("Frame2");
  // Frame4 below takes the same rectangle; ShowSeparator hides both and Combo1_Click shows one of
  // them.
  kit::Place(Frame2, 0, 2040, 6975, 1095);
  Label2[0] = label(Frame2, "Label2_0");
  Text1[0] = box(Frame2, "Text1_0");
  kit::Place(Text1[0], 1800, 360, 735, 300);
  Label3 = label(Frame2, "Label3");
  Text2 = box(Frame2, "Text2");
  kit::Place(Text2, 4200, 360, 1815, 300);

  Frame4 = new QGroupBox("ANI", this);
  Frame4->setObjectName("Frame4");
  kit::Place(Frame4, 0, 2040, 6975, 1095);
  Label2[1] = label(Frame4, "Label2_1");
  Text1[1] = box(Frame4, "Text1_1");
  kit::Place(Text1[1], 1800, 360, 735, 300);
  Label5 = label(Frame4, "Label5");
  Combo3 = list(Frame4, "Combo3");
  kit::Place(Combo3, 5160, 360, 1575, 315);

  setFixedSize(kit::Twips(7095), kit::Twips(3255));

  // called IDs: digits and "A"; the message: digits and letters; letters raised. Enter moves on
  // like Tab, and the text is selected on entry.
  for (QLineEdit* t : Text1) {
    // The default ID has five characters, so OK passes the length check unless the ID is
    // shortened.
    t->setText("12345");
    // For example, "1a2b3" typed becomes "1A23": a is raised and b is dropped.
    kit::SetCharFilter(t, kit::Chars("0123456789A", /*raiseCase=*/true), 5);
    ModFiveToneInput::DropCtrlCVX(t);
    // Only the two ID boxes are watched for the length check; Text2 is not.
    t->installEventFilter(this);
  }
  for (QLineEdit* t : {Text1[0], Text1[1], Text2}) {
    kit::EnterAsTab(t);
    kit::SelectAllOnFocus(t);
  }

  QWidget* order[] = {Combo1[0], Combo1[1], CommandCancel, CommandOK,
                      Text2,     Text1[0],  Text1[1],      Combo3};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  for (int i = 0; i < 2; ++i)
    connect(Combo1[i], &QComboBox::currentIndexChanged, this, [this, i] { Combo1_Click(i); });
  connect(CommandOK, &QPushButton::clicked, this, &FrmSpecial::CommandOK_Click);
  connect(CommandCancel, &QPushButton::clicked, this, &FrmSpecial::CommandCancel_Click);
}

FrmSpecial::~FrmSpecial() {
  // Leaving a box while the dialog is being destroyed must not run the ID check.
  closing_ = true;
  for (QLineEdit* t : Text1) t->removeEventFilter(this);
}

void FrmSpecial::Form_Load() {
  const int mode = ModGlobeV::SpecialCallMode;
  setWindowTitle(kit::OptionText(60062));
  Label1[0]->setText(kit::OptionText(60063));
  kit::AlignLabel(Label1[0], Combo1[0], LabelGap);
  Label1[1]->setText(kit::OptionText(60064));
  kit::AlignLabel(Label1[1], Combo1[1], LabelGap);
  {
    // The blocker keeps clear and addItems from calling Combo1_Click before the frames are ready.
    const QSignalBlocker quiet(Combo1[1]);
    Combo1[1]->clear();
    Combo1[1]->addItems({kit::OptionText(60073), "ANI", "PTTID"});
  }
  Frame2->setTitle(kit::OptionText(60073));
  CommandOK->setText(kit::OptionText(60024));
  CommandCancel->setText(kit::OptionText(60025));
  Label2[1]->setText(kit::OptionText(60076));
  kit::AlignLabel(Label2[1], Text1[1], LabelGap);
  Label2[0]->setText(kit::OptionText(60076));
  kit::AlignLabel(Label2[0], Text1[0], LabelGap);
  Label5->setText(kit::OptionText(60313));
  kit::AlignLabel(Label5, Combo3, LabelGap);
  Label3->setText(kit::OptionText(60077));
  kit::AlignLabel(Label3, Text2, LabelGap);

  // a PTT-ID code has no row; its label names the code and keeps its place
  if (mode == 1 || mode == 2) {
    // Mode 1 names the begin code and mode 2 the end code. adjustSize fits the label to its longer
    // text, since the code list beside it is hidden.
    Label1[0]->setText(mode == 1 ? kit::OptionText(60302) : kit::OptionText(60303));
    Label1[0]->adjustSize();
    Combo1[0]->hide();
  }
  // a PTT-ID code has room for fewer message characters than a list row
  const int messageMax = mode == 0 ? ListMessageMax : PttMessageMax;
  // Mode 0 allows 16 characters, modes 1 and 2 allow 8.
  kit::SetCharFilter(Text2, kit::Chars("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", true), messageMax);
  ModFiveToneInput::DropCtrlCVX(Text2);  // before the filter's own paste keys

  {
    const QSignalBlocker quiet(Combo3);
    Combo3->clear();
    // Index 0 means no separator; indices 1 to 6 are the hex digits A to F, worth 10 to 15.
    Combo3->addItems({kit::OptionText(60318), "A", "B", "C", "D", "E", "F"});
  }
  InitComboLists();
  ShowSeparator();
  {
    const QSignalBlocker quiet(Combo1[1]);
    Combo1[1]->setCurrentIndex(0);
  }
  // The index is set silently and the handler is then called once, so the message frame shows even
  // when the index was already 0.
  Combo1_Click(1);
  (mode == 0 ? Combo1[0] : Combo1[1])->setFocus(Qt::OtherFocusReason);
}

void FrmSpecial::InitComboLists() {
  const QSignalBlocker quiet(Combo1[0]);
  Combo1[0]->clear();
  // Grid row 0 is the header, so code r is grid row r + 1; a grid of 101 rows offers codes 0 to
  // 99.
  const int rows = owner_.MSHFlexGrid1->Rows() - 1;
  for (int r = 0; r < rows; ++r) Combo1[0]->addItem(QString::number(r));
  const int current = owner_.MSHFlexGrid1->Row();
  // Grid row 8 proposes code 7. A current row past the last code is capped at rows - 1, and the
  // header row proposes 0.
  Combo1[0]->setCurrentIndex(current >= 1 ? std::min(current - 1, rows - 1) : 0);
}

void FrmSpecial::ShowSeparator() {
  Frame2->hide();
  Frame4->hide();
  // The stored separator is shown as upper-case hex, so 12 gives "C".
  const QString hex =
      QString::number(static_cast<unsigned short>(owner_.EditSeparator()), 16).toUpper();
  const QSignalBlocker quiet(Combo3);
  // std::max turns a negative lookup result into index 0, "None".
  Combo3->setCurrentIndex(std::max(0, ModPubFun::GetComboIndex(*Combo3, hex, 0)));
}

void FrmSpecial::Combo1_Click(int index) {
  if (index != 1) return;
  // Each change of call type shows the stored separator again, dropping a pick not yet confirmed
  // with OK.
  ShowSeparator();
  switch (Combo1[1]->currentIndex()) {
    case 0:
      Frame2->show();
      break;
    case 1:
      Frame4->setTitle(Combo1[1]->currentText());
      Frame4->show();
      break;
    default:  // PTTID has no fields
      break;
  }
}

void FrmSpecial::Text1_LostFocus(int index) {
  // The text and the focus are left as they are; only the message is shown.
  if (Text1[static_cast<std::size_t>(index)]->text().size() < 5)
    platform::MsgBox(ModFunLang::GetSectionText("MSG", "900C"), platform::vbOKOnly);
}

bool FrmSpecial::eventFilter(QObject* watched, QEvent* e) {
  if (!closing_ && ModFiveToneInput::LeavesBox(e)) {
    // OK checks the ID itself and Cancel needs none: going there shows nothing
    QWidget* to = QApplication::focusWidget();
    if (to != CommandOK && to != CommandCancel)
      for (int i = 0; i < 2; ++i)
        if (watched == Text1[static_cast<std::size_t>(i)]) Text1_LostFocus(i);
  }
  return KitDialog::eventFilter(watched, e);
}

void FrmSpecial::CommandOK_Click() {
  using ModFiveTone::CallKind;
  // the separator is kept first, whatever follows
  const int sep = Combo3->currentIndex();
  // Index 0 stores 0; otherwise the letter is read as hex, so "C" stores 12. This happens even
  // when the ID check below refuses.
  owner_.EditSeparator() =
      static_cast<Integer>(sep > 0 ? Combo3->currentText().toInt(nullptr, 16) : 0);

  // With no selection, the index of -1 is treated as a message.
  const int kind = std::max(0, Combo1[1]->currentIndex());
  // A message (0) and an ANI call (1) need a called ID of five characters; PTTID (2) needs none.
  if (kind == 0 || kind == 1) {
    if (Text1[static_cast<std::size_t>(kind)]->text().size() < 5) {
      Text1_LostFocus(kind);
      // The dialog stays open and composes nothing.
      return;
    }
  }
  // The list index is cast straight to CallKind, capped at 2.
  const CallKind call = static_cast<CallKind>(std::min(kind, 2));
  // A PTTID call passes the message box's ID, but composing it does not use that ID.
  const std::string id = kind == 1 ? ToAnsi(Text1[1]->text()) : ToAnsi(Text1[0]->text());
  const std::string separator = sep > 0 ? ToAnsi(Combo3->currentText()) : std::string();
  const std::string own = ToAnsi(owner_.Text2->text());
  const std::string message = call == CallKind::Message ? ToAnsi(Text2->text()) : std::string();

  const int mode = ModGlobeV::SpecialCallMode;
  if (mode == 1 || mode == 2) {
    // Mode 1 writes the begin-code box Text4[0], and mode 2 the end-code box Text4[1].
    owner_.Text4[static_cast<std::size_t>(mode - 1)]->setText(
        Ansi(ModFiveTone::ComposePttCall(call, id, separator, own, message)));
  } else {
    FlexGrid* g = owner_.MSHFlexGrid1;
    // The code is clamped to the grid's codes and shifted past the header row, so code 7 lands in
    // grid row 8.
    const int row = std::clamp(Combo1[0]->currentIndex(), 0, g->Rows() - 2) + 1;
    const ModFiveTone::ListCall c = ModFiveTone::ComposeListCall(
        call, id, separator, own, message, kit::OptionText(60084).toStdString());
    g->SetTextMatrix(row, 2, QString::fromStdString(c.Cell));
    // Only CodeLen, Code and IsEmpty are set, so the entry's standard, tone length and name stay
    // as they were.
    FiveToneEntry& e = owner_.EditEntry(row);
    e.CodeLen = static_cast<Byte>(c.CodeLen);
    e.Code = c.Code;
    e.IsEmpty = 0;
    // Column 1 shows the call type's name, such as "ANI".
    g->SetTextMatrix(row, 1, Combo1[1]->currentText());
  }
  accept();
}

void FrmSpecial::CommandCancel_Click() { reject(); }

void FrmSpecial::done(int r) {
  // leaving an ID box on the way out checks nothing
  closing_ = true;
  KitDialog::done(r);
}

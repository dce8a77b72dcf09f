/*
 * A modal dialog that edits, by reference, the sixteen tones of the array it is given, so that
 * array must outlive it. Form_Load fills each box from its tone. Leaving a box, seen through
 * eventFilter, replaces its text with the range rule's result. OK first applies that rule to the
 * box that still holds the focus, then writes back every box that reads as a number and accepts.
 * Cancel rejects and writes nothing.
 */
#include "app/editors/fivetone/Frm5ToneDefTS.h"

#include "app/editors/fivetone/ModFiveToneInput.h"
#include "app/kit/Kit.h"
#include "common/model/ModFiveTone.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModPubFun.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

Frm5ToneDefTS::Frm5ToneDefTS(std::array<Integer, 16>& tones, QWidget* parent)
    : KitDialog(parent), tones_(tones) {
  setObjectName("Frm5ToneDefTS");
  setModal(true);
  setFont(QFont("Arial", 9));

  // two columns of eight digits, each a label and its box; the buttons below
  for (int i = 0; i < 16; ++i) {
    // Digit i goes to column i / 8 and row i % 8; for i = 11 that is the right column at top 240 +
    // 420 * 3 = 1500.
    const double left = i < 8 ? 240 : 2400;
    const double top = 240 + 420 * (i % 8);
    // The label is the digit in upper-case hexadecimal, so i = 10 shows "A".
    Label1[i] = new QLabel(QString::number(i, 16).toUpper(), this);
    Label1[i]->setObjectName(QString("Label1_%1").arg(i));
    kit::Place(Label1[i], left, top, 300, 300);
    Text1[i] = new QLineEdit(this);
    Text1[i]->setObjectName(QString("Text1_%1").arg(i));
    kit::Place(Text1[i], left + 360, top, 1320, 300);
  }
  CommandOK = new QPushButton(this);
  CommandOK->setObjectName("CommandOK");
  kit::Place(CommandOK, 600, 3720, 1215, 375);
  CommandCancel = new QPushButton(this);
  CommandCancel->setObjectName("CommandCancel");
  kit::Place(CommandCancel, 2760, 3720, 1215, 375);
  setFixedSize(kit::Twips(4320), kit::Twips(4320));

  // digits and the point, at most six; Enter moves on like Tab
  for (QLineEdit* t : Text1) {
    // Only digits and the point, six characters at most, with no case raising; "7x -,8" typed
    // becomes "78".
    kit::SetCharFilter(t, kit::Chars("0123456789.", false), 6);
    ModFiveToneInput::DropCtrlCVX(t);
    kit::EnterAsTab(t);
    kit::SelectAllOnFocus(t);
    // The dialog watches every box so that eventFilter sees each focus-out.
    t->installEventFilter(this);
  }

  setTabOrder(CommandOK, CommandCancel);
  setTabOrder(CommandCancel, Text1[0]);
  // The chain runs OK, Cancel, then boxes 0 to 15.
  for (int i = 1; i < 16; ++i) setTabOrder(Text1[i - 1], Text1[i]);

  connect(CommandOK, &QPushButton::clicked, this, &Frm5ToneDefTS::CommandOK_Click);
  connect(CommandCancel, &QPushButton::clicked, this, &Frm5ToneDefTS::CommandCancel_Click);
}

Frm5ToneDefTS::~Frm5ToneDefTS() {
  // The boxes are children destroyed after this body ends; left installed, a focus-out during
  // their teardown would reach a dialog whose own part is already gone.
  for (QLineEdit* t : Text1) t->removeEventFilter(this);
}

void Frm5ToneDefTS::Form_Load() {
  SetCaptions();
  ShowUserTones();
  // No box takes the focus on open, so a tone that is never visited, such as 0, is not
  // range-checked and OK keeps it as it was.
  CommandOK->setFocus(Qt::OtherFocusReason);
}

void Frm5ToneDefTS::SetCaptions() {
  setWindowTitle(kit::LangText(3103));
  ModPubFun::SetOKCancelCaption(*this);
}

void Frm5ToneDefTS::ShowUserTones() {
  for (std::size_t i = 0; i < Text1.size(); ++i)
    Text1[i]->setText(QString::fromStdString(ModFiveTone::UserToneText(tones_[i])));
}

void Frm5ToneDefTS::Text1_LostFocus(int index) {
  QLineEdit* box = Text1[static_cast<std::size_t>(index)];
  const QString checked =
      QString::fromStdString(ModFiveTone::ToneRangeRule(box->text().toStdString()));
  // Writing only on a change leaves the cursor and selection alone when the text is already in
  // range.
  if (checked != box->text()) box->setText(checked);
}

bool Frm5ToneDefTS::eventFilter(QObject* watched, QEvent* e) {
  // Losing the window's activation or opening a popup does not count as leaving, so neither
  // rewrites the text.
  if (ModFiveToneInput::LeavesBox(e))
    for (int i = 0; i < 16; ++i)
      if (watched == Text1[static_cast<std::size_t>(i)]) Text1_LostFocus(i);
  return KitDialog::eventFilter(watched, e);
}

void Frm5ToneDefTS::CommandOK_Click() {
  // a box still holding the focus has not been left yet
  for (int i = 0; i < 16; ++i)
    if (focusWidget() == Text1[static_cast<std::size_t>(i)]) Text1_LostFocus(i);
  // A box that ToneTenths cannot read keeps its old tone. Others are stored in tenths, so "300.25"
  // becomes 3002 and "300.75" becomes 3008.
  for (std::size_t i = 0; i < Text1.size(); ++i)
    if (const auto tone = ModFiveTone::ToneTenths(Text1[i]->text().toStdString()))
      tones_[i] = static_cast<Integer>(*tone);
  accept();
}

void Frm5ToneDefTS::CommandCancel_Click() { reject(); }

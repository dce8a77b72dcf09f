/*
 * Builds and runs the two-tone settings dialog. The constructor only creates, names and wires the
 * widgets of both tabs, and Form_Load then captions and places them, fills the lists, takes a
 * fresh edit copy of the signal settings and shows it. Header values come back from the controls
 * through GetDataByShow. The code grid is edited one cell at a time by two floating line editors,
 * Text1 for tones and Text3 for names, whose text SaveGridCell writes into both the cell and its
 * entry. CurTone2Row and CurTone2Col remember which cell the open editor belongs to, and IsLoaded
 * keeps the grid handlers quiet until loading ends.
 */
#include "app/editors/settings/Frm2Tone.h"

#include "app/kit/FlexGrid.h"
#include "app/kit/Kit.h"
#include "app/kit/Module1.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModPubFun.h"
#include "common/model/ModShowFreFun.h"
#include "platform/System.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include <cmath>

using ModDataDefine::SignalEditCopy;
using ModTwoTone::Tone;

namespace {

constexpr double LabelGap = 100;  // twips between a label and its control

// Tab 0 and 1 places are given from the top-left corner of the tab strip.
struct Box {
  // All four values are twips; top is measured from the tab strip's top, and PlaceControls' onTab
  // turns it into page coordinates.
  double left, top, width, height;
};

// Default tones A to D as high byte, low byte of the tenths (321.7, 928.1, 626.5, 2043.8 Hz).
constexpr std::array<std::array<Byte, 2>, 4> DefaultTones = {
    {{12, 145}, {36, 65}, {24, 121}, {79, 214}}};

// Converts between the platform's ANSI text used by the stored names and Qt's UTF-8 strings: Ansi
// for display, ToAnsi before storing.
QString Ansi(const std::string& s) { return QString::fromStdString(platform::AnsiToUtf8(s)); }
std::string ToAnsi(const QString& s) { return platform::Utf8ToAnsi(s.toStdString()); }

// True only for a key press of Return or keypad Enter; eventFilter uses it to route Enter in the
// two grid editors.
bool IsEnter(const QEvent* e) {
  if (e->type() != QEvent::KeyPress) return false;
  const int k = static_cast<const QKeyEvent*>(e)->key();
  return k == Qt::Key_Return || k == Qt::Key_Enter;
}

// Formats a value held in tenths, the unit the header and entries store tones in and the unit the
// tenths lists are built from.
QString TenthsText(long tenths) { return QString::fromStdString(ModTwoTone::TenthsText(tenths)); }

// The list shows the entry of that text.
void ShowItem(QComboBox* list, const QString& text) { ModPubFun::SelectComboText(*list, text); }

}  // namespace

// Nothing is sized, captioned or filled here; Form_Load does that and must run before the dialog
// shows any data.
Frm2Tone::Frm2Tone(QWidget* parent, TwoToneProfile profile)
    : KitDialog(parent), profile_(profile) {
  setObjectName("Frm2Tone");
  setModal(true);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFont(QFont("Arial", 9));

  Picture1 = new QFrame(this);
  Picture1->setObjectName("Picture1");
  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName("SSTab1");
  // Page 0 holds the header lists, the check box and the code grid; page 1 holds the sequence
  // lists and the four tone boxes.
  for (int i = 0; i < 2; ++i) {
    Tab[i] = new QWidget;
    Tab[i]->setObjectName(QString("SSTab1_%1").arg(i));
    SSTab1->addTab(Tab[i], QString());
  }

  for (int i = 0; i < 5; ++i) {
    Label1[i] = new QLabel(Tab[0]);
    Label1[i]->setObjectName(QString("Label1_%1").arg(i));
    Combo1[i] = new QComboBox(Tab[0]);
    Combo1[i]->setObjectName(QString("Combo1_%1").arg(i));
    kit::EnterAsTab(Combo1[i]);
  }
  Check1 = new QCheckBox(Tab[0]);
  Check1->setObjectName("Check1");
  MSHFlexGrid1 = new FlexGrid(Tab[0]);
  MSHFlexGrid1->setObjectName("MSHFlexGrid1");
  Text1 = new QLineEdit(Tab[0]);
  Text1->setObjectName("Text1");
  Text3 = new QLineEdit(Tab[0]);
  Text3->setObjectName("Text3");

  for (int i = 0; i < 2; ++i) {
    Label2[i] = new QLabel(Tab[1]);
    Label2[i]->setObjectName(QString("Label2_%1").arg(i));
    Combo2[i] = new QComboBox(Tab[1]);
    Combo2[i]->setObjectName(QString("Combo2_%1").arg(i));
    kit::EnterAsTab(Combo2[i]);
  }
  for (int i = 0; i < 4; ++i) {
    Label3[i] = new QLabel(Tab[1]);
    Label3[i]->setObjectName(QString("Label3_%1").arg(i));
    Text2[i] = new QLineEdit(Tab[1]);
    Text2[i]->setObjectName(QString("Text2_%1").arg(i));
  }
  CommandOK = new QPushButton(this);
  CommandOK->setObjectName("CommandOK");
  CommandCancel = new QPushButton(this);
  CommandCancel->setObjectName("CommandCancel");

  // Keys of the tone boxes: digits and points, at most 6 characters; no copy, paste or cut
  // keystrokes; Enter moves on; the whole text is selected on entry; leaving holds the tone to
  // its range.
  for (int i = 0; i < 4; ++i) {
    kit::SetCharFilter(Text2[i], kit::Chars("0123456789.", false), 6);
    kit::BlockClipboardKeys(Text2[i]);
    kit::EnterAsTab(Text2[i]);
    kit::SelectAllOnFocus(Text2[i]);
    // The dialog watches these boxes itself so eventFilter can run Text2_LostFocus when focus
    // leaves one.
    Text2[i]->installEventFilter(this);
  }
  // The grid's editors: tones as in the tone boxes; names of printable characters except "\"
  // and "~", at most 7. Enter moves the grid's current cell.
  kit::SetCharFilter(Text1, kit::Chars("0123456789.", false), 6);
  kit::SetCharFilter(Text3, kit::NameChars(), 7);
  for (QLineEdit* ed : {Text1, Text3}) {
    kit::BlockClipboardKeys(ed);
    kit::SelectAllOnFocus(ed);
    // Filtering here lets Enter in Text1 or Text3 move the grid's current cell instead of reaching
    // the line edit.
    ed->installEventFilter(this);
  }

  // Both lists call Combo2_Click, but only index 0, the sequence list, does anything; the call for
  // index 1 returns at once.
  connect(Combo2[0], &QComboBox::currentIndexChanged, this, [this] { Combo2_Click(0); });
  connect(Combo2[1], &QComboBox::currentIndexChanged, this, [this] { Combo2_Click(1); });
  connect(CommandOK, &QPushButton::clicked, this, &Frm2Tone::CommandOK_Click);
  connect(CommandCancel, &QPushButton::clicked, this, &Frm2Tone::CommandCancel_Click);
  // Every change of the current cell runs MSHFlexGrid1_EnterCell, which stores the cell left
  // behind and opens the next editor.
  connect(MSHFlexGrid1, &QTableWidget::currentCellChanged, this,
          [this] { MSHFlexGrid1_EnterCell(); });
  connect(MSHFlexGrid1, &QTableWidget::cellClicked, this, &Frm2Tone::MSHFlexGrid1_Click);
  // Moving either scroll bar stores the edited cell and hides the editors, because they sit over
  // fixed pixel positions.
  connect(MSHFlexGrid1->verticalScrollBar(), &QScrollBar::valueChanged, this,
          &Frm2Tone::MSHFlexGrid1_Scroll);
  connect(MSHFlexGrid1->horizontalScrollBar(), &QScrollBar::valueChanged, this,
          &Frm2Tone::MSHFlexGrid1_Scroll);

  // tab order of each page, then the buttons
  QWidget::setTabOrder(Combo1[0], Combo1[1]);
  QWidget::setTabOrder(Combo1[1], Combo1[2]);
  QWidget::setTabOrder(Combo1[2], Combo1[3]);
  QWidget::setTabOrder(Combo1[3], Combo1[4]);
  QWidget::setTabOrder(Combo1[4], Check1);
  QWidget::setTabOrder(Check1, MSHFlexGrid1);
  QWidget::setTabOrder(MSHFlexGrid1, Text1);
  QWidget::setTabOrder(Text1, Text3);
  QWidget::setTabOrder(Combo2[0], Combo2[1]);
  QWidget::setTabOrder(Combo2[1], Text2[0]);
  QWidget::setTabOrder(Text2[0], Text2[1]);
  QWidget::setTabOrder(Text2[1], Text2[2]);
  QWidget::setTabOrder(Text2[2], Text2[3]);
  // The two pages form separate chains, and the buttons form a third.
  QWidget::setTabOrder(CommandOK, CommandCancel);
}

// ------------------------------------------------------------------------------ loading

void Frm2Tone::Form_Load() {
  // IsLoaded stays false through loading so the grid handlers ignore the SetCurrentCell below;
  // resetting the remembered cell to 0, 0 makes the first SaveGridCell after a reload store
  // nothing.
  IsLoaded = false;
  CurTone2Row = 0;
  CurTone2Col = 0;
  Text1->hide();
  Text3->hide();
  SetCaptions();
  // Labels are aligned only after placement, against the controls' final positions.
  PlaceControls();
  for (int i = 0; i < 5; ++i) kit::AlignLabel(Label1[i], Combo1[i], LabelGap);
  for (int i = 0; i < 2; ++i) kit::AlignLabel(Label2[i], Combo2[i], LabelGap);
  for (int i = 0; i < 4; ++i) kit::AlignLabel(Label3[i], Text2[i], LabelGap);
  // Lists are filled before ShowByData so ShowHeader can select entries by index, and the edit
  // copy is retaken just before showing so each load starts from the working record.
  InitComboLists();
  InitShowGrid();
  TakeEditCopy();
  ShowByData();
  // The grid starts on its first code cell; entering it opens no editor until the user does.
  MSHFlexGrid1->SetCurrentCell(1, 1);
  IsLoaded = true;
}

void Frm2Tone::SetCaptions() {
  SSTab1->setTabText(0, kit::OptionText(60043));
  SSTab1->setTabText(1, kit::OptionText(60044));
  Label1[0]->setText(kit::OptionText(60045));
  Label1[1]->setText(kit::OptionText(60046));
  Label1[2]->setText(kit::OptionText(60047));
  Label1[3]->setText(kit::OptionText(60048));
  Label1[4]->setText(kit::OptionText(60307));
  Check1->setText(kit::OptionText(60312));
  Label2[0]->setText(kit::OptionText(60049));
  Label2[1]->setText(kit::OptionText(60050));
  setWindowTitle(kit::OptionText(60051));
  // The column count is set here so the header row texts can be written before InitShowGrid sets
  // the rows.
  MSHFlexGrid1->SetCols(4);
  MSHFlexGrid1->SetTextMatrix(0, 0, kit::OptionText(60053));
  MSHFlexGrid1->SetTextMatrix(0, 1, kit::OptionText(60054));
  MSHFlexGrid1->SetTextMatrix(0, 2, kit::OptionText(60055));
  MSHFlexGrid1->SetTextMatrix(0, 3, kit::OptionText(60304));
  CommandOK->setText(kit::OptionText(60024));
  CommandCancel->setText(kit::OptionText(60025));
  const QString tone = kit::OptionText(60056);
  // The letters run A to D by adding i to 'A'; ToneLetterFirst decides whether each letter goes
  // before or after the shared tone text.
  for (int i = 0; i < 4; ++i) {
    const QString letter(QChar('A' + i));
    Label3[i]->setText(profile_.ToneLetterFirst ? letter + tone : tone + letter);
  }
  // This list has exactly three entries, so header byte 10 maps to index 0 to 2.
  Combo2[1]->clear();
  Combo2[1]->addItem(kit::OptionText(60057));
  Combo2[1]->addItem(kit::OptionText(60058));
  Combo2[1]->addItem(kit::OptionText(60059));
}

void Frm2Tone::PlaceControls() {
  // Sizes are in twips, converted by kit::Twips and kit::Place; the background frame fills the
  // dialog and is lowered behind every other control.
  setFixedSize(kit::Twips(9615), kit::Twips(5790));
  Picture1->setGeometry(rect());
  Picture1->lower();
  kit::Place(SSTab1, 120, 240, 9375, 4575);
  kit::Place(CommandOK, 2880, 5040, 1215, 495);
  kit::Place(CommandCancel, 4440, 5040, 1215, 495);

  // Controls on a tab are placed from the tab strip's corner; the pages begin below the tabs.
  SSTab1->tabBar()->adjustSize();
  // pageTop is the tab bar height plus the frame width, in twips, and onTab subtracts it from each
  // Box top. For example, a Box top of 600 with a page top of 400 places the control 200 twips
  // down the page.
  const double pageTop =
      Module1::PixelsToTwips(SSTab1->tabBar()->sizeHint().height() +
                             SSTab1->style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
  auto onTab = [pageTop](QWidget* w, Box b) {
    kit::Place(w, b.left, b.top - pageTop, b.width, b.height);
  };
  // Combo heights follow the style's size hint instead of a fixed twip value.
  const double comboHeight = Module1::PixelsToTwips(Combo1[0]->sizeHint().height());
  const double tops[5] = {600, 1080, 1560, 2040, 2520};
  for (int i = 0; i < 5; ++i) onTab(Combo1[i], {3480, tops[i], 855, comboHeight});
  onTab(Check1, {1920, 3000, 2295, 330});
  onTab(MSHFlexGrid1, {4320, 360, 4935, 4080});
  // the two decode lists run on over the empty page, wide enough for "Alert and Reply"
  onTab(Combo2[0], {2880, 720, 1680, comboHeight});
  onTab(Combo2[1], {2880, 1200, 1680, comboHeight});
  const double toneTops[4] = {2160, 2520, 2880, 3240};
  for (int i = 0; i < 4; ++i) onTab(Text2[i], {2880, toneTops[i], 1335, 330});
}

void Frm2Tone::InitComboLists() {
  // Lists 0 to 2 hold the tenths values 5 to 100 (96 entries), so index = stored byte - 5. List 4
  // holds 0 to 250 and list 3 holds 0, 100, ..., 2000 (21 entries); in both, the index equals the
  // byte.
  for (int i : {0, 1, 2}) {
    Combo1[i]->clear();
    for (int n = 5; n <= 100; ++n) Combo1[i]->addItem(TenthsText(n));
  }
  Combo1[4]->clear();
  for (int n = 0; n <= 250; ++n) Combo1[4]->addItem(TenthsText(n));
  Combo1[3]->clear();
  for (int k = 0; k <= 20; ++k) Combo1[3]->addItem(QString::number(100 * k));
  Combo2[0]->clear();
  // The index of this list is header byte 4, the sequence position that SequenceTones reads.
  for (const char* s : ModTwoTone::SequenceTexts) Combo2[0]->addItem(s);
}

void Frm2Tone::InitShowGrid() {
  FlexGrid* g = MSHFlexGrid1;
  // One header row plus a row per code; row r holds code r - 1, numbered from 0 in column 0.
  g->SetRows(profile_.Codes + 1);
  g->SetCols(4);
  g->SetRowHeight(0, 500);
  g->SetColWidth(0, 500);
  // the three code columns share the width the number column and a scroll bar leave
  const double width = std::nearbyint((Module1::PixelsToTwips(g->width()) - 500 - 300) / 3);
  for (int c = 1; c <= 3; ++c) g->SetColWidth(c, width);
  for (int r = 1; r < g->Rows(); ++r) g->SetTextMatrix(r, 0, QString::number(r - 1));
  // every cell is centred (the grid's default)
  for (int c = 0; c <= 3; ++c) g->SetCellForeColor(0, c, QColor(0, 0, 155));
  for (int r = 1; r < g->Rows(); ++r) g->SetCellForeColor(r, 0, QColor(0, 0, 255));
}

// Overwrites the shared edit copy with the whole signal record, dropping any edits left from an
// earlier load.
void Frm2Tone::TakeEditCopy() { SignalEditCopy = ModGlobeV::WorkingRadioData.Signal; }

Frm2Tone::TwoToneEdit Frm2Tone::EditTable() {
  // Header is a reference into SignalEditCopy and Entries a span over its entries, so writes
  // through either change the edit copy directly.
  return {SignalEditCopy.TwoTone.Header, SignalEditCopy.TwoTone.Entries};
}

void Frm2Tone::StoreEditCopy() {
  // The whole Signal record is written back, not only its two-tone part.
  ModGlobeV::WorkingRadioData.Signal = SignalEditCopy;
  // channels on a code that is now empty move to the first used one; the list is redrawn
  ModShowFreFun::FixSignalRefs();
}

// ------------------------------------------------------------------------------ showing

void Frm2Tone::ShowByData() {
  ShowGridCodes();
  ShowHeader();
}

void Frm2Tone::ShowGridCodes() {
  FlexGrid* g = MSHFlexGrid1;
  // Rows stop at whichever is smaller, the entry count or the grid's code rows.
  const auto codes = EditTable().Entries;
  for (int r = 1; r <= static_cast<int>(codes.size()) && r < g->Rows(); ++r) {
    const TwoToneEntry& e = codes[r - 1];
    // A code counts as used only when it is not flagged empty and its first divider is nonzero;
    // otherwise all three cells are blanked, even if tone or name bytes remain.
    const bool used = e.IsEmpty == 0 && (e.Div1[0] != 0 || e.Div1[1] != 0);
    if (used) {
      // Tones are stored high byte first; HighFirst combines the pair into tenths for TenthsText.
      g->SetTextMatrix(r, 1, TenthsText(ModTwoTone::HighFirst(e.Tone1.data())));
      // A zero second divider means a one-tone code, so the second cell stays blank.
      const bool second = e.Div2[0] != 0 || e.Div2[1] != 0;
      g->SetTextMatrix(r, 2,
                       second ? TenthsText(ModTwoTone::HighFirst(e.Tone2.data())) : QString());
      g->SetTextMatrix(r, 3, Ansi(ModShowFreFun::GetFixedText(e.Name)));
    } else {
      for (int c = 1; c <= 3; ++c) g->SetTextMatrix(r, c, QString());
    }
  }
}

void Frm2Tone::ShowHeader() {
  using ModDataDefine::GetComboItemOr;
  // h refers into the edit copy, so the corrections below change stored data as well as the
  // display.
  auto& h = EditTable().Header;
  // a byte outside its list shows the list's default entry (indexes below 0 included)
  ShowItem(Combo2[0], GetComboItemOr(h[4], *Combo2[0], 0));
  ShowItem(Combo2[1], GetComboItemOr(h[10], *Combo2[1], 0));
  // Example: a stored byte of 5 selects index 0, while 4 gives -1 and falls back to the default
  // index given; for list 2 that default is 5.
  ShowItem(Combo1[0], GetComboItemOr(h[20] - 5, *Combo1[0], 0));
  ShowItem(Combo1[1], GetComboItemOr(h[21] - 5, *Combo1[1], 0));
  ShowItem(Combo1[2], GetComboItemOr(h[22] - 5, *Combo1[2], 5));
  ShowItem(Combo1[3], GetComboItemOr(h[23], *Combo1[3], 10));
  ShowItem(Combo1[4], GetComboItemOr(h[9], *Combo1[4], 0));

  // The check byte is a 0/1 flag; any other value is rewritten as 0 in the edit copy.
  if (h[11] > 1) h[11] = 0;
  kit::SetCheck(Check1, h[11]);

  // dividers never read 0: both bytes 0 stand for 1843
  if (profile_.DefaultZeroDividers) {
    if (h[5] == 0 && h[6] == 0) {
      h[5] = 7;
      h[6] = 51;
    }
    if (h[7] == 0 && h[8] == 0) {
      h[7] = 7;
      h[8] = 51;
    }
  }

  // The tone boxes are enabled from the stored sequence position, since the list selection above
  // does not run the enable rule.
  EnableSequenceBoxes(h[4]);

  for (int i = 0; i < 4; ++i) {
    // Each tone uses two header bytes from 12 upward, low byte first: tone A at 12 (low) and 13
    // (high), up to tone D at 18 and 19.
    Byte& high = h[13 + 2 * i];
    Byte& low = h[12 + 2 * i];
    // A high byte of 0 or 255 counts as unset and is replaced in the edit copy by that letter's
    // default pair.
    if (high == 0 || high == 255) {
      high = DefaultTones[i][0];
      low = DefaultTones[i][1];
    }
    // Example: high 12 and low 145 give 12 * 256 + 145 = 3217 tenths.
    Text2[i]->setText(TenthsText(high * 256L + low));
  }
}

void Frm2Tone::EnableSequenceBoxes(int position) {
  // All four boxes are disabled first, so a sequence naming fewer than two tones (reported as -1)
  // leaves the rest off.
  for (QLineEdit* box : Text2) box->setEnabled(false);
  const auto s = ModTwoTone::SequenceTones(position);
  if (s.first >= 0) Text2[s.first]->setEnabled(true);
  if (s.second >= 0) Text2[s.second]->setEnabled(true);
}

void Frm2Tone::Combo2_Click(int index) {
  if (index != 0) return;
  EnableSequenceBoxes(Combo2[0]->currentIndex());
}

// ------------------------------------------------------------------------------ tone boxes

Tone Frm2Tone::BoxTone(const QLineEdit* box) const {
  // ParseTone gives no value for text without a number, and that becomes 0 here.
  return ModTwoTone::ParseTone(box->text().toStdString()).value_or(0);
}

// Runs from GetDataByShow and differs from the focus-out check: a box without a number becomes
// "2000" instead of 0, and the low bound is CheckLowHz instead of LowHz.
void Frm2Tone::CheckToneText(QLineEdit* box) {
  const auto v = ModTwoTone::ParseTone(box->text().toStdString());
  if (!v) {
    box->setText("2000");
    return;
  }
  const Tone t = ModTwoTone::ClampTone(*v, ModTwoTone::CheckLowHz, ModTwoTone::HighHz);
  box->setText(QString::fromStdString(ModTwoTone::PlainText(t)));
}

void Frm2Tone::Text2_LostFocus(int index) {
  // a box without a number (empty, ".", "1..2") counts as 0
  QLineEdit* box = Text2[index];
  // The clamped tone is written back with PlainText, so the box shows the number that will be
  // stored.
  const Tone t = ModTwoTone::ClampTone(BoxTone(box), ModTwoTone::LowHz, ModTwoTone::HighHz);
  box->setText(QString::fromStdString(ModTwoTone::PlainText(t)));
}

bool Frm2Tone::eventFilter(QObject* watched, QEvent* e) {
  // Enter is consumed for the grid editors so the line edit never sees it; the handlers move the
  // current cell instead.
  if (watched == Text1 && IsEnter(e)) {
    Text1_Enter();
    return true;
  }
  if (watched == Text3 && IsEnter(e)) {
    Text3_Enter();
    return true;
  }
  if (e->type() == QEvent::FocusOut) {
    const auto reason = static_cast<QFocusEvent*>(e)->reason();
    // switching to another window or opening a list's popup does not leave the box
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
      for (int i = 0; i < 4; ++i)
        if (watched == Text2[i]) Text2_LostFocus(i);
  }
  // All other events, including every FocusOut, also reach the base filter.
  return KitDialog::eventFilter(watched, e);
}

// ------------------------------------------------------------------------------ header store

void Frm2Tone::GetDataByShow() {
  // The header bytes are written from the list indexes, the reverse of ShowHeader's mapping; the
  // three tenths lists add 5 back.
  auto& h = EditTable().Header;
  h[10] = static_cast<Byte>(Combo2[1]->currentIndex());
  h[23] = static_cast<Byte>(Combo1[3]->currentIndex());
  h[22] = static_cast<Byte>(Combo1[2]->currentIndex() + 5);
  h[20] = static_cast<Byte>(Combo1[0]->currentIndex() + 5);
  h[21] = static_cast<Byte>(Combo1[1]->currentIndex() + 5);
  h[9] = static_cast<Byte>(Combo1[4]->currentIndex());
  h[11] = static_cast<Byte>(kit::CheckValue(Check1));

  // Tone boxes are corrected before they are read, so every BoxTone below sees checked text.
  for (QLineEdit* box : Text2) CheckToneText(box);

  // Byte 4 is stored first. StoreSequenceTones then gets the header, the tones the sequence names
  // (0 for a slot it does not name) and the profile's divider constant.
  h[4] = static_cast<Byte>(Combo2[0]->currentIndex());
  const auto s = ModTwoTone::SequenceTones(h[4]);
  const Tone first = s.first >= 0 ? BoxTone(Text2[s.first]) : 0;
  const Tone second = s.second >= 0 ? BoxTone(Text2[s.second]) : 0;
  ModTwoTone::StoreSequenceTones(h.data(), first, second, profile_.DividerConstant);

  // All four tones go back low byte first into bytes 12 to 19, the layout ShowHeader reads.
  for (int i = 0; i < 4; ++i)
    ModTwoTone::PutLowFirst(&h[12 + 2 * i], ModTwoTone::ToneTenths(BoxTone(Text2[i])));
}

// ------------------------------------------------------------------------------ code grid

void Frm2Tone::SaveGridCell(int row, int col) {
  // Nothing is stored until an editor has been opened since load; a remembered cell of 0, 0 means
  // none has been.
  if (CurTone2Row <= 0 || CurTone2Col <= 0) return;
  const auto codes = EditTable().Entries;
  // Rows outside the entries and columns other than 1 to 3 are ignored.
  if (row < 1 || row > static_cast<int>(codes.size()) || col < 1 || col > 3) return;
  FlexGrid* g = MSHFlexGrid1;
  // e refers into the edit copy through the span, so changes go straight to the copy.
  TwoToneEntry& e = codes[row - 1];

  if (col == 3) {
    // The name passes through ANSI conversion and GetFixedText before it is shown and stored, so
    // the cell shows the stored form.
    const std::string name = ModShowFreFun::GetFixedText(ToAnsi(Text3->text()));
    g->SetTextMatrix(row, 3, Ansi(name));
    e.Name = name;  // padded with blanks to 7 characters, cut after 7
    return;
  }

  // GridCellTone gives no value when Text1 holds no usable tone; otherwise it gives the display
  // text, the divider and the tenths.
  const auto tone = ModTwoTone::GridCellTone(Text1->text().toStdString(), profile_.DividerConstant);
  if (!tone) {
    g->SetTextMatrix(row, col, QString());
    if (col == 1) {
      // no first tone: the whole code is empty
      g->SetTextMatrix(row, 2, QString());
      g->SetTextMatrix(row, 3, QString());
      e.IsEmpty = 1;
      e.Div1 = {};
      e.Div2 = {};
      e.Tone1 = {};
      e.Tone2 = {};
      e.Name = std::string(7, ' ');
    } else {
      // An empty second cell clears only the second tone, which leaves a one-tone code.
      e.Div2 = {};
      e.Tone2 = {};
    }
    return;
  }
  // Divider and tenths are stored high byte first, the order ShowGridCodes reads back.
  g->SetTextMatrix(row, col, QString::fromStdString(tone->text));
  if (col == 1) {
    // A first tone brings back a code marked empty; its name is left as it was.
    e.IsEmpty = 0;
    ModTwoTone::PutHighFirst(e.Div1.data(), tone->divider);
    ModTwoTone::PutHighFirst(e.Tone1.data(), tone->tenths);
  } else {
    ModTwoTone::PutHighFirst(e.Div2.data(), tone->divider);
    ModTwoTone::PutHighFirst(e.Tone2.data(), tone->tenths);
  }
}

void Frm2Tone::MSHFlexGrid1_EnterCell() {
  if (!IsLoaded) return;
  FlexGrid* g = MSHFlexGrid1;
  const int row = g->Row();
  const int col = g->Col();
  // The header row and the number column take no editor.
  if (row < 1 || col < 1) return;
  // The second tone and the name only follow a first tone; one just typed into this row counts.
  if ((col == 2 || col == 3) && g->TextMatrix(row, 1).isEmpty()) {
    // typed is true only when Text1 is open on column 1 of this same row and holds a parsable tone
    // not yet stored. In that case the move is allowed and the SaveGridCell below stores the tone
    // first; otherwise the cell jumps back to column 1.
    const bool typed = row == CurTone2Row && CurTone2Col == 1 &&
                       ModTwoTone::ParseTone(Text1->text().toStdString()).has_value();
    if (!typed) {
      g->SetCurrentCell(row, 1);
      return;
    }
  }
  // bring the cell into view first, so the editor is placed where the cell will stay
  g->scrollTo(g->currentIndex());
  // The old cell is stored before the remembered position changes, so the editor's text lands in
  // the cell it was typed for.
  SaveGridCell(CurTone2Row, CurTone2Col);
  CurTone2Row = static_cast<Integer>(row);
  CurTone2Col = static_cast<Integer>(col);
  // Both editors are hidden, and only the one that fits the new column is opened.
  Text1->hide();
  Text3->hide();
  OpenEditor(col == 3 ? Text3 : Text1, row, col);
}

void Frm2Tone::OpenEditor(QLineEdit* editor, int row, int col) {
  FlexGrid* g = MSHFlexGrid1;
  editor->setText(g->TextMatrix(row, col));
  const QRect cell = g->CellRect(row, col);
  // The cell rectangle is in viewport coordinates; mapping it to the editor's parent puts the
  // editor exactly over the cell.
  const QPoint at = g->viewport()->mapTo(editor->parentWidget(), cell.topLeft());
  editor->setGeometry(QRect(at, cell.size()));
  editor->show();
  editor->raise();
  // The editor takes focus and selects all, so typing replaces the cell's text.
  editor->setFocus(Qt::OtherFocusReason);
  editor->selectAll();
}

void Frm2Tone::MSHFlexGrid1_Click() {
  // a click on the current cell stores it and opens its editor again
  if (IsLoaded) MSHFlexGrid1_EnterCell();
}

void Frm2Tone::MSHFlexGrid1_Scroll() {
  // the rows move under the editors: the edited cell is stored and both editors go away
  if (!IsLoaded) return;
  SaveGridCell(CurTone2Row, CurTone2Col);
  Text1->hide();
  Text3->hide();
}

void Frm2Tone::Text1_Enter() {
  FlexGrid* g = MSHFlexGrid1;
  const int row = g->Row();
  const int col = g->Col();
  // Index of the last code row, where the row moves wrap back to row 1.
  const int last = g->Rows() - 1;
  if (col == 1 && Text1->text().isEmpty()) {
    // down one row (the move stores the empty cell, which empties the code)
    g->SetCurrentCell(row >= last ? 1 : row + 1, 1);
    return;
  }
  // The first tone is stored before the move, so cell 1 is filled when EnterCell checks it for the
  // move to column 2.
  if (col == 1) SaveGridCell(CurTone2Row, CurTone2Col);
  // From column 2 the move goes to column 3, where the name editor opens.
  g->SetCurrentCell(row, col + 1);
}

void Frm2Tone::Text3_Enter() {
  FlexGrid* g = MSHFlexGrid1;
  const int row = g->Row();
  // Enter in the name editor moves to the first tone of the next row, wrapping to row 1 after the
  // last.
  g->SetCurrentCell(row >= g->Rows() - 1 ? 1 : row + 1, 1);
}

// ------------------------------------------------------------------------------ OK, Cancel

void Frm2Tone::CommandOK_Click() {
  // The header goes first, then the cell whose editor is still open; only then is the copy written
  // back.
  GetDataByShow();
  SaveGridCell(CurTone2Row, CurTone2Col);
  StoreEditCopy();
  accept();
}

// The working record is untouched, and the edit copy is retaken at the next load.
void Frm2Tone::CommandCancel_Click() { reject(); }

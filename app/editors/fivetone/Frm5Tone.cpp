/*
 * Edits the radio's five-tone signalling settings on a copy of the working radio data. Form_Load
 * takes the copy, fills the lists and the code grid, and ShowToneData pushes the copy's values
 * into the controls; SaveToneData reads the controls back into it. The grid is edited through four
 * floating editors (Text3, Combo2, Combo3, Text6) that OpenEditor lays over the current cell, and
 * SaveGridCell commits a visible editor into its entry before another opens, on a scroll, before
 * the composer and on OK. Information codes are shown one at a time through Combo6, with
 * CurInfoCodeID naming the code shown so it is saved before the next is shown. OK needs a
 * five-character own ID, commits everything, checks the information codes and only then writes the
 * copy back to the working data; formLoaded_ and closing_ keep loading and closing from counting
 * as edits.
 */
#include "app/editors/fivetone/Frm5Tone.h"

#include "app/editors/fivetone/Frm5ToneDefTS.h"
#include "app/editors/fivetone/FrmSpecial.h"
#include "app/editors/fivetone/ModFiveToneInput.h"
#include "app/kit/FlexGrid.h"
#include "app/kit/Kit.h"
#include "app/kit/ModRidTextMenu.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModFiveTone.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModPubFun.h"
#include "common/model/ModShowFreFun.h"
#include "platform/MsgBox.h"
#include "platform/System.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWindow>

#include <algorithm>
#include <vector>

using ModDataDefine::SignalEditCopy;
using ModFiveToneInput::Ansi;
using ModFiveToneInput::DropCtrlCVX;
using ModFiveToneInput::HexDigits;
using ModFiveToneInput::ToAnsi;

namespace {

// Passed to kit::AlignLabel for every label and field pair that SetCaptions lines up.
constexpr double LabelGap = 100;  // twips between a label and its field
constexpr double kSettingListW = 1680;  // the settings column's lists
// Row 0 is the header row, so entry number r - 1 sits on grid row r and EditEntry(row) reads
// Entries[row - 1].
constexpr int GridRows = FiveToneEntryCount + 1;
// Columns, as ShowGridRow fills them: 0 entry number, 1 kind (message, PTTID, ANI or kept text), 2
// code, 3 standard, 4 tone length in ms, 5 name.
constexpr int GridCols = 6;

// True only for a key press of Return or keypad Enter; eventFilter uses it so Enter in a grid
// editor moves to another cell instead of reaching the editor.
bool IsEnter(const QEvent* e) {
  if (e->type() != QEvent::KeyPress) return false;
  const int k = static_cast<const QKeyEvent*>(e)->key();
  return k == Qt::Key_Return || k == Qt::Key_Enter;
}

// The code grid: columns 0 and 1 are fixed, so neither a click nor a cursor key makes them the
// current cell; the program still may.
class CodeGrid : public FlexGrid {
 public:
  using FlexGrid::FlexGrid;

 protected:
  // A point over a cell of column 0 or 1; a point outside every cell gives an invalid index and is
  // handed on to FlexGrid.
  bool Fixed(const QPoint& pos) const {
    const QModelIndex i = indexAt(pos);
    return i.isValid() && i.column() < 2;
  }
  void mousePressEvent(QMouseEvent* e) override {
    // Returning before the base handler leaves the current cell and selection as they are, and the
    // clicked and doubleClicked signals behind cellClicked and cellDoubleClicked are not emitted
    // for these columns.
    if (Fixed(e->position().toPoint())) return e->accept();
    FlexGrid::mousePressEvent(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (Fixed(e->position().toPoint())) return e->accept();
    FlexGrid::mouseReleaseEvent(e);
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if (Fixed(e->position().toPoint())) return e->accept();
    FlexGrid::mouseDoubleClickEvent(e);
  }
  // The base class computes the target; a move from an editable column into column 0 or 1 keeps
  // the current cell. Example: current (3, 2), Left gives (3, 1), so (3, 2) is returned. From a
  // fixed column, as Text6_Enter leaves it, moves pass unchanged.
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers mods) override {
    const QModelIndex to = FlexGrid::moveCursor(action, mods);
    const QModelIndex from = currentIndex();
    if (to.isValid() && to.column() < 2 && from.isValid() && from.column() >= 2) return from;
    return to;
  }
};

void DeleteDefault();
// A QPointer, so once the dialog is deleted anywhere the pointer reads null and Default builds a
// new one.
QPointer<Frm5Tone>& DefaultDialog() {
  static QPointer<Frm5Tone> d;
  return d;
}
// Deletes the default dialog if it still exists; deleting a null pointer does nothing.
void DeleteDefault() { delete DefaultDialog().data(); }

}  // namespace

// ------------------------------------------------------------------------------ construction

Frm5Tone::Frm5Tone(QWidget* parent, FiveToneProfile profile)
    : KitDialog(parent), profile_(profile) {
  setObjectName("Frm5Tone");
  setModal(true);
  // A tool window whose title bar carries only the title and the close button; CustomizeWindowHint
  // turns off the other default buttons.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFont(QFont("Arial", 9));

  // Each factory is called as (parent, object name) for the controls below.
  const auto label = &kit::Make<QLabel>;
  const auto list = &kit::Make<QComboBox>;
  const auto box = &kit::Make<QLineEdit>;
  const auto button = &kit::Make<QPushButton>;

  // Label1[0] belongs to Text2; Combo1 is created from index 1 so that Combo1[i] sits beside
  // Label1[i], and Combo1[0] is never set.
  for (int i = 0; i < 13; ++i) Label1[i] = label(this, QString("Label1_%1").arg(i));
  Text2 = box(this, "Text2");
  for (int i = 1; i < 13; ++i) Combo1[i] = list(this, QString("Combo1_%1").arg(i));
  Check1 = new QCheckBox(this);
  Check1->setObjectName("Check1");

  // Frame2 holds Combo6, which picks an information code, and Frame3, which shows that code's
  // function, response, code and name.
  Frame2 = new QGroupBox(this);
  Frame2->setObjectName("Frame2");
  Label3 = label(Frame2, "Label3");
  Combo6 = list(Frame2, "Combo6");
  Frame3 = new QGroupBox(Frame2);
  Frame3->setObjectName("Frame3");
  for (int i = 0; i < 4; ++i) Label4[i] = label(Frame3, QString("Label4_%1").arg(i));
  for (int i = 0; i < 2; ++i) Combo7[i] = list(Frame3, QString("Combo7_%1").arg(i));
  Text5 = box(Frame3, "Text5");
  Text7 = box(Frame3, "Text7");

  // A CodeGrid, so the user can neither click nor arrow into the number and kind columns.
  MSHFlexGrid1 = new CodeGrid(this);
  MSHFlexGrid1->setObjectName("MSHFlexGrid1");
  MSHFlexGrid1->SetRows(GridRows);
  MSHFlexGrid1->SetCols(GridCols);
  // The grid's editors are children of the dialog, not of the grid; OpenEditor maps the cell's
  // position into dialog coordinates.
  Text3 = box(this, "Text3");
  Combo2 = list(this, "Combo2");
  Combo3 = list(this, "Combo3");
  Text6 = box(this, "Text6");

  Command1 = button(this, "Command1");
  Command4 = button(this, "Command4");
  CommandOK = button(this, "CommandOK");
  CommandCancel = button(this, "CommandCancel");

  // Two PTT-ID frames: k = 0 edits the begin code and k = 1 the end code, as EditPttEntry maps
  // them.
  for (int k = 0; k < 2; ++k) {
    Frame1[k] = new QGroupBox(this);
    Frame1[k]->setObjectName(QString("Frame1_%1").arg(k));
    Label2[k] = label(Frame1[k], QString("Label2_%1").arg(k));
    Text4[k] = box(Frame1[k], QString("Text4_%1").arg(k));
    Combo4[k] = list(Frame1[k], QString("Combo4_%1").arg(k));
    Combo5[k] = list(Frame1[k], QString("Combo5_%1").arg(k));
  }
  Command2 = button(Frame1[0], "Command2");
  Command3 = button(Frame1[1], "Command3");

  // Read-only text that ShowStandardInfo rewrites whenever a standard is picked or shown.
  Text1 = new InfoTextBox(this);
  Text1->setObjectName("Text1");
  Text1->setReadOnly(true);
  Text1->setLineWrapMode(QPlainTextEdit::NoWrap);

  // Combo6 item i stands for information code i + 1, as Combo6_Click computes it; with no
  // information codes the list stays empty.
  for (int i = 1; i <= profile_.InfoCodes; ++i) Combo6->addItem(QString::number(i));

  PlaceControls();

  // Own ID: five digits. PTT-ID codes: hexadecimal digits, at most 24 typed. All three take Enter
  // as Tab, select their text on entry and open no context menu (hooked at each load).
  kit::SetCharFilter(Text2, kit::Digits(), 5);
  for (QLineEdit* t : Text4) kit::SetCharFilter(t, HexDigits(), 24);
  // The event filter lets eventFilter run Text2_LostFocus and Text4_LostFocus when LeavesBox
  // reports the box being left.
  for (QLineEdit* t : {Text2, Text4[0], Text4[1]}) {
    DropCtrlCVX(t);
    kit::EnterAsTab(t);
    kit::SelectAllOnFocus(t);
    t->installEventFilter(this);
  }
  // The grid's editors: codes of hexadecimal digits, at most 40; names of at most 7 characters
  // without "\", "~" and characters beyond ASCII.
  kit::SetCharFilter(Text3, HexDigits(), static_cast<int>(ModFiveTone::MaxCodeLen));
  // A rejected character is mapped to a null QChar: "a" passes, "\", "~" and any character at or
  // above 128 do not.
  kit::SetCharFilter(
      Text6,
      [](QChar c) {
        const char16_t u = c.unicode();
        return u < 128 && u != '\\' && u != '~' ? c : QChar();
      },
      7);
  // Unlike the boxes above, Text3 and Text6 do not take Enter as Tab, since eventFilter turns
  // their Enter into a move to another grid cell.
  for (QLineEdit* t : {Text3, Text6}) {
    DropCtrlCVX(t);
    kit::SelectAllOnFocus(t);
  }
  // These four filters route Enter to Text3_Enter, Combo2_Enter, Combo3_Enter and Text6_Enter.
  for (QWidget* w : {static_cast<QWidget*>(Text3), static_cast<QWidget*>(Combo2),
                     static_cast<QWidget*>(Combo3), static_cast<QWidget*>(Text6)})
    w->installEventFilter(this);
  // The information code's boxes: a code of at most 12 hexadecimal digits, a name of at most 7.
  kit::SetCharFilter(Text5, HexDigits(), 12);
  DropCtrlCVX(Text5);
  kit::EnterAsTab(Text5);
  kit::SelectAllOnFocus(Text5);
  // The information code's name takes ASCII only, and Enter is not turned into Tab.
  kit::SetCharFilter(Text7, [](QChar c) { return c.unicode() < 128 ? c : QChar(); }, 7);
  kit::SelectAllOnFocus(Text7);

  // Only Combo1_Click(1) and Combo1_Click(10) act; the other lists are read only when the data is
  // saved.
  for (int i = 1; i < 13; ++i)
    connect(Combo1[i], &QComboBox::currentIndexChanged, this, [this, i] { Combo1_Click(i); });
  // a standard picked for a list row presets its tone length; opening the editor on a row does not
  connect(Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });
  // Each PTT-ID standard list presets its own tone-length list through Combo4_Click.
  for (int k = 0; k < 2; ++k)
    connect(Combo4[k], &QComboBox::currentIndexChanged, this, [this, k] { Combo4_Click(k); });
  connect(Combo6, &QComboBox::currentIndexChanged, this, [this] { Combo6_Click(); });
  for (int k = 0; k < 2; ++k)
    connect(Combo7[k], &QComboBox::currentIndexChanged, this, [this, k] { Combo7_Click(k); });
  connect(CommandOK, &QPushButton::clicked, this, &Frm5Tone::CommandOK_Click);
  connect(CommandCancel, &QPushButton::clicked, this, &Frm5Tone::CommandCancel_Click);
  connect(Command1, &QPushButton::clicked, this, &Frm5Tone::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &Frm5Tone::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &Frm5Tone::Command3_Click);
  connect(Command4, &QPushButton::clicked, this, &Frm5Tone::Command4_Click);
  // Moving the current cell opens that cell's editor; a click on the cell already current is
  // caught by cellClicked instead.
  connect(MSHFlexGrid1, &QTableWidget::currentCellChanged, this,
          [this] { MSHFlexGrid1_EnterCell(); });
  connect(MSHFlexGrid1, &QTableWidget::cellClicked, this, &Frm5Tone::MSHFlexGrid1_Click);
  connect(MSHFlexGrid1, &QTableWidget::cellDoubleClicked, this,
          &Frm5Tone::MSHFlexGrid1_DblClick);
  // Either scroll bar moving commits the open editor and hides every editor.
  connect(MSHFlexGrid1->verticalScrollBar(), &QScrollBar::valueChanged, this,
          &Frm5Tone::MSHFlexGrid1_Scroll);
  connect(MSHFlexGrid1->horizontalScrollBar(), &QScrollBar::valueChanged, this,
          &Frm5Tone::MSHFlexGrid1_Scroll);

  // Tab order follows the layout, which puts Combo1[10] above Combo1[9]; the info box, Text6 and
  // Command4 come last.
  QWidget* order[] = {Text2,     Combo1[1],  Combo1[2],  Combo1[3],  Combo1[4], Combo1[5],
                      Combo1[6], Combo1[7],  Combo1[8],  Combo1[10], Combo1[9], Combo1[11],
                      Combo1[12], Check1,    Combo6,     Combo7[0],  Combo7[1], Text5,
                      Text7,     MSHFlexGrid1, Text3,    Combo2,     Combo3,    Text4[0],
                      Combo4[0], Combo5[0],  Command2,   Text4[1],   Combo4[1], Combo5[1],
                      Command3,  Command1,   CommandOK,  CommandCancel, Text1,  Text6,
                      Command4};
  // setTabOrder is chained pairwise, each widget followed by the next in the array.
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

Frm5Tone::~Frm5Tone() {
  // focus leaving the boxes while the controls go is no edit
  formLoaded_ = false;
  // Text2_LostFocus checks both flags and the grid handlers check formLoaded_, so focus moves
  // during child deletion return at once.
  closing_ = true;
}

// Returns the single ownerless dialog, built on first use and built again if it was deleted.
Frm5Tone& Frm5Tone::Default() {
  QPointer<Frm5Tone>& d = DefaultDialog();
  if (!d) {
    // Each new dialog registers DeleteDefault once more; a later run on a deleted dialog finds a
    // null pointer and does nothing.
    d = new Frm5Tone;
    // gone before the application object, as every window must be
    qAddPostRoutine(DeleteDefault);
  }
  return *d;
}

void Frm5Tone::PlaceControls() {
  // Every geometry here is given in twips and converted by kit::Twips or kit::Place.
  resize(kit::Twips(13725), kit::Twips(9570));

  // settings column: own ID, then the lists in the order of their rows; the lists are wide
  // enough for "EURO SIGNAL" and "Alert and Reply"
  const int rows[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 9};
  for (int n = 0; n < 11; ++n) {
    const double top = 120 + 345 * n;
    if (rows[n] == 0) kit::Place(Text2, 2640, top, 1215, 300);
    else kit::Place(Combo1[rows[n]], 2640, top, kSettingListW, 315);
  }
  // Combo1[11] and Combo1[12] form a second column at rows 0 and 1, with Check1 below them.
  kit::Place(Combo1[11], 6240, 120, 1215, 315);
  kit::Place(Combo1[12], 6240, 465, 1215, 315);
  kit::Place(Check1, SideToneLeft, 900, 7455 - SideToneLeft, 300);

  kit::Place(Frame2, 7620, 60, 3900, 3825);
  kit::Place(Combo6, 2160, 300, 1215, 315);
  // Frame3's position is relative to Frame2 and the fields below are relative to Frame3, as each
  // is its parent's child.
  kit::Place(Frame3, 120, 780, 3660, 2925);
  // the information code's fields, wide enough for "Remote stun code"
  const double infoTops[] = {360, 780, 1200, 1620};
  kit::Place(Combo7[0], 1740, infoTops[0], 1830, 315);
  kit::Place(Combo7[1], 1740, infoTops[1], 1830, 315);
  kit::Place(Text5, 1740, infoTops[2], 1830, 300);
  kit::Place(Text7, 1740, infoTops[3], 1830, 300);

  kit::Place(MSHFlexGrid1, 120, 3960, 11400, 3720);
  kit::Place(Command1, 120, 7770, 1575, 375);
  kit::Place(Command4, 1800, 7770, 1575, 375);
  kit::Place(CommandOK, 8520, 7770, 1335, 375);
  kit::Place(CommandCancel, 10005, 7770, 1335, 375);

  kit::Place(Frame1[0], 120, 8235, 5580, 1215);
  kit::Place(Frame1[1], 5820, 8235, 5700, 1215);
  // Both frames get the same inner layout, since each control's coordinates are relative to its
  // own frame.
  for (int k = 0; k < 2; ++k) {
    kit::Place(Label2[k], 180, 300, 840, 300);
    kit::Place(Text4[k], 1080, 300, 4320, 300);
    kit::Place(Combo4[k], 180, 720, 1800, 315);
    kit::Place(Combo5[k], 2100, 720, 900, 315);
  }
  // Command2 and Command3 share coordinates but sit in different frames.
  kit::Place(Command2, 3600, 690, 1800, 375);
  kit::Place(Command3, 3600, 690, 1800, 375);

  kit::Place(Text1, 11640, 120, 1965, 9330);
}

// ------------------------------------------------------------------------------ loading

void Frm5Tone::Form_Load() {
  // The text menus are hooked at every load and unhooked in Form_Unload.
  for (QWidget* t : {Text2, Text3, Text4[0], Text4[1]}) ModRidTextMenu::HookTextMenu(t);
  // While formLoaded_ is false, the focus, cell and scroll handlers triggered by the filling below
  // return at once.
  formLoaded_ = false;
  closing_ = false;
  // CurTone5Row 0 means no grid cell is being edited (SaveGridCell ignores row 0); CurInfoCodeID 0
  // keeps the first Combo6_Click from saving the empty fields into a code.
  CurTone5Row = 0;
  CurTone5Col = 0;
  CurInfoCodeID = 0;
  Text3->hide();
  Combo2->hide();
  Combo3->hide();
  Text6->hide();
  SetCaptions();
  InitComboLists();
  InitCodeGrid();
  // The copy must be taken before ShowToneData, which reads and corrects it.
  TakeEditCopy();
  ShowToneData();
  Text2->setFocus(Qt::OtherFocusReason);
  formLoaded_ = true;
}

void Frm5Tone::Form_Unload() {
  for (QWidget* t : {Text2, Text3, Text4[0], Text4[1]}) ModRidTextMenu::UnhookTextMenu(t);
}

void Frm5Tone::SetCaptions() {
  FlexGrid* g = MSHFlexGrid1;
  // Signals are blocked while a list is refilled, so Combo1_Click and Combo7_Click do not run on
  // half-filled lists.
  auto items = [](QComboBox* c, std::initializer_list<int> ids) {
    const QSignalBlocker quiet(c);
    c->clear();
    for (int id : ids) c->addItem(kit::OptionText(id));
  };
  Command4->setText(kit::LangText(3104));
  setWindowTitle(kit::OptionText(60052));
  CommandOK->setText(kit::OptionText(60024));
  CommandCancel->setText(kit::OptionText(60025));
  Label1[0]->setText(kit::OptionText(60072));
  Label1[1]->setText(kit::LangText(3004));
  g->SetTextMatrix(0, 3, kit::OptionText(60061));
  Label1[2]->setText(kit::OptionText(60070));
  Label1[3]->setText(kit::OptionText(60071));
  items(Combo1[2], {60057, 60058, 60059});
  items(Combo7[1], {60057, 60058, 60059});
  g->SetTextMatrix(0, 0, kit::OptionText(60053));
  g->SetTextMatrix(0, 1, kit::OptionText(60062));
  g->SetTextMatrix(0, 2, kit::OptionText(60079));
  Label2[0]->setText(kit::OptionText(60079));
  Label2[1]->setText(kit::OptionText(60079));
  Frame1[0]->setTitle(kit::OptionText(60302));
  Frame1[1]->setTitle(kit::OptionText(60303));
  g->SetTextMatrix(0, 4, kit::OptionText(60080));
  g->SetTextMatrix(0, 5, kit::OptionText(60305));
  // Nine captions for Label1[4] to Label1[12], taken as settingIds[i - 4].
  const int settingIds[] = {60081, 60307, 60308, 60309, 60310, 60311, 60314, 60315, 60316};
  for (int i = 4; i <= 12; ++i) {
    Label1[i]->setText(kit::OptionText(settingIds[i - 4]));
    kit::AlignLabel(Label1[i], Combo1[i], LabelGap);
  }
  Check1->setText(kit::OptionText(60312));
  for (QPushButton* b : {Command1, Command2, Command3}) b->setText(kit::OptionText(60062));
  Label3->setText(kit::OptionText(60095));
  kit::AlignLabel(Label3, Combo6, LabelGap);
  Label4[0]->setText(kit::OptionText(60096));
  Label4[1]->setText(kit::OptionText(60070));
  Label4[2]->setText(kit::OptionText(60097));
  Label4[3]->setText(kit::OptionText(60306));
  {
    const QSignalBlocker quiet(Combo7[0]);
    Combo7[0]->clear();
    const int functions[] = {60098, 60075, 60074, 60069, 60093, 60082, 60099, 60100};
    // The function list holds InfoFunctions items, clamped to 1 through 8: a profile value of 10
    // gives 8 items, 0 gives 1.
    const int count = std::clamp(profile_.InfoFunctions, 1, static_cast<int>(std::size(functions)));
    for (int i = 0; i < count; ++i) Combo7[0]->addItem(kit::OptionText(functions[i]));
  }

  kit::AlignLabel(Label1[0], Text2, LabelGap);
  kit::AlignLabel(Label4[0], Combo7[0], LabelGap);
  kit::AlignLabel(Label4[1], Combo7[1], LabelGap);
  kit::AlignLabel(Label4[2], Text5, LabelGap);
  kit::AlignLabel(Label4[3], Text7, LabelGap);
  for (int i = 1; i <= 3; ++i) kit::AlignLabel(Label1[i], Combo1[i], LabelGap);
}

void Frm5Tone::InitComboLists() {
  // One blocker per list, kept in the vector until the function returns, so no list fires
  // currentIndexChanged into Combo1_Click or Combo4_Click while it is filled.
  std::vector<QSignalBlocker> quiet;
  for (QComboBox* c : {Combo1[1], Combo2, Combo4[0], Combo4[1], Combo3, Combo1[3], Combo5[0],
                       Combo5[1], Combo1[5], Combo1[4], Combo1[6], Combo1[8], Combo1[9],
                       Combo1[12], Combo1[7], Combo1[10], Combo1[11]}) {
    quiet.emplace_back(c);
    c->clear();
  }
  // the standards, the last item being the user-defined one
  for (QComboBox* c : {Combo1[1], Combo2, Combo4[0], Combo4[1]}) {
    // The four standard lists hold the same items in the same order, so an item's index is the
    // stored standard number in all of them; the user-defined item, if any, has index
    // NamedStandards().
    for (int i = 0; i < profile_.NamedStandards(); ++i)
      c->addItem(ModFiveTone::FiveToneStandards[static_cast<std::size_t>(i)].Name);
    if (profile_.UserStandard()) c->addItem(kit::LangText(3102));
  }
  // The four tone-length lists hold the same values, ToneLenMin to ToneLenMax in steps of
  // ToneLenStep.
  for (int v = profile_.ToneLenMin; v <= profile_.ToneLenMax; v += profile_.ToneLenStep)
    for (QComboBox* c : {Combo3, Combo1[3], Combo5[0], Combo5[1]}) c->addItem(QString::number(v));
  // 251 items "0.0" to "25.0"; the index is Timing1 in tenths, e.g. Timing1 37 shows "3.7", index
  // 37.
  for (int j = 0; j <= 250; ++j) Combo1[5]->addItem(QString("%1.%2").arg(j / 10).arg(j % 10));
  // 255 items from 10 to 2550; the index is the stored value minus 1, so Timing2 5 shows "50" at
  // index 4 and SaveToneData stores 4 + 1 = 5.
  for (int k = 1; k <= 255; ++k)
    for (QComboBox* c : {Combo1[4], Combo1[6], Combo1[8]}) c->addItem(QString::number(k * 10));
  // 251 items from 0 to 2500, the index being Delay3 itself.
  for (int k = 0; k <= 250; ++k) Combo1[12]->addItem(QString::number(k * 10));
  // 256 items from 0 to 2550, the index being Delay2 itself.
  for (int k = 0; k <= 255; ++k) Combo1[9]->addItem(QString::number(k * 10));
  // Item 0 stands for Timing4 0; items 1 to 71 hold 5 to 75, which SaveToneData reads back from
  // the text.
  Combo1[7]->addItem(kit::LangText(1755));
  for (int v = 5; v <= 75; ++v) Combo1[7]->addItem(QString::number(v));
  // Item 0 means no pause digit; the letters are read as hexadecimal on save, so "B" stores 11.
  Combo1[10]->addItems({kit::LangText(1755), "B", "C", "D", "F"});
  // 201 items from 0 to 2000, the index being DecodeTime.
  for (int k = 0; k <= 200; ++k) Combo1[11]->addItem(QString::number(k * 10));
}

void Frm5Tone::InitCodeGrid() {
  FlexGrid* g = MSHFlexGrid1;
  g->SetRowHeight(0, 500);
  // the standard's column is wide enough for its list editor to show "EURO SIGNAL" whole
  const double widths[GridCols] = {400, 1200, 4300, 1700, 1800, 1050};
  for (int c = 0; c < GridCols; ++c) g->SetColWidth(c, widths[c]);
  // a fresh list: numbers in column 0, every other cell empty (every text is centred)
  for (int r = 1; r < GridRows; ++r) {
    // Entries are numbered from 0, so grid row 1 shows "0".
    g->SetTextMatrix(r, 0, QString::number(r - 1));
    for (int c = 1; c < GridCols; ++c) g->SetTextMatrix(r, c, QString());
  }
  for (int c = 0; c < GridCols; ++c) g->SetCellForeColor(0, c, QColor(0, 0, 155));
  for (int r = 1; r < GridRows; ++r) g->SetCellForeColor(r, 0, QColor(0, 0, 255));
  // colouring leaves the current cell on the number of the last row; the list still shows its top
  g->setAutoScroll(false);
  // Moving the current cell fires currentCellChanged, which MSHFlexGrid1_EnterCell ignores while
  // formLoaded_ is false; column 0 opens no editor anyway.
  g->setCurrentCell(GridRows - 2, 0);
  g->setAutoScroll(true);
  g->scrollToTop();
  g->horizontalScrollBar()->setValue(0);
}

// Every Edit* accessor reads and writes SignalEditCopy; the working data's Signal changes only in
// StoreEditCopy, so Cancel leaves it as it was.
void Frm5Tone::TakeEditCopy() { SignalEditCopy = ModGlobeV::WorkingRadioData.Signal; }

void Frm5Tone::StoreEditCopy() {
  ModGlobeV::WorkingRadioData.Signal = SignalEditCopy;
  // channels and the alarm on a code that is now empty move to the first one in use; the list
  // is redrawn
  ModShowFreFun::FixSignalRefs();
  ModShowFreFun::FixOptionFiveToneRef();
}

// The view joins the edit copy's five-tone record with the decode time, which lives in the working
// data outside Signal.
FiveToneRecordView Frm5Tone::EditRecord() {
  return FiveToneRecordView::Of(SignalEditCopy.FiveTone,
                                ModGlobeV::WorkingRadioData.FiveToneDecodeTime);
}

// row is a grid row, 1 through FiveToneEntryCount; row 1 gives Entries[0]. Callers check the range
// first.
FiveToneEntry& Frm5Tone::EditEntry(int row) {
  return EditRecord().Entries[static_cast<std::size_t>(row - 1)];
}

// k = 0 gives the PTT-ID begin entry; any other k gives the end entry.
FiveToneEntry& Frm5Tone::EditPttEntry(int k) {
  const FiveToneRecordView f = EditRecord();
  return k == 0 ? f.PTTIDBegin : f.PTTIDEnd;
}

FixedText<6>& Frm5Tone::EditOwnID() { return EditRecord().OwnID; }

// k counts from 1, up to profile_.InfoCodes.
FiveToneInfoCode& Frm5Tone::EditInfoCode(int k) {
  return EditRecord().InfoCodes[static_cast<std::size_t>(k - 1)];
}

Integer& Frm5Tone::EditSeparator() { return EditRecord().SpecialSeparator; }

// A record without user tones gives the dialog's own noUserTones_ array, so callers always receive
// an array.
std::array<Integer, 16>& Frm5Tone::EditUserTones() {
  std::array<Integer, 16>* tones = EditRecord().UserTones;
  return tones ? *tones : noUserTones_;
}

void Frm5Tone::setVisible(bool visible) {
  // Opened without an owner, it sits on the window that was active, centred over it.
  if (visible && !isVisible() && !parentWidget()) {
    // winId() below creates the native window, so windowHandle() is not null when the transient
    // parent is set.
    QWidget* owner = QApplication::activeWindow();
    if (owner && owner != this) {
      winId();
      if (QWindow* w = windowHandle()) w->setTransientParent(owner->windowHandle());
      // Centres the dialog over the owner: an owner frame centred at (600, 400) and a dialog rect
      // centred at (300, 200) move the dialog to (300, 200).
      move(owner->frameGeometry().center() - rect().center());
    }
  }
  KitDialog::setVisible(visible);
}

// ------------------------------------------------------------------------------ showing

void Frm5Tone::SetIndexQuietly(QComboBox* list, int index) {
  const QSignalBlocker quiet(list);
  // An index outside the list becomes 0, or -1 for an empty list: Standard 9 on a list of 5 items
  // selects item 0. Signals are blocked, so callers run the click handlers themselves when they
  // need them.
  if (index < 0 || index >= list->count()) index = list->count() > 0 ? 0 : -1;
  list->setCurrentIndex(index);
}

// Text that is not a whole number, such as an empty cell, gives 70.
int Frm5Tone::ToneLenOf(const QString& text) {
  bool ok = false;
  const int v = text.toInt(&ok);
  return ok ? v : 70;
}

void Frm5Tone::ShowToneData() {
  const FiveToneRecordView f = EditRecord();
  auto find = [](QComboBox* c, const QString& text) {
    // The lambda selects the index GetComboIndex finds for the text, passing 0 as its third
    // argument, through SetIndexQuietly.
    SetIndexQuietly(c, ModPubFun::GetComboIndex(*c, text, 0));
  };

  Text2->setText(Ansi(ModShowFreFun::GetFixedText(f.OwnID)));
  // a standard or response beyond its list shows the first item
  SetIndexQuietly(Combo1[1], f.Standard);
  Combo1_Click(1);
  SetIndexQuietly(Combo1[2], f.Response);

  // An out-of-range tone length is replaced in the record itself as well as in the list.
  if (!ToneInRange(f.ToneLength)) f.ToneLength = DefaultTone();
  find(Combo1[3], QString::number(ToneMs(f.ToneLength)));

  // The list shows ten times the stored value: Timing2 5 shows "50".
  find(Combo1[4], QString::number(f.Timing2 * 10));
  find(Combo1[5], QString("%1.%2").arg(f.Timing1 / 10).arg(f.Timing1 % 10));
  find(Combo1[6], QString::number(f.Timing3 * 10));
  // A Timing4 below 5 is stored back as 0 and shows the first item.
  if (f.Timing4 < 5) {
    f.Timing4 = 0;
    SetIndexQuietly(Combo1[7], 0);
  } else {
    find(Combo1[7], QString::number(f.Timing4));  // above 75: the first item, the value stays
  }
  find(Combo1[8], QString::number(f.Delay1 * 10));
  find(Combo1[9], QString::number(f.Delay2 * 10));
  // The pause digit is shown in upper-case hexadecimal: 13 shows "D".
  if (f.PauseDigit != 0)
    find(Combo1[10], QString::number(static_cast<unsigned short>(f.PauseDigit), 16).toUpper());
  else
    find(Combo1[10], kit::LangText(1755));
  // Combo1_Click(10) does not run on a quiet change, so the delay list is enabled here, only when
  // a pause digit is chosen.
  Combo1[9]->setEnabled(Combo1[10]->currentIndex() > 0);

  SetIndexQuietly(Combo1[11], f.DecodeTime);
  // A record without Delay3 leaves Combo1[12] as it stands.
  if (f.Delay3) SetIndexQuietly(Combo1[12], *f.Delay3);
  kit::SetCheck(Check1, f.SideTone);

  // Combo6_Click first saves the code shown before, if any: on load none, but after an own-ID
  // change the current fields go into that code before code 1 is shown.
  SetIndexQuietly(Combo6, 0);
  Combo6_Click();

  // ShowGridRow also corrects each entry's out-of-range fields in the copy.
  for (int r = 1; r <= FiveToneEntryCount; ++r) ShowGridRow(r, EditEntry(r));

  for (int k = 0; k < 2; ++k) {
    FiveToneEntry& e = EditPttEntry(k);
    // The PTT-ID entries get the same corrections as grid rows, except that a bad tone length only
    // shows "70" and the entry keeps its value.
    if (e.CodeLen > static_cast<int>(ModFiveTone::MaxCodeLen)) e.CodeLen = 0;
    if (e.Standard >= profile_.Standards) e.Standard = 0;
    Text4[k]->setText(Ansi(ModFiveTone::ShownCode(e.Code.raw(), e.CodeLen)));
    SetIndexQuietly(Combo4[k], e.Standard);
    Combo4_Click(k);
    find(Combo5[k], ToneInRange(e.ToneLen) ? QString::number(ToneMs(e.ToneLen)) : "70");
  }
}

// Corrects the entry's code length, standard and tone length in place, then writes its row of
// cells.
void Frm5Tone::ShowGridRow(int row, FiveToneEntry& e) {
  FlexGrid* g = MSHFlexGrid1;
  if (e.CodeLen > static_cast<int>(ModFiveTone::MaxCodeLen)) e.CodeLen = 0;
  if (e.Standard >= profile_.Standards) e.Standard = 0;
  if (!ToneInRange(e.ToneLen)) e.ToneLen = DefaultTone();
  // An empty entry shows no kind, code or name, the first standard and "70"; nothing else of it is
  // read.
  if (e.IsEmpty != 0) {
    for (int c : {1, 2, 5}) g->SetTextMatrix(row, c, QString());
    g->SetTextMatrix(row, 3, ModPubFun::GetComboItem(*Combo2, 0));
    g->SetTextMatrix(row, 4, "70");
    return;
  }
  // Rows are classified against the own ID as typed in Text2, not the stored one.
  const ModFiveTone::RowView v =
      ModFiveTone::ClassifyRow(e.Code.raw(), e.CodeLen, ToAnsi(Text2->text()));
  switch (v.kind) {
    case ModFiveTone::RowKind::Message:
      g->SetTextMatrix(row, 1, kit::OptionText(60073));
      // A message row shows its code, MessageGap spaces, a caption and the message text, all in
      // column 2.
      g->SetTextMatrix(row, 2, Ansi(v.code) + QString(profile_.MessageGap, ' ') +
                                   kit::OptionText(60084) + Ansi(v.message));
      break;
    case ModFiveTone::RowKind::PttId:
      g->SetTextMatrix(row, 1, "PTTID");
      g->SetTextMatrix(row, 2, QString());
      break;
    case ModFiveTone::RowKind::Ani:
      g->SetTextMatrix(row, 1, "ANI");
      g->SetTextMatrix(row, 2, Ansi(v.code));
      break;
    case ModFiveTone::RowKind::Plain:  // the kind cell keeps its text
      g->SetTextMatrix(row, 2, Ansi(v.code));
      break;
  }
  // The standard's text comes from Combo2, which holds the same items as the settings' standard
  // list.
  g->SetTextMatrix(row, 3, ModPubFun::GetComboItem(*Combo2, e.Standard));
  g->SetTextMatrix(row, 4, QString::number(ToneMs(e.ToneLen)));
  g->SetTextMatrix(row, 5, Ansi(ModShowFreFun::GetFixedText(e.Name)));
}

// ------------------------------------------------------------------------------ storing

void Frm5Tone::SaveToneData() {
  const FiveToneRecordView f = EditRecord();
  // A list with nothing selected counts as position 0.
  auto position = [](const QComboBox* c) { return std::max(0, c->currentIndex()); };
  const std::string own = ToAnsi(Text2->text());

  f.OwnID = own;
  // IDLength is the typed length, capped at 255; Text2 takes at most five digits.
  f.IDLength = static_cast<Byte>(std::min<std::size_t>(Text2->text().size(), 255));
  f.Standard = static_cast<Byte>(position(Combo1[1]));
  f.Response = static_cast<Byte>(position(Combo1[2]));
  f.ToneLength = ToneStored(ToneLenOf(Combo1[3]->currentText()));

  // Inverse of the mapping in InitComboLists: index 4 ("50") stores 5.
  f.Timing2 = static_cast<Byte>(position(Combo1[4]) + 1);
  f.Timing1 = static_cast<Byte>(position(Combo1[5]));
  f.Timing3 = static_cast<Byte>(position(Combo1[6]) + 1);
  // Index 0 stores 0; any other item stores its number, so "12" stores 12.
  f.Timing4 = position(Combo1[7]) == 0 ? Byte(0)
                                        : static_cast<Byte>(Combo1[7]->currentText().toInt());
  f.Delay1 = static_cast<Integer>(position(Combo1[8]) + 1);
  // The letter item is read as hexadecimal: "F" stores 15.
  f.PauseDigit = position(Combo1[10]) == 0
                     ? Integer(0)
                     : static_cast<Integer>(Combo1[10]->currentText().toInt(nullptr, 16));
  f.Delay2 = static_cast<Integer>(position(Combo1[9]));
  f.DecodeTime = static_cast<Byte>(position(Combo1[11]));
  if (f.Delay3) *f.Delay3 = static_cast<Integer>(position(Combo1[12]));
  f.SideTone = static_cast<Integer>(kit::CheckValue(Check1));

  // The PTT-ID codes are stored in the form StoredForm gives them for the own ID as typed.
  for (int k = 0; k < 2; ++k) {
    FiveToneEntry& e = EditPttEntry(k);
    const std::string code = ModFiveTone::StoredForm(ToAnsi(Text4[k]->text()), own);
    e.CodeLen = static_cast<Byte>(code.size());
    e.Code = code;
    e.Standard = static_cast<Byte>(position(Combo4[k]));
    e.ToneLen = ToneStored(ToneLenOf(Combo5[k]->currentText()));
  }

  FlexGrid* g = MSHFlexGrid1;
  // Read after OwnID was written at the top, so it is the field's raw form of the ID just typed.
  const std::string storedOwn = f.OwnID.raw();
  for (int r = 1; r <= FiveToneEntryCount; ++r) {
    FiveToneEntry& e = EditEntry(r);
    int len = 0;
    e.Code = ModFiveTone::SaveEntryCode(e.Code.raw(), storedOwn, own, len);
    e.CodeLen = static_cast<Byte>(len);
    // The standard and tone length come from the grid's text, not from the entry; a tone length
    // outside the profile range, such as 30 with a minimum of 40, stores DefaultTone().
    e.Standard = static_cast<Byte>(ModPubFun::GetComboIndex(*Combo2, g->TextMatrix(r, 3), 0));
    const int ms = ToneLenOf(g->TextMatrix(r, 4));
    e.ToneLen = ms >= profile_.ToneLenMin && ms <= profile_.ToneLenMax ? ToneStored(ms)
                                                                       : DefaultTone();
    e.Name = ModShowFreFun::GetFixedText(ToAnsi(g->TextMatrix(r, 5)));
  }
}

// ------------------------------------------------------------------------------ own ID

QString Frm5Tone::Mid5ToneNoE(const QString& rStr, int rStart, int rLen) {
  // Wraps the ModFiveTone function, converting to ANSI and back.
  return Ansi(ModFiveTone::Mid5ToneNoE(ToAnsi(rStr), rStart, rLen));
}

void Frm5Tone::RefuseOwnID() {
  // Shows the language file's message and returns the focus to the own-ID box.
  const std::string text = ModFunLang::GetSectionText("MSG", "900C", 512);
  platform::MsgBox(text, platform::vbOKOnly);
  Text2->setFocus(Qt::OtherFocusReason);
}

void Frm5Tone::Text2_LostFocus() {
  if (!formLoaded_ || closing_) return;
  // The box takes five digits, so more than four means a full own ID.
  if (Text2->text().size() > 4) {
    // The old ID is kept before the new one is written, so UpdateCodesSelfID can find it in the
    // codes.
    PrevOwnID = Ansi(ModShowFreFun::GetFixedText(EditOwnID()));
    EditOwnID() = ToAnsi(Text2->text());
    // An open code editor is committed and closed first, so its value is in the entry before the
    // codes are rewritten.
    if (Text3->isVisible()) {
      SaveGridCell(CurTone5Row, CurTone5Col);
      Text3->hide();
      CurTone5Row = 0;
    }
    // Order: the controls are read into the copy, the codes are rewritten from the old ID to the
    // new, and every control is redrawn from the result.
    SaveToneData();
    UpdateCodesSelfID();
    ShowToneData();
    return;
  }
  // OK checks the own ID itself and Cancel needs none: going there shows nothing
  QWidget* to = QApplication::focusWidget();
  // Any other destination gets the message and the focus is sent back.
  if (to == CommandOK || to == CommandCancel) return;
  RefuseOwnID();
}

// Rewrites every grid entry and both PTT-ID entries from PrevOwnID to the typed ID; PrevOwnID must
// be set first.
void Frm5Tone::UpdateCodesSelfID() {
  const std::string prev = ToAnsi(PrevOwnID);
  const std::string own = ToAnsi(Text2->text());
  auto update = [&](FiveToneEntry& e) {
    e.Code = ModFiveTone::RewriteOwnId(e.Code.raw(), prev, own);
  };
  for (int r = 1; r <= FiveToneEntryCount; ++r) update(EditEntry(r));
  update(EditPttEntry(0));
  update(EditPttEntry(1));
}

void Frm5Tone::Text4_LostFocus(int index) {
  if (!formLoaded_) return;
  QLineEdit* box = Text4[index];
  // Replaces the box's text with the stored form of its code for the typed own ID; only
  // formLoaded_ is checked here.
  box->setText(Ansi(ModFiveTone::StoredForm(ToAnsi(box->text()), ToAnsi(Text2->text()))));
}

// ------------------------------------------------------------------------------ lists

void Frm5Tone::SelectText(QComboBox* list, const QString& text) {
  // An exact, case-sensitive match; no match leaves the selection as it is. Signals are not
  // blocked, so a change runs the list's click handler.
  const int i = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (i >= 0) list->setCurrentIndex(i);
}

QString Frm5Tone::StandardPreset(const QString& name) const {
  const std::string len =
      ModFiveTone::StandardToneLen(name.toStdString(), profile_.NamedStandards());
  // A named standard gives its own tone length; any other name gives "70" when the profile has a
  // user standard, otherwise an empty string that callers take as no preset.
  if (!len.empty()) return QString::fromStdString(len);
  return profile_.UserStandard() ? QString("70") : QString();
}

// Index 1 shows the standard and presets Combo1[3]; index 10 enables the delay list only with a
// pause digit chosen; the other lists do nothing here.
void Frm5Tone::Combo1_Click(int index) {
  if (index == 1) {
    const QString name = Combo1[1]->currentText();
    ShowStandardInfo(name);
    SelectText(Combo1[3], StandardPreset(name));
  } else if (index == 10) {
    Combo1[9]->setEnabled(Combo1[10]->currentIndex() > 0);
  }
}

void Frm5Tone::Combo2_Click() {
  // only a standard picked for the row being edited
  if (CurTone5Row < 1 || CurTone5Row > FiveToneEntryCount) return;
  // Connected to activated, so only a user's pick reaches here.
  const QString name = Combo2->currentText();
  ShowStandardInfo(name);
  const QString preset = StandardPreset(name);
  if (preset.isEmpty()) return;
  // The preset goes into both the entry and column 4, so they agree when SaveGridCell later reads
  // the cell.
  EditEntry(CurTone5Row).ToneLen = ToneStored(preset.toInt());
  MSHFlexGrid1->SetTextMatrix(CurTone5Row, 4, preset);
}

// Presets the frame's tone-length list from its standard and shows the standard.
void Frm5Tone::Combo4_Click(int index) {
  const QString name = Combo4[index]->currentText();
  SelectText(Combo5[index], StandardPreset(name));
  ShowStandardInfo(name);
}

void Frm5Tone::ShowStandardInfo(const QString& name) {
  // the captions are read afresh at every call
  const ModFiveTone::StandardInfoCaptions captions{
      kit::OptionText(60085).toStdString(), kit::OptionText(60086).toStdString(),
      kit::OptionText(60087).toStdString(), kit::OptionText(60088).toStdString()};
  const std::string text =
      ModFiveTone::StandardInfo(name.toStdString(), captions, profile_.NamedStandards(),
                                profile_.UserStandard() ? &EditUserTones() : nullptr);
  // User tones are passed only when the profile has a user standard.
  Text1->SetText(QString::fromStdString(text));
}

// ------------------------------------------------------------------------------ information codes

void Frm5Tone::Combo6_Click() {
  // The code shown so far is saved before the new one is shown.
  if (CurInfoCodeID > 0) SaveInfoCode(CurInfoCodeID);
  // The code number is the list index plus 1: the third item is code 3; no selection gives code 1.
  CurInfoCodeID = static_cast<Integer>(std::max(0, Combo6->currentIndex()) + 1);
  Frame3->setTitle(kit::LangText(3005) + Combo6->currentText());
  ShowInfoCode();
}

void Frm5Tone::ShowInfoCode() {
  const int k = std::max(0, Combo6->currentIndex()) + 1;
  // Nothing is shown for a number beyond the profile's codes, e.g. code 1 when InfoCodes is 0.
  if (k > profile_.InfoCodes) return;
  const FiveToneInfoCode& c = EditInfoCode(k);
  // a function or response the lists do not hold shows their first item
  SetIndexQuietly(Combo7[0], c.Function);
  Combo7_Click(0);
  SetIndexQuietly(Combo7[1], c.Response);
  // The code is cut to CodeLen and then at the first NUL: CodeLen 5 over "12A" followed by two
  // NULs shows "12A".
  std::string code = c.CodeLen > 0 ? c.Code.raw().substr(0, c.CodeLen) : std::string();
  code = code.substr(0, code.find('\0'));
  Text5->setText(Ansi(code));
  const int f = Combo7[0]->currentIndex();
  // No name is shown for functions 0 and 6, the two whose name box Combo7_Click disables.
  Text7->setText(f != 0 && f != 6 ? Ansi(ModShowFreFun::GetFixedText(c.Name)) : QString());
}

void Frm5Tone::SaveInfoCode(int rIDIndex) {
  // rIDIndex counts from 1; a number outside the profile's codes stores nothing.
  if (rIDIndex < 1 || rIDIndex > profile_.InfoCodes) return;
  FiveToneInfoCode& c = EditInfoCode(rIDIndex);
  c.Function = static_cast<Byte>(std::max(0, Combo7[0]->currentIndex()));
  c.Response = static_cast<Byte>(std::max(0, Combo7[1]->currentIndex()));
  const std::string code = ToAnsi(Text5->text());
  c.Code = code;
  // CodeLen is capped at the code field's size.
  c.CodeLen = static_cast<Byte>(std::min(code.size(), FixedText<12>::size()));
  c.Name = ModShowFreFun::GetFixedText(ToAnsi(Text7->text()));
}

void Frm5Tone::Combo7_Click(int index) {
  // Only the function list (index 0) acts; the response list needs nothing.
  if (index != 0) return;
  QComboBox* response = Combo7[1];
  // the response list refilled with its first `items` texts, `select` chosen
  auto fill = [response](int items, int select) {
    const QSignalBlocker quiet(response);
    const QString texts[] = {kit::OptionText(60057), kit::OptionText(60058),
                             kit::OptionText(60059)};
    response->clear();
    for (int i = 0; i < items; ++i) response->addItem(texts[i]);
    // The index is clamped into the new list: a kept -1 or 2 on a two-item list gives 0 or 1.
    response->setCurrentIndex(std::clamp(select, 0, items - 1));
  };
  // Refilling with all three items keeps the chosen response, unless the function below overrides
  // it.
  const int kept = response->currentIndex();
  fill(3, kept);
  // what each function allows of the response and the name
  bool responseOn = false;
  // The response list is enabled only for functions 0 and 1, and the name box for every function
  // except 0 and 6.
  bool nameOn = true;
  switch (Combo7[0]->currentIndex()) {
    case 0:
      responseOn = true;
      nameOn = false;
      break;
    case 1:
      // Function 1 allows only the first two responses, starting on the first.
      fill(2, 0);
      responseOn = true;
      break;
    case 3:
    case 4:
    case 5:  // kill, stun, revive: the third response
      response->setCurrentIndex(2);
      break;
    case 6:
      // Function 6 takes the first response and no name.
      response->setCurrentIndex(0);
      nameOn = false;
      break;
    default:  // 2, 7
      response->setCurrentIndex(0);
      break;
  }
  response->setEnabled(responseOn);
  Text7->setEnabled(nameOn);
  // A disabled name box is emptied as well, so SaveInfoCode stores no name for it.
  if (!nameOn) Text7->clear();
}

bool Frm5Tone::IsInfoKillStunWakenOK() {
  std::vector<FiveToneInfoCode> codes;
  // The codes are copied into a vector for CheckInfoCodes.
  for (int k = 1; k <= profile_.InfoCodes; ++k) codes.push_back(EditInfoCode(k));
  const ModFiveTone::InfoCodeCheck r = ModFiveTone::CheckInfoCodes(
      codes.data(), static_cast<int>(codes.size()), ModShowFreFun::GetFixedText(EditOwnID()),
      profile_.InfoOwnIDCheck);
  auto show = [](const QString& text) { platform::MsgBox(text.toStdString(), platform::vbOKOnly); };
  // An own-ID clash shows one message and fails at once; otherwise the revive and duplicate
  // messages may both show before r.ok() decides.
  if (r.OwnId) {
    show(kit::OptionText(60350));
    return false;
  }
  if (r.NoRevive) show(kit::OptionText(60300));
  if (r.Duplicate) show(kit::OptionText(60301));
  return r.ok();
}

// ------------------------------------------------------------------------------ sub-dialogs

void Frm5Tone::Command1_Click() {
  // an open code editor is committed first, so the composer proposes its row as it stands
  if (!Text3->isHidden()) {
    // CurTone5Row 0 marks no cell as edited, so the next SaveGridCell does not commit the hidden
    // editor.
    SaveGridCell(CurTone5Row, CurTone5Col);
    Text3->hide();
    CurTone5Row = 0;
  }
  // SpecialCallMode is read from the global by FrmSpecial: 0 here, 1 for the PTT-ID begin button,
  // 2 for the end button.
  ModGlobeV::SpecialCallMode = 0;
  NewSpecialCall()->Show();
}

void Frm5Tone::Command2_Click() {
  ModGlobeV::SpecialCallMode = 1;
  NewSpecialCall()->Show();
}

void Frm5Tone::Command3_Click() {
  ModGlobeV::SpecialCallMode = 2;
  NewSpecialCall()->Show();
}

std::unique_ptr<FrmSpecial> Frm5Tone::NewSpecialCall() {
  // The FrmSpecial is owned by the returned unique_ptr, so each caller's dialog is destroyed at
  // the end of its statement, after Show returns.
  return std::make_unique<FrmSpecial>(*this);
}

void Frm5Tone::Command4_Click() {
  {
    // The tones dialog edits the array EditUserTones returns and is destroyed when the block ends,
    // before the information text is redrawn.
    Frm5ToneDefTS tones(EditUserTones(), this);
    tones.Show();
  }
  // redrawn however the tones dialog closed
  ShowStandardInfo(Combo1[1]->currentText());
}

// ------------------------------------------------------------------------------ code grid

void Frm5Tone::HideEditors() {
  // Hides without committing; callers commit first through SaveGridCell.
  for (QWidget* w : {static_cast<QWidget*>(Text3), static_cast<QWidget*>(Combo2),
                     static_cast<QWidget*>(Combo3), static_cast<QWidget*>(Text6)})
    w->hide();
}

void Frm5Tone::SaveGridCell(int row, int col) {
  // Columns 0 and 1, row 0 (no cell being edited) and cells outside the list store nothing.
  if (col <= 1 || row <= 0 || row > FiveToneEntryCount || col >= GridCols) return;
  // An editor is only ever closed after its value was committed (a scroll closes it and keeps
  // its cell current). Committing it again would put its old value over what the composer or an
  // own-ID change has written into the entry since.
  const QWidget* editors[GridCols] = {nullptr, nullptr, Text3, Combo2, Combo3, Text6};
  // The editors table is indexed by column, and columns 0 and 1 never get this far.
  if (editors[col]->isHidden()) return;
  FlexGrid* g = MSHFlexGrid1;
  FiveToneEntry& e = EditEntry(row);
  QString v;
  switch (col) {
    case 2: {
      const std::string code =
          ModFiveTone::StoredForm(ToAnsi(Text3->text()), ToAnsi(Text2->text()));
      e.Code = code;
      e.CodeLen = static_cast<Byte>(code.size());
      // An empty code marks the entry empty, which ShowGridRow then draws as a blank row.
      e.IsEmpty = code.empty() ? 1 : 0;
      v = Ansi(code);
      break;
    }
    case 3:
      v = Combo2->currentText();
      e.Standard = static_cast<Byte>(std::max(0, Combo2->currentIndex()));
      // A standard set on a row without a tone length also gives it "70".
      if (g->TextMatrix(row, 4).isEmpty()) g->SetTextMatrix(row, 4, "70");
      e.ToneLen = ToneStored(ToneLenOf(g->TextMatrix(row, 4)));
      break;
    case 4:
      v = Combo3->currentText();
      e.ToneLen = ToneStored(ToneLenOf(v));
      break;
    case 5: {
      const std::string name = ModShowFreFun::GetFixedText(ToAnsi(Text6->text()));
      e.Name = name;
      v = Ansi(name);
      break;
    }
  }
  // The cell shows the value as stored, e.g. the code in its stored form.
  g->SetTextMatrix(row, col, v);
}

void Frm5Tone::MSHFlexGrid1_EnterCell() {
  // Ignored while loading or after closing starts, when cells change without the user.
  if (!formLoaded_) return;
  // a click whose focus the own-ID box took back (own ID too short) opens no editor: the editor
  // would take the focus and the box would refuse it a second time
  if (Text2->hasFocus()) return;
  // The row and column are read from the grid's current cell, which a click or cursor key has just
  // moved.
  FlexGrid* g = MSHFlexGrid1;
  const int row = g->Row();
  const int col = g->Col();
  if (row < 1) return;
  // Nothing happens when the current cell is already the one being edited.
  if (row == CurTone5Row && col == CurTone5Col) return;
  // a special call is not edited as text
  if (col == 2 && !g->TextMatrix(row, 1).isEmpty()) return;
  // bring the cell into view first, so the editor is placed where the cell will stay
  g->scrollTo(g->currentIndex());
  // Committing the previous cell comes after scrollTo, whose own Scroll handler may already have
  // committed and hidden it; a hidden editor is not committed twice.
  SaveGridCell(CurTone5Row, CurTone5Col);
  // a row without a code has nothing to set a standard, tone length or name for
  if (col > 2 && g->TextMatrix(row, 2).isEmpty() && g->TextMatrix(row, 1) != "PTTID") return;
  // From here this cell is the one being edited, so the next move commits it.
  CurTone5Row = static_cast<Integer>(row);
  CurTone5Col = static_cast<Integer>(col);
  // Every editor is hidden before one is opened, so at most one shows.
  HideEditors();
  const QString cell = g->TextMatrix(row, col);
  switch (col) {
    case 2:
      Text3->setText(cell);
      OpenEditor(Text3, row, col);
      break;
    case 3:
      // a cell outside the list shows the first standard
      SetIndexQuietly(Combo2, cell.isEmpty() ? 0 : ModPubFun::GetComboIndex(*Combo2, cell, 0));
      // Opening the standard's editor also shows that standard's information.
      ShowStandardInfo(Combo2->currentText());
      OpenEditor(Combo2, row, col);
      break;
    case 4:
      SetIndexQuietly(Combo3, cell.isEmpty() ? 0 : ModPubFun::GetComboIndex(*Combo3, cell, 0));
      OpenEditor(Combo3, row, col);
      break;
    case 5:
      Text6->setText(cell);
      OpenEditor(Text6, row, col);
      break;
    default:
      break;
  }
}

void Frm5Tone::OpenEditor(QWidget* editor, int row, int col) {
  FlexGrid* g = MSHFlexGrid1;
  // The cell's rectangle is in viewport coordinates and is mapped into the dialog, the editors'
  // parent.
  const QRect cell = g->CellRect(row, col);
  const QPoint at = g->viewport()->mapTo(this, cell.topLeft());
  // A line edit takes the cell's full height, a list keeps its natural height.
  const bool box = qobject_cast<QLineEdit*>(editor) != nullptr;
  editor->setGeometry(at.x(), at.y(), cell.width(),
                      box ? cell.height() : editor->sizeHint().height());
  editor->show();
  editor->raise();
  editor->setFocus(Qt::OtherFocusReason);
  if (auto* t = qobject_cast<QLineEdit*>(editor)) t->selectAll();
}

// Runs MSHFlexGrid1_EnterCell only after loading.
void Frm5Tone::MSHFlexGrid1_Click() {
  // a click on the current cell opens its editor again
  if (formLoaded_) MSHFlexGrid1_EnterCell();
}

void Frm5Tone::MSHFlexGrid1_DblClick() {
  if (!formLoaded_) return;
  FlexGrid* g = MSHFlexGrid1;
  const int row = g->Row();
  // Only a double click on the code of a row with a kind text (message, PTTID or ANI) asks to
  // reset it.
  if (row < 1 || g->Col() != 2 || g->TextMatrix(row, 1).isEmpty()) return;
  if (platform::MsgBox("Reset Special Call of this channel,OK or Not?", platform::vbOKCancel) !=
      platform::vbOK)
    return;
  FiveToneEntry& e = EditEntry(row);
  // Code and kind are cleared, so the cell now counts as a plain code cell.
  e.CodeLen = 0;
  e.Code = "";
  g->SetTextMatrix(row, 1, QString());
  g->SetTextMatrix(row, 2, QString());
  // The cleared cell is not the one being edited, so its code editor opens at once.
  MSHFlexGrid1_EnterCell();
}

void Frm5Tone::MSHFlexGrid1_Scroll() {
  // the rows move under the editors: the edited cell is committed and the editors go away
  if (!formLoaded_) return;
  // The edited cell stays current, so the same cell is not reopened by EnterCell until another
  // cell is entered.
  SaveGridCell(CurTone5Row, CurTone5Col);
  HideEditors();
}

void Frm5Tone::Text3_Enter() {
  FlexGrid* g = MSHFlexGrid1;
  const int row = g->Row();
  // A typed code moves on to its standard; an empty one moves to the next row's code, the last row
  // wrapping to row 1.
  if (!Text3->text().isEmpty()) g->SetCurrentCell(row, 3);
  else g->SetCurrentCell(row >= FiveToneEntryCount ? 1 : row + 1, 2);
}

// Enter on the standard moves to the tone length of the same row.
void Frm5Tone::Combo2_Enter() { MSHFlexGrid1->SetCurrentCell(MSHFlexGrid1->Row(), 4); }

void Frm5Tone::Combo3_Enter() {
  FlexGrid* g = MSHFlexGrid1;
  const int row = g->Row();
  // Each move runs MSHFlexGrid1_EnterCell: the first commits the tone length and enters this row's
  // code, the second moves to the next row's code, the last row wrapping to row 1.
  g->SetCurrentCell(row, 2);
  g->SetCurrentCell(row >= FiveToneEntryCount ? 1 : row + 1, 2);
}

void Frm5Tone::Text6_Enter() {
  FlexGrid* g = MSHFlexGrid1;
  const int row = g->Row();
  const int next = row >= FiveToneEntryCount ? 1 : row + 1;
  // The first move commits the name and enters the next row's name; the second moves to its kind
  // column, where no editor opens.
  g->SetCurrentCell(next, 5);
  g->SetCurrentCell(next, 1);
}

bool Frm5Tone::eventFilter(QObject* watched, QEvent* e) {
  // Enter on a grid editor is consumed after the move, so the editor itself never sees it.
  if (IsEnter(e)) {
    if (watched == Text3) return Text3_Enter(), true;
    if (watched == Combo2) return Combo2_Enter(), true;
    if (watched == Combo3) return Combo3_Enter(), true;
    if (watched == Text6) return Text6_Enter(), true;
  }
  // switching to another window or opening a list's popup does not leave the box
  if (ModFiveToneInput::LeavesBox(e)) {
    // Only the own-ID and PTT-ID boxes have lost-focus handlers; the event still goes on to the
    // base class.
    if (watched == Text2) Text2_LostFocus();
    for (int k = 0; k < 2; ++k)
      if (watched == Text4[k]) Text4_LostFocus(k);
  }
  return KitDialog::eventFilter(watched, e);
}

// ------------------------------------------------------------------------------ OK, Cancel

void Frm5Tone::CommandOK_Click() {
  // The own ID must be exactly five characters before anything is saved.
  if (Text2->text().size() != 5) {
    RefuseOwnID();
    return;
  }
  // Order: commit the open grid editor, read every control, save the information code shown, then
  // check.
  SaveGridCell(CurTone5Row, CurTone5Col);
  SaveToneData();
  if (CurInfoCodeID > 0) SaveInfoCode(CurInfoCodeID);
  // A failed check keeps the dialog open; the edit copy holds the new values but the working data
  // is unchanged.
  if (!IsInfoKillStunWakenOK()) return;
  // Only now are the edits written to the working data.
  StoreEditCopy();
  accept();
}

// The working data keeps its values, since only OK stores the edit copy.
void Frm5Tone::CommandCancel_Click() { reject(); }

void Frm5Tone::done(int r) {
  // leaving the own-ID box on the way out checks nothing
  closing_ = true;
  // closing_ is set before the base class hides the dialog, so the focus leaving the own-ID box
  // then is ignored; Unload runs after the dialog is hidden.
  KitDialog::done(r);
  Unload();
}

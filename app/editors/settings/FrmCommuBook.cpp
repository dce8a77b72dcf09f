/*
 * Builds the book dialog's controls and wires their signals, then drives one QLineEdit that moves
 * from cell to cell over the grid. Form_Load copies the configuration's book into the edit copy
 * and fills the grid. Each move off a cell stores the editor's text through SaveGridCell, and OK
 * stores the last pending edit before copying the edit copy back. CurBookEditRow and
 * CurBookEditCol name the cell whose text the editor holds; storing, scrolling, importing and
 * loading all read or reset them. FormLoaded keeps grid signals raised during loading from storing
 * or opening anything.
 */
#include "app/editors/settings/FrmCommuBook.h"

#include "app/kit/FlexGrid.h"
#include "app/kit/Kit.h"
#include "app/kit/ModGrid.h"
#include "common/model/ModCommBook.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModMainText.h"
#include "common/model/ModPubFun.h"
#include "common/model/ModShowFreFun.h"
#include "platform/FileDialog.h"
#include "platform/MsgBox.h"
#include "platform/System.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace {

// Record text is held as ANSI bytes; these two convert it through UTF-8 to and from the QString
// shown in the grid and the editor.
QString Ansi(const std::string& s) { return QString::fromStdString(platform::AnsiToUtf8(s)); }
std::string ToAnsi(const QString& s) { return platform::Utf8ToAnsi(s.toStdString()); }

// Only Enter or Return without Ctrl, Alt or Meta counts, so a chorded Enter is left to the grid
// and is not taken by the dialog's filter.
bool IsEnter(const QKeyEvent* k) {
  return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
         !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

const QColor HeaderColor(0, 0, 155);
const QColor NumberColor(0, 0, 255);

// Longest call ID and name the editor takes.
constexpr int CallIDLength = 5;
constexpr int NameLength = 7;

void FileError() {
  platform::MsgBox(ModMain::LangText(ModMain::FileErrorText), platform::vbOKOnly);
}

}  // namespace

// The spans cover ModGlobeV's arrays, and BookFileName points at the global name, so a file chosen
// here is still the book file after the dialog closes.
FrmCommuBook::Profile FrmCommuBook::FirstModel() {
  Profile p;
  p.WorkingBook = ModGlobeV::WorkingRadioData.CommBook;
  p.EditCopy = ModGlobeV::CommBookEditCopy;
  p.BookFileName = &ModGlobeV::BookFileName;
  p.SortWorkingBook = [] { ModCommBook::SortCommBook(); };
  p.EditOnEnterCell = false;
  p.GridKeys = true;
  p.LongerExportFile = ModCommBook::LongerFile::Cut;
  return p;
}

FrmCommuBook::FrmCommuBook(QWidget* parent) : FrmCommuBook(FirstModel(), parent) {}

FrmCommuBook::FrmCommuBook(Profile profile, QWidget* parent)
    : KitDialog(parent), profile_(std::move(profile)) {
  Build();
}

void FrmCommuBook::Build() {
  setObjectName("FrmCommuBook");
  setModal(true);
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(9);
  setFont(f);
  setFixedSize(kit::Twips(5295), kit::Twips(5040));

  MSFlexGrid1 = new FlexGrid(this);
  MSFlexGrid1->setObjectName("MSFlexGrid1");
  // One header row plus one row per edit-copy entry; with 100 entries that is 101 rows, rows 1 to
  // 100 holding entries 0 to 99.
  MSFlexGrid1->SetRows(Entries() + 1);
  MSFlexGrid1->SetCols(3);
  // Tab leaves the grid, as it leaves every other control
  MSFlexGrid1->setTabKeyNavigation(false);
  kit::Place(MSFlexGrid1, 120, 120, 3375, 4680);

  Text1 = new QLineEdit(this);
  Text1->setObjectName("Text1");
  Text1->hide();

  CommandInput = new QPushButton(this);
  CommandInput->setObjectName("CommandInput");
  kit::Place(CommandInput, 3720, 240, 1335, 375);
  CommandOutput = new QPushButton(this);
  CommandOutput->setObjectName("CommandOutput");
  kit::Place(CommandOutput, 3720, 720, 1335, 375);
  CommandOK = new QPushButton(this);
  CommandOK->setObjectName("CommandOK");
  kit::Place(CommandOK, 3720, 3960, 1335, 375);
  CommandCancel = new QPushButton(this);
  CommandCancel->setObjectName("CommandCancel");
  kit::Place(CommandCancel, 3720, 4440, 1335, 375);

  // The editor: call IDs of digits, names of capitals, digits and blanks (small letters raised),
  // however the text comes in; no copy, paste or cut keys; Enter moves the focus on without
  // storing; the whole text is selected when it gets the focus.
  kit::SetInsertFilter(Text1, [this](const QString& before, int, const QString& inserted) {
    // One editor serves both columns, so the filter is chosen by CurBookEditCol at each insert:
    // column 1 takes digits up to 5 characters, any other column the name characters up to 7.
    static const kit::CharFilter callID = kit::Digits();
    static const kit::CharFilter name =
        kit::Chars(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 "), true);
    return CurBookEditCol == 1 ? kit::FilterInsert(before, inserted, callID, CallIDLength)
                               : kit::FilterInsert(before, inserted, name, NameLength);
  });
  kit::BlockClipboardKeys(Text1);
  kit::EnterAsTab(Text1);
  kit::SelectAllOnFocus(Text1);

  // Both objects are watched because Enter arrives at the grid widget, while wheel events arrive
  // at its viewport.
  MSFlexGrid1->installEventFilter(this);
  MSFlexGrid1->viewport()->installEventFilter(this);
  connect(MSFlexGrid1, &QTableWidget::currentCellChanged, this, [this] { MSFlexGrid1_EnterCell(); });
  connect(MSFlexGrid1, &QTableWidget::cellClicked, this, &FrmCommuBook::MSFlexGrid1_Click);
  connect(MSFlexGrid1, &QTableWidget::cellDoubleClicked, this, &FrmCommuBook::MSFlexGrid1_DblClick);
  connect(MSFlexGrid1->verticalScrollBar(), &QScrollBar::valueChanged, this,
          &FrmCommuBook::MSFlexGrid1_Scroll);
  connect(MSFlexGrid1->horizontalScrollBar(), &QScrollBar::valueChanged, this,
          &FrmCommuBook::MSFlexGrid1_Scroll);
  connect(CommandOK, &QPushButton::clicked, this, &FrmCommuBook::CommandOK_Click);
  connect(CommandCancel, &QPushButton::clicked, this, &FrmCommuBook::CommandCancel_Click);
  connect(CommandInput, &QPushButton::clicked, this, &FrmCommuBook::CommandInput_Click);
  connect(CommandOutput, &QPushButton::clicked, this, &FrmCommuBook::CommandOutput_Click);

  QWidget::setTabOrder(MSFlexGrid1, Text1);
  QWidget::setTabOrder(Text1, CommandInput);
  QWidget::setTabOrder(CommandInput, CommandOutput);
  QWidget::setTabOrder(CommandOutput, CommandOK);
  QWidget::setTabOrder(CommandOK, CommandCancel);
}

// ------------------------------------------------------------------------------ loading

void FrmCommuBook::Form_Load() {
  // While FormLoaded is false, the cell changes raised by setting up and filling the grid neither
  // store nor open anything; edit cell 0, 0 means the first move stores nothing.
  FormLoaded = false;
  Text1->hide();
  CurBookEditRow = 0;
  CurBookEditCol = 0;
  SetCaptions();
  InitBookGrid();
  GetBookData();
  ShowBookData();
  FormLoaded = true;
}

void FrmCommuBook::SetCaptions() {
  setWindowTitle(kit::LangText(1800));
  MSFlexGrid1->SetTextMatrix(0, 0, kit::LangText(3007));
  MSFlexGrid1->SetTextMatrix(0, 1, QStringLiteral("Call ID"));
  MSFlexGrid1->SetTextMatrix(0, 2, kit::LangText(1801));
  CommandInput->setText(kit::LangText(1802));
  CommandOutput->setText(kit::LangText(1803));
  ModPubFun::SetOKCancelCaption(*this);
}

void FrmCommuBook::InitBookGrid() {
  FlexGrid* g = MSFlexGrid1;
  g->SetColWidth(0, 500);
  g->SetColWidth(1, 1000);
  g->SetColWidth(2, 1500);
  // every cell is centred (the grid's default)
  for (int c = 0; c < 3; ++c) g->SetCellForeColor(0, c, HeaderColor);
  for (int r = 1; r < g->Rows(); ++r) g->SetCellForeColor(r, 0, NumberColor);
  // The colouring leaves the current cell on the number column of the last row; no editor
  // opens there, and the grid getting the focus does not move it.
  g->setCurrentCell(g->Rows() - 2, 0);
}

void FrmCommuBook::GetBookData() {
  // Only as many entries as both spans hold are copied, so spans of different sizes never overrun
  // either one.
  const std::size_t n = std::min(profile_.WorkingBook.size(), profile_.EditCopy.size());
  std::copy_n(profile_.WorkingBook.begin(), n, profile_.EditCopy.begin());
}

void FrmCommuBook::SetBookData() {
  const std::size_t n = std::min(profile_.WorkingBook.size(), profile_.EditCopy.size());
  std::copy_n(profile_.EditCopy.begin(), n, profile_.WorkingBook.begin());
}

void FrmCommuBook::ShowBookData() {
  FlexGrid* g = MSFlexGrid1;
  // Row r shows entry r-1 with index r-1, so row 1 reads 0; the loop stops at whichever ends
  // first, the entries or the grid rows.
  for (int r = 1; r <= Entries() && r < g->Rows(); ++r) {
    const CommBookEntry& e = profile_.EditCopy[static_cast<std::size_t>(r - 1)];
    g->SetTextMatrix(r, 0, QString::number(r - 1));
    g->SetTextMatrix(r, 1, Ansi(ModShowFreFun::GetFixedText(e.CallID)));
    g->SetTextMatrix(r, 2, Ansi(ModShowFreFun::GetFixedText(e.Name)));
  }
}

// ------------------------------------------------------------------------------ the editor

void FrmCommuBook::OpenEditor() {
  FlexGrid* g = MSFlexGrid1;
  // The cell is recorded before it is checked, so a header or number cell also becomes the pending
  // cell; SaveGridCell ignores such cells, so leaving them stores nothing.
  CurBookEditRow = static_cast<Integer>(g->Row());
  CurBookEditCol = static_cast<Integer>(g->Col());
  Text1->hide();
  const int row = CurBookEditRow;
  const int col = CurBookEditCol;
  if (row < 1 || row >= g->Rows() || (col != 1 && col != 2)) return;
  Text1->setProperty("HelpContextID", col == 1 ? 3702 : 3703);
  Text1->setMaxLength(col == 1 ? CallIDLength : NameLength);
  Text1->setText(g->TextMatrix(row, col));
  // the cell is brought into view first, so the editor stays where the cell is
  g->scrollTo(g->currentIndex());
  // CellRect is in viewport coordinates and Text1 is a child of the dialog, so the corner is
  // mapped into the dialog before the editor is placed.
  const QRect cell = g->CellRect(row, col);
  Text1->setGeometry(QRect(g->viewport()->mapTo(this, cell.topLeft()), cell.size()));
  Text1->show();
  Text1->raise();
  Text1->setFocus(Qt::OtherFocusReason);
  Text1->selectAll();
}

void FrmCommuBook::SaveGridCell(int row, int col) {
  // This rejects 0, 0 (nothing pending), the header row, the number column and rows past the edit
  // copy. For example, right after loading the call returns at once.
  if (row < 1 || col < 1 || row > Entries() || col > 2) return;
  const std::string t = ModShowFreFun::GetFixedText(ToAnsi(Text1->text()));
  CommBookEntry& e = profile_.EditCopy[static_cast<std::size_t>(row - 1)];
  std::string shown;
  if (col == 1) {
    ModCommBook::StoreCallID(e.CallID, t);
    // The cell is refilled from what the entry now holds, read back the same way ShowBookData
    // reads it, so text the store shortens or changes appears as it was stored.
    shown = ModShowFreFun::GetFixedText(e.CallID);
  } else {
    ModCommBook::StoreName(e.Name, t);
    shown = ModShowFreFun::GetFixedText(e.Name);
  }
  MSFlexGrid1->SetTextMatrix(row, col, Ansi(shown));
}

void FrmCommuBook::MSFlexGrid1_EnterCell() {
  if (!FormLoaded) return;
  FlexGrid* g = MSFlexGrid1;
  // If the current cell has not moved, nothing is stored, so a click on the cell being edited
  // leaves the editor open.
  if (g->Row() == CurBookEditRow && g->Col() == CurBookEditCol) return;
  SaveGridCell(CurBookEditRow, CurBookEditCol);
  // Here OpenEditor records the new cell, so the next move stores it. Without EditOnEnterCell the
  // editor only hides, and the pending cell stays the one last opened.
  if (profile_.EditOnEnterCell) {
    OpenEditor();
    return;
  }
  Text1->hide();
}

void FrmCommuBook::MSFlexGrid1_Click() { MSFlexGrid1_EnterCell(); }

void FrmCommuBook::MSFlexGrid1_DblClick() {
  // A double click opens the editor only in the mode where entering a cell does not already do so.
  if (!FormLoaded || profile_.EditOnEnterCell) return;
  OpenEditor();
}

void FrmCommuBook::MSFlexGrid1_Scroll() {
  // A scroll stores and hides the editor only while it is visible within the dialog; a hidden
  // editor has nothing on screen to move out of place.
  if (!FormLoaded || !Text1->isVisibleTo(this)) return;
  SaveGridCell(CurBookEditRow, CurBookEditCol);
  Text1->hide();
  // Where entering a cell opens the editor, no cell is being edited any more, so a click on the
  // same cell opens it again.
  if (profile_.EditOnEnterCell) {
    CurBookEditRow = 0;
    CurBookEditCol = 0;
  }
}

bool FrmCommuBook::eventFilter(QObject* watched, QEvent* e) {
  if (profile_.GridKeys) {
    if (watched == MSFlexGrid1 && e->type() == QEvent::KeyPress &&
        IsEnter(static_cast<QKeyEvent*>(e))) {
      if (FormLoaded) OpenEditor();
      // The key is consumed even before loading ends, so the grid never also acts on it.
      return true;
    }
    // A wheel event is consumed only when GridWheelProc reports that it handled it; otherwise it
    // goes on to KitDialog's filter.
    if (watched == MSFlexGrid1->viewport() && e->type() == QEvent::Wheel &&
        ModGrid::GridWheelProc(MSFlexGrid1, e))
      return true;
  }
  return KitDialog::eventFilter(watched, e);
}

// ------------------------------------------------------------------------------ book file

bool FrmCommuBook::ReadBookRecord(const std::string& path) {
  return ModCommBook::ReadBookFile(path, profile_.EditCopy);
}

bool FrmCommuBook::WriteBookRecord(const std::string& path) {
  return ModCommBook::WriteBookFile(path, profile_.EditCopy, profile_.LongerExportFile);
}

bool FrmCommuBook::FreLoadBookFile() {
  // On failure the grid is not refilled and the pending cell is kept.
  if (!ReadBookRecord(*profile_.BookFileName)) {
    FileError();
    return false;
  }
  ShowBookData();
  // What was typed before the import is not stored over the imported entries later.
  Text1->hide();
  CurBookEditRow = 0;
  CurBookEditCol = 0;
  return true;
}

bool FrmCommuBook::FreSaveBookFile() {
  // The pending edit is stored first, so the file holds what the editor shows.
  SaveGridCell(CurBookEditRow, CurBookEditCol);
  if (!WriteBookRecord(*profile_.BookFileName)) {
    FileError();
    return false;
  }
  return true;
}

void FrmCommuBook::CommandInput_Click() {
  platform::FileDialogRequest r;
  r.save = false;
  // An import starts at the last path chosen during this opening, empty at first, while an export
  // starts at the profile's remembered book file name.
  r.fileName = dialogFileName_;
  const std::string path = platform::ShowFileDialog(r);
  if (path.empty()) return;
  dialogFileName_ = path;
  *profile_.BookFileName = path;
  FreLoadBookFile();
}

void FrmCommuBook::CommandOutput_Click() {
  platform::FileDialogRequest r;
  r.save = true;
  r.fileName = *profile_.BookFileName;
  const std::string path = platform::ShowFileDialog(r);
  if (path.empty()) return;
  dialogFileName_ = path;
  *profile_.BookFileName = path;
  FreSaveBookFile();
}

// ------------------------------------------------------------------------------ closing

void FrmCommuBook::CommandOK_Click() {
  // The pending edit is stored before the copy back; otherwise text typed without leaving its cell
  // would be lost.
  SaveGridCell(CurBookEditRow, CurBookEditCol);
  SetBookData();
  accept();
}

void FrmCommuBook::CommandCancel_Click() { reject(); }

void FrmCommuBook::done(int result) {
  // Form_Unload runs before KitDialog::done, so the working book is sorted before the dialog's
  // result reaches its caller.
  Form_Unload();
  KitDialog::done(result);
}

void FrmCommuBook::Form_Unload() {
  // The working book is sorted, not the edit copy, so a Cancel also sorts the unchanged book; with
  // no sort set in the profile, nothing happens.
  if (profile_.SortWorkingBook) profile_.SortWorkingBook();
}

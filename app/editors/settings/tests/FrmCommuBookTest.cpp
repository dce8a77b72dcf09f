// The communication-book editor on real widgets: editing cells, the editor's keys, the wheel, the
// book file's bytes, import and export with their errors, and the sort at every close.
#include "app/editors/settings/FrmCommuBook.h"
#include "app/kit/FlexGrid.h"
#include "app/kit/Kit.h"
#include "common/model/ModCommBook.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModMainText.h"
#include "tests/support/TestEnv.h"

#include "BookDriver.h"
#include "SettingsTestData.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

using ModGlobeV::CommBookEditCopy;
using ModGlobeV::WorkingRadioData;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Narrows each int to a byte so expected file contents can be written as hex literals.
Bytes Hex(std::initializer_list<int> v) { return Bytes(v.begin(), v.end()); }

// Creates or truncates the file and writes the bytes in binary mode.
void WriteFile(const std::string& path, const Bytes& b) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()),
                                              static_cast<std::streamsize>(b.size()));
}

// Builds an entry through ModCommBook's store functions, so the call ID and name take the stored
// form the dialog and files use.
CommBookEntry Entry(int no, const std::string& id, const std::string& name) {
  CommBookEntry e;
  e.EntryNo = static_cast<Integer>(no);
  ModCommBook::StoreCallID(e.CallID, id);
  ModCommBook::StoreName(e.Name, name);
  return e;
}

}  // namespace

class FrmCommuBookTest : public QObject {
  Q_OBJECT

  std::unique_ptr<settingstest::Data> data_;
  // Records each file dialog the dialog shows (save flag, proposed file name, filter, title) in
  // shown, and answers with the path given to Export or Import.
  std::unique_ptr<testenv::ScriptedFileDialog> files_;
  std::unique_ptr<QTemporaryDir> tmp_;
  // cleanup destroys the dialog first, before the scripted file dialog, the test data and the
  // temporary folder it may still use.
  std::unique_ptr<FrmCommuBook> d_;

  std::string Path(const char* name) const { return tmp_->filePath(name).toStdString(); }
  FlexGrid* Grid() const { return d_->MSFlexGrid1; }

  // Loads and shows the dialog (without the modal loop) as the active window.
  FrmCommuBook* Open() {
    d_ = std::make_unique<FrmCommuBook>();
    d_->Load();
    d_->show();
    QApplication::setActiveWindow(d_.get());
    // Returns nullptr if the window never becomes active; callers check it with QVERIFY.
    if (!QTest::qWaitForWindowActive(d_.get())) return nullptr;
    return d_.get();
  }

  QPoint CellCentre(int row, int col) {
    // Grid rows count the header as row 0, so the model row is row - 1. Scrolling first keeps the
    // cell inside the viewport; otherwise the computed centre would lie outside it.
    Grid()->scrollTo(Grid()->model()->index(row - 1, col));
    return Grid()->CellRect(row, col).center();
  }
  void Click(int row, int col) {
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, CellCentre(row, col));
  }
  // A double click as the mouse makes it: press, release, double click, release.
  void DoubleClick(int row, int col) {
    const QPoint at = CellCentre(row, col);
    // The single click before the double click mirrors a real mouse, so the grid moves its current
    // cell before it sees the double click.
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(Grid()->viewport(), Qt::LeftButton, {}, at);
  }
  // Opens the editor on a cell by double click and types into it (an empty text deletes all).
  void Type(int row, int col, const QString& text) {
    DoubleClick(row, col);
    booktest::TypeInEditor(d_.get(), text);
  }
  void Export(const std::string& path) { booktest::Export(d_.get(), *files_, path); }
  void Import(const std::string& path) { booktest::Import(d_.get(), *files_, path); }
  Bytes FileBytes(const std::string& path) { return testenv::ReadBytes(path); }

 private slots:
  // Loads the message texts once, so error boxes carry text such as "file error.".
  void initTestCase() { ModMain::InitMessageTexts(); }
  void init() {
    data_ = std::make_unique<settingstest::Data>();
    files_ = std::make_unique<testenv::ScriptedFileDialog>();
    tmp_ = std::make_unique<QTemporaryDir>();
  }
  void cleanup() {
    d_.reset();
    files_.reset();
    data_.reset();
    tmp_.reset();
  }

  void showsTheBookWithItsCaptions() {
    WorkingRadioData.CommBook[0] = Entry(0, "123", "AB");
    WorkingRadioData.CommBook[99] = Entry(99, "99999", "ZZZZZZZ");
    FrmCommuBook* d = Open();
    QVERIFY(d);
    FlexGrid* g = Grid();
    QCOMPARE(d->windowTitle(), QString("Communication Book"));
    // A header row plus 100 entries, so entry 99 sits on grid row 100.
    QCOMPARE(g->Rows(), 101);
    QCOMPARE(g->Cols(), 3);
    QCOMPARE(g->TextMatrix(0, 0), QString("No."));
    QCOMPARE(g->TextMatrix(0, 1), QString("Call ID"));
    QCOMPARE(g->TextMatrix(0, 2), QString("Name"));
    QCOMPARE(d->CommandOK->text(), QString("OK"));
    QCOMPARE(d->CommandInput->text(), QString("&Import..."));
    // Header cells and data cells of the number column use different blues.
    for (int c = 0; c < 3; ++c) QCOMPARE(g->CellForeColor(0, c), QColor(0, 0, 155));
    QCOMPARE(g->CellForeColor(100, 0), QColor(0, 0, 255));
    QCOMPARE(g->columnWidth(1), kit::Twips(1000));
    QCOMPARE(g->columnWidth(2), kit::Twips(1500));
    QCOMPARE(g->verticalHeader()->width(), kit::Twips(500));
    QCOMPARE(g->TextMatrix(1, 0), QString("0"));
    QCOMPARE(g->TextMatrix(1, 1), QString("123"));
    QCOMPARE(g->TextMatrix(1, 2), QString("AB"));
    QCOMPARE(g->TextMatrix(100, 0), QString("99"));
    QCOMPARE(g->TextMatrix(100, 1), QString("99999"));
    QCOMPARE(g->TextMatrix(2, 1), QString());
    // CurBookEditRow 0 means no cell is being edited. After Load, the edit copy equals the working
    // book.
    QVERIFY(!d->Text1->isVisible());
    QCOMPARE(d->CurBookEditRow, Integer(0));
    QVERIFY(CommBookEditCopy == WorkingRadioData.CommBook);
  }

  void exportWritesTheEntryBytes() {
    QVERIFY(Open());
    // Grid row 6 is entry 5. Each Type opens the editor by double click, which stores any earlier
    // pending edit.
    Type(6, 1, "123");
    Type(6, 2, "ab");
    Export(Path("book.cb"));
    QVERIFY(data_->Messages().empty());
    // Exactly one save dialog was shown, proposing "new.cb" with neither filter nor title.
    QCOMPARE(files_->shown.size(), std::size_t(1));
    QVERIFY(files_->shown[0].save);
    QCOMPARE(files_->shown[0].fileName, std::string("new.cb"));
    QVERIFY(files_->shown[0].filter.empty() && files_->shown[0].title.empty());
    QCOMPARE(ModGlobeV::BookFileName, Path("book.cb"));
    const Bytes b = FileBytes(Path("book.cb"));
    // 1400 bytes is 100 entries of 14 bytes each. Entry 5 starts at 5 × 14 = 70. It holds its
    // number in two bytes, low byte first, then a 5-byte ID "123" ended by NUL and blanks, then a
    // 7-byte name "AB" ended the same way.
    QCOMPARE(b.size(), std::size_t(1400));
    QCOMPARE(Bytes(b.begin() + 70, b.begin() + 84),
             Hex({0x05, 0x00, 0x31, 0x32, 0x33, 0x00, 0x20, 0x41, 0x42, 0x00, 0x20, 0x20, 0x20,
                  0x20}));
    // The typed lower case is shown raised to upper case.
    QCOMPARE(Grid()->TextMatrix(6, 2), QString("AB"));
  }

  void storedForms_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<Bytes>("field");
    // Each row gives the column, the typed text, the shown text and the stored field bytes. The ID
    // field is 5 bytes and the name field 7; a shorter value is ended by one NUL and padded with
    // blanks.
    QTest::newRow("ID 12") << 1 << "12" << "12" << Hex({0x31, 0x32, 0x00, 0x20, 0x20});
    QTest::newRow("empty ID") << 1 << "" << "" << Hex({0x00, 0x00, 0x20, 0x20, 0x20});
    QTest::newRow("ID of five digits") << 1 << "1234567" << "12345"
                                       << Hex({0x31, 0x32, 0x33, 0x34, 0x35});
    QTest::newRow("letters and blanks in the ID are dropped")
        << 1 << "1a B2-" << "12" << Hex({0x31, 0x32, 0x00, 0x20, 0x20});
    QTest::newRow("empty name") << 2 << "" << "" << Hex({0x00, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20});
    QTest::newRow("seven-character name: no NUL")
        << 2 << "ABCDEFG" << "ABCDEFG" << Hex({0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47});
    QTest::newRow("lower case raised, blanks and digits kept, others dropped")
        << 2 << "a\\~b-9 c" << "AB9 C" << Hex({0x41, 0x42, 0x39, 0x20, 0x43, 0x00, 0x20});
    QTest::newRow("trailing blanks go") << 2 << "AB  " << "AB"
                                        << Hex({0x41, 0x42, 0x00, 0x20, 0x20, 0x20, 0x20});
  }
  void storedForms() {
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(Bytes, field);
    // Entry 2 is prefilled so each row checks that its edit replaces an old value.
    WorkingRadioData.CommBook[2] = Entry(2, "999", "OLD");
    QVERIFY(Open());
    Type(3, col, typed);
    Click(5, 1);  // another cell: the edit is stored
    QVERIFY(!d_->Text1->isVisible());
    QCOMPARE(Grid()->TextMatrix(3, col), shown);
    Export(Path("forms.cb"));
    const Bytes b = FileBytes(Path("forms.cb"));
    QCOMPARE(b.size(), std::size_t(1400));
    // Entry 2 starts at 28. Its ID follows the 2-byte number at 30, and its name follows the
    // 5-byte ID at 35.
    const std::size_t at = 2 * 14 + (col == 1 ? 2 : 7);
    QCOMPARE(Bytes(b.begin() + at, b.begin() + at + field.size()), field);
  }

  void pasteObeysTheSameKeys() {
    QVERIFY(Open());
    DoubleClick(4, 1);
    QApplication::clipboard()->setText("a1b2 3");
    QTest::keyClick(d_->Text1, Qt::Key_V, Qt::ControlModifier);  // the paste key is dropped
    QCOMPARE(d_->Text1->text(), QString());
    // Pasting through the context menu applies the same key filter: "a1b2 3" becomes "123".
    QVERIFY(settingstest::PasteFromMenu(d_->Text1));
    QCOMPARE(d_->Text1->text(), QString("123"));
    DoubleClick(4, 2);
    QApplication::clipboard()->setText("xy~z12345");
    QVERIFY(settingstest::PasteFromMenu(d_->Text1));
    QCOMPARE(d_->Text1->text(), QString("XYZ1234"));  // seven at most
  }

  void enterRightAfterOpeningOpensNothing() {
    FrmCommuBook* d = Open();
    QVERIFY(d);
    Grid()->setFocus();
    // After Load the current cell is the last row in the number column, which is not editable.
    QCOMPARE(Grid()->Row(), 100);
    QCOMPARE(Grid()->Col(), 0);
    QTest::keyClick(Grid(), Qt::Key_Return);
    QVERIFY(!d->Text1->isVisible());
    QVERIFY(d->isVisible());  // nor does Enter close the dialog
    // a double click on the number column opens nothing either
    QHeaderView* numbers = Grid()->verticalHeader();
    // Half the header's width and 5 pixels into its first section.
    const QPoint at(numbers->width() / 2, numbers->sectionViewportPosition(0) + 5);
    QTest::mouseDClick(numbers->viewport(), Qt::LeftButton, {}, at);
    QVERIFY(!d->Text1->isVisible());
    // Enter on a call-ID cell opens the editor there, over the cell
    Click(3, 1);
    QTest::keyClick(Grid(), Qt::Key_Enter);
    QVERIFY(d->Text1->isVisible());
    QCOMPARE(d->CurBookEditRow, Integer(3));
    QCOMPARE(d->CurBookEditCol, Integer(1));
    const QRect cell = Grid()->CellRect(3, 1);
    // The editor sits at the cell's top-left, mapped from viewport to dialog coordinates. The ID
    // column limits it to 5 characters.
    QCOMPARE(d->Text1->geometry().topLeft(), Grid()->viewport()->mapTo(d, cell.topLeft()));
    QCOMPARE(d->Text1->maxLength(), 5);
  }

  void enterInTheEditorMovesOnWithoutStoring() {
    QVERIFY(Open());
    Type(2, 2, "XY");
    // Return only moves focus on, to the Import button. Row 2's name, entry 1 in the copy, stays
    // empty.
    QTest::keyClick(d_->Text1, Qt::Key_Return);
    QVERIFY(QApplication::focusWidget() == d_->CommandInput);
    QVERIFY(d_->Text1->isVisible());  // the editor stays over its cell
    QCOMPARE(Grid()->TextMatrix(2, 2), QString());
    QVERIFY(CommBookEditCopy[1].Name.isNulFirst());
    // an arrow key in the grid moves the current cell, which stores the edit
    Grid()->setFocus();
    QTest::keyClick(Grid(), Qt::Key_Down);
    QCOMPARE(Grid()->Row(), 3);
    QVERIFY(!d_->Text1->isVisible());
    QCOMPARE(Grid()->TextMatrix(2, 2), QString("XY"));
    // The stored name is "XY", one NUL and four blanks, 7 bytes in all.
    QCOMPARE(CommBookEditCopy[1].Name.raw(), std::string("XY\0    ", 7));
  }

  void okStoresThePendingEditAndSorts() {
    WorkingRadioData.CommBook[0] = Entry(0, "500", "FIVE");
    QVERIFY(Open());
    Type(2, 1, "12");
    // Moving the editor to the name cell stores "12" first. "TWELVE" is stored by OK itself.
    Type(2, 2, "TWELVE");  // still in the editor when OK is pressed
    QTest::mouseClick(d_->CommandOK, Qt::LeftButton);
    QVERIFY(!d_->isVisible());
    QCOMPARE(d_->result(), int(QDialog::Accepted));
    const auto& book = WorkingRadioData.CommBook;
    QCOMPARE(book[0].CallID.text(), std::string("12"));
    QCOMPARE(book[0].Name.text(), std::string("TWELVE"));
    QCOMPARE(book[1].CallID.text(), std::string("500"));
    // OK sorts the working book, placing "12" ahead of "500", and renumbers EntryNo 0 to 99 by
    // position.
    for (int i = 0; i < CommBookSize; ++i) QCOMPARE(int(book[i].EntryNo), i);
    // the edit copy itself is not sorted
    QCOMPARE(CommBookEditCopy[0].CallID.text(), std::string("500"));
  }

  void cancelKeepsTheOldEntriesButSortsThem() {
    auto& book = WorkingRadioData.CommBook;
    book[0] = Entry(0, "12", "A");
    book[1] = Entry(1, "123", "B");
    book[2] = Entry(2, "", "C");
    book[3] = Entry(3, "7", "D");
    QVERIFY(Open());
    // Both edits reach the copy, the second when Click moves away. Cancel still keeps the working
    // book's old entries.
    Type(1, 1, "99");
    Type(5, 2, "NEW");
    Click(7, 1);
    QTest::mouseClick(d_->CommandCancel, Qt::LeftButton);
    QVERIFY(!d_->isVisible());
    QCOMPARE(book[0].CallID.text(), std::string("123"));
    QCOMPARE(book[1].CallID.text(), std::string("12"));
    QCOMPARE(book[2].CallID.text(), std::string("7"));
    QCOMPARE(book[3].Name.text(), std::string("C"));  // an empty ID after every other
    QVERIFY(book[3].CallID.isNulFirst());
    for (int i = 0; i < CommBookSize; ++i) QCOMPARE(int(book[i].EntryNo), i);
    for (int i = 4; i < CommBookSize; ++i) QVERIFY(book[i].Name.isNulFirst());
  }

  void theCloseBoxSortsToo() {
    // The only filled entry moves to position 0 when closing sorts the book.
    WorkingRadioData.CommBook[5] = Entry(5, "1", "ONE");
    QVERIFY(Open());
    d_->close();
    QVERIFY(!d_->isVisible());
    QCOMPARE(WorkingRadioData.CommBook[0].Name.text(), std::string("ONE"));
  }

  void exportThenImportRestoresTheCopy() {
    auto& book = WorkingRadioData.CommBook;
    // Every seventh entry is filled, with ID i × 31 and name "N" followed by i.
    for (int i = 0; i < CommBookSize; i += 7) book[i] = Entry(i, std::to_string(i * 31), "N" + std::to_string(i));
    QVERIFY(Open());
    Type(4, 2, "EDITED");
    Export(Path("round.cb"));
    const CommBookTable exported = CommBookEditCopy;
    QCOMPARE(exported[3].Name.text(), std::string("EDITED"));
    // Clicking another cell stores "4444", so the copy now differs from the exported one.
    Type(9, 1, "4444");
    Click(10, 1);
    QVERIFY(!(CommBookEditCopy == exported));
    Import(Path("round.cb"));
    QVERIFY(data_->Messages().empty());
    QVERIFY(CommBookEditCopy == exported);
    // Importing refills the grid from the copy, so row 9 is empty again.
    QCOMPARE(Grid()->TextMatrix(9, 1), QString());
    QCOMPARE(Grid()->TextMatrix(4, 2), QString("EDITED"));
    // the open dialog now proposes the path last chosen
    QCOMPARE(files_->shown.back().fileName, Path("round.cb"));
    QVERIFY(!files_->shown.back().save);
  }

  void exportReplacesALongerFile() {
    // The old 2000-byte file is truncated: afterwards it holds exactly the packed 1400-byte
    // record.
    WriteFile(Path("long.cb"), Bytes(2000, 0xAB));
    QVERIFY(Open());
    Export(Path("long.cb"));
    QCOMPARE(FileBytes(Path("long.cb")), ModCommBook::PackBookRecord(CommBookEditCopy));
  }

  void importReadsTheFirstRecordOfALongerFile() {
    CommBookTable t{};
    for (int i = 0; i < CommBookSize; ++i) t[i] = Entry(i, std::to_string(i), "X");
    Bytes b = ModCommBook::PackBookRecord(t);
    // Only the first 1400 bytes are read. The 0x33 tail is ignored and the file itself is left
    // unchanged.
    b.resize(1500, 0x33);
    WriteFile(Path("tail.cb"), b);
    QVERIFY(Open());
    Import(Path("tail.cb"));
    QVERIFY(CommBookEditCopy == t);
    QCOMPARE(FileBytes(Path("tail.cb")).size(), std::size_t(1500));
  }

  void fileErrors_data() {
    QTest::addColumn<bool>("import");
    QTest::addColumn<QString>("file");
    // -2 means a folder is created at the path; any other size means a file of that many 0x31
    // bytes.
    QTest::addColumn<int>("size");  // -1: no file
    QTest::newRow("import a missing file") << true << "missing.cb" << -1;
    QTest::newRow("import a file of 1,399 bytes") << true << "short.cb" << 1399;
    QTest::newRow("import a folder") << true << "folder" << -2;
    // /proc does not allow creating files.
    QTest::newRow("export into a read-only folder") << false << "/proc/vq_book.cb" << -1;
    QTest::newRow("export onto a folder") << false << "folder" << -2;
  }
  void fileErrors() {
    QFETCH(bool, import);
    QFETCH(QString, file);
    QFETCH(int, size);
    // Absolute paths are used as they stand; other names go inside the temporary folder.
    const std::string path = file.startsWith('/') ? file.toStdString() : Path(qPrintable(file));
    if (size >= 0) WriteFile(path, Bytes(static_cast<std::size_t>(size), 0x31));
    if (size == -2) std::filesystem::create_directory(path);
    WorkingRadioData.CommBook[1] = Entry(1, "42", "KEEP");
    QVERIFY(Open());
    const CommBookTable before = CommBookEditCopy;
    if (import) Import(path);
    else Export(path);
    // Each failure shows one OK-only "file error." box and leaves the copy, the grid, the file and
    // the open dialog as they were. BookFileName still takes the chosen path.
    QCOMPARE(data_->Messages().size(), std::size_t(1));
    QCOMPARE(data_->Messages()[0].text, std::string("file error."));
    QCOMPARE(data_->Messages()[0].style, int(platform::vbOKOnly));
    QVERIFY(CommBookEditCopy == before);
    QCOMPARE(Grid()->TextMatrix(2, 2), QString("KEEP"));
    QVERIFY(d_->isVisible());
    QCOMPARE(ModGlobeV::BookFileName, path);
    if (size == -1) QVERIFY(!std::filesystem::exists(path));
    if (size >= 0) QCOMPARE(FileBytes(path), Bytes(static_cast<std::size_t>(size), 0x31));
    if (size == -2) QVERIFY(std::filesystem::is_directory(path));
    // the dialog goes on: OK still stores
    QTest::mouseClick(d_->CommandOK, Qt::LeftButton);
    // On OK, entry 1 sorts to position 0.
    QCOMPARE(WorkingRadioData.CommBook[0].Name.text(), std::string("KEEP"));
  }

  void cancelledFileDialogsChangeNothing() {
    QVERIFY(Open());
    Type(2, 1, "55");
    // An empty path makes the scripted dialog return no choice, so neither file call runs and
    // BookFileName keeps "new.cb".
    Export("");
    Import("");
    QCOMPARE(files_->shown.size(), std::size_t(2));
    QCOMPARE(files_->shown[1].fileName, std::string());  // a fresh dialog proposes no name
    QCOMPARE(ModGlobeV::BookFileName, std::string("new.cb"));
    QVERIFY(d_->Text1->isVisible());
    QVERIFY(CommBookEditCopy[1].CallID.isNulFirst());  // the export did not store the edit
  }

  void importedNumbersAreRenumbered() {
    CommBookTable t{};
    // Every entry has number 0. Since 37 and 100 share no factor, (i × 37) % 100 hits each of 0 to
    // 99 once, giving IDs 100 to 199; i = 1 gives 137 and i = 3 gives 111.
    for (int i = 0; i < CommBookSize; ++i) t[i] = Entry(0, std::to_string(100 + (i * 37) % 100), "E" + std::to_string(i));
    WriteFile(Path("zeros.cb"), ModCommBook::PackBookRecord(t));
    QVERIFY(Open());
    Import(Path("zeros.cb"));
    QTest::mouseClick(d_->CommandOK, Qt::LeftButton);
    const auto& book = WorkingRadioData.CommBook;
    std::set<std::string> names;
    for (int i = 0; i < CommBookSize; ++i) {
      // After OK, EntryNo equals the position and the IDs run 100 to 199 in order.
      QCOMPARE(int(book[i].EntryNo), i);
      QCOMPARE(book[i].CallID.text(), std::to_string(100 + i));
      names.insert(book[i].Name.text());
    }
    QCOMPARE(names.size(), std::size_t(CommBookSize));  // each entry once
  }

  void anEditBeforeAnImportIsNotStoredOverIt() {
    CommBookTable t{};
    // IDs run from 900 down to 801. After OK, "I99" with ID 801 comes first and "I0" last.
    for (int i = 0; i < CommBookSize; ++i) t[i] = Entry(i, std::to_string(900 - i), "I" + std::to_string(i));
    WriteFile(Path("in.cb"), ModCommBook::PackBookRecord(t));
    QVERIFY(Open());
    Type(1, 2, "TYPED");
    Import(Path("in.cb"));
    // Import closes the editor and resets the edit row, so "TYPED" never reaches entry 0.
    QVERIFY(!d_->Text1->isVisible());
    QCOMPARE(d_->CurBookEditRow, Integer(0));
    QTest::mouseClick(d_->CommandOK, Qt::LeftButton);
    const auto& book = WorkingRadioData.CommBook;
    for (int i = 0; i < CommBookSize; ++i) {
      QCOMPARE(book[i].CallID.text(), std::to_string(801 + i));
      QCOMPARE(book[i].Name.text(), "I" + std::to_string(99 - i));
    }
  }

  void oneWheelNotchMovesOneRow_data() {
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("rowAfter");
    // One notch is 120. A positive delta moves up a row and a negative one down. A two-notch
    // event, or one with Ctrl held, leaves the row at 10.
    QTest::newRow("one notch away") << 120 << int(Qt::NoModifier) << 9;
    QTest::newRow("one notch towards") << -120 << int(Qt::NoModifier) << 11;
    QTest::newRow("two notches at once") << -240 << int(Qt::NoModifier) << 10;
    QTest::newRow("with Ctrl held") << -120 << int(Qt::ControlModifier) << 10;
  }
  void oneWheelNotchMovesOneRow() {
    QFETCH(int, delta);
    QFETCH(int, modifiers);
    QFETCH(int, rowAfter);
    QVERIFY(Open());
    // Leaves the current cell at row 10 in column 1, with "8" still in the editor.
    Type(10, 1, "8");  // a pending edit, stored when the row moves
    Grid()->setFocus();
    QVERIFY(Grid()->hasFocus());
    QCOMPARE(Grid()->Row(), 10);
    const QPoint at = CellCentre(10, 2);
    // Only the angle delta is set; the pixel delta is zero.
    QWheelEvent wheel(at, Grid()->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::KeyboardModifiers(modifiers), Qt::NoScrollPhase, false);
    QApplication::sendEvent(Grid()->viewport(), &wheel);
    QCoreApplication::processEvents();
    QCOMPARE(Grid()->Row(), rowAfter);
    QCOMPARE(Grid()->Col(), 1);
    // the wheel moved the rows or the row: either way the edit is in the copy
    QVERIFY(!d_->Text1->isVisible());
    // Grid row 10 is entry 9.
    QCOMPARE(CommBookEditCopy[9].CallID.text(), std::string("8"));
  }

  // A book of another size whose editing starts on entering a cell, without keys or wheel of the
  // grid's own: the second model's form of the dialog.
  void anotherBookThroughItsProfile() {
    // Static so the captureless sort lambda below can reach working, since a lambda may use static
    // locals without capturing them.
    static std::array<CommBookEntry, 128> working{}, copy{};
    static std::string fileName = "new.cb";
    static int sorts = 0;
    for (std::size_t i = 0; i < working.size(); ++i) working[i] = Entry(int(i), "", "");
    working[127] = Entry(127, "1", "LAST");
    FrmCommuBook::Profile p;
    // The dialog works on these arrays and this file name, as the checks below show, rather than
    // on the 100-entry globals.
    p.WorkingBook = working;
    p.EditCopy = copy;
    p.BookFileName = &fileName;
    p.SortWorkingBook = [] { ++sorts; ModCommBook::SortCommBook(working); };
    p.EditOnEnterCell = true;
    p.GridKeys = false;
    d_ = std::make_unique<FrmCommuBook>(p);
    d_->Load();
    d_->show();
    QApplication::setActiveWindow(d_.get());
    QVERIFY(QTest::qWaitForWindowActive(d_.get()));
    // A header row plus 128 entries.
    QCOMPARE(Grid()->Rows(), 129);
    QCOMPARE(Grid()->TextMatrix(128, 0), QString("127"));
    QCOMPARE(Grid()->TextMatrix(128, 2), QString("LAST"));
    Click(3, 2);  // entering the cell opens the editor
    QVERIFY(d_->Text1->isVisible());
    QTest::keyClicks(d_->Text1, "ab");
    // Moving to another cell stores "AB" into the copy's entry 2 and opens the editor on the new
    // cell.
    Click(3, 1);  // the next cell stores the name and opens its own editor
    QCOMPARE(copy[2].Name.text(), std::string("AB"));
    QVERIFY(d_->Text1->isVisible());
    QCOMPARE(d_->CurBookEditCol, Integer(1));
    Grid()->setFocus();
    QTest::keyClick(Grid(), Qt::Key_Return);  // the grid's own handling only
    QCOMPARE(Grid()->Row(), 3);
    Export(Path("b128.cb"));
    // 128 entries of 14 bytes each.
    QCOMPARE(FileBytes(Path("b128.cb")).size(), std::size_t(1792));
    QCOMPARE(fileName, Path("b128.cb"));
    QTest::mouseClick(d_->CommandOK, Qt::LeftButton);
    // OK called the profile's sort once, which moved the only entry with an ID to position 0.
    QCOMPARE(sorts, 1);
    QCOMPARE(working[0].Name.text(), std::string("LAST"));
    QVERIFY(std::any_of(working.begin(), working.end(),
                        [](const CommBookEntry& e) { return e.Name.text() == "AB"; }));
  }

  // Entry 0 has an empty ID, so sorting would move it. The unchanged book shows that a hidden load
  // does not sort.
  void hiddenLoadChangesNothing() {
    WorkingRadioData.CommBook[0] = Entry(0, "", "Z");
    WorkingRadioData.CommBook[1] = Entry(1, "1", "A");
    const CommBookTable before = WorkingRadioData.CommBook;
    FrmCommuBook d;
    d.Load();
    QVERIFY(!d.isVisible());
    QVERIFY(WorkingRadioData.CommBook == before);
    QCOMPARE(d.MSFlexGrid1->TextMatrix(2, 2), QString("A"));
  }
};

// Generates the main function, which creates the QApplication and runs each slot, data-driven ones
// once per data row.
QTEST_MAIN(FrmCommuBookTest)
#include "FrmCommuBookTest.moc"

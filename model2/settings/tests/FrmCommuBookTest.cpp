// The second program's communication book on real widgets, with the program started: 128 entries,
// editing on entering a cell, the stored forms, the book file of 1,792 bytes with import and
// export and their errors, and the sort at every close.
#include "app/kit/FlexGrid.h"
#include "common/model/ModCommBook.h"
#include "model2/data/ModGlobeV.h"
#include "model2/settings/FrmCommuBook.h"
#include "model2/shell/tests/Model2ShellFixture.h"
#include "app/editors/settings/tests/BookDriver.h"
#include "tests/support/DialogDriver.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <memory>

namespace Model2 {

namespace {

using Bytes = std::vector<std::uint8_t>;

void WriteFile(const std::string& path, const Bytes& b) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

CommBookEntry Entry(int no, const std::string& id, const std::string& name) {
  CommBookEntry e;
  e.EntryNo = static_cast<Integer>(no);
  ::ModCommBook::StoreCallID(e.CallID, id);
  ::ModCommBook::StoreName(e.Name, name);
  return e;
}

// A book whose entries are all in use, numbered by place, with call IDs in no order.
CommBookTable FullBook(const std::string& prefix) {
  CommBookTable t{};
  for (int i = 0; i < CommBookSize; ++i)
    t[i] = Entry(i, std::to_string(1000 + (i * 53) % CommBookSize), prefix + std::to_string(i));
  return t;
}

}  // namespace

class FrmCommuBookTest : public QObject {
  Q_OBJECT
  ShellFixture f_;
  std::unique_ptr<testenv::ScriptedFileDialog> files_;
  std::unique_ptr<QTemporaryDir> tmp_;
  std::unique_ptr<::FrmCommuBook> d_;

  std::string Path(const char* name) const { return tmp_->filePath(name).toStdString(); }
  FlexGrid* Grid() const { return d_->MSFlexGrid1; }
  CommBookTable& Copy() const { return ModGlobeV::CommBookEditCopy; }
  CommBookTable& Book() const { return ModGlobeV::WorkingRadioData.CommBook; }
  const std::vector<platform::MsgBoxRequest>& Messages() const { return f_.msg->shown; }

  ::FrmCommuBook* Open() { return testenv::OpenActive(d_, CommBookProfile()); }
  // A click on the grid itself, also where the editor lies over the cell.
  void Click(int row, int col) { testenv::ClickCell(Grid(), row, col); }
  // Enters a cell, which opens the editor there, and types into it (an empty text deletes all).
  void Type(int row, int col, const QString& text) {
    Click(row, col);
    booktest::TypeInEditor(d_.get(), text);
  }
  void Export(const std::string& path) { booktest::Export(d_.get(), *files_, path); }
  void Import(const std::string& path) { booktest::Import(d_.get(), *files_, path); }

 private slots:
  void initTestCase() { f_.InitTestCase(); }
  void init() {
    f_.Prepare();
    QVERIFY(f_.Start());
    files_ = std::make_unique<testenv::ScriptedFileDialog>();
    tmp_ = std::make_unique<QTemporaryDir>();
  }
  void cleanup() {
    d_.reset();
    files_.reset();
    tmp_.reset();
    f_.Cleanup();
  }

  void storedForms_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("call ID 123") << 1 << "123" << "123" << QByteArray("123\0 ", 5);
    QTest::newRow("call ID 12345") << 1 << "12345" << "12345" << QByteArray("12345");
    QTest::newRow("call ID cleared") << 1 << "" << "" << QByteArray("\0\0   ", 5);
    QTest::newRow("call ID takes digits only") << 1 << "9a-8 7" << "987" << QByteArray("987\0 ", 5);
    QTest::newRow("name AB") << 2 << "AB" << "AB" << QByteArray("AB\0    ", 7);
    QTest::newRow("name of seven") << 2 << "ABCDEFG" << "ABCDEFG" << QByteArray("ABCDEFG");
    QTest::newRow("name cleared") << 2 << "" << "" << QByteArray("\0      ", 7);
    QTest::newRow("name raised to capitals") << 2 << "ab c~9" << "AB C9"
                                             << QByteArray("AB C9\0 ", 7);
  }
  void storedForms() {
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QByteArray, field);
    Book()[119] = Entry(119, "999", "OLDNAME");
    QVERIFY(Open());
    Type(120, col, typed);
    Click(126, 1);  // another cell: the edit is stored, and an editor opens there
    QCOMPARE(d_->CurBookEditRow, Integer(126));
    QCOMPARE(Grid()->TextMatrix(120, col), shown);
    const CommBookEntry& e = Copy()[119];
    QCOMPARE(QByteArray::fromStdString(col == 1 ? e.CallID.raw() : e.Name.raw()), field);
    QCOMPARE(int(e.EntryNo), 119);  // carried along, not edited
  }

  // OK stores what the editor holds, without leaving the cell, and sorts the book.
  void okStoresTheCellBeingEdited() {
    Book()[0] = Entry(0, "500", "FIVE");
    QVERIFY(Open());
    Type(128, 1, "42");
    Type(128, 2, "LAST");
    QTest::mouseClick(d_->CommandOK, Qt::LeftButton);
    QVERIFY(!d_->isVisible());
    QCOMPARE(Book()[0].CallID.raw(), std::string("42\0  ", 5));
    QCOMPARE(Book()[0].Name.text(), std::string("LAST"));
    QCOMPARE(Book()[1].Name.text(), std::string("FIVE"));
    for (int i = 0; i < CommBookSize; ++i) QCOMPARE(int(Book()[i].EntryNo), i);
  }

  void clickingTheCellBeingEditedDoesNothing() {
    QVERIFY(Open());
    Type(4, 2, "XY");
    Click(4, 2);
    QVERIFY(d_->Text1->isVisible());
    QCOMPARE(d_->Text1->text(), QString("XY"));  // not opened afresh from the cell
    QVERIFY(Copy()[3].Name.isNulFirst());          // nor stored
    QCOMPARE(d_->CurBookEditRow, Integer(4));
    QCOMPARE(d_->CurBookEditCol, Integer(2));
  }

  // The grid keeps its own ways: Enter neither opens an editor nor opens the one in use afresh,
  // and the wheel scrolls the rows without moving the current cell.
  void theGridHasNoKeysOrWheelOfItsOwn() {
    QVERIFY(Open());
    Grid()->setFocus();
    QTest::keyClick(Grid(), Qt::Key_Return);
    QVERIFY(!d_->Text1->isVisible());
    QVERIFY(d_->isVisible());
    Type(10, 1, "8");
    Grid()->setFocus();
    QTest::keyClick(Grid(), Qt::Key_Return);
    QCOMPARE(d_->Text1->text(), QString("8"));
    QVERIFY(Copy()[9].CallID.isNulFirst());
    const int top = Grid()->verticalScrollBar()->value();
    const QPoint at = Grid()->CellRect(10, 2).center();
    QWheelEvent wheel(at, Grid()->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Grid()->viewport(), &wheel);
    QCOMPARE(Grid()->Row(), 10);
    QVERIFY(Grid()->verticalScrollBar()->value() > top);
  }

  // Scrolling stores the edit and takes the editor away (it would lie over another row); a click
  // on the same cell opens it again.
  void scrollingStoresTheEditAndAClickReopensIt() {
    QVERIFY(Open());
    Type(2, 2, "AB");
    Grid()->verticalScrollBar()->setValue(Grid()->verticalScrollBar()->value() + 20);
    QVERIFY(!d_->Text1->isVisible());
    QCOMPARE(Copy()[1].Name.text(), std::string("AB"));
    Click(2, 2);
    QVERIFY(d_->Text1->isVisible());
    QCOMPARE(d_->Text1->text(), QString("AB"));
  }

  // Export writes the record at the start of the file: a new file is exactly 1,792 bytes, a longer
  // one keeps its bytes beyond; importing it back gives the same entries, numbers included.
  void exportAndImportBack() {
    Book() = FullBook("N");
    QVERIFY(Open());
    Type(5, 2, "EDITED");
    Export(Path("new.cb"));
    QVERIFY(Messages().empty());
    QCOMPARE(files_->shown.at(0).fileName, std::string("new.cb"));
    QVERIFY(files_->shown.at(0).save);
    QCOMPARE(ModGlobeV::BookFileName, Path("new.cb"));
    const CommBookTable exported = Copy();
    QCOMPARE(exported[4].Name.text(), std::string("EDITED"));
    const Bytes record = ::ModCommBook::PackBookRecord(exported);
    QCOMPARE(testenv::ReadBytes(Path("new.cb")), record);
    QCOMPARE(record.size(), std::size_t(1792));

    Bytes old(2000);
    for (std::size_t i = 0; i < old.size(); ++i) old[i] = static_cast<std::uint8_t>(i * 7);
    WriteFile(Path("long.cb"), old);
    Export(Path("long.cb"));
    const Bytes written = testenv::ReadBytes(Path("long.cb"));
    QCOMPARE(written.size(), std::size_t(2000));
    QVERIFY(std::equal(record.begin(), record.end(), written.begin()));
    QVERIFY(std::equal(old.begin() + 1792, old.end(), written.begin() + 1792));

    Type(9, 1, "4444");
    Type(128, 2, "CHANGED");
    Import(Path("long.cb"));
    QVERIFY(Messages().empty());
    QVERIFY(Copy() == exported);
    QCOMPARE(Grid()->TextMatrix(5, 2), QString("EDITED"));
    QCOMPARE(Grid()->TextMatrix(9, 1), QString::fromStdString(exported[8].CallID.text()));
    QVERIFY(!d_->Text1->isVisible());  // what was typed before is not stored over the import
    QCOMPARE(testenv::ReadBytes(Path("long.cb")), written);
    QVERIFY(Book() == FullBook("N"));  // only the edit copy changed
  }

  // Import replaces only the edit copy: Cancel leaves the configuration's book as it was, sorted.
  void importThenCancel() {
    WriteFile(Path("in.cb"), ::ModCommBook::PackBookRecord(FullBook("IN")));
    const CommBookTable before = FullBook("OLD");
    Book() = before;
    QVERIFY(Open());
    Import(Path("in.cb"));
    QVERIFY(Copy() == FullBook("IN"));
    QCOMPARE(Grid()->TextMatrix(1, 2), QString("IN0"));
    QTest::mouseClick(d_->CommandCancel, Qt::LeftButton);
    QVERIFY(!d_->isVisible());
    CommBookTable sorted = before;
    ::ModCommBook::SortCommBook(sorted);
    QVERIFY(Book() == sorted);
    QVERIFY(!(sorted == before));
  }

  void failedImportChangesNothing_data() {
    QTest::addColumn<int>("size");  // -1: no file
    QTest::newRow("a file of 100 bytes") << 100;
    QTest::newRow("a file of 1,791 bytes") << 1791;
    QTest::newRow("a missing file") << -1;
  }
  void failedImportChangesNothing() {
    QFETCH(int, size);
    const std::string path = Path("bad.cb");
    if (size >= 0) WriteFile(path, Bytes(static_cast<std::size_t>(size), 0x31));
    Book()[1] = Entry(1, "42", "KEEP");
    QVERIFY(Open());
    const CommBookTable before = Copy();
    Import(path);
    QCOMPARE(Messages().size(), std::size_t(1));
    QCOMPARE(Messages()[0].text, std::string("file error."));
    QCOMPARE(Messages()[0].style, int(platform::vbOKOnly));
    QVERIFY(Copy() == before);
    QCOMPARE(Grid()->TextMatrix(2, 1), QString("42"));
    QCOMPARE(Grid()->TextMatrix(2, 2), QString("KEEP"));
    QVERIFY(d_->isVisible());
    if (size < 0) QVERIFY(!std::filesystem::exists(path));
    else QCOMPARE(testenv::ReadBytes(path), Bytes(static_cast<std::size_t>(size), 0x31));
    // the dialog and the program go on: OK still stores
    Type(3, 1, "43");
    Type(3, 2, "MORE");
    QTest::mouseClick(d_->CommandOK, Qt::LeftButton);
    QCOMPARE(Book()[0].Name.text(), std::string("KEEP"));
    QCOMPARE(Book()[1].Name.text(), std::string("MORE"));
  }

  // A folder nothing can be written into (the process file system refuses new files, whoever
  // runs the test): an existing file there stays as it was, a new one is not made.
  void exportIntoAReadOnlyFolder_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("an existing file") << "/proc/version";
    QTest::newRow("a new file") << "/proc/vq_book.cb";
  }
  void exportIntoAReadOnlyFolder() {
    QFETCH(QString, file);
    const std::string path = file.toStdString();
    const bool existed = std::filesystem::exists(path);
    const Bytes old = testenv::ReadBytes(path);
    QVERIFY(Open());
    Type(2, 1, "55");
    Export(path);
    QCOMPARE(Messages().size(), std::size_t(1));
    QCOMPARE(Messages()[0].text, std::string("file error."));
    QVERIFY(d_->isVisible());
    QCOMPARE(std::filesystem::exists(path), existed);
    QCOMPARE(testenv::ReadBytes(path), old);
    QCOMPARE(Copy()[1].CallID.text(), std::string("55"));  // the edit is in the copy
  }
};

}  // namespace Model2

QTEST_MAIN(Model2::FrmCommuBookTest)
#include "FrmCommuBookTest.moc"

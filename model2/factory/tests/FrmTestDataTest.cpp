// The second program's calibration data dialog, headless: this model's sixteen bytes with their
// captions, the hidden bytes kept through files and OK, an empty box, and Load and Save failures.
#include "model2/factory/FrmTestData.h"

#include "common/model/ModGlobeV.h"
#include "model2/data/ModMain.h"
#include "model2/data/ModTestData.h"
#include "platform/AtomicFile.h"
#include "tests/support/TestEnv.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

void vqInitBuiltinResources();

namespace Model2 {

namespace {

ModTestData::TestDataBuffer Counting() {
  ModTestData::TestDataBuffer b;
  // Byte i becomes i*16+1, so every byte differs and shows as two hex digits: byte 2 is 0x21 and
  // byte 15 is 0xF1.
  for (int i = 0; i < 16; ++i) b[i] = static_cast<std::uint8_t>(i * 16 + 1);
  return b;
}

// Gives size bytes of fill with head written over the start; head must not be longer than size,
// because v is indexed without a check.
std::vector<std::uint8_t> Bytes(std::initializer_list<int> head, int size, int fill) {
  std::vector<std::uint8_t> v(static_cast<std::size_t>(size), static_cast<std::uint8_t>(fill));
  std::size_t i = 0;
  for (int b : head) v[i++] = static_cast<std::uint8_t>(b);
  return v;
}

}  // namespace

// Each test gets a fresh temporary program directory, a scripted message box and a scripted file
// dialog from init, and cleanup drops them in reverse order.
class FrmTestDataTest : public QObject {
  Q_OBJECT
  std::unique_ptr<testenv::TempProgramDir> dir;
  std::unique_ptr<testenv::ScriptedMsgBox> box;
  std::unique_ptr<testenv::ScriptedFileDialog> files;

  // The texts of the message boxes shown so far, in the order they were shown.
  std::vector<std::string> Messages() const {
    std::vector<std::string> m;
    for (const auto& r : box->shown) m.push_back(r.text);
    return m;
  }

 private slots:
  void initTestCase() { vqInitBuiltinResources(); }
  void init() {
    dir = std::make_unique<testenv::TempProgramDir>(true, "model2");
    box = std::make_unique<testenv::ScriptedMsgBox>();
    files = std::make_unique<testenv::ScriptedFileDialog>();
    ::ModGlobeV::LangIndex = 1;
    // The message texts are set up after the language index, so the "file error." checked below is
    // the index-1 text.
    ModMain::InitMessageTexts();
    // Every test starts from the counting bytes, not marked as set and with no file name, so no
    // result carries over from an earlier test.
    ModTestData::TestData = Counting();
    ModTestData::TestDataSet = false;
    ModTestData::TestDataFileName.clear();
  }
  void cleanup() {
    files.reset();
    box.reset();
    dir.reset();
    ::ModGlobeV::LangIndex = 1;
  }

  void sixteenBytesWithThisModelsCaptions() {
    FrmTestData f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // All sixteen boxes exist, the four hidden ones included.
    QCOMPARE(int(f.Text1.size()), 16);
    QCOMPARE(f.windowTitle(), QString("Test Data"));
    QCOMPARE(f.Label1[2]->text(), QString("Frequency Adjust"));
    QCOMPARE(f.Label1[13]->text(), QString("CTCSS of 12.5K"));
    QCOMPARE(f.Label1[10]->text(), QString("Microphone Sensitivity"));
    // Byte 2 of Counting is 2*16+1 = 33, shown as "21".
    QCOMPARE(f.Text1[2]->text(), QString("21"));
    QCOMPARE(f.Text1[15]->text(), QString("F1"));  // hidden, but filled
    for (int i : {0, 1, 14, 15}) {
      QVERIFY(!f.Text1[i]->isVisible());
      QVERIFY(!f.Label1[i]->isVisible());
    }
    // bytes 2 to 13 one under the other, byte 2 on top; each label left of its box
    for (int i = 3; i <= 13; ++i) {
      QVERIFY(f.Text1[i]->isVisible());
      QCOMPARE(f.Text1[i]->x(), f.Text1[2]->x());
      // Each box sits strictly below the one before it.
      QVERIFY(f.Text1[i]->y() > f.Text1[i - 1]->y());
      QVERIFY(f.Label1[i]->geometry().right() < f.Text1[i]->geometry().left());
    }
    QCOMPARE(f.Text1[7]->maxLength(), 2);
    // Load and Save beside the frame, OK and Cancel below it
    const QRect frame = f.Frame1->geometry();
    // The Load button is mapped into dialog coordinates before it is compared with the frame,
    // because it need not be a direct child of the dialog.
    QVERIFY(f.Command1[0]->mapTo(&f, QPoint(0, 0)).x() > frame.right());
    QVERIFY(f.CommandOK->geometry().top() > frame.bottom());

    ::ModGlobeV::LangIndex = 2;
    // This dialog is built after the index changed, so its texts come from the language in force
    // when it is constructed.
    FrmTestData g;
    QCOMPARE(g.windowTitle(), QString("测试数据"));
    QCOMPARE(g.Command1[1]->text(), QString("保存(&S)"));
    QCOMPARE(g.Label1[2]->text(), QString("频率调整"));
    QCOMPARE(g.Label1[13]->text(), QString("12.5K CTCSS"));
    QCOMPARE(g.FileTypeText, QString("测试数据文件"));
  }

  void okStoresEveryByteAndMarksThemSet() {
    FrmTestData f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QLineEdit* t = f.Text1[3];
    t->setFocus();
    // Focus selects the whole text, so typing replaces the byte rather than adding to it.
    QTRY_COMPARE(t->selectedText(), QString("31"));  // the whole text selected on focus
    QTest::keyClicks(t, "a7z");
    // The box shows capitals and keeps only "A7" of "a7z"; the "z" is dropped.
    QCOMPARE(t->text(), QString("A7"));
    QTest::keyClick(t, Qt::Key_Return);  // on to the next box
    QTRY_VERIFY(f.Text1[4]->hasFocus());
    // an empty box leaves its byte as it was
    f.Text1[4]->selectAll();
    // The box is left empty rather than set to 00.
    QTest::keyClick(f.Text1[4], Qt::Key_Backspace);
    QCOMPARE(f.Text1[4]->text(), QString());
    f.CommandOK->click();
    QCOMPARE(f.result(), int(QDialog::Accepted));
    QVERIFY(box->shown.empty());
    auto want = Counting();
    // Only byte 3 changes; byte 4 was emptied and keeps its 0x41 (4*16+1).
    want[3] = 0xA7;
    QCOMPARE(ModTestData::TestData, want);
    QVERIFY(ModTestData::TestDataSet);
  }

  void cancelStoresNothing() {
    FrmTestData f;
    // An edit that is cancelled must not reach the stored bytes or the set flag.
    f.Text1[2]->setText("00");
    f.CommandCancel->click();
    QCOMPARE(ModTestData::TestData, Counting());
    QVERIFY(!ModTestData::TestDataSet);
  }

  void hiddenBytesGoThroughFiles() {
    // a file of 20 bytes gives its first 16, the hidden bytes included
    const std::string longFile = dir->file("long.ted");
    // The first 16 bytes are given and four bytes of 0xEE follow; Load ignores the extra four.
    QVERIFY(platform::WriteFileAtomic(longFile, Bytes({0xA0, 0xA1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0xAE, 0xAF}, 20, 0xEE)));
    FrmTestData f;
    files->answer(longFile);
    f.Command1[0]->click();
    // Load uses an open dialog, not a save dialog, with the test data filter.
    QCOMPARE(files->shown.back().filter, std::string("Test Data File (*.ted)|*.ted"));
    QVERIFY(!files->shown.back().save);
    QCOMPARE(f.Text1[0]->text(), QString("A0"));
    QCOMPARE(f.Text1[15]->text(), QString("AF"));
    // Hidden byte 14 reaches the edit copy even though its box is never shown.
    QCOMPARE(f.EditBytes[14], std::uint8_t(0xAE));
    QCOMPARE(ModTestData::TestDataFileName, longFile);
    QCOMPARE(ModTestData::TestData, Counting());  // only OK takes the copy over

    // Save writes all sixteen, offering the file last loaded or saved
    f.Text1[13]->setText("5");
    const std::string out = dir->file("out.ted");
    files->answer(out);
    f.Command1[1]->click();
    // Save offers the file name last loaded.
    QCOMPARE(files->shown.back().fileName, longFile);
    // Box 13 holds "5", which becomes byte 0x05; the file is exactly 16 bytes, with the hidden
    // bytes from the loaded file.
    QCOMPARE(testenv::ReadBytes(out), Bytes({0xA0, 0xA1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 5, 0xAE, 0xAF}, 16, 0));
    QCOMPARE(ModTestData::TestDataFileName, out);

    // OK takes the whole copy over, so the hidden bytes from the file now reach the stored data.
    f.CommandOK->click();
    QCOMPARE(ModTestData::TestData[0], std::uint8_t(0xA0));
    QCOMPARE(ModTestData::TestData[15], std::uint8_t(0xAF));
    QVERIFY(box->shown.empty());
  }

  void loadAndSaveFailuresSayFileError() {
    FrmTestData f;
    f.Text1[2]->setText("99");
    // A cancelled dialog shows no message.
    files->answer("");  // cancelled: nothing loaded
    f.Command1[0]->click();
    // A missing file gives the first "file error.".
    files->answer(dir->file("none.ted"));
    f.Command1[0]->click();
    // A file one byte short of 16 is refused with the second "file error.".
    QVERIFY(platform::WriteFileAtomic(dir->file("short.ted"), std::vector<std::uint8_t>(15, 1)));
    files->answer(dir->file("short.ted"));
    f.Command1[0]->click();
    QCOMPARE(Messages(), (std::vector<std::string>{"file error.", "file error."}));
    QCOMPARE(f.Text1[2]->text(), QString("99"));  // the copy stays as it was
    // Setting the box text to "99" has not changed the copy, and the failed loads left the copy
    // alone too.
    QCOMPARE(f.EditBytes[2], Counting()[2]);
    // No file name is recorded after a failure or a cancel.
    QVERIFY(ModTestData::TestDataFileName.empty());

    box->shown.clear();
    files->answer("");  // cancelled: nothing saved
    f.Command1[1]->click();
    // A save into a folder that does not exist fails with one message, and the file name stays
    // empty.
    files->answer(dir->file("no/such/folder.ted"));
    f.Command1[1]->click();
    QCOMPARE(Messages(), std::vector<std::string>{"file error."});
    QVERIFY(ModTestData::TestDataFileName.empty());
  }
};

}  // namespace Model2

// Runs the test class under a QApplication, which the dialog widgets need.
QTEST_MAIN(Model2::FrmTestDataTest)
#include "FrmTestDataTest.moc"

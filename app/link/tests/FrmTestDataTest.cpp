// The calibration editor, headless: showing, the key filter, OK and Cancel, Load and Save.
#include "app/link/FrmTestData.h"

#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModMainText.h"
#include "platform/AtomicFile.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Called once in initTestCase, before any dialog is made.
void vqInitBuiltinResources();

using testenv::ReadBytes;

namespace {
// Byte i is i * 8 + 5, at most 253 for i = 31, so all bytes differ and a shown value points back
// to its index: byte 2 shows 15, byte 31 shows FD.
ModTestData::TestDataBuffer Counting() {
  ModTestData::TestDataBuffer b;
  for (int i = 0; i < 32; ++i) b[i] = static_cast<std::uint8_t>(i * 8 + 5);
  return b;
}
}  // namespace

class FrmTestDataTest : public QObject {
  Q_OBJECT
  testenv::TempProgramDir* dir = nullptr;
  testenv::ScriptedMsgBox* box = nullptr;
  testenv::ScriptedFileDialog* files = nullptr;

 private slots:
  void initTestCase() { vqInitBuiltinResources(); }
  // Each test starts with a fresh program directory, scripted message box and file dialog, English
  // texts, the counting bytes as the working data and no remembered file name.
  void init() {
    dir = new testenv::TempProgramDir(true);
    box = new testenv::ScriptedMsgBox;
    files = new testenv::ScriptedFileDialog;
    ModMain::SetLanguage(1);
    ModMain::InitMessageTexts();
    ModTestData::TestData = Counting();
    ModTestData::TestDataFileName.clear();
  }
  // Deleted in the reverse order of their creation.
  void cleanup() {
    delete files;
    delete box;
    delete dir;
  }

  // Boxes 13 and 14 differ in how many characters they take (2 and 3); the geometry checks put
  // each label left of its box and the first column's boxes left of the second column's labels.
  void showsTheBytesAsHexWithEnglishLabels() {
    FrmTestData f;
    f.show();
    QCOMPARE(f.windowTitle(), QString("Test Data"));
    QCOMPARE(f.Command1[0]->text(), QString("&Load"));
    QCOMPARE(f.Command1[1]->text(), QString("&Save"));
    QCOMPARE(f.CommandOK->text(), QString("OK"));
    QCOMPARE(f.Text1[2]->text(), QString("15"));   // 2 * 8 + 5
    QCOMPARE(f.Text1[31]->text(), QString("FD"));  // 31 * 8 + 5
    QCOMPARE(f.Label1[2]->text(), QString("VHF Frequency Adjust"));
    QCOMPARE(f.Label1[29]->text(), QString("UHF AGC"));
    QCOMPARE(f.Label1[0]->text(), QString("Freq"));
    QCOMPARE(f.Text1[13]->maxLength(), 2);
    QCOMPARE(f.Text1[14]->maxLength(), 3);
    // bytes 0 and 1 are held but not shown
    QVERIFY(!f.Text1[0]->isVisible());
    QVERIFY(!f.Text1[1]->isVisible());
    QCOMPARE(f.Text1[1]->text(), QString("0D"));
    QVERIFY(f.Text1[30]->isVisible());
    // each label stands left of its box
    QVERIFY(f.Label1[16]->geometry().right() < f.Text1[16]->geometry().left());
    QVERIFY(f.Text1[2]->geometry().right() < f.Label1[16]->geometry().left());
  }

  // Cancel drops the edited 00, and the second show takes a new copy, so it sees the 77 written to
  // the working data while the dialog was hidden.
  void everyShowingStartsFromTheData() {
    FrmTestData f;
    f.show();
    f.Text1[4]->setText("00");
    f.CommandCancel->click();
    ModTestData::TestData[4] = 0x77;
    f.show();
    QCOMPARE(f.Text1[4]->text(), QString("77"));
  }

  // Label 0 reads Freq in both languages; the file type text used in the file filter follows the
  // language too.
  void chineseCaptions() {
    ModMain::SetLanguage(2);
    FrmTestData f;
    QCOMPARE(f.windowTitle(), QString("测试数据"));
    QCOMPARE(f.Command1[0]->text(), QString("加载(&L)"));
    QCOMPARE(f.Label1[15]->text(), QString("VHF 静噪"));
    QCOMPARE(f.Label1[28]->text(), QString("UHF SQL"));
    QCOMPARE(f.Label1[0]->text(), QString("Freq"));
    QCOMPARE(f.FileTypeText, QString("测试数据文件"));
  }

  // The window must be exposed for focus and key events to reach the box. Hex letters are
  // upper-cased and every other key is dropped: G, -, z and the space go, leaving 1A.
  void keyFilter() {
    FrmTestData f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QLineEdit* t = f.Text1[5];
    t->setFocus();
    t->clear();
    QTest::keyClicks(t, "3f");
    QCOMPARE(t->text(), QString("3F"));
    t->clear();
    QTest::keyClicks(t, "G-z1 a");
    QCOMPARE(t->text(), QString("1A"));
    // Enter moves on to the next box
    QTest::keyClick(t, Qt::Key_Return);
    QTRY_VERIFY(f.Text1[6]->hasFocus());
    // a box that gets the focus has its whole text selected
    QTRY_COMPARE(f.Text1[6]->selectedText(), QString("35"));
    // clipboard keys do nothing; pasted text obeys the same alphabet
    QApplication::clipboard()->setText("7g");
    t->clear();
    // A paste from the keyboard is swallowed; paste() takes clipboard text only when every
    // character is a hex digit, so 7g inserts nothing at all (not 7) while bc inserts BC.
    QTest::keySequence(t, QKeySequence::Paste);
    QCOMPARE(t->text(), QString());
    t->paste();
    QCOMPARE(t->text(), QString());
    QApplication::clipboard()->setText("bc");
    t->paste();
    QCOMPARE(t->text(), QString("BC"));
  }

  // Byte 0 has no visible box but its box is still read: a single digit 1 becomes 0x01 on OK.
  // Cancel stores nothing; OK stores the edited bytes and leaves the others as they were.
  void okStoresAndCancelDiscards() {
    {
      FrmTestData f;
      f.Text1[2]->setText("AA");
      f.Text1[0]->setText("1");
      f.CommandCancel->click();
      QCOMPARE(f.result(), int(QDialog::Rejected));
      QCOMPARE(ModTestData::TestData, Counting());
    }
    {
      FrmTestData f;
      f.Text1[2]->setText("AA");
      f.Text1[0]->setText("1");
      f.CommandOK->click();
      QCOMPARE(f.result(), int(QDialog::Accepted));
      QCOMPARE(ModTestData::TestData[2], std::uint8_t(0xAA));
      QCOMPARE(ModTestData::TestData[0], std::uint8_t(0x01));
      QCOMPARE(ModTestData::TestData[3], Counting()[3]);
    }
  }

  // In the first model's profile both an empty box and 100, above FF, are refused: the dialog
  // stays shown, exactly one message is given, and the working bytes are untouched.
  void okRefusesABoxThatHoldsNoByte() {
    for (const char* text : {"", "100"}) {
      FrmTestData f;
      f.show();
      f.Text1[20]->setText(text);
      f.CommandOK->click();
      QVERIFY(f.isVisible());
      QCOMPARE(box->shown.size(), size_t(1));
      QCOMPARE(box->shown[0].text, std::string("Each value must be a hexadecimal number from 00 to FF."));
      QCOMPARE(ModTestData::TestData, Counting());
      box->shown.clear();
    }
  }

  // An empty answer stands for a cancelled file dialog. In the first model's profile a missing
  // file shows the copy again without a message, while a five-byte file is a file error that
  // leaves the boxes as the last good load left them.
  void loadShowsTheFileOrTheCopyAgain() {
    const std::string p = dir->file("cal.ted");
    QVERIFY(platform::WriteFileAtomic(p, std::vector<std::uint8_t>(32, 0x42)));
    FrmTestData f;
    f.Text1[2]->setText("99");
    files->answer("");  // cancelled: the boxes stay as they are
    f.Command1[0]->click();
    QCOMPARE(f.Text1[2]->text(), QString("99"));

    files->answer(dir->file("none.ted"));  // not there: the copy is shown again
    f.Command1[0]->click();
    QCOMPARE(f.Text1[2]->text(), QString("15"));
    QVERIFY(ModTestData::TestDataFileName.empty());

    files->answer(p);
    f.Command1[0]->click();
    QCOMPARE(f.Text1[2]->text(), QString("42"));
    QCOMPARE(ModTestData::TestDataFileName, p);
    // The filter is FileTypeText followed by (*.ted)|*.ted.
    QCOMPARE(files->shown.back().filter, std::string("Test Data File (*.ted)|*.ted"));
    QVERIFY(!files->shown.back().save);
    QCOMPARE(ModTestData::TestData, Counting());  // only OK takes it over
    QVERIFY(box->shown.empty());

    QVERIFY(platform::WriteFileAtomic(dir->file("short.ted"), std::vector<std::uint8_t>(5, 1)));
    files->answer(dir->file("short.ted"));
    f.Command1[0]->click();
    QCOMPARE(box->shown.size(), size_t(1));
    QCOMPARE(box->shown[0].text, std::string("file error."));
    QCOMPARE(f.Text1[2]->text(), QString("42"));
  }

  // The save dialog is offered the remembered name; the file gets the boxes, box 3's single E as
  // 0x0E, and its path becomes the remembered name, yet Cancel then leaves the working bytes
  // alone.
  void saveWritesTheBoxesAndCancelKeepsTheData() {
    ModTestData::TestDataFileName = dir->file("last.ted");
    FrmTestData f;
    f.Text1[3]->setText("E");
    const std::string p = dir->file("out.ted");
    files->answer(p);
    f.Command1[1]->click();
    QCOMPARE(files->shown.back().fileName, dir->file("last.ted"));
    QVERIFY(files->shown.back().save);
    auto want = Counting();
    want[3] = 0x0E;
    QCOMPARE(ReadBytes(p), std::vector<std::uint8_t>(want.begin(), want.end()));
    QCOMPARE(ModTestData::TestDataFileName, p);
    f.CommandCancel->click();
    QCOMPARE(ModTestData::TestData, Counting());

    // a cancelled dialog writes nothing
    FrmTestData g;
    files->answer("");
    g.Command1[1]->click();
    QVERIFY(!QFile::exists(QString::fromStdString(dir->file("last.ted"))));
    QVERIFY(box->shown.empty());
  }

  // A directory named folder.ted cannot be written as a file: one file error, and the remembered
  // name stays empty.
  void saveThatCannotBeWrittenSaysSo() {
    QDir().mkpath(QString::fromStdString(dir->file("folder.ted")));
    FrmTestData f;
    files->answer(dir->file("folder.ted"));
    f.Command1[1]->click();
    QCOMPARE(box->shown.size(), size_t(1));
    QCOMPARE(box->shown[0].text, std::string("file error."));
    QVERIFY(ModTestData::TestDataFileName.empty());

    // a box that holds no byte stops the save before the dialog
    box->shown.clear();
    // How many file dialogs were shown so far, to prove that an empty box 25 stops Save before any
    // dialog.
    const auto before = files->shown.size();
    f.Text1[25]->setText("");
    f.Command1[1]->click();
    QCOMPARE(box->shown.size(), size_t(1));
    QCOMPARE(files->shown.size(), before);
  }
};

// QTEST_MAIN makes the application and runs each private slot as a test; the moc include is needed
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(FrmTestDataTest)
#include "FrmTestDataTest.moc"

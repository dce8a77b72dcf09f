// The second program's file commands, offscreen: New, Open, Save, Save As, Set > Initialise and
// the question at the end, with scripted file dialogs and message boxes and the file-password
// dialog answered by typing into it.
#include "app/kit/FlexGrid.h"
#include "common/model/ModPreFile.h"
#include "model2/data/ModDataDefine.h"
#include "model2/data/ModGlobeV.h"
#include "model2/data/ModMain.h"
#include "model2/data/ModPreFile.h"
#include "model2/data/ModShowFreFun.h"
#include "model2/data/ModTestData.h"
#include "model2/data/Mod_Matrix.h"
#include "model2/shell/Frm_File_Password.h"
#include "model2/shell/tests/KeptState.h"
#include "model2/shell/tests/Model2ShellFixture.h"
#include "tests/support/FailedCommand.h"
#include "tests/support/ShellProbe.h"
#include "platform/AtomicFile.h"
#include "platform/Profile.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>

#include <deque>
#include <filesystem>
#include <optional>

namespace Model2 {

namespace fs = std::filesystem;
using testenv::ReadBytes;

// Answers each file-password dialog that opens, in turn: a text typed and OK, or Cancel.
class PasswordScript : public QObject {
 public:
  explicit PasswordScript(QObject* parent) : QObject(parent) {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &PasswordScript::Poll);
    timer_.start();
  }
  void Type(const QString& text) { answers_.push_back(text); }
  void Cancel() { answers_.push_back(std::nullopt); }
  std::vector<QString> offered;  // what each dialog showed when it opened

 private:
  void Poll() {
    auto* d = qobject_cast<Frm_File_Password*>(QApplication::activeModalWidget());
    if (!d || d->property("answered").toBool()) return;
    d->setProperty("answered", true);
    offered.push_back(d->Text1->text());
    std::optional<QString> a;  // an empty script cancels
    if (!answers_.empty()) {
      a = answers_.front();
      answers_.pop_front();
    }
    if (!a) {
      QTest::mouseClick(d->CommandCancel, Qt::LeftButton);
      return;
    }
    d->Text1->selectAll();
    QTest::keyClick(d->Text1, Qt::Key_Delete);
    QTest::keyClicks(d->Text1, *a);
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
  }
  QTimer timer_;
  std::deque<std::optional<QString>> answers_;
};

class FileCommandsTest : public QObject {
  Q_OBJECT
  ShellFixture f_;
  frmMain* w_ = nullptr;
  std::unique_ptr<testenv::ScriptedFileDialog> files_;
  PasswordScript* pw_ = nullptr;

  std::string Path(const std::string& rel) const { return f_.dir->file(rel); }
  std::vector<std::string> Shown() const {
    std::vector<std::string> v;
    for (const auto& m : f_.msg->shown) v.push_back(m.text);
    return v;
  }
  void Clear() {
    f_.msg->shown.clear();
    files_->shown.clear();
    pw_->offered.clear();
  }
  // Saves the data in force as rel with no password, through Save As.
  void SaveAs(const std::string& rel) {
    files_->answer(Path(rel));
    pw_->Type("");
    w_->mnuFileSaveAs->trigger();
    QCOMPARE(ModGlobeV::DataFileName, ::ModPreFile::WithDataExtension(Path(rel)));
  }
  static void Modify() { ModGlobeV::WorkingRadioData.KeyLock ^= 1; }
  // The texts of a row of the channel list, its label left out.
  QStringList RowTexts(int row) const {
    QStringList texts;
    const FlexGrid* g = w_->MSFlexGrid1[0];
    for (int c = 1; c < g->Cols(); ++c) texts << g->TextMatrix(row, c);
    return texts;
  }
  // A key on the channel list as a person presses it there, with the cell (row, 1) current.
  void ListKey(int row, Qt::Key key, Qt::KeyboardModifiers mods) {
    w_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w_));
    FlexGrid* g = w_->MSFlexGrid1[0];
    g->setFocus();
    g->SetCurrentCell(row, 1);
    QTest::keyClick(g, key, mods);
  }
  // Every cell of the channel list.
  QStringList ListTexts() const { return testenv::GridTexts(w_->MSFlexGrid1[0]); }

 private slots:
  void initTestCase() { f_.InitTestCase(); }

  void init() {
    f_.Prepare();
    w_ = f_.Start();
    QVERIFY(w_);
    files_ = std::make_unique<testenv::ScriptedFileDialog>();
    pw_ = new PasswordScript(this);
    Clear();
  }

  void cleanup() {
    delete pw_;
    pw_ = nullptr;
    files_.reset();
    Mod_Matrix::FilePassword.clear();
    f_.Cleanup();
  }

  // Save on new data opens the save dialog; "radio1" gets ".dat" and its ".fre"; the caption names
  // the file; the next Save asks before overwriting; the file reopens without a password prompt.
  void saveAsThenSaveThenOpen() {
    QVERIFY(ModGlobeV::FileUntitled);
    files_->answer(Path("radio1"));
    w_->ToolButton("TSaveFile")->trigger();
    QCOMPARE(files_->shown.size(), std::size_t(1));
    QVERIFY(files_->shown[0].save);
    QCOMPARE(files_->shown[0].filter, std::string("Data File (*.dat)|*.dat"));
    QCOMPARE(files_->shown[0].fileName, std::string("new.dat"));
    QCOMPARE(pw_->offered, std::vector<QString>{QString()});  // the data's empty password
    QCOMPARE(ReadBytes(Path("radio1.dat")).size(), std::size_t(8631));
    QCOMPARE(ReadBytes(Path("radio1.fre")).size(),
             std::size_t(ModGlobeV::WorkingRadioData.ChannelCount) * 108);
    QCOMPARE(ModGlobeV::DataFileName, Path("radio1.dat"));
    QVERIFY(w_->windowTitle().endsWith(QString::fromStdString(":" + Path("radio1.dat") + "]")));
    QVERIFY(!ModPreFile::IsDataModified());

    // Save on a titled file: the overwrite question; Cancel writes nothing
    Clear();
    Modify();
    f_.msg->answer(platform::vbCancel);
    w_->mnuFileSave->trigger();
    QCOMPARE(Shown(), std::vector<std::string>{"\"radio1.dat\"file will be Overwrite,Continue?"});
    QCOMPARE(f_.msg->shown[0].style, int(platform::vbOKCancel | platform::vbQuestion));
    QVERIFY(pw_->offered.empty());
    QVERIFY(ModPreFile::IsDataModified());
    w_->mnuFileSave->trigger();  // OK this time
    QVERIFY(!ModPreFile::IsDataModified());

    // open over new data: no password prompt, the file's data and name
    Clear();
    f_.msg->answer(platform::vbOK);  // the clear-all question
    w_->mnuFileNew->trigger();
    QCOMPARE(ModGlobeV::DataFileName, std::string("new.dat"));
    files_->answer(Path("radio1.dat"));
    w_->mnuFileOpen->trigger();
    QCOMPARE(ModGlobeV::DataFileName, Path("radio1.dat"));
    QVERIFY(pw_->offered.empty());
    QVERIFY(!ModGlobeV::FileUntitled);
  }

  void wrongPasswordThreeTimesThenCancelChangesNothing() {
    files_->answer(Path("secret.dat"));
    pw_->Type("ab12");
    w_->mnuFileSaveAs->trigger();
    QCOMPARE(Mod_Matrix::FilePassword, std::string("AB12"));

    // new data forget the password; opening the file asks for it again
    f_.msg->answer(platform::vbOK);
    w_->mnuFileNew->trigger();
    Modify();
    f_.msg->answer(platform::vbNo);  // do not save the modified data
    const auto data = ModGlobeV::WorkingRadioData;
    const QString caption = w_->windowTitle();
    Clear();
    files_->answer(Path("secret.dat"));
    for (const char* wrong : {"AB", "ab13", "X"}) pw_->Type(wrong);
    pw_->Cancel();
    w_->mnuFileOpen->trigger();
    QCOMPARE(pw_->offered, std::vector<QString>(4, QString()));
    QCOMPARE(Shown(), (std::vector<std::string>{"File has been modify,save it now?",
                                                 "file password error.", "file password error.",
                                                 "file password error."}));
    QVERIFY(ModGlobeV::WorkingRadioData == data);
    QCOMPARE(ModGlobeV::DataFileName, std::string("new.dat"));
    QVERIFY(ModGlobeV::FileUntitled);
    QCOMPARE(w_->windowTitle(), caption);

    // typed in small letters, it opens the file
    Clear();
    files_->answer(Path("secret.dat"));
    f_.msg->answer(platform::vbNo);
    pw_->Type("ab12");
    w_->mnuFileOpen->trigger();
    QCOMPARE(ModGlobeV::DataFileName, Path("secret.dat"));
    QCOMPARE(pw_->offered.size(), std::size_t(1));
    QVERIFY(!ModPreFile::IsDataModified());
  }

  void filesThatCannotBeOpenedLeaveNameAndCaption() {
    SaveAs("good.dat");
    const auto good = ReadBytes(Path("good.dat"));
    std::vector<std::uint8_t> shortFile(good.begin(), good.begin() + 8620);
    QVERIFY(platform::WriteFileAtomic(Path("short.dat"), shortFile));
    const QString caption = w_->windowTitle();
    Clear();
    files_->answer(Path("short.dat"));
    w_->mnuFileOpen->trigger();
    QCOMPARE(Shown(), std::vector<std::string>{"file error."});
    QCOMPARE(ModGlobeV::DataFileName, Path("good.dat"));
    QCOMPARE(w_->windowTitle(), caption);
    // a cancelled open dialog changes nothing either
    Clear();
    w_->mnuFileOpen->trigger();
    QCOMPARE(files_->shown.size(), std::size_t(1));
    QVERIFY(!files_->shown[0].save);
    QVERIFY(f_.msg->shown.empty());
    QCOMPARE(ModGlobeV::DataFileName, Path("good.dat"));
  }

  // Modified data: Initialise's save prompt answered Cancel changes nothing; a Yes whose save
  // dialog is cancelled ends New, Initialise and Open alike.
  void cancelOrAnUnsavedYesEndsTheCommand() {
    SaveAs("radio1");
    QVERIFY(fs::exists(Path("radio1.dat")) && fs::exists(Path("radio1.fre")));
    Modify();
    const auto data = ModGlobeV::WorkingRadioData;
    Clear();
    f_.msg->answer(platform::vbCancel);
    w_->MnuSetInit->trigger();
    QCOMPARE(Shown(), std::vector<std::string>{"The data have been changed. Save them now?"});
    QCOMPARE(f_.msg->shown[0].style, int(platform::vbYesNoCancel | platform::vbExclamation));
    QVERIFY(ModGlobeV::WorkingRadioData == data);
    QCOMPARE(ModGlobeV::DataFileName, Path("radio1.dat"));

    // the overwrite question answered Cancel: the save did not happen
    for (QAction* command : {w_->mnuFileNew, w_->MnuSetInit, w_->mnuFileOpen}) {
      Clear();
      f_.msg->answer(platform::vbYes);
      f_.msg->answer(platform::vbCancel);
      command->trigger();
      QCOMPARE(f_.msg->shown.size(), std::size_t(2));
      QVERIFY(files_->shown.empty());
      QVERIFY(ModGlobeV::WorkingRadioData == data);
    }
    // Cancel on Open's prompt ends it too
    Clear();
    f_.msg->answer(platform::vbCancel);
    w_->mnuFileOpen->trigger();
    QVERIFY(files_->shown.empty());
  }

  // The save prompt of New is the language file's text, read afresh each time, of up to 511
  // characters.
  void newPromptTakesUpTo511Characters() {
    std::string text;
    for (int i = 0; i < 60; ++i) text += "Changed " + std::to_string(i) + ". ";
    QVERIFY(text.size() > 511);
    QVERIFY(platform::WritePrivateProfileString("MSG", "9001", text,
                                                f_.dir->file("language/english.ini")));
    Modify();
    f_.msg->answer(platform::vbCancel);
    w_->mnuFileNew->trigger();
    QCOMPARE(Shown(), std::vector<std::string>{text.substr(0, 511)});
  }

  void newAndInitialiseReset() {
    // unmodified: New asks only the clear-all question, Initialise nothing at all
    Modify();
    ModPreFile::SaveWorkToFileCopy();
    Clear();
    f_.msg->answer(platform::vbCancel);
    w_->mnuFileNew->trigger();
    QCOMPARE(Shown(), std::vector<std::string>{"All data will be cleared."});
    QCOMPARE(f_.msg->shown[0].style, int(platform::vbOKCancel | platform::vbExclamation));
    QVERIFY(ModGlobeV::WorkingRadioData.KeyLock == 1);
    Clear();
    w_->MnuSetInit->trigger();
    QVERIFY(f_.msg->shown.empty());
    QCOMPARE(ModGlobeV::WorkingRadioData.KeyLock, Byte(0));
    QVERIFY(!ModGlobeV::InitialiseMode);

    // modified, New, No to the save prompt, OK to the clear-all question: reset without saving
    Modify();
    Clear();
    f_.msg->answer(platform::vbNo);
    f_.msg->answer(platform::vbOK);
    w_->mnuFileNew->trigger();
    QCOMPARE(f_.msg->shown.size(), std::size_t(2));
    QVERIFY(files_->shown.empty());
    QCOMPARE(ModGlobeV::WorkingRadioData.KeyLock, Byte(0));
    QVERIFY(!ModPreFile::IsDataModified());
  }

  void saveIntoAFolderThatCannotBeWritten() {
    SaveAs("radio.dat");
    const auto old = ReadBytes(Path("radio.dat"));
    fs::remove(Path("radio.fre"));
    fs::create_directory(Path("radio.fre"));  // the side file cannot be replaced
    Modify();
    Clear();
    f_.msg->answer(platform::vbOK);
    w_->mnuFileSave->trigger();
    QCOMPARE(Shown(), (std::vector<std::string>{"\"radio.dat\"file will be Overwrite,Continue?",
                                                 "file error."}));
    QCOMPARE(ReadBytes(Path("radio.dat")), old);
    QVERIFY(ModPreFile::IsDataModified());
    // Save As elsewhere that fails keeps the name in force
    Clear();
    files_->answer(Path("missing/other.dat"));
    w_->mnuFileSaveAs->trigger();
    QCOMPARE(Shown(), std::vector<std::string>{"file error."});
    QCOMPARE(ModGlobeV::DataFileName, Path("radio.dat"));
    QVERIFY(w_->windowTitle().contains(QString::fromStdString(Path("radio.dat"))));
  }

  // A command that fails half-way through Open or New, once the file's name, its saved copy and
  // password, the band, the calibration bytes, the channel clipboard and the radio's killed and
  // stunned state have changed and the list shows the new data, leaves all of them and the window
  // as they were before it: a channel copied before it still pastes.
  void aCommandFailingHalfWayLeavesTheFileInForce_data() {
    QTest::addColumn<QString>("command");  // its menu item's caption
    QTest::newRow("Open over new data of another band") << "Open...";
    QTest::newRow("New over an opened file") << "New";
  }

  void aCommandFailingHalfWayLeavesTheFileInForce() {
    QFETCH(QString, command);
    const bool open = command == "Open...";
    const testenv::FactoryModeOn factory;
    auto setBand = [](int code) {
      ModMain::BandType = code;
      ModMain::BandText = ModPreFile::GetBandText(code);
      ModMain::ParseBandLimits();
    };
    // a file of band 48 with a password and calibration bytes of its own
    setBand(48);
    ModTestData::TestData.fill(0x5A);
    ModTestData::TestDataSet = true;
    files_->answer(Path("other.dat"));
    pw_->Type("ab12");
    w_->mnuFileSaveAs->trigger();
    QCOMPARE(Mod_Matrix::FilePassword, std::string("AB12"));
    if (open) {
      setBand(3);
      ModPreFile::NewDataFile();
      Mod_Matrix::EncodePassword("", Mod_Matrix::HeaderBuffer);
      ModTestData::TestData.fill(0);
      ModTestData::SavedTestData = ModTestData::TestData;
      ModTestData::TestDataSet = false;
      files_->answer(Path("other.dat"));
      pw_->Type("ab12");
    } else {
      f_.msg->answer(platform::vbOK);  // clear all
    }
    // the CALL channel copied with Ctrl+C on its row; the radio last identified was killed and
    // stunned
    ListKey(CallChannelNo, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(ModGlobeV::ClipboardValid[0]);
    const QStringList copied = RowTexts(CallChannelNo);
    ModGlobeV::RadioKilled = ModGlobeV::RadioStunned = true;
    QVERIFY(!ModPreFile::IsDataModified());
    const auto before = KeptState();
    QCOMPARE(testenv::NotMatching(before, Model2::frmMain::KeptData()), QString());
    const QString caption = w_->windowTitle();
    const QString root = w_->NodeByKey("N0")->text(0);
    const QStringList list = ListTexts();

    // the list is drawn from the new data, then the command fails
    Clear();
    {
      const testenv::FailingRedraw failing(ModShowFreFun::ReShowListByData);
      (open ? w_->mnuFileOpen : w_->mnuFileNew)->trigger();
    }
    QCOMPARE(pw_->offered.size(), std::size_t(open ? 1 : 0));
    QVERIFY(!f_.msg->shown.empty());
    QCOMPARE(QString::fromStdString(f_.msg->shown.back().text),
             testenv::FailedCommandText(command));
    QCOMPARE(testenv::Differing(KeptState(), before), QString());
    QCOMPARE(w_->windowTitle(), caption);
    QCOMPARE(w_->NodeByKey("N0")->text(0), root);
    QCOMPARE(ListTexts(), list);

    // Ctrl+V on an empty row pastes the channel copied before the command
    ListKey(7, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(ModDataDefine::WorkingStore().Get(7));
    QCOMPARE(RowTexts(7), copied);
  }

  // Ending the program with unsaved changes: Cancel stays, a Yes whose save is cancelled stays,
  // Yes with a save ends it.
  void exitAsksAboutUnsavedChanges() {
    Modify();
    f_.msg->answer(platform::vbCancel);
    w_->mnuFileExit->trigger();
    QVERIFY(frmMain::Instance());
    f_.msg->answer(platform::vbYes);  // the save dialog is cancelled
    w_->mnuFileExit->trigger();
    QCOMPARE(files_->shown.size(), std::size_t(1));
    QVERIFY(frmMain::Instance());
    Clear();
    f_.msg->answer(platform::vbYes);
    files_->answer(Path("last.dat"));
    w_->mnuFileExit->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!frmMain::Instance());
    QCOMPARE(ReadBytes(Path("last.dat")).size(), std::size_t(8631));
  }
};

}  // namespace Model2

QTEST_MAIN(Model2::FileCommandsTest)
#include "FileCommandsTest.moc"

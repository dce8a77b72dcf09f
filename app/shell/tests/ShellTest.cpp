// The first program's start-up, main window, layout, language applier, About box, band dialog and
// shut-down, run offscreen against a temporary program folder.
#include "app/editors/channel/ModBatch.h"
#include "app/editors/settings/FrmDTMF.h"
#include "app/kit/FlexGrid.h"
#include "app/print/FrmPrintList.h"
#include "app/print/ModPrintEnglish.h"
#include "app/shell/FrmLanguage.h"
#include "app/shell/FrmModel.h"
#include "app/shell/ModMainApp.h"
#include "app/kit/Module1.h"
#include "app/shell/frmAbout.h"
#include "app/shell/frmMain.h"
#include "common/link/ModSetComm2.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModMain.h"
#include "common/model/ModMainStart.h"
#include "common/model/ModMainText.h"
#include "common/model/ModPreFile.h"
#include "platform/AtomicFile.h"
#include "platform/Profile.h"
#include "platform/System.h"
#include "tests/support/ShellProbe.h"
#include "tests/support/TestEnv.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <clocale>
#include <fstream>
#include <memory>

using testenv::ReadBytes;
using testenv::TreeKeys;
using testenv::VisibleItems;
using testenv::ScriptedFileDialog;
using testenv::ScriptedMsgBox;
using testenv::TempProgramDir;

namespace {

std::string SetupKey(const std::string& key) {
  return platform::GetPrivateProfileString("language", key, "<none>", ModMain::SetupFilePath());
}

// Closes the main window and lets it be deleted.
void CloseMain() {
  if (frmMain* w = frmMain::Instance()) {
    w->close();
    // The deferred deletion runs now, so the next Start in the same slot begins without the old
    // window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace

// Each slot prepares a program folder, starts the program through ModMain::Main and inspects it;
// cleanup closes whatever window is left and puts the language back to 1 and the locale back to C.
class ShellTest : public QObject {
  Q_OBJECT

  QTemporaryDir settingsDir_;
  std::unique_ptr<TempProgramDir> dir_;
  std::unique_ptr<ScriptedMsgBox> msg_;

  // A program folder with the built-in language files and the given "mysetup.ini".
  void Prepare(const std::string& setup = "[language]\nIsFirstRun=0\ncomPort=3\nHandshaking=0\n"
                                          "StopBit=1\nFactoryFres=0\n") {
    dir_ = std::make_unique<TempProgramDir>(true);
    // An empty setup text writes no file, the missing-file case of setupFile.
    if (!setup.empty()) dir_->write("language/mysetup.ini", setup);
    msg_ = std::make_unique<ScriptedMsgBox>();
  }

  frmMain* Start() {
    // Null when Main fails, which the slots check with QVERIFY.
    if (!ModMain::Main()) return nullptr;
    return frmMain::Instance();
  }

 private slots:
  void initTestCase() {
    // the window position goes to a settings folder of the test's own
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
    // The About box shows this version.
    QCoreApplication::setApplicationVersion("2.0.0");
    platform::SetAppTitle("VQ_471");
    // eight serial ports, whatever the machine has
    ModSetComm2::SetSystemPortSource([] {
      std::vector<std::string> ports;
      for (int i = 0; i < 8; ++i) ports.push_back("/dev/ttyUSB" + std::to_string(i));
      return ports;
    });
  }

  void cleanup() {
    CloseMain();
    msg_.reset();
    dir_.reset();
    // Language 1 again, for the slots that change it through VQ_LANG.
    qputenv("VQ_LANG", "1");
    // Qt's locale back to C after the German slot.
    QLocale::setDefault(QLocale::c());
  }

  // ---------------------------------------------------------------- "mysetup.ini"

  void setupFile_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("firstRun");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("handshaking");
    QTest::addColumn<int>("stopBits");
    QTest::addColumn<int>("factory");
    QTest::addColumn<QString>("firstRunAfter");
    QTest::addColumn<QString>("portAfter");
    // %1 is the first-run value, %2 the port; the other keys stay fixed at values none of the
    // defaults has, so each row also shows they are read.
    const QString full = "[language]\nIsFirstRun=%1\nSkin=blue\ncomPort=%2\nHandshaking=2\n"
                         "StopBit=2\nFactoryFres=1\n";
    // Columns after the setup text: first run, port, handshaking, stop bits, factory flag, then
    // the first-run and port texts found in the file after start.
    QTest::newRow("first run 1 is rewritten as 0")
        << full.arg("1", "4") << true << 4 << 2 << 2 << 1 << "0" << "4";
    QTest::newRow("first run 0 is left alone") << full.arg("0", "4") << false << 4 << 2 << 2 << 1
                                               << "0" << "4";
    QTest::newRow("True is a truth value") << full.arg("True", "4") << true << 4 << 2 << 2 << 1
                                           << "0" << "4";
    // A false value is left as written, "false" included; only a first run is rewritten as 0.
    QTest::newRow("False is a truth value") << full.arg("false", "4") << false << 4 << 2 << 2
                                            << 1 << "false" << "4";
    // yes is no truth value and counts as a first run.
    QTest::newRow("malformed first run counts as a first run")
        << full.arg("yes", "4") << true << 4 << 2 << 2 << 1 << "0" << "4";
    QTest::newRow("empty port gives the first port and is written")
        << full.arg("0", "") << false << 1 << 2 << 2 << 1 << "0" << "1";
    // 70000 does not fit in 16 bits and gives port 1 like an empty one.
    QTest::newRow("port outside 16 bits") << full.arg("0", "70000") << false << 1 << 2 << 2 << 1
                                          << "0" << "1";
    // Blanks round the number are ignored.
    QTest::newRow("port with blanks") << full.arg("0", "  7 ") << false << 7 << 2 << 2 << 1
                                      << "0" << "7";
    // Port 12 is past the eight listed, so port 1 is used and written.
    QTest::newRow("saved port no longer listed gives the first port")
        << full.arg("0", "12") << false << 1 << 2 << 2 << 1 << "0" << "1";
    // x1, 1.5, an empty value and -: each key falls back to handshaking 0, stop bits 1 and factory
    // 0, and the file counts as a first run.
    QTest::newRow("missing and malformed keys take first-run values")
        << "[language]\ncomPort=x1\nHandshaking=1.5\nStopBit=\nFactoryFres=-\n" << true << 1 << 0
        << 1 << 0 << "0" << "1";
    // No file at all gives the same values.
    QTest::newRow("missing file") << "" << true << 1 << 0 << 1 << 0 << "0" << "1";
  }

  void setupFile() {
    QFETCH(QString, setup);
    QFETCH(bool, firstRun);
    QFETCH(int, port);
    QFETCH(int, handshaking);
    QFETCH(int, stopBits);
    QFETCH(int, factory);
    QFETCH(QString, firstRunAfter);
    QFETCH(QString, portAfter);
    Prepare(setup.toStdString());
    QVERIFY(Start());
    QCOMPARE(ModGlobeV::IsFirstRun, firstRun);
    QCOMPARE(ModGlobeV::ComPortNo, port);
    QCOMPARE(int(ModGlobeV::ComHandshaking), handshaking);
    QCOMPARE(int(ModGlobeV::ComStopBits), stopBits);
    QCOMPARE(int(ModGlobeV::UseFactoryFreqs), factory);
    QCOMPARE(QString::fromStdString(SetupKey("IsFirstRun")), firstRunAfter);
    QCOMPARE(QString::fromStdString(SetupKey("comPort")), portAfter);
    // the device path of the port in force is kept beside its number
    QCOMPARE(QString::fromStdString(SetupKey("comPortPath")),
             QString("/dev/ttyUSB%1").arg(port - 1));
    // No row makes the start show a message.
    QVERIFY(msg_->shown.empty());
  }

  void startUpStateAndInitialisers() {
    Prepare();
    // Values other than 0 before start, so the zeros after it come from start itself.
    ModMain::BandType = 2;
    ModGlobeV::EditChannelNo = 9;
    ModGlobeV::CurGridRow = 5;
    QVERIFY(Start());
    QCOMPARE(int(ModMain::BandType), 0);
    QCOMPARE(ModGlobeV::EditChannelNo, 0);
    QCOMPARE(ModGlobeV::CurGridRow, 0);
    QCOMPARE(ModMain::ModelName, std::string("VQ-471"));
    QCOMPARE(ModMain::RadioVersion, std::string("V200"));
    // Index 2 holds the Chinese texts.
    QCOMPARE(ModMain::FileErrorText[2], std::string("文件错误。"));
    QCOMPARE(ModFunLang::CloseCaption[1], std::string("&Close"));
    QCOMPARE(ModPrintEnglish::PrintTitleText[2], std::string("VQ_471 对讲机编程信息"));
    QVERIFY(!ModPreFile::IsDataModified());  // new default data count as unchanged
  }

  // File > Print stays hidden; its handler shows the print-item dialog modal.
  void filePrintShowsThePrintList() {
    Prepare();
    frmMain* w = Start();
    QVERIFY(w);
    QVERIFY(!w->mnuFilePrint->isVisible());
    QString title;
    bool modal = false;
    // A zero timer fires inside the dialog's own event loop, since mnuFilePrint_Click returns only
    // once the modal dialog closes; Command2 closes it.
    QTimer::singleShot(0, [&] {
      if (auto* d = qobject_cast<FrmPrintList*>(QApplication::activeModalWidget())) {
        title = d->windowTitle();
        modal = d->isModal() && d->Loaded();
        d->Command2->click();
      }
    });
    w->mnuFilePrint_Click();
    QCOMPARE(title, QString::fromUtf8("打印列表"));
    QVERIFY(modal);
    // No modal window is left once the handler returns.
    QVERIFY(!QApplication::activeModalWidget());
  }

  // ---------------------------------------------------------------- "Setting.ini" and "BatchFun.ini"

  void featureFlagsWithoutFile() {
    Prepare();
    // Flags other than 0 before start, so the zeros come from start itself.
    ModGlobeV::FeatureFlags = {5, 5, 5, 5};
    QVERIFY(Start());
    QCOMPARE(ModGlobeV::FeatureFlags, (std::array<Integer, 4>{0, 0, 0, 0}));
    QVERIFY(platform::FileExists(ModMain::SettingFilePath()));  // created empty
    CloseMain();
    // On close the four flags go to the file as eight zero bytes.
    QCOMPARE(ReadBytes(ModMain::SettingFilePath()), std::vector<std::uint8_t>(8, 0));
  }

  void featureFlagsRoundTrip() {
    Prepare();
    // Twelve bytes: the four flags in the first eight, then "tail".
    dir_->write("Setting.ini", std::string("\x01\x00\xff\xff\x02\x00\x00\x80tail", 12));
    QVERIFY(Start());
    QCOMPARE(ModGlobeV::FeatureFlags, (std::array<Integer, 4>{1, -1, 2, -32768}));
    ModGlobeV::FeatureFlags = {0, 1, 0, 1};
    CloseMain();
    // On close the new flags replace the first eight bytes; the bytes after them stay.
    const std::string expected("\x00\x00\x01\x00\x00\x00\x01\x00tail", 12);
    QCOMPARE(ReadBytes(ModMain::SettingFilePath()),
             std::vector<std::uint8_t>(expected.begin(), expected.end()));
  }

  void featureFlagsUnreadable() {
    Prepare();
    // A folder named Setting.ini, which cannot be read as a file.
    QDir(QString::fromStdString(dir_->path())).mkpath("Setting.ini");  // a folder, not a file
    QVERIFY(Start());
    // Flags that cannot be read are 1, 1, 1, 0, unlike the zeros of a missing file.
    QCOMPARE(ModGlobeV::FeatureFlags, (std::array<Integer, 4>{1, 1, 1, 0}));
    CloseMain();  // the flags cannot be stored: nothing is said, the program closes
    QVERIFY(msg_->shown.empty());
  }

  void batchItems() {
    Prepare();
    QVERIFY(Start());
    // Without a file, start writes 21 flags, all 1 but the last, and keeps the same values in
    // memory.
    std::vector<std::uint8_t> defaults(21, 1);
    defaults[20] = 0;
    QCOMPARE(ReadBytes(ModBatch::BatchFilePath()), defaults);
    QCOMPARE(std::vector<std::uint8_t>(ModBatch::BatchItemFlags.begin(),
                                       ModBatch::BatchItemFlags.end()),
             defaults);
    CloseMain();

    // an existing file is read as it is, except that the SM/AM flag is always cleared in memory
    std::string stored(21, '\0');
    stored[3] = 1;
    stored[19] = 0;
    stored[20] = 1;
    dir_->write("BatchFun.ini", stored);
    QVERIFY(Start());
    // A flag set in the file is set in memory, and one clear in the file stays clear.
    QCOMPARE(int(ModBatch::BatchItemFlags[3]), 1);
    QCOMPARE(int(ModBatch::BatchItemFlags[0]), 0);
    QCOMPARE(int(ModBatch::BatchItemFlags[20]), 0);
    // The cleared flag is not written back: the file keeps the stored bytes.
    QCOMPARE(ReadBytes(ModBatch::BatchFilePath()),
             std::vector<std::uint8_t>(stored.begin(), stored.end()));
  }

  // ---------------------------------------------------------------- menus, tool bar, tree

  void menusToolBarAndTree() {
    Prepare();
    frmMain* w = Start();
    QVERIFY(w);
    QStringList top;
    for (QAction* a : w->menuBar()->actions()) top << a->objectName();
    QCOMPARE(top, QStringList({"mnuFile", "MnuModel", "mnuEdit", "MnuSet", "mnuPro", "MnuView",
                               "MnuHelp"}));
    // VisibleItems gives the object names of the visible items, "-" for a separator.
    QCOMPARE(VisibleItems(w->mnuFile),
             QStringList({"mnuFileNew", "mnuFileOpen", "mnuFileSave", "mnuFileSaveAs", "-",
                          "mnuFileExit"}));
    QCOMPARE(VisibleItems(w->mnuEdit),
             QStringList({"mnuEditCH", "MnuViewSetMode", "MnuViewDTMF", "MnuView2Tone",
                          "MnuView5Tone", "MnuViewAlert", "MnuCommBook", "MnuViewNote", "MnuEMg",
                          "-", "MnuCHBatch"}));
    QCOMPARE(VisibleItems(w->mnuEditCH),
             QStringList({"mnuEditCH_Normal", "mnuEditCH_Limit", "mnuEditCH_Hyper1",
                          "mnuEditCH_Hyper2"}));
    QCOMPARE(VisibleItems(w->MnuSet), QStringList({"MnuSetCom", "MnuSetInit"}));
    QCOMPARE(VisibleItems(w->MnuHelp), QStringList({"MnuHelpAbout"}));
    QVERIFY(w->MnuViewToolBar->isChecked() && w->MnuViewStatusBar->isChecked());
    QCOMPARE(w->mnuFileSave->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));

    QStringList buttons;
    // Tool buttons are named by their data, separators as "-".
    for (QAction* a : w->tbToolBar->actions())
      buttons << (a->isSeparator() ? QString("-") : a->data().toString());
    QCOMPARE(buttons, QStringList({"TNewFile", "TOpenFile", "TSaveFile", "-", "TCommRead",
                                   "TCommPort", "TCommWrite", "-", "TAbout"}));
    // The port button alone has no tool tip.
    QCOMPARE(w->ToolButton("TCommPort")->toolTip(), QString());
    QCOMPARE(w->ToolButton("TSaveFile")->toolTip(), QString("Save"));

    // Tree keys in display order, not in number order: N11 before N8, N15 before N9.
    QCOMPARE(TreeKeys(w->tvTreeView),
             QStringList({"N0", "N1", "N100", "N101", "N102", "N103", "N4", "N5", "N6", "N7",
                          "N11", "N8", "N15", "N9"}));
    QCOMPARE(w->NodeByKey("N0")->text(0), QString("VQ-471"));
    QCOMPARE(w->NodeByKey("N1")->text(0), QString("CH"));
    QVERIFY(w->NodeByKey("N0")->isExpanded() && w->NodeByKey("N1")->isExpanded());
    // The filter as description and pattern split by "|".
    QCOMPARE(w->FileFilter, std::string("Data File (*.dat)|*.dat"));

    // the 51 standard tones, then the custom-tone item the list layout appends
    QCOMPARE(w->ComboCTCSS->count(), 52);
    // Item 50 is the last standard tone; 51 is the custom-tone item.
    QCOMPARE(w->ComboCTCSS->itemText(50), QString("254.1"));
    // 512 DCS codes, items 0 to 511.
    QCOMPARE(w->ComboDCS->count(), 512);
    QCOMPARE(w->ComboDCS->itemText(19), QString("023N"));
    QCOMPARE(w->ComboDCS->itemText(511), QString("777N"));
    // Both tone combos start hidden.
    QVERIFY(w->ComboCTCSS->isHidden() && w->ComboDCS->isHidden());
  }

  void languageTexts_data() {
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("normalNode");
    QTest::addColumn<QStringList>("qtTexts");
    // Rows: the VQ_LANG value, the File menu title, the N100 node text and the Yes, No, Cancel and
    // Open texts of Qt's own dialogs.
    QTest::newRow("English") << QByteArray("1") << "&File" << "Normal"
                             << QStringList({"&Yes", "&No", "Cancel", "&Open"});
    QTest::newRow("Chinese") << QByteArray("2") << "文件(&F)" << "普通信道"
                             << QStringList({"是(&Y)", "否(&N)", "取消", "打开(&O)"});
  }

  void languageTexts() {
    QFETCH(QByteArray, lang);
    QFETCH(QString, file);
    QFETCH(QString, normalNode);
    QFETCH(QStringList, qtTexts);
    // Read by the program at start; cleanup sets it back to 1.
    qputenv("VQ_LANG", lang);
    Prepare();
    frmMain* w = Start();
    QVERIFY(w);
    QCOMPARE(w->mnuFile->title(), file);
    QCOMPARE(w->NodeByKey("N100")->text(0), normalNode);
    // Qt's own buttons speak the same language: the save prompt's and the Open dialog's
    {
      QMessageBox box;
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      QFileDialog open;
      // Qt's own dialog, not the platform's, so its button box exists as a widget to read.
      open.setOption(QFileDialog::DontUseNativeDialog);
      open.setAcceptMode(QFileDialog::AcceptOpen);
      auto* buttons = open.findChild<QDialogButtonBox*>();
      QVERIFY(buttons);
      const QStringList shown = {box.button(QMessageBox::Yes)->text(),
                                 box.button(QMessageBox::No)->text(),
                                 box.button(QMessageBox::Cancel)->text(),
                                 buttons->button(QDialogButtonBox::Open)->text()};
      QCOMPARE(shown, qtTexts);
    }
    // every menu item, tree node and tool tip carries a text of the language in force
    for (QAction* a : w->findChildren<QAction*>()) {
      // Only actions with a tag carry language texts; the tag is the id of the text.
      if (a->isSeparator() || Module1::Tag(a).isEmpty()) continue;
      QCOMPARE(a->text(), QString::fromStdString(
                              ModFunLang::GetLangText(Module1::Tag(a).toInt())));
      QVERIFY2(!a->text().isEmpty(), qPrintable(a->objectName()));
    }
    for (QTreeWidgetItemIterator it(w->tvTreeView); *it; ++it)
      QVERIFY(!(*it)->text(0).isEmpty());
    // within each menu, and on the menu bar, no two items share an access key (items hidden in
    // this program included, for the switches and factory mode that show them)
    QList<QList<QAction*>> menus = {w->menuBar()->actions()};
    // Each menu's items form a group of their own beside the menu bar's; an access key must be
    // unique only within its group.
    for (QMenu* m : w->findChildren<QMenu*>()) menus << m->actions();
    for (const QList<QAction*>& items : menus) {
      QMap<QKeySequence, QString> keys;
      for (QAction* a : items) {
        if (a->isSeparator()) continue;
        // The key after the & of the text; an item without one fails, as does a key already taken
        // in the same group.
        const QKeySequence key = QKeySequence::mnemonic(a->text());
        QVERIFY2(!key.isEmpty(), qPrintable(a->text()));
        QVERIFY2(!keys.contains(key), qPrintable(keys.value(key) + " / " + a->text()));
        keys.insert(key, a->text());
      }
    }
    // The port button is left out, since its tool tip is empty.
    for (QAction* a : w->tbToolBar->actions())
      if (!a->isSeparator() && a->data() != "TCommPort") QVERIFY(!a->toolTip().isEmpty());
  }

  void languageChooserReloadsTheWindow() {
    Prepare();
    frmMain* w = Start();
    QVERIFY(w);
    FrmLanguage chooser(w);
    // Two languages, English first and chosen.
    QCOMPARE(chooser.Combo1->count(), 2);
    QCOMPARE(chooser.Combo1->currentIndex(), 0);
    QCOMPARE(chooser.CommandOK->text(), QString("OK"));
    chooser.Combo1->setCurrentIndex(1);
    // Index 1 is language 2, Chinese; OK applies it to the open window at once.
    chooser.CommandOK_Click();
    QCOMPARE(ModGlobeV::LangIndex, 2);
    QCOMPARE(w->mnuFile->title(), QString("文件(&F)"));
    QCOMPARE(w->mnuFileSave->text(), QString("保存(&S)"));
    QCOMPARE(w->NodeByKey("N4")->text(0), QString("功能设置"));
    QCOMPARE(w->FileFilter, std::string("数据文件 (*.dat)|*.dat"));

    FrmLanguage again(w);  // Cancel changes nothing
    again.Combo1->setCurrentIndex(0);
    again.CommandCancel_Click();
    QCOMPARE(ModGlobeV::LangIndex, 2);
  }

  void numbersStayWithPointUnderGermanLocale() {
    // Qt's and the C library's number formats both use a decimal comma here.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // where the system has it
    Prepare();
    frmMain* w = Start();
    QVERIFY(w);
    // Tone and limit values keep the point and their exact value.
    QCOMPARE(w->ComboCTCSS->itemText(1), QString("67.0"));
    QCOMPARE(ModGlobeV::RxHighLimit[2], Freq10(39999500));
    {
      frmAbout about(w);
      // The version text keeps its points.
      QCOMPARE(about.lblVersion->text(), QString("Version 2.0.0"));
    }
    w->resize(1000, 700);
    CloseMain();
    // The width stored on close is digits only, with no separator.
    const std::string width = platform::GetSetting("VQ_471", "Settings", "MainWidth", "");
    QVERIFY(!width.empty());
    for (char c : width) QVERIFY(c >= '0' && c <= '9');
    // The C library's locale goes back; cleanup handles Qt's.
    std::setlocale(LC_NUMERIC, "C");
  }

  // ---------------------------------------------------------------- layout in twips

  void layout() {
    Prepare();
    frmMain* w = Start();
    QVERIFY(w);
    // 15000 by 9000 twips, turned into pixels of this screen.
    w->resize(Module1::TwipsToPixels(15000), Module1::TwipsToPixels(9000));
    QApplication::processEvents();
    // One pixel in twips, the tolerance for each converted length.
    const double tpp = Module1::TwipsPerPixel();
    auto tw = [](int px) { return Module1::PixelsToTwips(px); };
    // The split lies at 2400 twips; the tree fills it, the grid starts 30 twips further right at
    // 2430, at the same top, and is 30 twips shorter than the tree.
    QCOMPARE(w->SplitterLeft(), 2400.0);
    QVERIFY(qAbs(tw(w->tvTreeView->width()) - 2400) <= tpp);
    QVERIFY(qAbs(tw(w->MSFlexGrid1[0]->x()) - 2430) <= tpp);
    QCOMPARE(w->MSFlexGrid1[0]->y(), w->tvTreeView->y());
    QVERIFY(qAbs(tw(w->tvTreeView->height() - w->MSFlexGrid1[0]->height()) - 30) <= tpp);
    // the channel grid gets the spare width in its last column: no horizontal scrolling
    {
      FlexGrid* g = w->MSFlexGrid1[0];
      int others = 0;
      // Columns 1 to 11 that are shown; column 12 takes what is left of the viewport, and 0 when
      // they already fill it.
      for (int c = 1; c < 12; ++c)
        if (!g->isColumnHidden(c)) others += g->columnWidth(c);
      QCOMPARE(g->columnWidth(12), std::max(0, g->viewport()->width() - others));
    }

    testenv::CheckShellLayout(w, w->MSFlexGrid1[0], 30, 11438);
  }

  void firstStartFitsTheScreen() {
    // Removes any position saved by an earlier run, so the window starts with no stored size.
    QSettings("VQRadio", "VQ_471").clear();  // no position of an earlier run
    Prepare();
    frmMain* w = Start();
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QRect screen = w->screen()->availableGeometry();
    // the whole window, frame and title included, and its status bar lie on the screen
    QTRY_VERIFY2(screen.contains(w->frameGeometry()),
                 qPrintable(QString("%1x%2 on %3x%4").arg(w->frameGeometry().width())
                                .arg(w->frameGeometry().height()).arg(screen.width())
                                .arg(screen.height())));
    QVERIFY(w->frameGeometry().width() > w->width());  // the platform draws a frame
    // With no stored size the outer window fills the whole available area.
    QCOMPARE(w->frameGeometry().size(), screen.size());
    QVERIFY(w->statusBar()->isVisible());
    // The status bar's rectangle in screen coordinates.
    const QRect bar(w->statusBar()->mapToGlobal(QPoint(0, 0)), w->statusBar()->size());
    QVERIFY(screen.contains(bar));
  }

  // The fitting of a stored window rectangle to the part of a screen that windows may use.
  void storedWindowFitsTheArea_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QRect>("opens");
    // a screen of its own, and the free area below a panel of a screen right of another one
    for (const QRect area : {QRect(0, 0, 1024, 768), QRect(1600, 28, 1280, 996)})
      for (const testenv::StoredWindow& c : testenv::StoredWindows(area))
        QTest::addRow("%dx%d at %d,%d, %s", area.width(), area.height(), area.x(), area.y(),
                      c.name)
            << area << c.stored << c.opens;
    // A window saved on a larger screen opens filling this one; in the next row an area 150 wide
    // is below the minimum of 200, so the window starts at the area's left edge x 10, keeps y 50
    // and height 300, and is 200 wide.
    QTest::newRow("a 1600x1000 run on a 1024x768 screen")
        << QRect(0, 0, 1024, 768) << QRect(1, 0, 1598, 975) << QRect(0, 0, 1024, 768);
    // never narrower than the narrowest window: from the area's left edge
    QTest::newRow("area narrower than the window's minimum")
        << QRect(10, 0, 150, 600) << QRect(-40, 50, 400, 300) << QRect(10, 50, 200, 300);
  }

  void storedWindowFitsTheArea() {
    QFETCH(QRect, area);
    QFETCH(QRect, stored);
    QFETCH(QRect, opens);
    // 200 is the smallest width FitToArea allows.
    QCOMPARE(ShellWindow::FitToArea(stored, area, 200), opens);
  }

  // A window position stored on a larger screen or on one no longer there opens wholly on the
  // screen, frame and title included; one that fits opens where it was.
  void storedPositionOpensOnTheScreen_data() { testenv::AddStoredWindowRows(); }

  void storedPositionOpensOnTheScreen() {
    QFETCH(QRect, stored);
    QFETCH(QRect, opens);
    // Stored before start, which reads it.
    testenv::StoreWindowPosition("VQ_471", stored);
    Prepare();
    frmMain* w = Start();
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // QTRY waits for the window system to apply the position.
    QTRY_COMPARE(w->frameGeometry(), opens);
    QVERIFY(w->screen()->availableGeometry().contains(w->frameGeometry()));
  }

  void windowPositionKeptPerUser() {
    Prepare();
    frmMain* w = Start();
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // 1500 by 750 twips from the screen's corner.
    w->move(Module1::TwipsToPixels(1500), Module1::TwipsToPixels(750));
    // a window that fits the screen (800 pixels wide offscreen) opens as it was
    w->resize(Module1::TwipsToPixels(10500), Module1::TwipsToPixels(8000));
    QApplication::processEvents();
    const QRect outer = w->frameGeometry();  // the stored values are the outer edges
    CloseMain();
    // A stored setting as a number, -1 when missing.
    const auto stored = [](const char* key) {
      return std::stol(platform::GetSetting("VQ_471", "Settings", key, "-1"));
    };
    // Width, height and left are kept within 15 twips of the outer frame.
    QVERIFY(qAbs(stored("MainWidth") - Module1::PixelsToTwips(outer.width())) <= 15);
    QVERIFY(qAbs(stored("MainHeight") - Module1::PixelsToTwips(outer.height())) <= 15);
    QVERIFY(qAbs(stored("MainLeft") - Module1::PixelsToTwips(outer.x())) <= 15);

    w = Start();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The second start opens at the stored outer size, so the client width is 10500 twips again.
    QTRY_COMPARE(w->frameGeometry().size(), outer.size());
    QVERIFY(qAbs(Module1::PixelsToTwips(w->width()) - 10500) <= 15);
    // a minimised window leaves the stored position as it was
    w->resize(Module1::TwipsToPixels(5000), Module1::TwipsToPixels(4000));
    // The smaller size is set, then minimised: the close must not store it.
    w->showMinimized();
    QApplication::processEvents();
    QVERIFY(w->isMinimized());
    CloseMain();
    QVERIFY(qAbs(stored("MainWidth") - Module1::PixelsToTwips(outer.width())) <= 15);
  }

  void treeAndListKindCommands() {
    Prepare();
    frmMain* w = Start();
    QVERIFY(w);
    // Node N102 chooses list kind 2 and shows Frame1.
    w->tvTreeView_NodeClick(w->NodeByKey("N102"));
    QCOMPARE(ModGlobeV::ChannelListKind, 2);
    QVERIFY(!w->Frame1->isHidden());
    w->MnuViewRadio_Click();  // the broadcast grid in view
    QVERIFY(w->MSFlexGrid1[0]->isHidden() && !w->MSFlexGrid1[2]->isHidden());
    w->tvTreeView_NodeClick(w->NodeByKey("N1"));  // back, list kind and panel untouched
    QVERIFY(!w->MSFlexGrid1[0]->isHidden() && w->MSFlexGrid1[2]->isHidden());
    QCOMPARE(ModGlobeV::ChannelListKind, 2);
    // The limit list: kind 1, panel hidden.
    w->mnuEditCH_Limit->trigger();
    QCOMPARE(ModGlobeV::ChannelListKind, 1);
    QVERIFY(w->Frame1->isHidden());

    // the broadcast grid's editor opens no context menu on the right button
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(2, 2),
                           w->Text2->mapToGlobal(QPoint(2, 2)));
    QVERIFY(QCoreApplication::sendEvent(w->Text2, &menu));
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QVERIFY(QCoreApplication::sendEvent(w->Text2, &right));
  }

  // The DTMF command and tree node open the DTMF dialog modal, without an owner window.
  void dtmfDialogFromMenuAndTree() {
    Prepare();
    frmMain* w = Start();
    QVERIFY(w);
    // 255 before the dialog opens; opening sets it to 9.
    ModGlobeV::WorkingRadioData.Signal.DTMF.GroupCode = 255;
    int opened = 0;
    QTimer poll;
    // trigger blocks while the modal dialog runs, so a 5 ms timer finds it from inside its event
    // loop, checks it and cancels it.
    connect(&poll, &QTimer::timeout, this, [&] {
      auto* d = qobject_cast<FrmDTMF*>(QApplication::activeModalWidget());
      if (!d) return;
      ++opened;
      QVERIFY(d->parentWidget() == nullptr);
      QCOMPARE(int(ModGlobeV::WorkingRadioData.Signal.DTMF.GroupCode), 9);  // a person's opening
      d->CommandCancel->click();
    });
    poll.start(5);
    w->MnuViewDTMF->trigger();
    // Menu and tree node each open it once.
    QCOMPARE(opened, 1);
    w->tvTreeView_NodeClick(w->NodeByKey("N5"));
    QCOMPARE(opened, 2);
  }

  // ---------------------------------------------------------------- exit with unsaved changes

  void exitWithUnsavedChanges() {
    Prepare();
    frmMain* w = Start();
    QVERIFY(w);
    ModGlobeV::WorkingRadioData.BeepTone ^= 1;
    QVERIFY(ModPreFile::IsDataModified());

    msg_->answer(platform::vbCancel);  // Cancel stays
    // close returns false while the window stays.
    QVERIFY(!w->close());
    QCOMPARE(msg_->shown.size(), std::size_t(1));
    // The prompt is MSG 9001 of english.ini.
    QCOMPARE(msg_->shown[0].text,
             platform::GetPrivateProfileString("MSG", "9001", "",
                                               dir_->file("language/english.ini")));
    QCOMPARE(msg_->shown[0].style, platform::vbYesNoCancel | platform::vbExclamation);

    ScriptedFileDialog files;
    files.answer("");  // Yes, then the Save As dialog of untitled data is cancelled: stays
    msg_->answer(platform::vbYes);
    QVERIFY(!w->close());
    // Yes with untitled data opens a Save dialog.
    QCOMPARE(files.shown.size(), std::size_t(1));
    QVERIFY(files.shown[0].save);

    files.answer(dir_->file("saved"));  // Yes and a name: saved as "saved.dat", then closes
    msg_->answer(platform::vbYes);
    QVERIFY(w->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(platform::FileExists(dir_->file("saved.dat")));

    // A new start with one change, then No.
    w = Start();
    ModGlobeV::WorkingRadioData.BeepTone ^= 1;
    msg_->answer(platform::vbNo);  // No closes without saving
    QVERIFY(w->close());
  }

  // ---------------------------------------------------------------- language applier

  void applyFormLanguage() {
    Prepare();
    ModMain::SetLanguage(1);
    QWidget form;
    // 5052 on the form sets its title, 1039 on a label its text.
    Module1::SetTag(&form, 5052);
    auto* tagged = new QLabel("keep", &form);
    Module1::SetTag(tagged, 1039);
    // A widget without a tag keeps its text.
    auto* untagged = new QLabel("keep", &form);
    auto* ok = new QPushButton("keep", &form);
    // A tag with text after the number still uses the number.
    ok->setProperty("Tag", "101 and more");
    auto* zero = new QPushButton("keep", &form);
    // Tag 0 changes nothing.
    zero->setProperty("Tag", "0");
    auto* tipped = new QPushButton("keep", &form);
    // A number in a tool tip is taken as the id of its text.
    tipped->setToolTip("1036");
    QMenuBar bar(&form);
    // Menu titles and action texts that are numbers are ids too; the action's id is kept in its
    // tag.
    QMenu* menu = bar.addMenu("1000");
    auto* item = new QAction("1003", &form);
    menu->addAction(item);

    Module1::ApplyFormLanguage(&form);
    QCOMPARE(form.windowTitle(), QString("About"));
    QCOMPARE(tagged->text(), QString("Version"));
    QCOMPARE(untagged->text(), QString("keep"));
    QCOMPARE(ok->text(), QString("OK"));
    QCOMPARE(zero->text(), QString("keep"));
    QCOMPARE(tipped->toolTip(), QString("&System Info..."));
    QCOMPARE(item->text(), QString("&Save"));
    QCOMPARE(Module1::Tag(item), QString("1003"));
    QCOMPARE(menu->title(), QString("&File"));
    // The font follows the language file.
    QCOMPARE(form.font().family(), QString("DejaVu Sans"));

    ModMain::SetLanguage(2);  // applied again: the menu ids were kept in the tags
    Module1::ApplyFormLanguage(&form);
    QCOMPARE(item->text(), QString("保存(&S)"));
    QCOMPARE(menu->title(), QString("文件(&F)"));
    QCOMPARE(ok->text(), QString("确定"));

    // a language file without font texts, and no built-in file behind it: the font stays, the
    // texts are still applied
    dir_ = std::make_unique<TempProgramDir>();
    // Only an OTHER section, no font texts.
    dir_->write("language/english.ini", "[OTHER]\n101=Fine\n");
    ModMain::SetLanguage(1);
    const QFont before = form.font();
    Module1::ApplyFormLanguage(&form);
    QCOMPARE(form.font(), before);
    QCOMPARE(ok->text(), QString("Fine"));
  }

  // ---------------------------------------------------------------- About box and band dialog

  void aboutBox() {
    Prepare();
    frmMain* w = Start();
    QVERIFY(w);
    frmAbout about(w);
    QCOMPARE(about.windowTitle(), QString("About"));
    QCOMPARE(about.lblTitle->text(), QString("VQ_471"));
    QCOMPARE(about.lblVersion->text(), QString("Version 2.0.0"));
    QCOMPARE(about.lblDescription->text().toStdString(), ModFunLang::GetLangText(2101));
    QCOMPARE(about.lblDisclaimer->text().toStdString(), ModFunLang::GetLangText(2100));
    QCOMPARE(about.cmdOK->text(), QString("OK"));
    QCOMPARE(about.cmdSysInfo->text(), QString("&System Info..."));
    about.show();
    // System Info shows a message and leaves the box open.
    about.cmdSysInfo->click();
    QCOMPARE(msg_->shown.size(), std::size_t(1));
    QCOMPARE(msg_->shown[0].text, std::string("此时系统信息不可用"));
    QVERIFY(about.isVisible());
  }

  void bandDialog() {
    Prepare();
    frmMain* w = Start();
    QVERIFY(w);
    {
      FrmModel dlg(w);
      QCOMPARE(dlg.windowTitle(), QString("Model"));
      QCOMPARE(dlg.Combo1[0]->currentText(), QString("VQ-471"));
      QVERIFY(!dlg.Combo1[0]->isEnabled());
      // Four bands, band 0 chosen.
      QCOMPARE(dlg.Combo1[1]->count(), 4);
      QCOMPARE(dlg.Combo1[1]->currentIndex(), 0);
      // The description follows the band: three line breaks for band 0, one for band 1.
      QCOMPARE(dlg.Text1->toPlainText().count('\n'), 3);
      dlg.Combo1[1]->setCurrentIndex(1);  // the description follows the list
      QCOMPARE(dlg.Text1->toPlainText().count('\n'), 1);
      // Cancel on the warning keeps band 0.
      msg_->answer(platform::vbCancel);
      dlg.CommandOK_Click();
      QCOMPARE(msg_->shown.size(), std::size_t(1));
      QCOMPARE(msg_->shown[0].title, std::string("Warning"));
      QCOMPARE(msg_->shown[0].text, std::string("Frequency data will be cleared."));
      QCOMPARE(int(ModMain::BandType), 0);
    }
    {
      FrmModel dlg(w);  // the band type in force: no question
      dlg.CommandOK_Click();
      QCOMPARE(msg_->shown.size(), std::size_t(1));
    }
    {
      // With a change pending and band 3 confirmed by OK, the band changes.
      ModGlobeV::WorkingRadioData.BeepTone ^= 1;
      FrmModel dlg(w);
      dlg.Combo1[1]->setCurrentIndex(3);
      msg_->answer(platform::vbOK);
      dlg.CommandOK_Click();
      QCOMPARE(int(ModMain::BandType), 3);
      QVERIFY(!ModPreFile::IsDataModified());  // the new band type's defaults
    }
    {
      ModMain::BandType = 5;  // from a radio: no selection and no description
      FrmModel dlg(w);
      QCOMPARE(dlg.Combo1[1]->currentIndex(), -1);
      QVERIFY(dlg.Text1->toPlainText().isEmpty());
      dlg.CommandOK_Click();
      QCOMPARE(int(ModMain::BandType), 5);
    }
  }
};

QTEST_MAIN(ShellTest)
#include "ShellTest.moc"

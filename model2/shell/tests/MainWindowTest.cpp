// The second program's start-up, main window (menus, tool bar, tree, layout, dialogs) and end,
// run offscreen against a temporary program folder.
#include "app/kit/FlexGrid.h"
#include "app/kit/Module1.h"
#include "app/link/FrmComSet.h"
#include "app/link/FrmPassWord.h"
#include "app/shell/frmAbout.h"
#include "common/link/ModCommFun.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModMainStart.h"
#include "common/model/ModTestData.h"
#include "model2/codec/Mod_AutoTest.h"
#include "model2/codec/Mod_CommSpeed.h"
#include "model2/data/ModDataDefine.h"
#include "model2/data/ModGlobeV.h"
#include "model2/data/ModMain.h"
#include "model2/factory/FrmTestData.h"
#include "model2/factory/Frm_AutoTest.h"
#include "model2/shell/FrmModel.h"
#include "model2/shell/tests/Model2ShellFixture.h"
#include "platform/AtomicFile.h"
#include "platform/Profile.h"
#include "platform/System.h"
#include "tests/support/ShellProbe.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <functional>

using testenv::ReadBytes;
using testenv::TreeKeys;
using testenv::VisibleItems;

namespace Model2 {

namespace {

std::string SetupKey(const std::string& key) {
  return platform::GetPrivateProfileString("language", key, "<none>", ::ModMain::SetupFilePath());
}

// Runs action while a poll answers the modal dialog of type D that it opens: check sees the
// dialog, then it is closed. Returns how many such dialogs were seen.
template <class D>
int WithModal(const std::function<void()>& action, const std::function<void(D*)>& check) {
  // The action blocks inside the modal dialog's own event loop; the timer still fires there, so
  // polling every 5 ms finds the dialog while it is open.
  int seen = 0;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    // Only an active modal widget of type D counts; any other dialog is left alone.
    auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
    if (!d) return;
    ++seen;
    check(d);
    // reject ends the dialog's event loop so action can return; without it the test would wait
    // forever.
    d->reject();
  });
  poll.start(5);
  action();
  // 0 means the action opened no dialog of type D; the timer stops when it is destroyed here.
  return seen;
}

}  // namespace

// Each test prepares a program folder through the fixture and starts the main window from it;
// cleanup also resets factory mode and the language variable, which some tests change.
class MainWindowTest : public QObject {
  Q_OBJECT
  ShellFixture f_;

 private slots:
  void initTestCase() { f_.InitTestCase(); }
  void cleanup() {
    f_.Cleanup();
    ::ModTestData::FactoryMode = false;
    qputenv("VQ_LANG", "1");
  }

  // ---------------------------------------------------------------- start-up

  void setupFile_data() {
    // Columns: the setup file's text, how many ports the machine offers, the port expected, and
    // the IsFirstRun text expected afterwards.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("ports");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("firstRunAfter");
    // %1 fills IsFirstRun and %2 an optional comPortPath line.
    const QString setup = "[language]\nIsFirstRun=%1\ncomPort=7\n%2";
    // the saved device is the machine's third port, whatever number was saved with it
    QTest::newRow("port 7 saved, its device now third; first run")
        << setup.arg("1", "comPortPath=/dev/ttyUSB2\n") << 3 << 3 << "0";
    QTest::newRow("port 7 saved, its device now third; not the first run")
        << setup.arg("0", "comPortPath=/dev/ttyUSB2\n") << 3 << 3 << "0";
    // Without a saved device path and with one port, port 1 is chosen.
    QTest::newRow("port 7 gone: the first port") << setup.arg("0", "") << 1 << 1 << "0";
    // With no port at all the port number is 0.
    QTest::newRow("no port at all") << setup.arg("0", "") << 0 << 0 << "0";
    // An empty setup text means no settings file; with two ports the first is chosen, and
    // IsFirstRun ends as 0 in every row.
    QTest::newRow("no settings file") << "" << 2 << 1 << "0";
  }

  void setupFile() {
    QFETCH(QString, setup);
    QFETCH(int, ports);
    QFETCH(int, port);
    QFETCH(QString, firstRunAfter);
    // Sets how many ports the machine offers before the program starts.
    ShellFixture::SetPorts(ports);
    f_.Prepare(setup.toStdString());
    QVERIFY(f_.Start());
    QCOMPARE(::ModGlobeV::ComPortNo, port);
    // The port found is written back to the file, replacing the saved 7.
    QCOMPARE(QString::fromStdString(SetupKey("comPort")), QString::number(port));
    QCOMPARE(QString::fromStdString(SetupKey("IsFirstRun")), firstRunAfter);
    QVERIFY(f_.msg->shown.empty());
  }

  void firstRunKeyUntouchedWhenZero() {
    // "IsFirstRun" is written only when it was true: a file saying 0 keeps its bytes for it
    f_.Prepare("[language]\nIsFirstRun = 00\ncomPort=1\n");
    QVERIFY(f_.Start());
    QCOMPARE(QString::fromStdString(SetupKey("IsFirstRun")), QString("00"));
  }

  void modelConstantsAndEnglishWhateverTheSystem() {
    // The system reports language 2, yet LangIndex ends as 1: the texts are English.
    qputenv("VQ_LANG", "2");  // a Chinese system
    f_.Prepare();
    // Values left from an earlier run are set before start-up so the test can see start-up reset
    // each one.
    Mod_AutoTest::ExportDialogOpen = true;
    Mod_CommSpeed::PackForRadio = false;
    ModMain::BandType = 20;
    ModGlobeV::EditChannelNo = 9;
    ::ModGlobeV::CurGridRow = 5;
    frmMain* w = f_.Start();
    QVERIFY(w);
    QCOMPARE(::ModGlobeV::LangIndex, 1);
    QVERIFY(!Mod_AutoTest::ExportDialogOpen && Mod_CommSpeed::PackForRadio);
    QCOMPARE(ModMain::RadioModel, std::string("VQMB72"));
    QCOMPARE(ModMain::RadioVersion, std::string("V100"));
    QCOMPARE(int(ModMain::BandType), 3);
    // The limits follow band 3, the band start-up sets.
    QCOMPARE(ModGlobeV::RxHighLimit, Freq10(17399750));
    QCOMPARE(ModGlobeV::EditChannelNo, 0);
    QCOMPARE(::ModGlobeV::CurGridRow, 0);
    QCOMPARE(ModMain::LangText(ModMain::FilePasswordText), std::string("File Password"));
    QCOMPARE(int(ModGlobeV::WorkingRadioData.ChannelCount), 2);  // new data: VFO and CALL
    QCOMPARE(w->mnuFile->title(), QString("&File"));
    QCOMPARE(w->MnuCHCut->text(), QString("Cu&t"));  // the second program's own text
    QCOMPARE(w->NodeByKey("N4")->text(0), QString("Options"));
  }

  // ---------------------------------------------------------------- "Setting.ini"

  void featureFlags_data() {
    // "-" means no flags file is written for the row.
    QTest::addColumn<QByteArray>("file");  // "-" for none
    QTest::addColumn<QStringList>("tree");
    QTest::addColumn<QStringList>("edit");
    // Items shown whatever the flags; the optional view items of a row come between these and
    // tail.
    const QStringList always = {"mnuEditCH", "MnuViewSetMode"};
    const QStringList tail = {"MnuViewScan", "MnuViewAlert", "MnuCommBook", "MnuEMg"};
    // Without a file none of the nodes N5, N6, N7 appear; each later row lists the optional nodes
    // and view items its bytes turn on.
    QTest::newRow("no file") << QByteArray("-")
                             << QStringList{"N0", "N1", "N4", "N10", "N11", "N8", "N9"}
                             << always + tail;
    QTest::newRow("five-tone and DTMF") << QByteArray("\x01\x00\x00\x00\x01\x00\x00\x00", 8)
                                        << QStringList{"N0", "N1", "N4", "N5", "N7", "N10", "N11",
                                                       "N8", "N9"}
                                        << always + QStringList{"MnuViewDTMF", "MnuView5Tone"} +
                                               tail;
    QTest::newRow("all three") << QByteArray("\x01\x00\xff\xff\x02\x00\x00\x00", 8)
                               << QStringList{"N0", "N1", "N4", "N5", "N6", "N7", "N10", "N11",
                                              "N8", "N9"}
                               << always +
                                      QStringList{"MnuViewDTMF", "MnuView2Tone", "MnuView5Tone"} +
                                      tail;
  }

  void featureFlags() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, tree);
    QFETCH(QStringList, edit);
    f_.Prepare();
    // The flags file is written only when the row has bytes.
    if (file != "-") f_.dir->write("Setting.ini", file.toStdString());
    frmMain* w = f_.Start();
    QVERIFY(w);
    QCOMPARE(TreeKeys(w->tvTreeView), tree);
    QCOMPARE(VisibleItems(w->mnuEdit), edit);
    QCOMPARE(VisibleItems(w->MnuHelp), QStringList({"MnuHelpAbout"}));
    // reading the flags never creates the file; the end of the program writes it
    QCOMPARE(platform::FileExists(::ModMain::SettingFilePath()), file != "-");
    // The bytes on disk before the end, to compare with what the end writes.
    const std::vector<std::uint8_t> before = ReadBytes(::ModMain::SettingFilePath());
    // a flag learnt during the run is kept for the next one
    ModGlobeV::FeatureFlags[3] = 1;
    f_.CloseMain();
    // Expected: the earlier bytes padded with zeros to 8, with byte 6 set for flag 3; in the
    // no-file row that is 8 zero bytes with byte 6 set to 1.
    std::vector<std::uint8_t> after = before;
    after.resize(8, 0);
    after[6] = 1;
    QCOMPARE(ReadBytes(::ModMain::SettingFilePath()), after);
  }

  void unreadableFeatureFlagsLeaveEveryFeatureOff() {
    f_.Prepare();
    // A folder at the file's path cannot be read as the flags file.
    QDir(QString::fromStdString(f_.dir->path())).mkpath("Setting.ini");  // a folder, not a file
    // All flags set first, so the test sees start-up clear them.
    ModGlobeV::FeatureFlags = {1, 1, 1, 1};
    frmMain* w = f_.Start();
    QVERIFY(w);
    QCOMPARE(ModGlobeV::FeatureFlags, (std::array<Integer, 4>{0, 0, 0, 0}));
    QVERIFY(w->MnuViewDTMF->isVisible() == false && !w->NodeByKey("N5"));
    // The end cannot write the file either, and shows no message box for it.
    f_.CloseMain();  // cannot be stored: nothing is said, the program ends
    QVERIFY(f_.msg->shown.empty());
  }

  void factoryModeItems() {
    f_.Prepare();
    frmMain* w = f_.Start();
    QVERIFY(w);
    QVERIFY(!::ModTestData::FactoryMode);  // no marker file
    QVERIFY(!w->mnuTestData->isVisible() && !w->NodeByKey("N14"));
    QCOMPARE(VisibleItems(w->MnuHelp), QStringList({"MnuHelpAbout"}));
    f_.CloseMain();

    // Writing the marker file and starting again in the same folder turns factory mode on.
    f_.dir->write("TestData.ini", "KPWX20_7731_Bench_CalibrationSet  ");
    w = f_.Start();
    QVERIFY(w);
    QVERIFY(::ModTestData::FactoryMode);
    QCOMPARE(TreeKeys(w->tvTreeView).last(), QString("N14"));
    QCOMPARE(w->NodeByKey("N14")->text(0), QString("Calibration Data"));
    QVERIFY(w->mnuTestData->isVisible());
    QCOMPARE(VisibleItems(w->MnuHelp), QStringList({"MnuHelpAbout", "MnuHelpAutoTest"}));
    QCOMPARE(w->MnuHelpAutoTest->text(), QString("Production &Export..."));

    // the calibration data from the menu and node N14, the export from Help; modal, no owner
    w->show();
    // Both ways to the calibration data open the same dialog: no owner and 16 text boxes.
    auto calibration = [](FrmTestData* d) {
      QVERIFY(d->parentWidget() == nullptr);
      QCOMPARE(int(d->Text1.size()), 16);
    };
    QCOMPARE(WithModal<FrmTestData>([w] { w->mnuTestData->trigger(); }, calibration), 1);
    QCOMPARE(WithModal<FrmTestData>([w] { w->tvTreeView_NodeClick(w->NodeByKey("N14")); },
                                    calibration),
             1);
    // While the export is open the two flags are switched, and closing it switches them back, as
    // checked below.
    QCOMPARE(WithModal<Frm_AutoTest>([w] { w->MnuHelpAutoTest->trigger(); },
                                     [](Frm_AutoTest* d) {
                                       QVERIFY(d->parentWidget() == nullptr);
                                       QVERIFY(Mod_AutoTest::ExportDialogOpen);
                                       QVERIFY(!Mod_CommSpeed::PackForRadio);
                                     }),
             1);
    QVERIFY(!Mod_AutoTest::ExportDialogOpen && Mod_CommSpeed::PackForRadio);
    // nothing while a session runs
    ::ModCommFun::CommMode = ::ModCommFun::ModeWrite;
    // With a write session running the Help item opens nothing, so seen is 0; CommMode is set back
    // to idle right after.
    QCOMPARE(WithModal<Frm_AutoTest>([w] { w->MnuHelpAutoTest_Click(); }, [](Frm_AutoTest*) {}), 0);
    ::ModCommFun::CommMode = ::ModCommFun::ModeIdle;
  }

  // ---------------------------------------------------------------- menus, tool bar, lists

  void menusAndToolBar() {
    f_.Prepare();
    frmMain* w = f_.Start();
    QVERIFY(w);
    QStringList top;
    // Top-level menus by object name, in menu bar order.
    for (QAction* a : w->menuBar()->actions()) top << a->objectName();
    QCOMPARE(top, QStringList({"mnuFile", "MnuModel", "MnuCHEdit", "mnuEdit", "MnuSet", "mnuPro",
                               "MnuView", "MnuHelp"}));
    // VisibleItems lists visible items by object name, separators as "-".
    QCOMPARE(VisibleItems(w->mnuFile),
             QStringList({"mnuFileNew", "mnuFileOpen", "mnuFileSave", "mnuFileSaveAs", "-",
                          "mnuFilePrint", "-", "mnuFileExit"}));
    QCOMPARE(VisibleItems(w->MnuCHEdit),
             QStringList({"MnuCHCut", "MnuCHCopy", "MnuCHPaste", "MnuCHDelete"}));
    QCOMPARE(VisibleItems(w->MnuSet), QStringList({"MnuSetCom", "MnuSetInit"}));
    QCOMPARE(VisibleItems(w->mnuPro), QStringList({"mnuProRead", "MnuProWrite", "MnuProPassWord"}));
    QCOMPARE(VisibleItems(w->MnuView), QStringList({"MnuViewToolBar", "MnuViewStatusBar"}));
    QVERIFY(w->MnuViewToolBar->isChecked() && w->MnuViewStatusBar->isChecked());
    // the status bar: the text panel "Status", then the date and the time
    QCOMPARE(w->sbPanels[0]->text(), QString("Status"));
    // The date panel shows today's date, so the expected text is built at run time.
    QCOMPARE(w->sbPanels[1]->text(), QDate::currentDate().toString("yyyy-MM-dd"));
    // Save As and the channel edit item have no shortcut.
    const std::pair<QAction*, QKeySequence> shortcuts[] = {
        {w->mnuFileNew, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {w->mnuFileOpen, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {w->mnuFileSave, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {w->mnuFileSaveAs, QKeySequence()},
        {w->MnuCHCut, QKeySequence(Qt::CTRL | Qt::Key_X)},
        {w->MnuCHCopy, QKeySequence(Qt::CTRL | Qt::Key_C)},
        {w->MnuCHPaste, QKeySequence(Qt::CTRL | Qt::Key_V)},
        {w->MnuCHDelete, QKeySequence(Qt::Key_Delete)},
        {w->mnuEditCH, QKeySequence()}};
    for (const auto& [a, k] : shortcuts) QCOMPARE(a->shortcut(), k);
    // every item carries the text of its id, none is empty
    for (QAction* a : w->findChildren<QAction*>()) {
      // Separators and items without a tag are skipped; each other item's text is the language
      // text for its tag number.
      if (a->isSeparator() || Module1::Tag(a).isEmpty()) continue;
      QCOMPARE(a->text().toStdString(), ::ModFunLang::GetLangText(Module1::Tag(a).toInt()));
      QVERIFY2(!a->text().isEmpty(), qPrintable(a->objectName()));
    }

    QStringList buttons;
    // Buttons by their data key; the bar begins with a separator.
    for (QAction* a : w->tbToolBar->actions())
      buttons << (a->isSeparator() ? QString("-") : a->data().toString());
    QCOMPARE(buttons, QStringList({"-", "TNewFile", "TOpenFile", "TSaveFile", "-", "TCommRead",
                                   "TCommPort", "TCommWrite", "-", "CHCut", "CHCopy", "CHPaste",
                                   "CHDelete", "-", "TAbout"}));
    // The port button has no tool tip, while the channel buttons have one.
    QCOMPARE(w->ToolButton("TCommPort")->toolTip(), QString());
    QCOMPARE(w->ToolButton("CHPaste")->toolTip(), QString("Paste"));
    for (const char* key : {"CHCut", "CHCopy", "CHPaste", "CHDelete"})
      QVERIFY(!w->ToolButton(key)->icon().isNull());

    QCOMPARE(w->NodeByKey("N0")->text(0), QString("VQ-MB72"));
    QVERIFY(w->NodeByKey("N0")->isExpanded());
    QCOMPARE(w->NodeByKey("N1")->text(0), QString("CH"));
    QCOMPARE(w->FileFilter, std::string("Data File (*.dat)|*.dat"));

    // 51 CTCSS tones from 62.5 to 254.1 and 512 DCS codes, 023N at item 19 and 777N last.
    QCOMPARE(w->ComboCTCSS->count(), 51);
    QCOMPARE(w->ComboCTCSS->itemText(0), QString("62.5"));
    QCOMPARE(w->ComboCTCSS->itemText(50), QString("254.1"));
    QCOMPARE(w->ComboDCS->count(), 512);
    QCOMPARE(w->ComboDCS->itemText(19), QString("023N"));
    QCOMPARE(w->ComboDCS->itemText(511), QString("777N"));
    QVERIFY(w->ComboCTCSS->isHidden() && w->ComboDCS->isHidden() && w->Combo1->isHidden());
  }

  // ---------------------------------------------------------------- layout in twips

  void layout() {
    f_.Prepare();
    frmMain* w = f_.Start();
    QVERIFY(w);
    // 15000 by 9000 twips; processEvents lets the layout settle before anything is measured.
    w->resize(Module1::TwipsToPixels(15000), Module1::TwipsToPixels(9000));
    QApplication::processEvents();
    // One pixel in twips is the tolerance, as conversions round to whole pixels: at 15 twips per
    // pixel, 2400 twips may read 2385 to 2415.
    const double tpp = Module1::TwipsPerPixel();
    auto tw = [](int px) { return Module1::PixelsToTwips(px); };
    FlexGrid* g = w->MSFlexGrid1[0];
    QCOMPARE(w->SplitterLeft(), 2400.0);
    QVERIFY(qAbs(tw(w->tvTreeView->width()) - 2400) <= tpp);
    // The grid starts 40 twips right of the 2400-twip splitter and is 30 twips shorter than the
    // tree.
    QVERIFY(qAbs(tw(g->x()) - 2440) <= tpp);
    QCOMPARE(g->y(), w->tvTreeView->y());
    QVERIFY(qAbs(tw(w->tvTreeView->height() - g->height()) - 30) <= tpp);
    QVERIFY(w->MSFlexGrid1[1]->isHidden() && w->MSFlexGrid1[2]->isHidden());
    QCOMPARE(g->RowShown(0), true);
    QVERIFY(qAbs(g->ColWidth(0) - 600) <= tpp && qAbs(g->ColWidth(5) - 1500) <= tpp);
    // Column 6 has width 0.
    QCOMPARE(g->ColWidth(6), 0.0);
    QVERIFY(qAbs(g->ColWidth(8) - 1400) <= tpp);
    // the last column takes the width the others leave: nothing to scroll sideways
    int others = 0;
    // Column 0 is left out of the sum; with a viewport of 900 pixels and 700 taken by columns 1 to
    // 10, column 11 gets 200, and never less than 0.
    for (int c = 1; c < 11; ++c)
      if (!g->isColumnHidden(c)) others += g->columnWidth(c);
    QCOMPARE(g->columnWidth(11), std::max(0, g->viewport()->width() - others));

    // the drag bar is half the splitter's width
    w->imgSplitter_MouseDown();
    QVERIFY(qAbs(tw(w->picSplitter->width()) - 20) <= tpp);
    w->imgSplitter_MouseUp();
    testenv::CheckShellLayout(w, g, 40, 11438);
  }

  void windowPositionKeptPerUser() {
    f_.Prepare();
    frmMain* w = f_.Start();
    QVERIFY(w);
    w->move(Module1::TwipsToPixels(1500), Module1::TwipsToPixels(750));
    w->resize(Module1::TwipsToPixels(10500), Module1::TwipsToPixels(7000));
    // The frame rectangle, since the stored values are the window's outer edges.
    const QRect outer = w->frameGeometry();  // the stored values are the outer edges
    f_.CloseMain();
    const auto stored = [](const char* key) {
      return std::stol(platform::GetSetting("VQ_MB72", "Settings", key, "-1"));
    };
    auto twips = [](int px) { return Module1::PixelsToTwips(px); };
    // 15 twips allow for rounding to whole pixels.
    QVERIFY(qAbs(stored("MainLeft") - twips(outer.x())) <= 15);
    QVERIFY(qAbs(stored("MainWidth") - twips(outer.width())) <= 15);
    QVERIFY(qAbs(stored("MainHeight") - twips(outer.height())) <= 15);
    // Started again, the window takes the stored width.
    w = f_.Start();
    QVERIFY(qAbs(Module1::PixelsToTwips(w->width()) - 10500) <= 15);
    f_.CloseMain();

    // values that are not numbers count as missing: the screen's size
    platform::SaveSetting("VQ_MB72", "Settings", "MainWidth", "wide");
    w = f_.Start();
    QVERIFY(qAbs(Module1::PixelsToTwips(w->width()) - 10500) > 15);
  }

  // A window position stored on a larger screen or on one no longer there opens wholly on the
  // screen, frame and title included; one that fits opens where it was.
  void storedPositionOpensOnTheScreen_data() { testenv::AddStoredWindowRows(); }

  void storedPositionOpensOnTheScreen() {
    QFETCH(QRect, stored);
    QFETCH(QRect, opens);
    // Rows from testenv::AddStoredWindowRows give the stored rectangle and the one the window must
    // open at.
    testenv::StoreWindowPosition("VQ_MB72", stored);
    f_.Prepare();
    frmMain* w = f_.Start();
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // QTRY_COMPARE waits, as placing the window may finish after it is first exposed.
    QTRY_COMPARE(w->frameGeometry(), opens);
    QVERIFY(w->screen()->availableGeometry().contains(w->frameGeometry()));
  }

  // ---------------------------------------------------------------- dialogs and tree

  void dialogsOpenModal() {
    f_.Prepare();
    frmMain* w = f_.Start();
    QVERIFY(w);
    w->show();
    auto noOwner = [](QWidget* d) { QVERIFY(d->parentWidget() == nullptr); };
    QCOMPARE(WithModal<FrmModel>([w] { w->MnuModelInfo->trigger(); },
                                 [&](FrmModel* d) {
                                   noOwner(d);
                                   QCOMPARE(d->Combo1[0]->currentText(), QString("VQ-MB72"));
                                 }),
             1);
    // The port settings dialog opens both from the menu and from the tool button.
    QCOMPARE(WithModal<FrmComSet>([w] { w->MnuSetCom->trigger(); }, noOwner), 1);
    QCOMPARE(WithModal<FrmComSet>([w] { w->ToolButton("TCommPort")->trigger(); }, noOwner), 1);
    QCOMPARE(WithModal<FrmPassWord>([w] { w->MnuProPassWord->trigger(); }, noOwner), 1);
    // Unlike the other dialogs, About is owned by the main window.
    QCOMPARE(WithModal<frmAbout>([w] { w->ToolButton("TAbout")->trigger(); },
                                 [w](frmAbout* d) {
                                   QCOMPARE(d->parentWidget(), static_cast<QWidget*>(w));
                                   QCOMPARE(d->lblTitle->text(), QString("VQ_MB72"));
                                   QCOMPARE(d->lblVersion->text(), QString("Version 1.0.0"));
                                   QVERIFY(d->lblDescription->text().contains("VQ-MB72"));
                                 }),
             1);
    // N1 shows the channel list; the other grids stay hidden
    w->MSFlexGrid1[0]->hide();
    w->tvTreeView_NodeClick(w->NodeByKey("N1"));
    QVERIFY(!w->MSFlexGrid1[0]->isHidden());
    QVERIFY(w->MSFlexGrid1[1]->isHidden() && w->MSFlexGrid1[2]->isHidden());
  }

  void exitClosesOtherWindows() {
    f_.Prepare();
    frmMain* w = f_.Start();
    QVERIFY(w);
    // Flipping KeyLock leaves unsaved changes, so Exit asks to save; the answer is No.
    ModGlobeV::WorkingRadioData.KeyLock ^= 1;  // unsaved changes, not to be saved
    f_.msg->answer(platform::vbNo);
    // A second top-level window, deleted on close; the QPointer turns null once it is gone.
    auto* other = new QWidget;
    other->setAttribute(Qt::WA_DeleteOnClose);
    other->show();
    QPointer<QWidget> watch(other);
    w->mnuFileExit->trigger();
    // Deferred deletes are run so windows closed by Exit are destroyed before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!frmMain::Instance());
    QVERIFY(watch.isNull());
    QCOMPARE(f_.msg->shown.size(), std::size_t(1));  // only the save prompt
    // The end writes the 8-byte flags file even when nothing is saved.
    QCOMPARE(ReadBytes(::ModMain::SettingFilePath()).size(), std::size_t(8));
  }
};

}  // namespace Model2

// QTEST_MAIN creates the application and runs each private slot with cleanup after it.
QTEST_MAIN(Model2::MainWindowTest)
#include "MainWindowTest.moc"

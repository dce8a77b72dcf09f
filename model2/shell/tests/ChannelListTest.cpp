// The second program's channel list: row texts, labels, the full and the one-row redraw, the
// channel editor command on the current cell, and the channel clipboard commands driven by real
// keys, menus and tool-bar buttons.
#include "app/kit/FlexGrid.h"
#include "app/kit/Module1.h"
#include "model2/chedit/FrmCHEdit.h"
#include "model2/data/ModDataDefine.h"
#include "model2/data/ModGlobeV.h"
#include "model2/data/ModMain.h"
#include "model2/data/ModPreFile.h"
#include "model2/data/ModShowFreFun.h"
#include "model2/shell/tests/Model2ShellFixture.h"
#include "tests/support/ShellProbe.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <string>

// A change of a channel record, as a column of a data-driven test.
using Model2ChannelEdit = std::function<void(Model2::ChannelRecord&)>;
Q_DECLARE_METATYPE(Model2ChannelEdit)

namespace Model2 {

namespace {

using Edit = Model2ChannelEdit;

// New data whose table holds exactly these channels (145.5 MHz, default values otherwise).
void SetChannels(std::initializer_list<int> numbers) {
  int i = 0;
  for (int n : numbers) {
    ChannelRecord& c = ModDataDefine::WorkingChannels[i++];
    c = ModDataDefine::DefaultChannel(n);
    c.RxFreq = "014550000";
  }
  ModGlobeV::WorkingRadioData.ChannelCount = static_cast<Integer>(i);
}

ChannelRecord* Channel(int no) { return ModDataDefine::WorkingStore().Get(no); }

QStringList RowTexts(FlexGrid* g, int row) {
  QStringList out;
  for (int c = 1; c <= 10; ++c) out << g->TextMatrix(row, c);
  return out;
}

}  // namespace

class ChannelListTest : public QObject {
  Q_OBJECT
  ShellFixture f_;
  frmMain* w_ = nullptr;
  FlexGrid* g_ = nullptr;

  void Redraw() { w_->ShowListByData(); }

  // Makes the window active and puts the focus on the list at a row (column 1).
  void FocusRow(int row) {
    w_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w_));
    g_->setFocus();
    g_->SetCurrentCell(row, 1);
  }

  // Answers each channel editor that opens: records the row it shows, then runs act on it and
  // closes it if act leaves it open.
  void AnswerEditors(std::function<void(FrmCHEdit*)> act = nullptr) {
    auto* poll = new QTimer(w_);
    poll->setInterval(10);
    connect(poll, &QTimer::timeout, poll, [this, act] {
      auto* d = qobject_cast<FrmCHEdit*>(QApplication::activeModalWidget());
      if (!d || d->property("answered").toBool()) return;
      d->setProperty("answered", true);
      opened_ << ModGlobeV::EditChannelNo;
      QApplication::setActiveWindow(d);
      if (act && QTest::qWaitForWindowActive(d)) act(d);
      if (d->isVisible()) d->reject();  // never leave the test waiting
    });
    poll->start();
  }
  QList<int> opened_;

 private slots:
  void initTestCase() { f_.InitTestCase(); }

  void init() {
    f_.Prepare();
    opened_.clear();
    w_ = f_.Start();
    QVERIFY(w_);
    g_ = w_->MSFlexGrid1[0];
  }

  void cleanup() {
    ModMain::RadioModel = "VQMB72";
    f_.Cleanup();
  }

  // ---------------------------------------------------------------- full redraw

  void newDataAndCaption() {
    QCOMPARE(g_->Rows(), 205);
    QCOMPARE(g_->Cols(), 12);
    QCOMPARE(w_->windowTitle(),
             QString("VQ_MB72[VQ-MB72:Rx(136 - 173.99750 MHz) Tx(136 - 173.99750 MHz)][File:new.dat]"));
    QCOMPARE(g_->TextMatrix(0, 0), QString("CH"));
    QCOMPARE(g_->TextMatrix(0, 8), QString("CTCSS/DCS\nDecode"));
    QCOMPARE(g_->TextMatrix(0, 9), QString("CTCSS/DCS\nEncode"));
    QCOMPARE(g_->TextMatrix(0, 11), QString());
    QCOMPARE(g_->CellForeColor(0, 3), QColor(0, 0, 155));
    QCOMPARE(g_->CellForeColor(17, 0), QColor(0, 0, 255));
    QCOMPARE(g_->CellBackColor(18, 11), QColor(250, 250, 240));
    QVERIFY(!g_->CellBackColor(17, 5).isValid());
    QCOMPARE(w_->MSFlexGrid1[2]->TextMatrix(0, 0), QString("ID"));
    // VFO and CALL of new data; the current cell sits on VFO, whose row is in the list's view
    QCOMPARE(g_->TextMatrix(204, 1), QString("155.00000"));
    QCOMPARE(g_->TextMatrix(203, 1), QString("155.00000"));
    QCOMPARE(g_->TextMatrix(201, 1), QString());
    QCOMPARE(g_->Row(), 204);
    QCOMPARE(g_->Col(), 11);
    QApplication::processEvents();
    QVERIFY(g_->viewport()->rect().intersects(g_->CellRect(204, 1)));

    // new data (File > New, a band change) redraw the whole list
    SetChannels({1, 2});
    Redraw();
    g_->SetCurrentCell(1, 1);
    ModPreFile::NewDataFile();
    QCOMPARE(g_->TextMatrix(1, 1), QString());
    QCOMPARE(g_->TextMatrix(204, 1), QString("155.00000"));
    QCOMPARE(g_->Row(), 204);

    // an empty table: 204 labelled rows with empty cells
    ModGlobeV::WorkingRadioData.ChannelCount = 0;
    Redraw();
    for (int r = 1; r <= 204; ++r) QVERIFY(RowTexts(g_, r).join("").isEmpty());
    QCOMPARE(g_->TextMatrix(204, 0), QString("VFO"));
  }

  void labelsFollowTheDisplayName() {
    Redraw();
    QCOMPARE(g_->TextMatrix(1, 0), QString("0"));
    QCOMPARE(g_->TextMatrix(200, 0), QString("199"));
    QCOMPARE(g_->TextMatrix(201, 0), QString("PA"));
    QCOMPARE(g_->TextMatrix(202, 0), QString("PB"));
    QCOMPARE(g_->TextMatrix(203, 0), QString("CALL"));
    QVERIFY(g_->RowShown(200));

    ModMain::RadioModel = "VQ-519";
    Redraw();
    QCOMPARE(g_->TextMatrix(1, 0), QString("1"));
    QCOMPARE(g_->TextMatrix(199, 0), QString("199"));
    QVERIFY(!g_->RowShown(200));
    QCOMPARE(w_->NodeByKey("N0")->text(0), QString("VQ-519"));
    QVERIFY(w_->windowTitle().startsWith("VQ_MB72[VQ-519:"));

    ModMain::RadioModel = "VQMB72";
    Redraw();
    QVERIFY(g_->RowShown(200));
    QCOMPARE(g_->rowHeight(199), g_->rowHeight(0));
    QCOMPARE(g_->TextMatrix(1, 0), QString("0"));
  }

  void rowTexts_data() {
    QTest::addColumn<int>("band");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("text");
    auto offset = [](int direction) {
      return Edit([direction](ChannelRecord& c) {
        c.Offset = "000060000";
        c.Direction = static_cast<Integer>(direction);
      });
    };
    QTest::newRow("receive") << 3 << Edit([](ChannelRecord&) {}) << 1 << "145.50000";
    QTest::newRow("direction 1 subtracts") << 3 << offset(1) << 2 << "144.90000";
    QTest::newRow("direction 2 adds") << 3 << offset(2) << 2 << "146.10000";
    QTest::newRow("direction 0: no offset") << 3 << offset(0) << 2 << "145.50000";
    QTest::newRow("below 100 MHz without leading zero")
        << 3 << Edit([](ChannelRecord& c) {
             c.RxFreq = "004550000";
             c.Offset = "000100000";
             c.Direction = 2;
           })
        << 2 << "46.50000";
    QTest::newRow("offset of nine F counts as 0")
        << 3 << Edit([](ChannelRecord& c) {
             c.Offset = "FFFFFFFFF";
             c.Direction = 1;
           })
        << 2 << "145.50000";
    QTest::newRow("no receive frequency: no transmit one")
        << 3 << Edit([](ChannelRecord& c) {
             c.RxFreq = "FFFFFFFFF";
             c.Offset = "000060000";
             c.Direction = 1;
           })
        << 2 << "";
    QTest::newRow("name") << 3 << Edit([](ChannelRecord& c) { c.Name = "ABC"; }) << 3 << "ABC";
    QTest::newRow("band 3 step 1") << 3 << Edit([](ChannelRecord& c) { c.Step = 1; }) << 4 << "5K";
    QTest::newRow("band 16 step 1") << 16 << Edit([](ChannelRecord& c) { c.Step = 1; }) << 4
                                    << "6.25K";
    QTest::newRow("band 16 step 9: no such step")
        << 16 << Edit([](ChannelRecord& c) { c.Step = 9; }) << 4 << "";
    QTest::newRow("band 3 step 9") << 3 << Edit([](ChannelRecord& c) { c.Step = 9; }) << 4
                                   << "50K";
    QTest::newRow("bandwidth 0") << 3 << Edit([](ChannelRecord& c) { c.Bandwidth = 0; }) << 5
                                 << "25K";
    QTest::newRow("bandwidth 5 counts as 1")
        << 3 << Edit([](ChannelRecord& c) { c.Bandwidth = 5; }) << 5 << "20K";
    QTest::newRow("bandwidth 2") << 3 << Edit([](ChannelRecord& c) { c.Bandwidth = 2; }) << 5
                                 << "12.5K";
    QTest::newRow("power 1") << 3 << Edit([](ChannelRecord& c) { c.TxPower = 1; }) << 7 << "Mid";
    QTest::newRow("power 2") << 3 << Edit([](ChannelRecord& c) { c.TxPower = 2; }) << 7 << "Low";
    QTest::newRow("power 3 counts as 0")
        << 3 << Edit([](ChannelRecord& c) { c.TxPower = 3; }) << 7 << "High";
    QTest::newRow("receive DCS 19")
        << 3 << Edit([](ChannelRecord& c) {
             c.RxToneType = 2;
             c.RxDCS = 19;
           })
        << 8 << "D023N";
    QTest::newRow("receive DCS 19 inverted")
        << 3 << Edit([](ChannelRecord& c) {
             c.RxToneType = 2;
             c.RxDCS = 19;
             c.RxDCSInvert = 1;
           })
        << 8 << "D023I";
    QTest::newRow("receive DCS 600 counts as 0")
        << 3 << Edit([](ChannelRecord& c) {
             c.RxToneType = 2;
             c.RxDCS = 600;
           })
        << 8 << "D000N";
    QTest::newRow("transmit CTCSS 12")
        << 3 << Edit([](ChannelRecord& c) {
             c.TxToneType = 1;
             c.TxCTCSS = 12;
           })
        << 9 << "97.4";
    QTest::newRow("transmit CTCSS 51 counts as 0")
        << 3 << Edit([](ChannelRecord& c) {
             c.TxToneType = 1;
             c.TxCTCSS = 51;
           })
        << 9 << "62.5";
    QTest::newRow("no tone") << 3 << Edit([](ChannelRecord& c) { c.TxToneType = 3; }) << 9
                             << "Off";
    QTest::newRow("DTMF code memory 0")
        << 3 << Edit([](ChannelRecord& c) {
             c.Signalling = 1;
             c.DTMFCodeNo = 0;
           })
        << 10 << "DTMF M1";
    QTest::newRow("two-tone 0 as stored")
        << 3 << Edit([](ChannelRecord& c) {
             c.Signalling = 2;
             c.TwoToneNo = 0;
           })
        << 10 << "2tone 0";
    QTest::newRow("five-tone 7 as stored")
        << 3 << Edit([](ChannelRecord& c) {
             c.Signalling = 3;
             c.FiveToneNo = 7;
           })
        << 10 << "5tone 7";
    QTest::newRow("signalling 4") << 3 << Edit([](ChannelRecord& c) { c.Signalling = 4; }) << 10
                                  << "Off";
  }

  void rowTexts() {
    QFETCH(int, band);
    QFETCH(Edit, edit);
    QFETCH(int, col);
    QFETCH(QString, text);
    ModMain::BandType = static_cast<Integer>(band);
    ModMain::BandText = ModPreFile::GetBandText(band);
    ModMain::ParseBandLimits();
    SetChannels({5});
    edit(*Channel(5));
    Redraw();
    QCOMPARE(g_->TextMatrix(5, col), text);
    // the one-row redraw writes the same texts
    g_->SetTextMatrix(5, col, "stale");
    w_->ReShowGrid(0, 5, 1);
    QCOMPARE(g_->TextMatrix(5, col), text);
  }

  void firstOfTwoEntriesWithOneNumberIsShown() {
    SetChannels({5, 5});
    ModDataDefine::WorkingChannels[0].Name = "FIRST";
    ModDataDefine::WorkingChannels[1].Name = "SECOND";
    Redraw();
    QCOMPARE(g_->TextMatrix(5, 3), QString("FIRST"));
  }

  void oneRowRedraw() {
    SetChannels({5, 6});
    Redraw();
    const QStringList six = RowTexts(g_, 6);
    g_->SetTextMatrix(6, 1, "x");
    w_->ReShowGrid(1, 6, 1);  // another grid: nothing
    QCOMPARE(g_->TextMatrix(6, 1), QString("x"));
    ModGlobeV::WorkingRadioData.ChannelCount = 1;  // channel 6 gone
    w_->ReShowGrid(0, 6, 1);
    QVERIFY(RowTexts(g_, 6).join("").isEmpty());
    QCOMPARE(g_->TextMatrix(6, 0), QString("5"));
    QVERIFY(!six.join("").isEmpty());
  }

  void signallingRefsRepointedRedrawTheList() {
    SetChannels({5});
    Channel(5)->Signalling = 2;
    Channel(5)->TwoToneNo = 9;
    Redraw();
    ModGlobeV::WorkingRadioData.Signal.TwoTone.Entries[9].IsEmpty = 1;
    ModShowFreFun::FixSignalRefs();
    QCOMPARE(g_->TextMatrix(5, 10), QString("2tone %1").arg(Channel(5)->TwoToneNo));
    QVERIFY(Channel(5)->TwoToneNo != 9);
  }

  // Once the window is up, at any size, the list shows its current cell's row (the VFO row after
  // the start) from the first column on, also when the window is narrower than the columns and
  // when the window manager takes room from the window right after showing it; once the person
  // has scrolled the list, a resize leaves the list where the person put it.
  void currentCellInViewOnceShown() {
    const QSize startSize = w_->size();
    auto rowInView = [this](int row) {
      const QRect cell = g_->CellRect(row, 1);
      return cell.top() >= 0 && cell.bottom() < g_->viewport()->height();
    };
    auto firstColumnInView = [this] {
      const QRect cell = g_->CellRect(1, 1);
      return cell.left() >= 0 && cell.right() < g_->viewport()->width();
    };
    // sizes within the test screen (800x800), where a stored window opens as it was
    for (const QSize screen : {QSize(800, 500), QSize(780, 640), QSize(800, 800)}) {
      const QByteArray size = QString("%1x%2").arg(screen.width()).arg(screen.height()).toUtf8();
      f_.CloseMain();
      testenv::StoreWindowPosition("VQ_MB72", QRect(QPoint(0, 0), screen));
      w_ = f_.Start();
      QVERIFY(w_);
      g_ = w_->MSFlexGrid1[0];
      QVERIFY(QTest::qWaitForWindowExposed(w_));
      QVERIFY2(rowInView(204), size.constData());
      QVERIFY2(firstColumnInView(), size.constData());
      // at 800x500 the columns are wider than the list, so it could scroll sideways
      if (screen.width() == 800) QVERIFY(g_->horizontalScrollBar()->maximum() > 0);
      // a title bar and frame taken from the window after it was shown
      w_->resize(w_->width() - 8, w_->height() - 30);
      QApplication::processEvents();
      QCOMPARE(g_->Row(), 204);
      QVERIFY2(rowInView(204), size.constData());
      QVERIFY2(firstColumnInView(), size.constData());
    }

    // the person pages the list up in its scroll bar: a later resize keeps that view
    QScrollBar* bar = g_->verticalScrollBar();
    const int atEnd = bar->value();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() / 2, bar->height() / 3));
    const int paged = bar->value();
    QVERIFY(paged < atEnd);
    w_->resize(w_->width(), w_->height() - 60);
    QApplication::processEvents();
    QCOMPARE(bar->value(), paged);
    QVERIFY(!rowInView(204));
    w_->resize(startSize);  // what the next start finds stored
  }

  // ---------------------------------------------------------------- channel editor command

  void editorOpensOnTheCurrentCell() {
    AnswerEditors();
    FocusRow(1);
    ModGlobeV::EditChannelNo = 0;
    Redraw();  // the current cell goes back to VFO, column 11
    QTest::keyClick(g_, Qt::Key_Return);
    QCOMPARE(ModGlobeV::EditChannelNo, 204);
    QCOMPARE(::ModGlobeV::CurGridRow, 204);
    QCOMPARE(::ModGlobeV::CurGridCol, 11);

    g_->SetCurrentCell(7, 3);
    QTest::keyClick(g_, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(ModGlobeV::EditChannelNo, 7);
    QCOMPARE(::ModGlobeV::CurGridCol, 3);

    g_->scrollToTop();
    const QRect cell = g_->CellRect(9, 2);
    // a person's double-click: a click, then the second press that makes it a double-click
    QTest::mouseClick(g_->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(g_->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QCOMPARE(ModGlobeV::EditChannelNo, 9);
    QCOMPARE(::ModGlobeV::CurGridCol, 2);

    g_->SetCurrentCell(201, 10);
    w_->mnuEditCH->trigger();
    QCOMPARE(ModGlobeV::EditChannelNo, 201);

    // no current cell: nothing opens
    g_->setCurrentIndex(QModelIndex());
    w_->mnuEditCH->trigger();
    QCOMPARE(ModGlobeV::EditChannelNo, 201);
    w_->MSFlexGrid1_DblClick(1);  // another grid
    QCOMPARE(ModGlobeV::EditChannelNo, 201);
    QCOMPARE(opened_, QList<int>({204, 7, 9, 201}));
  }

  // Enter with Shift held is the Enter character too, on the keyboard and on the keypad; with
  // Ctrl or Alt held it is not.
  void shiftEnterOpensTheEditorAsEnterDoes() {
    AnswerEditors();
    FocusRow(7);
    QTest::keyClick(g_, Qt::Key_Return, Qt::ShiftModifier);
    g_->SetCurrentCell(8, 2);
    QTest::keyClick(g_, Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier);
    g_->SetCurrentCell(9, 2);
    QTest::keyClick(g_, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(g_, Qt::Key_Return, Qt::AltModifier);
    QCOMPARE(opened_, QList<int>({7, 8}));
  }

  // The editor's OK stores the channel and the list redraws its row.
  void editorOKRedrawsTheRow() {
    SetChannels({204});
    Redraw();
    AnswerEditors([](FrmCHEdit* d) {
      d->Text1[0]->setFocus();
      d->Text1[0]->selectAll();
      QTest::keyClicks(d->Text1[0], "147");
      d->Text1[10]->setFocus();
      d->Text1[10]->selectAll();
      QTest::keyClicks(d->Text1[10], "147");
      QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    });
    FocusRow(12);
    QTest::keyClick(g_, Qt::Key_Return);
    QCOMPARE(opened_, QList<int>({12}));
    QVERIFY(Channel(12));
    QCOMPARE(g_->TextMatrix(12, 1), QString("147.00000"));
    QCOMPARE(g_->TextMatrix(12, 2), QString("147.00000"));
  }

  // ---------------------------------------------------------------- clipboard

  void pasteBeforeAnyCopyDoesNothing() {
    SetChannels({7});
    Redraw();
    FocusRow(7);
    g_->SetTextMatrix(7, 3, "mark");  // a redraw would overwrite it
    QTest::keyClick(g_, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(g_->TextMatrix(7, 3), QString("mark"));
    QVERIFY(Channel(7));
    QCOMPARE(ModGlobeV::ClipboardValid, (std::array<bool, 3>{false, false, false}));
  }

  void copyOfAnEmptyRowEmptiesTheTarget() {
    SetChannels({7});
    Redraw();
    FocusRow(10);
    QTest::keyClick(g_, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(ModGlobeV::ClipboardValid, (std::array<bool, 3>{true, false, false}));
    g_->SetCurrentCell(7, 1);
    QTest::keyClick(g_, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(!Channel(7));
    QVERIFY(RowTexts(g_, 7).join("").isEmpty());
  }

  void copyAndPasteOntoAnEmptyRow() {
    SetChannels({5});
    Channel(5)->Name = "FIVE";
    Redraw();
    const QStringList five = RowTexts(g_, 5);
    FocusRow(5);
    QTest::keyClick(g_, Qt::Key_C, Qt::ControlModifier);
    g_->SetCurrentCell(7, 4);
    QTest::keyClick(g_, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(int(ModGlobeV::WorkingRadioData.ChannelCount), 2);
    QCOMPARE(RowTexts(g_, 7), five);
    QCOMPARE(RowTexts(g_, 5), five);
    QCOMPARE(Channel(7)->ChannelNo, Integer(7));
    QCOMPARE(Channel(7)->Name.text(), std::string("FIVE"));
    // the copy can be pasted again, also from the focus in the tree
    w_->tvTreeView->setFocus();
    g_->SetCurrentCell(8, 1);
    QTest::keyClick(w_->tvTreeView, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(int(ModGlobeV::WorkingRadioData.ChannelCount), 3);
    QCOMPARE(RowTexts(g_, 8), five);
  }

  void cutAndPasteOnTheSameRowMovesTheEntryToTheEnd() {
    SetChannels({5, 6, 7});
    Redraw();
    FocusRow(5);
    QTest::keyClick(g_, Qt::Key_X, Qt::ControlModifier);
    QVERIFY(RowTexts(g_, 5).join("").isEmpty());
    QCOMPARE(int(ModGlobeV::WorkingRadioData.ChannelCount), 2);
    QTest::keyClick(g_, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(ModDataDefine::WorkingChannels[2].ChannelNo, Integer(5));
    QCOMPARE(ModDataDefine::WorkingChannels[0].ChannelNo, Integer(6));
    QCOMPARE(g_->TextMatrix(5, 1), QString("145.50000"));
  }

  void deleteRightAfterARedrawDeletesVfo() {
    SetChannels({5, 204});
    Redraw();
    w_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w_));
    g_->setFocus();
    QTest::keyClick(g_, Qt::Key_Delete);
    QVERIFY(!Channel(204));
    QVERIFY(Channel(5));
    QVERIFY(RowTexts(g_, 204).join("").isEmpty());
    // deleting a row without an entry changes nothing but its row
    QTest::keyClick(g_, Qt::Key_Delete);
    QCOMPARE(int(ModGlobeV::WorkingRadioData.ChannelCount), 1);
  }

  void menuAndToolBarRoutes() {
    SetChannels({5});
    Redraw();
    g_->SetCurrentCell(5, 2);
    w_->ToolButton("CHCopy")->trigger();
    g_->SetCurrentCell(6, 2);
    w_->ToolButton("CHPaste")->trigger();
    QVERIFY(Channel(6));
    w_->MnuCHCut->trigger();
    QVERIFY(!Channel(6));
    g_->SetCurrentCell(9, 2);
    w_->MnuCHPaste->trigger();
    QVERIFY(Channel(9));
    w_->ToolButton("CHDelete")->trigger();
    QVERIFY(!Channel(9));
    g_->SetCurrentCell(5, 2);
    w_->MnuCHDelete->trigger();
    QVERIFY(!Channel(5));
    w_->SetCHEdit("c", 0);  // letters are compared exactly
    w_->SetCHEdit("CX", 0);
    QCOMPARE(int(ModGlobeV::WorkingRadioData.ChannelCount), 0);
  }

  void pasteIntoAFullTableChangesNothing() {
    // every entry in use although row 7 has none (a number held twice)
    for (int i = 0; i < ChannelTableSize; ++i)
      ModDataDefine::WorkingChannels[i] = ModDataDefine::DefaultChannel(i == 0 ? 1 : i);
    ModGlobeV::WorkingRadioData.ChannelCount = ChannelTableSize;
    ModDataDefine::WorkingChannels[7].ChannelNo = 8;
    Redraw();
    g_->SetCurrentCell(1, 1);
    w_->MnuCHCopy->trigger();
    g_->SetCurrentCell(7, 1);
    w_->MnuCHPaste->trigger();
    QVERIFY(!Channel(7));
    QCOMPARE(int(ModGlobeV::WorkingRadioData.ChannelCount), ChannelTableSize);
  }
};

}  // namespace Model2

QTEST_MAIN(Model2::ChannelListTest)
#include "ChannelListTest.moc"

// The channel list of the main window: layout and rows of the four list kinds, the hyper panel,
// editing in the grid, the broadcast grid, and the File commands, run offscreen against a
// temporary program folder with scripted message boxes and file dialogs.
#include "app/editors/settings/Frm2Tone.h"
#include "app/kit/FlexGrid.h"
#include "app/kit/ModGrid.h"
#include "app/shell/ModMainApp.h"
#include "app/shell/tests/KeptState.h"
#include "app/shell/frmMain.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModFreDataFun.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModHyperChannel.h"
#include "common/model/ModMain.h"
#include "common/model/ModPreFile.h"
#include "common/model/ModShowFreFun.h"
#include "common/model/ModTestData.h"
#include "platform/Profile.h"
#include "tests/support/FailedCommand.h"
#include "tests/support/TestEnv.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QWheelEvent>

#include <fstream>
#include <memory>

using testenv::ScriptedFileDialog;
using testenv::ScriptedMsgBox;
using testenv::TempProgramDir;

namespace {

void CloseMain() {
  if (frmMain* w = frmMain::Instance()) {
    ModGlobeV::WorkingRadioData = ModGlobeV::SavedRadioData;  // no save prompt on close
    ModDataDefine::WorkingChannels = ModDataDefine::SavedChannels;
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

ChannelRecord* Normal(int no) {
  for (int i = 0; i < ModGlobeV::WorkingRadioData.ChannelCount; ++i)
    if (ModDataDefine::WorkingChannels[i].ChannelNo == no) return &ModDataDefine::WorkingChannels[i];
  return nullptr;
}

// Whether the grid's corner cell (row 0, column 0) shows text in the header colour 0, 0, 155.
bool CornerShowsHeaderText(FlexGrid* g) {
  auto* corner = g->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
  if (!corner || corner->width() < 4 || corner->height() < 4) return false;
  const QImage img = corner->grab().toImage();
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      if (c.blue() > c.red() + 60 && c.blue() > c.green() + 60) return true;
    }
  return false;
}

QStringList RowTexts(FlexGrid* g, int row) {
  QStringList out;
  for (int c = 0; c < g->Cols() - 1; ++c) out << g->TextMatrix(row, c);
  return out;
}

}  // namespace

class ChannelListTest : public QObject {
  Q_OBJECT

  QTemporaryDir settingsDir_;
  std::unique_ptr<TempProgramDir> dir_;
  std::unique_ptr<ScriptedMsgBox> msg_;
  std::unique_ptr<ScriptedFileDialog> files_;
  frmMain* w_ = nullptr;
  FlexGrid* g_ = nullptr;

  // Double-click action through the Enter key on the grid's current cell.
  void Activate(int row, int col) {
    g_->SetCurrentCell(row, col);
    QTest::keyClick(g_, Qt::Key_Return);
  }

  // A key as the keyboard delivers it: to the focus widget, or to a dropped-down list's view.
  void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    if (QWidget* popup = QApplication::activePopupWidget())
      target = popup->focusWidget() ? popup->focusWidget() : popup;
    QVERIFY(target);
    QTest::keyClick(target, static_cast<Qt::Key>(key), mods);
  }

  // Gives the grid the keyboard focus, as a click on it would.
  void FocusGrid() {
    g_->setFocus();
    QTRY_VERIFY(g_->hasFocus());
  }

  void TypeRx(int row, const QString& text) {
    Activate(row, 1);
    QVERIFY(w_->TextFreRx->isVisible());
    w_->TextFreRx->selectAll();
    QTest::keyClick(w_->TextFreRx, Qt::Key_Backspace);
    QTest::keyClicks(w_->TextFreRx, text);
    QTest::keyClick(w_->TextFreRx, Qt::Key_Return);
    QVERIFY(!w_->TextFreRx->isVisible());
  }

  // The program folder's language file as a test leaves it.
  enum FolderFile { AsSeeded, OwnText, LacksTheText, NoFile };

 private slots:
  void initTestCase() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    platform::SetAppTitle("VQ_471");
  }

  void init() {
    dir_ = std::make_unique<TempProgramDir>(true);
    dir_->write("language/mysetup.ini",
                "[language]\nIsFirstRun=0\ncomPort=1\nHandshaking=0\nStopBit=1\nFactoryFres=0\n");
    msg_ = std::make_unique<ScriptedMsgBox>();
    files_ = std::make_unique<ScriptedFileDialog>();
    QVERIFY(ModMain::Main());
    w_ = frmMain::Instance();
    QVERIFY(w_);
    QApplication::setActiveWindow(w_);
    g_ = w_->MSFlexGrid1[0];
  }

  void cleanup() {
    CloseMain();
    files_.reset();
    msg_.reset();
    dir_.reset();
  }

  // ---------------------------------------------------------------- two-tone dialog

  // The View command and tree node "N6" open the two-tone dialog; OK re-points the channels of
  // an emptied code and redraws the list once.
  void twoToneDialogFromMenuAndTree() {
    auto& codes = ModGlobeV::WorkingRadioData.Signal.TwoTone.Entries;
    for (auto& e : codes) e.IsEmpty = 1;
    codes[2] = codes[0];
    codes[2].IsEmpty = 0;
    codes[2].Div1 = {1, 1};
    codes[2].Tone1 = {39, 16};
    codes[5] = codes[2];
    ChannelRecord* ch = &ModDataDefine::WorkingChannels[0];
    ch->Signalling = 2;
    ch->TwoToneNo = 5;
    const int row = ch->ChannelNo;
    ch->Name = "RENAME";  // drawn only by a redraw of the list
    QVERIFY(g_->TextMatrix(row, 3) != "RENAME");

    bool seen = false;
    QTimer::singleShot(0, this, [&] {
      auto* d = qobject_cast<Frm2Tone*>(QApplication::activeModalWidget());
      QVERIFY(d);
      seen = true;
      FlexGrid* grid = d->MSHFlexGrid1;
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(6, 1).center());
      d->Text1->selectAll();
      QTest::keyClick(d->Text1, Qt::Key_Backspace);
      QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    });
    w_->MnuView2Tone->trigger();
    QVERIFY(seen);
    QCOMPARE(codes[5].IsEmpty, Integer(1));
    QCOMPARE(ModDataDefine::WorkingChannels[0].TwoToneNo, Integer(2));
    QCOMPARE(g_->TextMatrix(row, 3), QString("RENAME"));

    // the tree node; Cancel changes nothing
    const RadioDataRecord before = ModGlobeV::WorkingRadioData;
    seen = false;
    QTimer::singleShot(0, this, [&] {
      auto* d = qobject_cast<Frm2Tone*>(QApplication::activeModalWidget());
      QVERIFY(d);
      seen = true;
      d->Check1->click();
      QTest::mouseClick(d->CommandCancel, Qt::LeftButton);
    });
    QTreeWidgetItem* node = w_->NodeByKey("N6");
    QVERIFY(node);
    w_->tvTreeView->scrollToItem(node);
    QTest::mouseClick(w_->tvTreeView->viewport(), Qt::LeftButton, {},
                      w_->tvTreeView->visualItemRect(node).center());
    QVERIFY(seen);
    QVERIFY(ModGlobeV::WorkingRadioData == before);
  }

  // ---------------------------------------------------------------- layout and rows

  void layoutOfTheListKinds() {
    QCOMPARE(g_->Rows(), 759);
    QCOMPARE(g_->TextMatrix(758, 0), QString("758"));
    QCOMPARE(g_->TextMatrix(758, 11), QString(">>"));
    QCOMPARE(g_->TextMatrix(0, 1), QString("Rx Freq"));
    QCOMPARE(g_->TextMatrix(0, 8), QString("CTCSS/DCS\nDecode"));
    QCOMPARE(g_->TextMatrix(0, 0), QString("CH"));
    QVERIFY(CornerShowsHeaderText(g_));
    QVERIFY(g_->ColWidth(3) > 0 && g_->ColWidth(6) == 0);
    QVERIFY(w_->Frame1->isHidden());
    QCOMPARE(w_->windowTitle(), QString("VQ_471[VQ-471][File:new.dat]"));
    // colours: header, labels, even rows
    QCOMPARE(g_->CellForeColor(0, 3), QColor(0, 0, 155));
    QCOMPARE(g_->CellForeColor(2, 0), QColor(0, 0, 255));
    QCOMPARE(g_->CellBackColor(2, 1), QColor(250, 250, 240));
    QVERIFY(!g_->CellBackColor(3, 1).isValid());

    w_->mnuEditCH_Limit->trigger();
    QCOMPARE(g_->Rows(), 11);
    QStringList labels;
    for (int r = 1; r <= 10; ++r) labels << g_->TextMatrix(r, 0);
    QCOMPARE(labels.join(","), QString("L1,U1,L2,U2,L3,U3,L4,U4,L5,U5"));
    QVERIFY(!w_->TextFreRx->isVisible());  // the list-kind command opens no editor

    w_->mnuEditCH_Hyper1->trigger();
    QCOMPARE(g_->Rows(), 13);
    QCOMPARE(g_->ColWidth(3), 0.0);
    QVERIFY(!w_->Frame1->isHidden());

    w_->mnuEditCH_Normal->trigger();
    QCOMPARE(g_->Rows(), 759);
    QCOMPARE(g_->TextMatrix(500, 11), QString(">>"));
    QCOMPARE(g_->CellBackColor(500, 4), QColor(250, 250, 240));

    // a second rebuild never doubles the editor lists
    w_->ShowListByData();
    QCOMPARE(w_->ComboDe_CDCSS->count(), 1024);
    QCOMPARE(w_->ComboCTCSS->count(), 52);
    QCOMPARE(w_->ComboDe_CTCSS->count(), 52);
    QCOMPARE(w_->ComboDe_CDCSS->itemText(19), QString("D023N"));
    QCOMPARE(w_->ComboDe_CDCSS->itemText(531), QString("D023I"));
  }

  void rowTexts_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("text");
    // field: 0 decode DCS 19 with invert value, 1 decode CTCSS index, 2 bandwidth, 3 power,
    // 4 signalling DTMF code, 5 two-tone entry, 6 direction
    QTest::newRow("inverted DCS") << 0 << 1 << 8 << "D023I";
    QTest::newRow("normal DCS") << 0 << 0 << 8 << "D023N";
    QTest::newRow("CTCSS index 60") << 1 << 60 << 8 << "62.5";
    QTest::newRow("custom tone") << 1 << 51 << 8 << "Custom";
    QTest::newRow("bandwidth 3") << 2 << 3 << 5 << "20K";
    QTest::newRow("power 7") << 3 << 7 << 7 << "High";
    QTest::newRow("DTMF M1") << 4 << 0 << 10 << "DTMF M1";
    QTest::newRow("2tone 5") << 5 << 5 << 10 << "2tone 5";
    QTest::newRow("minus offset") << 6 << 1 << 2 << "144.90000";
    QTest::newRow("plus offset") << 6 << 2 << 2 << "146.10000";
    QTest::newRow("simplex") << 6 << 0 << 2 << "145.50000";
  }

  void rowTexts() {
    QFETCH(int, field);
    QFETCH(int, value);
    QFETCH(int, col);
    QFETCH(QString, text);
    ChannelRecord& ch = ModDataDefine::WorkingChannels[0];
    ch.RxFreq = "014550000";
    ch.Offset = "000060000";
    switch (field) {
      case 0: ch.RxToneType = 2; ch.RxDCS = 19; ch.RxDCSInvert = value; break;
      case 1: ch.RxToneType = 1; ch.RxCTCSS = value; break;
      case 2: ch.Bandwidth = value; break;
      case 3: ch.TxPower = value; break;
      case 4: ch.Signalling = 1; ch.DTMFCodeNo = value; break;
      case 5: ch.Signalling = 2; ch.TwoToneNo = value; break;
      case 6: ch.Direction = value; break;
    }
    w_->ReShowGrid(0, ch.ChannelNo, 0);
    QCOMPARE(g_->TextMatrix(ch.ChannelNo, col), text);
    QCOMPARE(g_->TextMatrix(ch.ChannelNo, 1), QString("145.50000"));
  }

  void deletedChannelIsClearedByTheWholeRedraw() {
    const int no = ModDataDefine::WorkingChannels[0].ChannelNo;
    QVERIFY(!g_->TextMatrix(no, 1).isEmpty());
    ModFreDataFun::DeleteChannel(no, 0);
    w_->ReShowListByData();
    QCOMPARE(RowTexts(g_, no).mid(1, 10).join(""), QString());
    QCOMPARE(g_->TextMatrix(no, 0), QString::number(no));
    QCOMPARE(g_->TextMatrix(no, 11), QString(">>"));
  }

  void broadcastGridRows() {
    FlexGrid* b = w_->MSFlexGrid1[2];
    QCOMPARE(b->Rows(), 130);
    QCOMPARE(b->TextMatrix(129, 0), QString("VFO"));
    QCOMPARE(b->TextMatrix(128, 0), QString("128"));
    QCOMPARE(b->TextMatrix(0, 0), QString("ID"));
    w_->MnuViewRadio->trigger();
    QVERIFY(CornerShowsHeaderText(b));
    auto& vfo = ModGlobeV::WorkingRadioData.BroadcastMemory[128];
    vfo.Used = 1;
    vfo.Freq = "00885000";
    w_->ReShowListByData();
    QCOMPARE(b->TextMatrix(129, 1), QString("88.5000"));
  }

  // ---------------------------------------------------------------- hyper view and panel

  void hyperViewFollowsTheBandType() {
    ModPreFile::ApplyBandType(1);
    ModMain::BandType = 1;
    w_->mnuEditCH_Hyper2->trigger();
    QStringList shown;
    for (int r = 1; r <= 12; ++r)
      if (g_->RowShown(r)) shown << QString::number(r);
    QCOMPARE(shown.join(","), QString("1,2,5,6,7,8,11,12"));
    QCOMPARE(w_->Combo2[6]->count(), 2);
    ModPreFile::ApplyBandType(0);
    ModMain::BandType = 0;
    w_->ReShowListByData();
    for (int r = 1; r <= 12; ++r) QVERIFY(g_->RowShown(r));
    QCOMPARE(w_->Combo2[6]->count(), 4);
  }

  void hyperPanelShowsAndWritesTheHeaderWords() {
    for (int no : {100, 10, 2}) ModFreDataFun::SetChannelRxFreq(no, "150");
    auto& set2 = ModGlobeV::WorkingRadioData.HyperSets[1].Header.Words;
    set2[1] = 5;   // no item 5 in the mode list
    set2[2] = 1;
    set2[3] = 9;   // channel 10
    set2[8] = 0;   // index -4: the first band text
    set2[15] = 1;
    ModGlobeV::WorkingRadioData.HyperSetOption[1] = 7;
    w_->mnuEditCH_Hyper2->trigger();
    QCOMPARE(w_->Combo2[0]->currentIndex(), 0);
    QCOMPARE(w_->Combo2[1]->currentIndex(), 1);
    QCOMPARE(w_->Combo2[2]->currentText(), QString("10"));
    QCOMPARE(w_->Combo2[7]->currentIndex(), 0);
    QVERIFY(w_->Check1[0]->isChecked());
    // what the panel shows is what the words hold from now on
    QCOMPARE(int(set2[1]), 0);
    QCOMPARE(int(set2[8]), 4);
    QCOMPARE(int(ModGlobeV::WorkingRadioData.HyperSetOption[1]), 0);
    // words the panel shows as they are stay as they are
    QCOMPARE(int(set2[2]), 1);
    QCOMPARE(int(set2[3]), 9);
    QCOMPARE(int(set2[15]), 1);

    // the channel lists hold used normal channels, numerically sorted
    const QComboBox* ids = w_->Combo2[2];
    QVERIFY(ids->count() >= 3);
    for (int i = 1; i < ids->count(); ++i)
      QVERIFY(ids->itemText(i - 1).toInt() < ids->itemText(i).toInt());

    w_->Combo2[7]->setCurrentIndex(1);
    QCOMPARE(int(set2[8]), 5);
    w_->Check1[0]->setChecked(false);
    QCOMPARE(int(set2[15]), 0);
    w_->Combo2[13]->setCurrentIndex(2);
    QCOMPARE(int(ModGlobeV::WorkingRadioData.HyperSetOption[1]), 2);
    w_->Combo2[2]->setCurrentIndex(ids->count() - 1);
    QCOMPARE(int(set2[3]), ids->itemText(ids->count() - 1).toInt() - 1);
    // with the normal list in view the panel writes nothing
    w_->mnuEditCH_Normal->trigger();
    w_->Check1[0]->setChecked(true);
    QCOMPARE(int(set2[15]), 0);
  }

  // ---------------------------------------------------------------- in-grid editing

  void rxFrequencyCreatesAndRemovesChannels() {
    QVERIFY(!Normal(12));
    // what the channel-table operations make of the text on their own
    const RadioDataRecord before = ModGlobeV::WorkingRadioData;
    const ChannelTable channelsBefore = ModDataDefine::WorkingChannels;
    ModFreDataFun::SetChannelRxFreq(12, "145.5");
    const ChannelRecord expected = *Normal(12);
    ModGlobeV::WorkingRadioData = before;
    ModDataDefine::WorkingChannels = channelsBefore;

    const int count = ModGlobeV::WorkingRadioData.ChannelCount;
    TypeRx(12, "145.5");
    QVERIFY(Normal(12));
    QVERIFY(*Normal(12) == expected);
    QCOMPARE(int(ModGlobeV::WorkingRadioData.ChannelCount), count + 1);
    QCOMPARE(g_->TextMatrix(12, 1), QString("145.50000"));

    TypeRx(12, "");
    QVERIFY(!Normal(12));
    QCOMPARE(g_->TextMatrix(12, 1), QString());

    // a text that is not a number counts as empty
    TypeRx(12, "145.5");
    Activate(12, 1);
    w_->TextFreRx->setText(".");
    QTest::keyClick(w_->TextFreRx, Qt::Key_Return);
    QVERIFY(!Normal(12));
  }

  void clearingInLimitAndHyperLists() {
    w_->mnuEditCH_Limit->trigger();
    auto& lim = ModGlobeV::WorkingRadioData.LimitChannels;
    TypeRx(3, "150");
    QCOMPARE(int(lim[2].Valid), 1);
    QCOMPARE(g_->TextMatrix(3, 1), QString("150.00000"));
    TypeRx(3, "");
    QCOMPARE(int(lim[2].Valid), 0);
    QCOMPARE(g_->TextMatrix(3, 1), QString());

    w_->mnuEditCH_Hyper1->trigger();
    int row = 0;
    for (int r = 1; r <= 12 && !row; ++r)
      if (ModHyperChannel::IsHyperChannelValid(r, 0)) row = r;
    QVERIFY(row > 0);
    const ChannelRecord kept = ModHyperChannel::ReadHyperChannel(row, 0);
    const QString shown = g_->TextMatrix(row, 1);
    TypeRx(row, "");
    QVERIFY(ModHyperChannel::ReadHyperChannel(row, 0) == kept);
    QCOMPARE(g_->TextMatrix(row, 1), shown);
  }

  void emptyRowOpensTheRxEditorAndFieldsWrite() {
    Activate(20, 5);  // bandwidth on an empty row: the receive editor instead
    QVERIFY(w_->TextFreRx->isVisible());
    QVERIFY(!w_->ComboWN->isVisible());
    QCOMPARE(g_->Col(), 1);
    QTest::keyClicks(w_->TextFreRx, "146");
    g_->SetCurrentCell(21, 3);  // entering another cell commits
    QVERIFY(!w_->TextFreRx->isVisible());
    QVERIFY(Normal(20));

    Normal(20)->Bandwidth = 2;
    Activate(20, 5);
    QVERIFY(w_->ComboWN->isVisible());
    QCOMPARE(w_->ComboWN->currentIndex(), 2);
    QCOMPARE(int(Normal(20)->Bandwidth), 2);
    w_->ComboWN->setCurrentIndex(0);  // every selection is written and the row redrawn
    QCOMPARE(int(Normal(20)->Bandwidth), 0);
    QCOMPARE(g_->TextMatrix(20, 5), QString("25K"));
    QTest::keyClick(w_->ComboWN, Qt::Key_Return);
    QVERIFY(!w_->ComboWN->isVisible());

    Activate(20, 3);
    QTest::keyClicks(w_->TextName, "AB\\~CDEFGH");  // "\" and "~" refused, six at most
    QCOMPARE(w_->TextName->text(), QString("ABCDEF"));
    QTest::keyClick(w_->TextName, Qt::Key_Return);
    QCOMPARE(QString::fromStdString(Normal(20)->Name.text()), QString("ABCDEF"));
    QCOMPARE(g_->TextMatrix(20, 3), QString("ABCDEF"));

    Activate(20, 1);
    w_->TextFreRx->clear();
    QTest::keyClicks(w_->TextFreRx, "1a4x6.5-2");  // only digits and "."
    QCOMPARE(w_->TextFreRx->text(), QString("146.52"));
    QCOMPARE(g_->Row(), 20);  // refused keys never reach the grid

    // the ">>" column hands the row to the channel editor
    int opened = 0;
    w_->OpenChannelEditor = [&] { opened = ModGlobeV::EditChannelNo; };
    g_->SetCurrentCell(33, 11);
    QTest::keyClick(g_, Qt::Key_Return);
    QCOMPARE(opened, 33);
    w_->OpenChannelEditor = nullptr;
    Activate(20, 1);
    w_->TextFreRx->setText("147");

    // a double-click on the header row or on a row label does nothing: the editor stays open
    // over its cell and nothing is written
    QHeaderView* top = g_->horizontalHeader();
    QHeaderView* labels = g_->verticalHeader();
    QTest::mouseDClick(top->viewport(), Qt::LeftButton, {},
                       QPoint(top->sectionViewportPosition(4) + 4, top->height() / 2));
    QTest::mouseDClick(labels->viewport(), Qt::LeftButton, {},
                       QPoint(labels->width() / 2, labels->sectionViewportPosition(24) + 3));
    QVERIFY(w_->TextFreRx->isVisible());
    QCOMPARE(g_->Row(), 20);
    QCOMPARE(g_->Col(), 1);
    QCOMPARE(QString::fromStdString(Normal(20)->RxFreq.text()), QString("014652000"));

    // column 6 and the filler only commit
    g_->SetCurrentCell(20, 6);
    QVERIFY(!w_->TextFreRx->isVisible());
    QCOMPARE(QString::fromStdString(Normal(20)->RxFreq.text()), QString("014700000"));
    QTest::keyClick(g_, Qt::Key_Return);
    Activate(20, 12);
    for (QWidget* e : {static_cast<QWidget*>(w_->TextFreRx), static_cast<QWidget*>(w_->TextFreTx),
                       static_cast<QWidget*>(w_->TextName), static_cast<QWidget*>(w_->ComboStep)})
      QVERIFY(!e->isVisible());
  }

  void twoStageToneEditing() {
    ChannelRecord* ch = Normal(ModDataDefine::WorkingChannels[0].ChannelNo);
    const int no = ch->ChannelNo;
    ch->RxToneType = 0;
    ch->RxCTCSS = 9;
    w_->ReShowGrid(0, no, 0);
    Activate(no, 8);
    QVERIFY(w_->ComboDe_CTC_Type->isVisible());
    QCOMPARE(w_->ComboDe_CTC_Type->currentIndex(), 0);
    // typing C in the closed list chooses CTCSS and puts the tone list in its place at once
    QTest::keyClick(w_->ComboDe_CTC_Type, Qt::Key_C);
    QCOMPARE(int(Normal(no)->RxToneType), 1);
    QVERIFY(!w_->ComboDe_CTC_Type->isVisible());
    QVERIFY(w_->ComboDe_CTCSS->isVisible());
    QCOMPARE(w_->ComboDe_CTCSS->currentIndex(), 9);
    QCOMPARE(g_->TextMatrix(no, 8), QString("88.5"));
    w_->ComboDe_CTCSS->setCurrentIndex(13);
    QCOMPARE(int(Normal(no)->RxCTCSS), 13);
    QCOMPARE(g_->TextMatrix(no, 8), QString("100.0"));
    QTest::keyClick(w_->ComboDe_CTCSS, Qt::Key_Return);
    QVERIFY(!w_->ComboDe_CTCSS->isVisible());

    // DCS on the encode side: an inverted code 19 is position 531
    ch = Normal(no);
    ch->TxToneType = 2;
    ch->TxDCS = 19;
    ch->TxDCSInvert = 1;
    w_->ReShowGrid(0, no, 0);
    QCOMPARE(g_->TextMatrix(no, 9), QString("D023I"));
    Activate(no, 9);
    QCOMPARE(w_->ComboEn_CTC_Type->currentIndex(), 2);
    QTest::keyClick(w_->ComboEn_CTC_Type, Qt::Key_Return);
    QVERIFY(w_->ComboEn_CDCSS->isVisible());
    QCOMPARE(w_->ComboEn_CDCSS->currentIndex(), 531);
    w_->ComboEn_CDCSS->setCurrentIndex(20);
    QCOMPARE(int(Normal(no)->TxDCS), 20);
    QCOMPARE(int(Normal(no)->TxDCSInvert), 0);
    QTest::keyClick(w_->ComboEn_CDCSS, Qt::Key_Return);

    // Enter with "off" returns to the grid with no value list
    Activate(no, 9);
    w_->ComboEn_CTC_Type->setCurrentIndex(0);
    QTest::keyClick(w_->ComboEn_CTC_Type, Qt::Key_Return);
    QCOMPARE(int(Normal(no)->TxToneType), 0);
    for (QComboBox* c : {w_->ComboEn_CTC_Type, w_->ComboEn_CTCSS, w_->ComboEn_CDCSS})
      QVERIFY(!c->isVisible());
  }

  void clipboardKeysOnTheListInView() {
    FocusGrid();
    const int from = ModDataDefine::WorkingChannels[0].ChannelNo;
    const ChannelRecord original = *Normal(from);
    const int count = ModGlobeV::WorkingRadioData.ChannelCount;
    g_->SetCurrentCell(from, 4);
    QTest::keyClick(g_, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(ModGlobeV::ClipboardValid[0]);
    g_->SetCurrentCell(30, 4);
    QTest::keyClick(g_, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(Normal(30));
    QCOMPARE(int(ModGlobeV::WorkingRadioData.ChannelCount), count + 1);
    QCOMPARE(g_->TextMatrix(30, 1), g_->TextMatrix(from, 1));
    QVERIFY(Normal(from) && *Normal(from) == original);
    QTest::keyClick(g_, Qt::Key_X, Qt::ControlModifier);
    QVERIFY(!Normal(30));
    QCOMPARE(g_->TextMatrix(30, 1), QString());
    // copying an empty row and pasting changes nothing
    g_->SetCurrentCell(31, 4);
    QTest::keyClick(g_, Qt::Key_C, Qt::ControlModifier);
    g_->SetCurrentCell(from, 4);
    QTest::keyClick(g_, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(Normal(from) && *Normal(from) == original);

    // in the limit list the keys act on the limit channels
    const RadioDataRecord& data = ModGlobeV::WorkingRadioData;
    w_->mnuEditCH_Limit->trigger();
    TypeRx(3, "150");
    const int normals = data.ChannelCount;
    FocusGrid();
    g_->SetCurrentCell(3, 4);
    QTest::keyClick(g_, Qt::Key_C, Qt::ControlModifier);
    g_->SetCurrentCell(6, 4);
    QTest::keyClick(g_, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(int(data.LimitChannels[5].Valid), 1);
    QCOMPARE(QString::fromStdString(data.LimitChannels[5].RxFreq.text()), QString("015000000"));
    QCOMPARE(g_->TextMatrix(6, 1), QString("150.00000"));
    QTest::keyClick(g_, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(int(data.LimitChannels[5].Valid), 0);
    QCOMPARE(g_->TextMatrix(6, 1), QString());
    QCOMPARE(int(data.ChannelCount), normals);

    // in a hyper list: 108 MHz pasted onto M-220 becomes 220 MHz with the range warning, as
    // typing 108 there does
    w_->mnuEditCH_Hyper2->trigger();
    FocusGrid();
    QVERIFY(g_->TextMatrix(2, 0).startsWith("M-220"));
    ChannelRecord at108 = ModHyperChannel::ReadHyperChannel(1, 1);
    QCOMPARE(QString::fromStdString(at108.RxFreq.text()), QString("010800000"));
    g_->SetCurrentCell(1, 4);
    QTest::keyClick(g_, Qt::Key_C, Qt::ControlModifier);
    g_->SetCurrentCell(2, 4);
    msg_->shown.clear();
    QTest::keyClick(g_, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(QString::fromStdString(ModHyperChannel::ReadHyperChannel(2, 1).RxFreq.text()),
             QString("022000000"));
    QCOMPARE(msg_->shown.size(), size_t(1));
    QCOMPARE(g_->TextMatrix(2, 1), QString("220.00000"));
    QCOMPARE(int(data.ChannelCount), normals);
  }

  void wheelNotchMovesTheRow() {
    FocusGrid();
    g_->SetCurrentCell(40, 4);
    // wheel events as the mouse sends them, to the grid's viewport where the filter sits
    auto wheel = [&](int delta, Qt::KeyboardModifiers mods, Qt::MouseButtons buttons) {
      const QPointF at(10, 10);
      QWheelEvent e(at, g_->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), buttons,
                    mods, Qt::NoScrollPhase, false);
      QApplication::sendEvent(g_->viewport(), &e);
      QApplication::processEvents();
    };
    wheel(-120, Qt::NoModifier, Qt::NoButton);
    QCOMPARE(g_->Row(), 41);
    wheel(120, Qt::NoModifier, Qt::NoButton);
    QCOMPARE(g_->Row(), 40);
    QCOMPARE(g_->Col(), 4);
    // the cell-entry rule applies: an open editor is committed by the move
    Activate(40, 1);
    QTest::keyClicks(w_->TextFreRx, "150");
    FocusGrid();
    wheel(-120, Qt::NoModifier, Qt::NoButton);
    QVERIFY(!w_->TextFreRx->isVisible());
    QVERIFY(Normal(40));
    QCOMPARE(g_->Row(), 41);
    // with Ctrl or a button held, or a step other than one notch, no row moves
    wheel(-120, Qt::ControlModifier, Qt::NoButton);
    wheel(-120, Qt::NoModifier, Qt::LeftButton);
    wheel(-240, Qt::NoModifier, Qt::NoButton);
    QCOMPARE(g_->Row(), 41);
    // a notch moves the row, not the view: rows that can be seen stay where they are
    g_->SetCurrentCell(1, 4);
    g_->verticalScrollBar()->setValue(0);
    for (int i = 0; i < 4; ++i) wheel(-120, Qt::NoModifier, Qt::NoButton);
    QCOMPARE(g_->Row(), 5);
    QCOMPARE(g_->verticalScrollBar()->value(), 0);
  }

  // ---------------------------------------------------------------- broadcast grid

  void broadcastEditing() {
    w_->MnuViewRadio->trigger();
    FlexGrid* b = w_->MSFlexGrid1[2];
    QVERIFY(b->isVisible());
    b->SetCurrentCell(3, 1);
    QVERIFY(w_->Text2->isVisible());
    QTest::keyClicks(w_->Text2, "88.5");
    QTest::keyClick(w_->Text2, Qt::Key_Return);
    const auto& m = ModGlobeV::WorkingRadioData.BroadcastMemory;
    QCOMPARE(QString::fromStdString(m[2].Freq.raw()), QString("00885000"));
    QCOMPARE(int(m[2].Used), 1);
    QCOMPARE(b->TextMatrix(3, 1), QString("88.5000"));
    QCOMPARE(b->Row(), 4);
    QCOMPARE(ModGlobeV::BroadcastEditRow, 4);

    // emptying the VFO row is refused and changes nothing
    b->SetCurrentCell(129, 1);
    const auto vfo = m[128];
    const QString shown = b->TextMatrix(129, 1);
    w_->Text2->clear();
    msg_->shown.clear();
    QTest::keyClick(w_->Text2, Qt::Key_Return);
    QCOMPARE(b->Row(), 1);  // Enter on the VFO row goes to row 1
    QCOMPARE(msg_->shown.size(), size_t(1));
    QCOMPARE(QString::fromStdString(msg_->shown[0].text), QString("TV VFO can't be null!"));
    QVERIFY(m[128] == vfo);
    QCOMPARE(b->TextMatrix(129, 1), shown);

    // emptying memory 7 frees it; 5 MHz is clamped to 10 MHz with the range warning
    b->SetCurrentCell(7, 1);
    QTest::keyClicks(w_->Text2, "5");
    msg_->shown.clear();
    b->SetCurrentCell(8, 1);
    QCOMPARE(QString::fromStdString(m[6].Freq.raw()), QString("00100000"));
    QCOMPARE(msg_->shown.size(), size_t(1));
    b->SetCurrentCell(7, 1);
    w_->Text2->clear();
    b->SetCurrentCell(8, 1);
    QCOMPARE(int(m[6].Used), 0);
    QCOMPARE(QString::fromStdString(m[6].Freq.raw()), QString("        "));
    QCOMPARE(b->TextMatrix(7, 1), QString());
  }

  // ---------------------------------------------------------------- File commands

  void saveNewOpenShowsTheSameRows() {
    TypeRx(12, "145.5");
    QStringList before;
    for (int r : {1, 2, 12}) before << RowTexts(g_, r).join("|");
    const std::string path = dir_->file("ch1");
    files_->answer(path);
    w_->mnuFileSave->trigger();  // untitled: Save As
    QCOMPARE(QString::fromStdString(ModGlobeV::DataFileName), QString::fromStdString(path + ".dat"));
    QVERIFY(!ModPreFile::IsDataModified());
    QCOMPARE(w_->windowTitle(), QString::fromStdString("VQ_471[VQ-471][File:" + path + ".dat]"));

    msg_->answer(platform::vbOK);  // clear all
    w_->mnuFileNew->trigger();
    QCOMPARE(g_->TextMatrix(12, 1), QString());
    QCOMPARE(QString::fromStdString(ModGlobeV::DataFileName), QString("new.dat"));

    files_->answer(path + ".dat");
    w_->mnuFileOpen->trigger();
    QStringList after;
    for (int r : {1, 2, 12}) after << RowTexts(g_, r).join("|");
    QCOMPARE(after, before);

    // Save on a named file asks before overwriting
    msg_->shown.clear();
    msg_->answer(platform::vbCancel);
    w_->mnuFileSave->trigger();
    QCOMPARE(msg_->shown.size(), size_t(1));
    QCOMPARE(QString::fromStdString(msg_->shown[0].text),
             QString("\"ch1.dat\"file will be Overwrite,Continue?"));
  }

  void failedSaveAsKeepsTheFileInForce() {
    const std::string path = dir_->file("ch1");
    files_->answer(path);
    w_->mnuFileSaveAs->trigger();
    QCOMPARE(QString::fromStdString(ModGlobeV::DataFileName), QString::fromStdString(path + ".dat"));
    TypeRx(12, "145.5");
    msg_->shown.clear();
    files_->answer(dir_->file("no/such/folder/x.dat"));
    w_->mnuFileSaveAs->trigger();
    QCOMPARE(msg_->shown.size(), size_t(1));
    QCOMPARE(QString::fromStdString(msg_->shown[0].text), QString("file error."));
    QCOMPARE(QString::fromStdString(ModGlobeV::DataFileName), QString::fromStdString(path + ".dat"));
    QCOMPARE(w_->windowTitle(), QString::fromStdString("VQ_471[VQ-471][File:" + path + ".dat]"));
    QVERIFY(ModPreFile::IsDataModified());
  }

  // A command that fails part-way ends with a message that names it; the data are put back and
  // shown as they were before it, and the program goes on. A value typed into a cell and still
  // open there when a menu, tool-bar or tree command starts belongs to the data before it.
  void aFailingCommandSaysWhichAndPutsTheDataBack_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("rx");  // row 12's receive frequency afterwards
    QTest::newRow("a command that types") << "own" << "Batch" << "145.50000";
    QTest::newRow("menu shortcut, cell open") << "menu" << "New" << "146.50000";
    QTest::newRow("tool button, cell open") << "tool" << "New" << "146.50000";
    QTest::newRow("tree node, cell open") << "tree" << "Radio Information" << "146.50000";
  }

  void aFailingCommandSaysWhichAndPutsTheDataBack() {
    QFETCH(QString, how);
    QFETCH(QString, name);
    QFETCH(QString, rx);
    TypeRx(12, "145.5");
    ModGlobeV::ComPortNo = 0;  // the tree's information read stops at its port message
    const RadioDataRecord data = ModGlobeV::WorkingRadioData;
    msg_->shown.clear();
    // the command's first message box fails, as anything inside a command may
    const auto old = platform::SetMsgBoxHandler([this](const platform::MsgBoxRequest& r) {
      msg_->shown.push_back(r);
      if (msg_->shown.size() == 1) throw std::runtime_error("no message box");
      return int(platform::vbOK);
    });
    if (how == "own") {
      w_->RunCommand(
          [this] {
            TypeRx(12, "146.5");
            ModGlobeV::WorkingRadioData.BeepTone ^= 1;
            platform::MsgBox("half-way");
          },
          name);
    } else {
      Activate(12, 1);
      QVERIFY(w_->TextFreRx->isVisible());
      w_->TextFreRx->selectAll();
      QTest::keyClick(w_->TextFreRx, Qt::Key_Backspace);
      QTest::keyClicks(w_->TextFreRx, "146.5");
      if (how == "menu") {
        QTest::keyClick(w_->TextFreRx, Qt::Key_N, Qt::ControlModifier);
      } else if (how == "tool") {
        QWidget* button = w_->tbToolBar->widgetForAction(w_->ToolButton("TNewFile"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
      } else {
        QTreeWidgetItem* node = w_->NodeByKey("N9");
        QVERIFY(node);
        w_->tvTreeView->scrollToItem(node);
        QTest::mouseClick(w_->tvTreeView->viewport(), Qt::LeftButton, {},
                          w_->tvTreeView->visualItemRect(node).center());
      }
    }
    platform::SetMsgBoxHandler(old);
    QCOMPARE(msg_->shown.size(), size_t(2));
    QCOMPARE(QString::fromStdString(msg_->shown[1].text),
             testenv::FailedCommandText(name));
    QVERIFY(ModGlobeV::WorkingRadioData == data);
    QVERIFY(Normal(12));
    QCOMPARE(QString::fromStdString(ModShowFreFun::DigitsToFreqText(Normal(12)->RxFreq.text())),
             rx);
    QCOMPARE(g_->TextMatrix(12, 1), rx);
    QVERIFY(!w_->TextFreRx->isVisible());
    QVERIFY(frmMain::Instance() == w_);
  }

  // The message of a failed command is the language file's text of the language in force, read
  // when the command fails, with the command's name put in. A folder seeded by an older build,
  // whose file lacks the text or that has no file at all, shows the program's built-in text.
  void theFailureMessageIsTheLanguageFilesText_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("folderFile");
    QTest::addColumn<QString>("fileText");  // written into the language file (OwnText)
    QTest::addColumn<QString>("shown");
    QTest::newRow("English, named") << 1 << "Batch" << int(AsSeeded) << ""
        << "\"Batch\" could not be completed. The data are as they were before it.";
    QTest::newRow("English, without a name") << 1 << "" << int(AsSeeded) << ""
        << "The command could not be completed. The data are as they were before it.";
    QTest::newRow("Chinese, named") << 2 << "批量" << int(AsSeeded) << ""
        << "“批量”未能完成，数据保持执行前的状态。";
    QTest::newRow("Chinese, without a name") << 2 << "" << int(AsSeeded) << ""
        << "命令未能完成，数据保持执行前的状态。";
    QTest::newRow("a text of the file's own") << 1 << "Batch" << int(OwnText)
        << "%1 stopped; nothing changed." << "Batch stopped; nothing changed.";
    QTest::newRow("an older file without the text, named") << 1 << "Batch" << int(LacksTheText)
        << "" << "\"Batch\" could not be completed. The data are as they were before it.";
    QTest::newRow("an older file without the text, Chinese") << 2 << "" << int(LacksTheText)
        << "" << "命令未能完成，数据保持执行前的状态。";
    QTest::newRow("no language file in the folder") << 1 << "Batch" << int(NoFile) << ""
        << "\"Batch\" could not be completed. The data are as they were before it.";
  }

  void theFailureMessageIsTheLanguageFilesText() {
    QFETCH(int, language);
    QFETCH(QString, name);
    QFETCH(int, folderFile);
    QFETCH(QString, fileText);
    QFETCH(QString, shown);
    struct Language {
      explicit Language(int index) { ModMain::SetLanguage(index); }
      ~Language() { ModMain::SetLanguage(1); }
    } inForce(language);
    const std::string key = name.isEmpty() ? "9003" : "9002";
    const QString file = QString::fromStdString(dir_->file("language/" + ModMain::LangFileName));
    if (folderFile == OwnText) {
      QVERIFY(platform::WritePrivateProfileString("MSG", key, fileText.toStdString(),
                                                  file.toStdString()));
    } else if (folderFile == LacksTheText) {
      QFile f(file);
      QVERIFY(f.open(QIODevice::ReadOnly));
      QByteArrayList lines = f.readAll().split('\n');
      f.close();
      const qsizetype before = lines.size();
      const QByteArray start = QByteArray::fromStdString(key + "=");
      lines.removeIf([&](const QByteArray& l) { return l.startsWith(start); });
      QCOMPARE(lines.size(), before - 1);
      QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(lines.join('\n'));
    } else if (folderFile == NoFile) {
      QVERIFY(QFile::remove(file));
    }
    msg_->shown.clear();
    w_->RunCommand([] { throw std::runtime_error("half-way"); }, name);
    QCOMPARE(msg_->shown.size(), size_t(1));
    QCOMPARE(QString::fromStdString(msg_->shown[0].text), shown);
    QCOMPARE(msg_->shown[0].style, int(platform::vbOKOnly | platform::vbExclamation));
  }

  // A command that fails half-way through Open or New, once the file's name, its saved copy, the
  // band type, the calibration bytes, the broadcast memories, the channel clipboard and the
  // radio's killed and stunned state have changed and the list shows the new data, leaves all of
  // them and the window as they were before it: a channel copied before it still pastes.
  void aCommandFailingHalfWayLeavesTheFileInForce_data() {
    QTest::addColumn<QString>("command");  // its menu item's caption
    QTest::addColumn<int>("copied");       // the row of the channel copied before it
    QTest::newRow("Open over new data of another band type") << "Open..." << 2;
    QTest::newRow("New over an opened file") << "New" << 12;
  }

  void aCommandFailingHalfWayLeavesTheFileInForce() {
    QFETCH(QString, command);
    QFETCH(int, copied);
    const bool open = command == "Open...";
    const testenv::FactoryModeOn factory;
    // a file of band type 1 with a channel 12, a broadcast memory and calibration bytes of its own
    ModMain::BandType = 1;
    ModPreFile::ApplyBandType(1);
    TypeRx(12, "145.5");
    auto& memory = ModGlobeV::WorkingRadioData.BroadcastMemory[0];
    memory.Used = 1;
    memory.Freq = "00885000";
    ModTestData::TestData.fill(0x5A);
    const std::string path = dir_->file("other.dat");
    files_->answer(path);
    w_->mnuFileSaveAs->trigger();
    QCOMPARE(ModGlobeV::DataFileName, path);
    if (open) {
      ModMain::BandType = 0;
      ModPreFile::ApplyBandType(0);
      ModPreFile::NewDataFile();
      ModTestData::TestData.fill(0);
      ModTestData::SavedTestData = ModTestData::TestData;
      files_->answer(path);
    } else {
      msg_->answer(platform::vbOK);  // clear all
    }
    // a channel copied with Ctrl+C on its row; the radio last identified was killed and stunned
    FocusGrid();
    g_->SetCurrentCell(copied, 4);
    QTest::keyClick(g_, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(ModGlobeV::ClipboardValid[0]);
    const QStringList copy = RowTexts(g_, copied).mid(1);
    ModGlobeV::RadioKilled = ModGlobeV::RadioStunned = true;
    QVERIFY(!ModPreFile::IsDataModified());
    const auto before = KeptState();
    QCOMPARE(testenv::NotMatching(before, frmMain::KeptData()), QString());
    const QString caption = w_->windowTitle();
    const QStringList row = RowTexts(g_, 12);

    // the list is drawn from the new data, then the command fails
    msg_->shown.clear();
    {
      const testenv::FailingRedraw failing(ModShowFreFun::ReShowListByData);
      (open ? w_->mnuFileOpen : w_->mnuFileNew)->trigger();
    }
    QVERIFY(!msg_->shown.empty());
    QCOMPARE(QString::fromStdString(msg_->shown.back().text),
             testenv::FailedCommandText(command));
    QCOMPARE(testenv::Differing(KeptState(), before), QString());
    QCOMPARE(w_->windowTitle(), caption);
    QCOMPARE(RowTexts(g_, 12), row);

    // Ctrl+V on an empty row pastes the channel copied before the command
    FocusGrid();
    g_->SetCurrentCell(30, 4);
    QTest::keyClick(g_, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(Normal(30));
    QCOMPARE(RowTexts(g_, 30).mid(1), copy);
  }

  // A redraw of the list that fails half-way through its rows (Open's, and then the one that
  // shows the old data again) leaves both grids drawing and the cell editors working: moving to
  // another cell commits a typed value, and a broadcast cell opens its editor.
  void aRedrawFailingHalfWayLeavesTheListWorking() {
    TypeRx(12, "145.5");
    TypeRx(20, "146.5");
    const std::string path = dir_->file("list.dat");
    files_->answer(path);
    w_->mnuFileSaveAs->trigger();
    QCOMPARE(ModGlobeV::DataFileName, path);

    // a cell of row 20 whose text cannot be changed: every redraw stops there
    struct StuckCell : QTableWidgetItem {
      using QTableWidgetItem::QTableWidgetItem;
      void setData(int role, const QVariant& value) override {
        if (role == Qt::DisplayRole && value.toString() != text()) throw std::bad_alloc();
        QTableWidgetItem::setData(role, value);
      }
    };
    g_->setItem(19, 1, new StuckCell("stuck"));
    msg_->shown.clear();
    files_->answer(path);
    w_->mnuFileOpen->trigger();
    QCOMPARE(msg_->shown.size(), size_t(1));
    QCOMPARE(QString::fromStdString(msg_->shown[0].text), testenv::FailedCommandText("Open..."));
    delete g_->takeItem(19, 1);  // the stuck cell goes

    for (FlexGrid* g : {g_, w_->MSFlexGrid1[2]}) {
      QVERIFY(g->updatesEnabled());
      QVERIFY(!g->model()->signalsBlocked());
    }
    Activate(30, 1);
    QVERIFY(w_->TextFreRx->isVisible());
    QTest::keyClicks(w_->TextFreRx, "147");
    QTest::mouseClick(g_->viewport(), Qt::LeftButton, {}, g_->CellRect(31, 3).center());
    QVERIFY(!w_->TextFreRx->isVisible());
    QVERIFY(Normal(30));
    QCOMPARE(g_->TextMatrix(30, 1), QString("147.00000"));

    w_->MnuViewRadio->trigger();
    FlexGrid* b = w_->MSFlexGrid1[2];
    QTest::mouseClick(b->viewport(), Qt::LeftButton, {}, b->CellRect(3, 1).center());
    QVERIFY(w_->Text2->isVisible());
  }

  void openOfABadFileKeepsEverything() {
    TypeRx(12, "145.5");
    const RadioDataRecord data = ModGlobeV::WorkingRadioData;
    const std::string name = ModGlobeV::DataFileName;
    const QStringList row = RowTexts(g_, 12);
    dir_->write("bad.dat", "not a data file");
    msg_->answer(platform::vbNo);  // do not save
    files_->answer(dir_->file("bad.dat"));
    w_->mnuFileOpen->trigger();
    QVERIFY(ModGlobeV::WorkingRadioData == data);
    QCOMPARE(ModGlobeV::DataFileName, name);
    QCOMPARE(RowTexts(g_, 12), row);
    QVERIFY(!msg_->shown.empty());

    // a cancelled open dialog changes nothing either
    msg_->answer(platform::vbNo);
    files_->answer("");
    w_->mnuFileOpen->trigger();
    QVERIFY(ModGlobeV::WorkingRadioData == data);
  }

  void cancelOnTheSavePromptCancelsNew() {
    TypeRx(12, "145.5");
    msg_->shown.clear();
    msg_->answer(platform::vbCancel);
    w_->mnuFileNew->trigger();
    QCOMPARE(msg_->shown.size(), size_t(1));  // no clear-all question follows
    QVERIFY(Normal(12));
    QCOMPARE(g_->TextMatrix(12, 1), QString("145.50000"));

    // Cancel on the clear-all question keeps the data as well
    msg_->answer(platform::vbNo);
    msg_->answer(platform::vbCancel);
    w_->mnuFileNew->trigger();
    QVERIFY(Normal(12));

    // Set > Initialise asks only the save prompt
    msg_->shown.clear();
    msg_->answer(platform::vbNo);
    w_->MnuSetInit->trigger();
    QCOMPARE(msg_->shown.size(), size_t(1));
    QVERIFY(!Normal(12));
    QVERIFY(!ModGlobeV::InitialiseMode);
  }

  void openEditorIsCommittedBeforeTheListChanges() {
    // row 3 is in both lists: the value goes to the list the editor was opened on
    const auto& limits = ModGlobeV::WorkingRadioData.LimitChannels;
    const ChannelRecord limit3 = limits[2];
    Activate(3, 1);
    w_->TextFreRx->clear();
    QTest::keyClicks(w_->TextFreRx, "150");
    w_->mnuEditCH_Limit->trigger();
    QVERIFY(Normal(3));
    QCOMPARE(QString::fromStdString(Normal(3)->RxFreq.text()), QString("015000000"));
    QVERIFY(limits[2] == limit3);

    Activate(3, 1);
    w_->TextFreRx->clear();
    QTest::keyClicks(w_->TextFreRx, "160");
    w_->mnuEditCH_Normal->trigger();
    QCOMPARE(int(limits[2].Valid), 1);
    QCOMPARE(QString::fromStdString(limits[2].RxFreq.text()), QString("016000000"));
    QCOMPARE(QString::fromStdString(Normal(3)->RxFreq.text()), QString("015000000"));
  }

  void typedValueIsWrittenBeforeTheListIsRedrawn() {
    // a whole redraw (the signalling dialogs re-point the channels and redraw on OK)
    Activate(12, 1);
    QTest::keyClicks(w_->TextFreRx, "150");
    ModShowFreFun::FixSignalRefs();
    QVERIFY(!w_->TextFreRx->isVisible());
    QVERIFY(Normal(12));
    QCOMPARE(g_->TextMatrix(12, 1), QString("150.00000"));

    // a dialog from the menu: the value is written before it opens
    Activate(13, 1);
    QTest::keyClicks(w_->TextFreRx, "151");
    bool editorOpenInDialog = true;
    QTimer::singleShot(0, [&] {
      editorOpenInDialog = w_->TextFreRx->isVisible();
      if (QWidget* d = QApplication::activeModalWidget()) d->close();
    });
    w_->MnuHelpAbout->trigger();
    QVERIFY(!editorOpenInDialog);
    QVERIFY(Normal(13));
    QCOMPARE(QString::fromStdString(Normal(13)->RxFreq.text()), QString("015100000"));
  }

  // ---------------------------------------------------------------- keys of the grid and editors

  void pasteIntoTheCellEditorsPassesTheirKeyFilters() {
    QClipboard* clip = QApplication::clipboard();
    auto pasteByKey = [&](QLineEdit* e, const QString& text) {
      e->clear();
      clip->setText(text);
      Key(Qt::Key_Insert, Qt::ShiftModifier);
      return e->text();
    };
    Activate(12, 1);
    QLineEdit* rx = w_->TextFreRx;
    QVERIFY(rx->hasFocus());
    QCOMPARE(pasteByKey(rx, "145.5"), QString("145.5"));
    QCOMPARE(pasteByKey(rx, "1a4b5"), QString("145"));
    QCOMPARE(pasteByKey(rx, "1234567890123"), QString("123456789"));  // nine at most

    // Ctrl+V stays swallowed, as the key table says
    rx->clear();
    Key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(rx->text(), QString());

    // the editor's standard context menu pastes through the same filter
    clip->setText("14x6.25");
    rx->clear();
    QContextMenuEvent menuAt(QContextMenuEvent::Mouse, QPoint(4, 4), rx->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(rx, &menuAt);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction* paste = menu->findChild<QAction*>("edit-paste");
    QVERIFY(paste && paste->isEnabled());
    paste->trigger();
    menu->close();
    QCOMPARE(rx->text(), QString("146.25"));

    // and so does a drop
    rx->clear();
    QMimeData dropped;
    dropped.setText("1 5 0");
    QDragEnterEvent enter(QPoint(4, 4), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(rx, &enter);
    QDropEvent drop(QPointF(4, 4), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(rx, &drop);
    QCOMPARE(rx->text(), QString("150"));
    Key(Qt::Key_Return);
    QCOMPARE(QString::fromStdString(Normal(12)->RxFreq.text()), QString("015000000"));

    Activate(12, 2);
    QCOMPARE(pasteByKey(w_->TextFreTx, "15a0.5"), QString("150.5"));
    w_->SaveOldData();
    Activate(12, 3);
    QCOMPARE(pasteByKey(w_->TextName, "A\\B~C\u00e9DEFGH"), QString("ABCDEF"));
    Key(Qt::Key_Return);
    QCOMPARE(QString::fromStdString(Normal(12)->Name.text()), QString("ABCDEF"));
  }

  void toneListsDropDownAndTheArrowsMoveTheSelection() {
    const int no = ModDataDefine::WorkingChannels[0].ChannelNo;
    ChannelRecord* ch = Normal(no);
    ch->RxToneType = 0;
    ch->RxDCS = 0;
    ch->RxDCSInvert = 0;
    w_->ReShowGrid(0, no, 0);
    Activate(no, 8);
    QVERIFY(w_->ComboDe_CTC_Type->hasFocus());
    // at "off", Down, Down, Enter: DCS, and its value list follows
    Key(Qt::Key_Down);
    QVERIFY(w_->ComboDe_CTC_Type->view()->isVisible());
    QCOMPARE(int(Normal(no)->RxToneType), 1);
    QVERIFY(w_->ComboDe_CTC_Type->isVisible());  // dropped down: the value list waits for Enter
    Key(Qt::Key_Down);
    QCOMPARE(int(Normal(no)->RxToneType), 2);
    QCOMPARE(g_->TextMatrix(no, 8), QString("D000N"));
    Key(Qt::Key_Return);
    QVERIFY(!w_->ComboDe_CTC_Type->isVisible());
    QVERIFY(w_->ComboDe_CDCSS->isVisible());
    QCOMPARE(int(Normal(no)->RxToneType), 2);
    Key(Qt::Key_Return);
    QVERIFY(!w_->ComboDe_CDCSS->isVisible());

    // a tone value at 9: two Downs store 11; Enter on the open list commits it and the grid
    // takes the focus
    Normal(no)->RxToneType = 1;
    Normal(no)->RxCTCSS = 9;
    w_->ReShowGrid(0, no, 0);
    Activate(no, 8);
    Key(Qt::Key_Return);
    QVERIFY(w_->ComboDe_CTCSS->isVisible());
    QCOMPARE(w_->ComboDe_CTCSS->currentIndex(), 9);
    Key(Qt::Key_Down);
    QCOMPARE(int(Normal(no)->RxCTCSS), 10);
    Key(Qt::Key_Down);
    QCOMPARE(int(Normal(no)->RxCTCSS), 11);
    QCOMPARE(g_->TextMatrix(no, 8), w_->ComboCTCSS->itemText(11));
    QVERIFY(w_->ComboDe_CTCSS->view()->isVisible());
    Key(Qt::Key_Return);
    QVERIFY(!w_->ComboDe_CTCSS->view()->isVisible());
    QVERIFY(!w_->ComboDe_CTCSS->isVisible());
    QTRY_VERIFY(g_->hasFocus());
    QCOMPARE(int(Normal(no)->RxCTCSS), 11);
  }

  void arrowsBrowseTheOtherListsAndWriteEachStep() {
    const int no = ModDataDefine::WorkingChannels[0].ChannelNo;
    Normal(no)->Step = 3;
    Normal(no)->Bandwidth = 2;
    w_->ReShowGrid(0, no, 0);
    Activate(no, 4);
    const int steps[][2] = {{Qt::Key_Right, 4}, {Qt::Key_Right, 5}, {Qt::Key_Left, 4},
                            {Qt::Key_Down, 5}, {Qt::Key_Up, 4}};
    for (auto [key, step] : steps) {
      Key(key);
      QCOMPARE(int(Normal(no)->Step), step);
      QCOMPARE(g_->TextMatrix(no, 4), w_->Combo1->itemText(step));
      QVERIFY(w_->ComboStep->isVisible());
    }
    QCOMPARE(g_->Col(), 4);
    Key(Qt::Key_Return);
    QVERIFY(!w_->ComboStep->isVisible());

    Activate(no, 5);  // at the last item Right stays there
    Key(Qt::Key_Right);
    QCOMPARE(int(Normal(no)->Bandwidth), 2);
    Key(Qt::Key_Left);
    QCOMPARE(int(Normal(no)->Bandwidth), 1);
    QCOMPARE(g_->TextMatrix(no, 5), QString("20K"));
    Key(Qt::Key_Return);
  }

  void tabEscapeAndFocusLossLeaveTheEditorOpen() {
    Activate(12, 1);
    QTest::keyClicks(w_->TextFreRx, "150");
    Key(Qt::Key_Tab);
    w_->TextFreRx->setFocus();
    Key(Qt::Key_Escape);
    w_->tvTreeView->setFocus();
    QApplication::processEvents();
    QVERIFY(w_->TextFreRx->isVisible());
    QCOMPARE(w_->TextFreRx->text(), QString("150"));
    QVERIFY(!Normal(12));
    QCOMPARE(g_->Row(), 12);
    QCOMPARE(g_->Col(), 1);
    w_->TextFreRx->setFocus();
    Key(Qt::Key_Return);  // the next commit writes it
    QVERIFY(Normal(12));

    const int step = Normal(12)->Step;
    Activate(12, 4);
    Key(Qt::Key_Tab);
    w_->ComboStep->setFocus();
    Key(Qt::Key_Escape);
    w_->tvTreeView->setFocus();
    QApplication::processEvents();
    QVERIFY(w_->ComboStep->isVisible());
    QCOMPARE(int(Normal(12)->Step), step);
    QCOMPARE(g_->Col(), 4);
    w_->SaveOldData();

    // on the grid Tab leaves the cell where it is; a typed character does not move it either
    ModFreDataFun::SetChannelRxFreq(2, "440");
    w_->ReShowGrid(0, 2, 0);
    FocusGrid();
    g_->SetCurrentCell(30, 1);
    Key(Qt::Key_4);
    QCOMPARE(g_->Row(), 30);
    Key(Qt::Key_Tab);
    QCOMPARE(g_->Row(), 30);
    QCOMPARE(g_->Col(), 1);
  }

  void enterKeysAndCtrlKeysOnTheGrid() {
    FocusGrid();
    g_->SetCurrentCell(12, 1);
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(w_->TextFreRx->isVisible());
    QCOMPARE(ModGlobeV::EditChannelNo, 12);
    w_->SaveOldData();
    FocusGrid();
    g_->SetCurrentCell(13, 1);
    Key(Qt::Key_Return, Qt::ShiftModifier);
    QVERIFY(w_->TextFreRx->isVisible());
    QCOMPARE(ModGlobeV::EditChannelNo, 13);
    w_->SaveOldData();

    // every key with Ctrl alone held re-points the channel references afterwards
    auto& scan = ModGlobeV::WorkingRadioData.Signal.Scan;
    const int n = ModGlobeV::WorkingRadioData.ChannelCount;
    const int last = ModDataDefine::WorkingChannels[n - 1].ChannelNo;
    QVERIFY(!Normal(701));
    FocusGrid();
    for (int key : {int(Qt::Key_Control), int(Qt::Key_Q), int(Qt::Key_Enter)}) {
      scan.Priority1 = 700;
      Key(key, Qt::ControlModifier);
      QCOMPARE(int(scan.Priority1), last - 1);
    }
    scan.Priority1 = 700;
    Key(Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(int(scan.Priority1), 700);
  }

  void listKindCommandLeavesTheCursorOnTheLastEvenRow() {
    const std::pair<QAction*, int> kinds[] = {{w_->mnuEditCH_Limit, 10},
                                              {w_->mnuEditCH_Hyper1, 12},
                                              {w_->mnuEditCH_Normal, 758}};
    for (auto [command, row] : kinds) {
      command->trigger();
      QCOMPARE(g_->Row(), row);
      QCOMPARE(g_->Col(), 12);
      QCOMPARE(ModGlobeV::EditChannelNo, row);
      QCOMPARE(ModGlobeV::CurGridRow, row);
      QCOMPARE(ModGlobeV::CurGridCol, 12);
      QCOMPARE(g_->verticalScrollBar()->value(), 0);  // the list is shown from its top
      QVERIFY(!w_->TextFreRx->isVisible());
      QVERIFY(!w_->ComboStep->isVisible());
    }
  }
};

QTEST_MAIN(ChannelListTest)
#include "ChannelListTest.moc"

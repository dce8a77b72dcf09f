// The two-tone dialog on real widgets: the header shown and stored, the tone boxes, the code grid
// with its editors, OK and Cancel, and the hidden load of the printed report.
#include "app/editors/settings/Frm2Tone.h"
#include "app/editors/settings/tests/TwoToneTestSupport.h"
#include "app/kit/FlexGrid.h"
#include "app/kit/Module1.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModShowFreFun.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/LookCheck.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

using ModGlobeV::WorkingRadioData;

// Called once in initTestCase, before any dialog is built.
void vqInitBuiltinResources();

namespace {

using twotonetest::Bytes;
using twotonetest::Code;
using twotonetest::Pair;

// Bytes from..to inclusive of the working header, which OK writes to. For example, (0, 23) gives
// 24 bytes.
Bytes HeaderBytes(int from, int to) { return twotonetest::HeaderBytes(WorkingRadioData.Signal.TwoTone.Header, from, to); }

}  // namespace

// init resets the working record before every test and cleanup destroys the dialog after it, so no
// test sees another's edits. Tests drive the dialog through mouse and key events rather than
// calling its slots.
class Frm2ToneTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testenv::TempProgramDir> dir_;
  // Held here so cleanup can destroy the dialog, and so a test can reset it and Open a fresh one.
  std::unique_ptr<Frm2Tone> d_;
  // Counts calls of the list-redraw hook installed in initTestCase. init zeroes it, and OK is
  // expected to add exactly one.
  int redraws_ = 0;

  // Working is the record OK stores into. Edited is the copy the dialog changes while open, so a
  // test can tell edits before OK from what OK wrote.
  TwoToneEntry& Working(int code) { return WorkingRadioData.Signal.TwoTone.Entries[code]; }
  TwoToneEntry& Edited(int code) { return ModDataDefine::SignalEditCopy.TwoTone.Entries[code]; }

  // Each test checks the returned pointer with QVERIFY before using it.
  Frm2Tone* Open() { return testenv::OpenActive(d_); }

  FlexGrid* Grid() { return d_->MSHFlexGrid1; }

  void ClickCell(int row, int col) { testenv::ClickCell(Grid(), row, col); }

  void ClickTab(int i) { testenv::ClickTab(d_->SSTab1, i); }

  static void Type(QLineEdit* box, const QString& text) { testenv::TypeOver(box, text); }

  // The editor lies exactly over the cell.
  bool EditorOver(QLineEdit* ed, int row, int col) {
    // CellRect is in viewport coordinates, so it is mapped into the editor's parent before the
    // geometry is compared. The grid's current cell and the dialog's CurTone2Row/Col must also
    // match, so an editor left over an older cell fails.
    const QRect cell = Grid()->CellRect(row, col);
    const QPoint at = Grid()->viewport()->mapTo(ed->parentWidget(), cell.topLeft());
    return ed->isVisible() && ed->geometry() == QRect(at, cell.size()) && Grid()->Row() == row &&
           Grid()->Col() == col && d_->CurTone2Row == row && d_->CurTone2Col == col;
  }

 private slots:
  void initTestCase() {
    vqInitBuiltinResources();
    dir_ = std::make_unique<testenv::TempProgramDir>(true);
    ModMain::SetLanguage(1);
    // The redraw hook only counts, so OK's redraw request is observable without any list window.
    ModShowFreFun::ReShowListByData = [this] { ++redraws_; };
  }

  void init() {
    WorkingRadioData = RadioDataRecord{};
    ModDataDefine::WorkingChannels = {};
    // Every code starts marked empty, so grid rows show nothing unless a test fills them through
    // Working.
    for (auto& e : WorkingRadioData.Signal.TwoTone.Entries) e.IsEmpty = 1;
    redraws_ = 0;
    // Set again here so a test that changed the language and failed cannot leave its captions to
    // the next test.
    ModMain::SetLanguage(1);
  }

  // Destroying the dialog makes the next test build and load its own.
  void cleanup() { d_.reset(); }

  // ------------------------------------------------------------------ header

  void zeroHeaderShowsDefaultsAndOkStoresThem() {
    // With an all-zero header the dialog shows its default choices and tones. The header bytes
    // still read zero until OK.
    Frm2Tone* d = Open();
    QVERIFY(d);
    QCOMPARE(d->Combo2[0]->currentText(), QString("A-B"));
    QCOMPARE(d->Combo2[1]->currentIndex(), 0);
    QStringList lists;
    for (QComboBox* c : d->Combo1) lists << c->currentText();
    QCOMPARE(lists, (QStringList{"0.5", "0.5", "1.0", "0", "0.0"}));
    QVERIFY(!d->Check1->isChecked());
    QStringList tones;
    QList<bool> enabled;
    for (QLineEdit* t : d->Text2) {
      tones << t->text();
      enabled << t->isEnabled();
    }
    QCOMPARE(tones, (QStringList{"321.7", "928.1", "626.5", "2043.8"}));
    // For the default sequence A-B only the A and B boxes are enabled.
    QCOMPARE(enabled, (QList<bool>{true, true, false, false}));
    // the corrections stay in the edit copy until OK
    QCOMPARE(HeaderBytes(0, 23), Bytes(24, 0));

    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    QCOMPARE(d->result(), int(QDialog::Accepted));
    // OK writes the corrected defaults into the working header.
    QCOMPARE(HeaderBytes(0, 3), (Bytes{12, 145, 36, 65}));
    QCOMPARE(HeaderBytes(4, 4), (Bytes{0}));
    QCOMPARE(HeaderBytes(5, 8), (Bytes{58, 72, 20, 51}));
    QCOMPARE(HeaderBytes(9, 11), (Bytes{0, 0, 0}));
    QCOMPARE(HeaderBytes(12, 19), (Bytes{145, 12, 65, 36, 121, 24, 214, 79}));
    QCOMPARE(HeaderBytes(20, 23), (Bytes{5, 5, 10, 0}));
    // One redraw request per OK.
    QCOMPARE(redraws_, 1);
  }

  // End goes to the last sequence entry and Up to the one before it, Long B, which enables only
  // the B box.
  void longToneEnablesOneBoxAndStoresNoSecondTone() {
    Frm2Tone* d = Open();
    QVERIFY(d);
    ClickTab(1);
    d->Combo2[0]->setFocus();
    QTest::keyClick(d->Combo2[0], Qt::Key_End);   // "Long C"
    QTest::keyClick(d->Combo2[0], Qt::Key_Up);    // "Long B"
    QCOMPARE(d->Combo2[0]->currentText(), QString("Long B"));
    QList<bool> enabled;
    for (QLineEdit* t : d->Text2) enabled << t->isEnabled();
    QCOMPARE(enabled, (QList<bool>{false, true, false, false}));
    d->Combo2[1]->setFocus();
    // Down moves the second list from its first entry to the next, which shows as 1 in header byte
    // 10.
    QTest::keyClick(d->Combo2[1], Qt::Key_Down);
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    // Bytes 2 and 3 stay zero with a single long tone chosen.
    QCOMPARE(HeaderBytes(0, 10), (Bytes{36, 65, 0, 0, 13, 20, 51, 0, 0, 0, 1}));
  }

  // Each row types into the A box and leaves it with Enter. Above the range it shows 3116. Empty
  // or not a number, it falls to 288. A value inside the range shows without trailing zeros, and
  // letters never reach the box. The stored column is header bytes 0, 1, 5 and 6.
  void leavingAToneBoxHoldsItsRange_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<Bytes>("stored");  // h[0], h[1], h[5], h[6]
    QTest::newRow("above") << "5000" << "3116" << Bytes{121, 184, 6, 4};
    QTest::newRow("empty") << "" << "288" << Bytes{11, 64, 65, 26};
    QTest::newRow("a lone point") << "." << "288" << Bytes{11, 64, 65, 26};
    QTest::newRow("two points") << "1.2." << "288" << Bytes{11, 64, 65, 26};
    QTest::newRow("inside") << "2000" << "2000" << Bytes{78, 32, 9, 96};
    QTest::newRow("trailing zeros") << "0950.0" << "950" << Bytes{37, 28, 19, 188};
    QTest::newRow("letters dropped") << "2a0b00" << "2000" << Bytes{78, 32, 9, 96};
  }
  void leavingAToneBoxHoldsItsRange() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(Bytes, stored);
    Frm2Tone* d = Open();
    QVERIFY(d);
    ClickTab(1);
    // A click into the box selects all its text, so the typing replaces the shown 321.7.
    QTest::mouseClick(d->Text2[0], Qt::LeftButton);
    QApplication::processEvents();
    QCOMPARE(d->Text2[0]->selectedText(), QString("321.7"));  // all selected on entry
    Type(d->Text2[0], typed);
    QTest::keyClick(d->Text2[0], Qt::Key_Return);  // Enter moves on like Tab
    QVERIFY(d->Text2[1]->hasFocus());
    QCOMPARE(d->Text2[0]->text(), shown);
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    // The four bytes are gathered from two reads of the header and compared with the row's stored
    // column.
    QCOMPARE((Bytes{HeaderBytes(0, 1)[0], HeaderBytes(0, 1)[1], HeaderBytes(5, 6)[0],
                    HeaderBytes(5, 6)[1]}),
             stored);
  }

  void okChecksEveryToneBox() {
    // a stored 280-287.9 Hz tone stays while its box is not left; a box that is not a number
    // becomes 2000 on OK, also when it is disabled
    auto& h = WorkingRadioData.Signal.TwoTone.Header;
    // Tone A sits in bytes 12 and 13 with the low byte at 12, in tenths. So 2805 is 280.5 Hz,
    // below the 288 an empty box becomes.
    h[13] = 2805 / 256;  // A 280.5
    h[12] = 2805 % 256;
    Frm2Tone* d = Open();
    QVERIFY(d);
    ClickTab(1);
    QTest::mouseClick(d->Text2[1], Qt::LeftButton);
    Type(d->Text2[1], "5000");
    // The box is enabled only long enough to put text into it, then disabled again, so the test
    // shows OK checks disabled boxes too.
    d->Text2[2]->setEnabled(true);
    d->Text2[2]->setText("1..");
    d->Text2[2]->setEnabled(false);
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    QCOMPARE(d->Text2[0]->text(), QString("280.5"));
    QCOMPARE(d->Text2[1]->text(), QString("3116"));  // left by the click on OK
    QCOMPARE(d->Text2[2]->text(), QString("2000"));
    // The kept 280.5 Hz goes to bytes 0-1 high byte first. The 2000 that replaced the bad box goes
    // to bytes 16-17 as 20000, low byte first.
    QCOMPARE(HeaderBytes(0, 3), (Bytes{2805 / 256, 2805 % 256, 121, 184}));
    QCOMPARE(HeaderBytes(16, 17), (Bytes{20000 % 256, 20000 / 256}));
  }

  // Each byte set here lies outside what its list or check box offers, so the dialog shows the
  // default instead.
  void storedValuesOutsideTheirListsShowDefaults() {
    auto& h = WorkingRadioData.Signal.TwoTone.Header;
    h[11] = 2;
    h[22] = 3;
    h[23] = 21;
    h[4] = 20;
    h[20] = 200;
    h[15] = 255;  // tone B
    h[14] = 7;
    h[5] = 1;     // a divider already set stays as it is in the copy
    const RadioDataRecord before = WorkingRadioData;
    Frm2Tone* d = Open();
    QVERIFY(d);
    QVERIFY(!d->Check1->isChecked());
    QCOMPARE(d->Combo1[2]->currentText(), QString("1.0"));
    QCOMPARE(d->Combo1[3]->currentText(), QString("1000"));
    QCOMPARE(d->Combo1[0]->currentText(), QString("0.5"));
    QCOMPARE(d->Combo2[0]->currentText(), QString("A-B"));
    for (QLineEdit* t : d->Text2) QVERIFY(!t->isEnabled());
    QCOMPARE(d->Text2[1]->text(), QString("928.1"));
    // the corrections are made in the edit copy only
    QVERIFY(WorkingRadioData == before);
    const auto& copy = ModDataDefine::SignalEditCopy.TwoTone.Header;
    // Read straight from the edit copy, since the working record must still equal before.
    QCOMPARE((Bytes{copy[11], copy[5], copy[6], copy[7], copy[8], copy[15], copy[14]}),
             (Bytes{0, 1, 0, 7, 51, 36, 65}));
    // choosing a sequence enables its boxes again
    ClickTab(1);
    d->Combo2[0]->setFocus();
    // Down picks A-C, which enables A and C but not B.
    QTest::keyClick(d->Combo2[0], Qt::Key_Down);
    QCOMPARE(d->Combo2[0]->currentText(), QString("A-C"));
    QVERIFY(d->Text2[0]->isEnabled() && d->Text2[2]->isEnabled() && !d->Text2[1]->isEnabled());
    // Up returns to A-B before OK, so header byte 4, the sequence, is stored as 0 rather than the
    // 20 it held.
    QTest::keyClick(d->Combo2[0], Qt::Key_Up);
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    QCOMPARE(HeaderBytes(11, 11), (Bytes{0}));
    // OK stores the defaults in place of the out-of-range values.
    QCOMPARE(HeaderBytes(20, 23), (Bytes{5, 5, 10, 10}));
    QCOMPARE(HeaderBytes(4, 4), (Bytes{0}));
  }

  // ------------------------------------------------------------------ code grid

  void typingFirstAndSecondTones() {
    Frm2Tone* d = Open();
    QVERIFY(d);
    // Both cell editors stay hidden until a cell is clicked.
    QVERIFY(d->Text1->isHidden() && d->Text3->isHidden());
    // Grid row r holds code r-1, since row 0 is the caption row. The editor opens over the cell
    // and takes the focus.
    ClickCell(3, 1);
    QVERIFY(EditorOver(d->Text1, 3, 1));
    QVERIFY(d->Text1->hasFocus());
    Type(d->Text1, "100");
    // 100 Hz is below the range, so Enter stores 288.0. It marks code 2 used, sets its divider,
    // then moves the editor to the empty second-tone cell.
    QTest::keyClick(d->Text1, Qt::Key_Return);
    QCOMPARE(Grid()->TextMatrix(3, 1), QString("288.0"));
    QCOMPARE(Edited(2).IsEmpty, Integer(0));
    QCOMPARE(Pair(Edited(2).Tone1), (Bytes{11, 64}));
    QCOMPARE(Pair(Edited(2).Div1), (Bytes{8, 35}));
    QVERIFY(EditorOver(d->Text1, 3, 2));
    QCOMPARE(d->Text1->text(), QString());

    // 3116 is the top of the range. Enter after the second tone opens the name editor Text3 and
    // hides Text1.
    Type(d->Text1, "3116");
    QTest::keyClick(d->Text1, Qt::Key_Return);
    QCOMPARE(Grid()->TextMatrix(3, 2), QString("3116.0"));
    QCOMPARE(Pair(Edited(2).Tone2), (Bytes{121, 184}));
    QCOMPARE(Pair(Edited(2).Div2), (Bytes{0, 192}));
    QVERIFY(EditorOver(d->Text3, 3, 3));
    QVERIFY(d->Text1->isHidden());

    ClickCell(4, 1);
    Type(d->Text1, "5000");
    ClickCell(5, 1);  // moving on stores the cell
    QCOMPARE(Grid()->TextMatrix(4, 1), QString("3116.0"));
    QCOMPARE(Pair(Edited(3).Tone1), (Bytes{121, 184}));
    QCOMPARE(Pair(Edited(3).Div1), (Bytes{0, 192}));
    // nothing reaches the working record before OK
    QCOMPARE(Working(2).IsEmpty, Integer(1));
  }

  void toneEditorKeys() {
    Frm2Tone* d = Open();
    QVERIFY(d);
    ClickCell(1, 1);
    QApplication::clipboard()->setText("999");
    Type(d->Text1, "12a.5x9999");
    QCOMPARE(d->Text1->text(), QString("12.599"));  // digits and points, six at most
    // Ctrl+V with digits on the clipboard leaves the text unchanged.
    QTest::keyClick(d->Text1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(d->Text1->text(), QString("12.599"));
    // Enter on an empty first tone moves down a row and empties the code; from the last row to
    // the first
    Working(23) = Code(10000, 0, "LAST");
    // Reopened so the dialog loads code 23 from the working record.
    d_.reset();
    d = Open();
    ClickCell(24, 1);
    // The keypad Enter on an emptied first tone empties the whole code, name set to seven blanks.
    // It also wraps the editor from row 24 to row 1.
    Type(d->Text1, "");
    QTest::keyClick(d->Text1, Qt::Key_Enter);
    QVERIFY(EditorOver(d->Text1, 1, 1));
    QCOMPARE(Edited(23).IsEmpty, Integer(1));
    QCOMPARE(Edited(23).Name.raw(), std::string(7, ' '));
    QCOMPARE(Grid()->TextMatrix(24, 1), QString());
  }

  void secondToneAndNameNeedAFirstTone() {
    Frm2Tone* d = Open();
    QVERIFY(d);
    // Row 6 has no first tone, so a click on its second tone, or on row 7's name, opens the
    // first-tone editor instead.
    ClickCell(6, 2);
    QVERIFY(EditorOver(d->Text1, 6, 1));
    ClickCell(7, 3);
    QVERIFY(EditorOver(d->Text1, 7, 1));
    // a first tone typed but not yet stored counts
    Type(d->Text1, "1000");
    // Clicking the name cell again stores the typed tone first, so this time the name editor
    // opens.
    ClickCell(7, 3);
    QVERIFY(EditorOver(d->Text3, 7, 3));
    QCOMPARE(Grid()->TextMatrix(7, 1), QString("1000.0"));
  }

  void emptyingTones() {
    // Code takes tones in tenths of a hertz, so 10000 shows as 1000.0.
    Working(3) = Code(10000, 15000, "FIRE");
    Working(4) = Code(12000, 18000, "POLICE");
    Frm2Tone* d = Open();
    QVERIFY(d);
    QCOMPARE(Grid()->TextMatrix(4, 1), QString("1000.0"));
    QCOMPARE(Grid()->TextMatrix(4, 2), QString("1500.0"));
    QCOMPARE(Grid()->TextMatrix(4, 3), QString("FIRE"));

    // the first tone emptied: the whole code goes
    ClickCell(4, 1);
    Type(d->Text1, "");
    // Moving to another cell stores the emptied first tone, which clears dividers, tones and name
    // of the whole code.
    ClickCell(8, 1);
    QCOMPARE(Edited(3).IsEmpty, Integer(1));
    QCOMPARE(Pair(Edited(3).Div1) + Pair(Edited(3).Div2) + Pair(Edited(3).Tone1) +
                 Pair(Edited(3).Tone2),
             Bytes(8, 0));
    QCOMPARE(Edited(3).Name.raw(), std::string(7, ' '));
    for (int c = 1; c <= 3; ++c) QCOMPARE(Grid()->TextMatrix(4, c), QString());

    // the second tone emptied: only it goes
    ClickCell(5, 2);
    Type(d->Text1, "");
    // An emptied second tone clears only its tone and divider. The first tone stays, and Enter
    // moves on to the name.
    QTest::keyClick(d->Text1, Qt::Key_Return);
    QCOMPARE(Edited(4).IsEmpty, Integer(0));
    QCOMPARE(Pair(Edited(4).Tone1), (Bytes{12000 / 256, 12000 % 256}));
    QCOMPARE(Pair(Edited(4).Div2) + Pair(Edited(4).Tone2), Bytes(4, 0));
    QCOMPARE(Grid()->TextMatrix(5, 1), QString("1200.0"));
    QCOMPARE(Grid()->TextMatrix(5, 2), QString());
    QVERIFY(EditorOver(d->Text3, 5, 3));
  }

  void clickingACellStoresIt() {
    Working(1) = Code(2500, 0, "LOW");  // read from a radio, below the limit
    Frm2Tone* d = Open();
    QVERIFY(d);
    QCOMPARE(Grid()->TextMatrix(2, 1), QString("250.0"));
    // A plain click stores the cell again. The 250.0 is raised to 288.0 in the grid, the editor
    // and the edit copy, while the name stays, padded to seven.
    ClickCell(2, 1);
    QCOMPARE(Grid()->TextMatrix(2, 1), QString("288.0"));
    QCOMPARE(d->Text1->text(), QString("288.0"));
    QVERIFY(EditorOver(d->Text1, 2, 1));
    QCOMPARE(Pair(Edited(1).Tone1), (Bytes{11, 64}));
    QCOMPARE(Edited(1).Name.raw(), std::string("LOW    "));
  }

  void namesAndScrolling() {
    Working(0) = Code(10000, 0, "OLD");
    Working(23) = Code(20000, 0, "END");
    Frm2Tone* d = Open();
    QVERIFY(d);
    ClickCell(1, 3);
    QVERIFY(EditorOver(d->Text3, 1, 3));
    // Backslash and tilde are not name characters and are dropped.
    Type(d->Text3, "A\\~B");
    QCOMPARE(d->Text3->text(), QString("AB"));
    QTest::keyClick(d->Text3, Qt::Key_Return);
    QCOMPARE(Edited(0).Name.raw(), std::string("AB     "));
    QCOMPARE(Grid()->TextMatrix(1, 3), QString("AB"));
    QVERIFY(EditorOver(d->Text1, 2, 1));

    ClickCell(24, 3);
    // Seven characters at most. Enter on the last row wraps the editor to the first-tone cell of
    // row 1.
    QTest::keyClicks(d->Text3, "12345678");
    QCOMPARE(d->Text3->text(), QString("1234567"));
    QTest::keyClick(d->Text3, Qt::Key_Return);
    QVERIFY(EditorOver(d->Text1, 1, 1));
    QCOMPARE(Edited(23).Name.raw(), std::string("1234567"));

    // the wheel scrolls the rows away under the open name editor: the name is stored into its
    // own code and both editors go
    Grid()->verticalScrollBar()->setValue(0);
    // The scroll bar was set back to 0 first, so row 1 is on screen for the click.
    ClickCell(1, 3);
    Type(d->Text3, "XY");
    const QPoint at = Grid()->CellRect(2, 2).center();
    // One wheel step down over the grid, sent straight to its viewport.
    QWheelEvent wheel(at, Grid()->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Grid()->viewport(), &wheel);
    QVERIFY(Grid()->verticalScrollBar()->value() > 0);
    QVERIFY(d->Text1->isHidden() && d->Text3->isHidden());
    QCOMPARE(Edited(0).Name.raw(), std::string("XY     "));
    QCOMPARE(Grid()->TextMatrix(1, 3), QString("XY"));
    // Only code 0 takes the name, and code 23 keeps its earlier one.
    QCOMPARE(Edited(23).Name.raw(), std::string("1234567"));
  }

  // A code shows only if it is not marked empty and has a first divider. Without a second divider,
  // its second-tone cell stays empty.
  void codesShownOnlyWhenUsed() {
    Working(0) = Code(10000, 0, "A");
    Working(1) = Code(10000, 12000, "B");
    Working(1).IsEmpty = 1;  // marked empty: nothing shown
    Working(2) = Code(10000, 12000, "C");
    Working(2).Div1 = {0, 0};  // no divider: nothing shown
    Working(3) = Code(10000, 12000, "D");
    Working(3).Div2 = {0, 0};  // no second divider: no second tone
    Frm2Tone* d = Open();
    QVERIFY(d);
    // Code 0 was made without a second tone, so only its first tone and name show.
    QCOMPARE(Grid()->TextMatrix(1, 2), QString());
    QCOMPARE(Grid()->TextMatrix(1, 3), QString("A"));
    for (int r : {2, 3})
      for (int c = 1; c <= 3; ++c) QCOMPARE(Grid()->TextMatrix(r, c), QString());
    QCOMPARE(Grid()->TextMatrix(4, 1), QString("1000.0"));
    QCOMPARE(Grid()->TextMatrix(4, 2), QString());
  }

  // ------------------------------------------------------------------ OK, Cancel, load

  void okRepointsChannelsOfEmptiedCodes() {
    // Channel 0 uses two-tone code 3. Once code 3 is emptied and OK pressed, the channel is
    // expected to point to code 1, the other code still in use.
    Working(1) = Code(10000, 0, "ONE");
    Working(3) = Code(12000, 0, "THREE");
    ModDataDefine::WorkingChannels[0].ChannelNo = 1;
    ModDataDefine::WorkingChannels[0].Valid = 1;
    ModDataDefine::WorkingChannels[0].Signalling = 2;
    ModDataDefine::WorkingChannels[0].TwoToneNo = 3;
    WorkingRadioData.ChannelCount = 1;
    Frm2Tone* d = Open();
    QVERIFY(d);
    ClickCell(4, 1);
    Type(d->Text1, "");
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);  // the open cell is stored by OK
    QCOMPARE(Working(3).IsEmpty, Integer(1));
    QCOMPARE(ModDataDefine::WorkingChannels[0].TwoToneNo, Integer(1));
    QCOMPARE(redraws_, 1);
  }

  void cancelAndCloseKeepTheWorkingRecord() {
    Working(0) = Code(10000, 0, "KEEP");
    WorkingRadioData.Signal.TwoTone.Header[11] = 5;
    const RadioDataRecord before = WorkingRadioData;
    // Run once with Cancel and once with the close box. Both must reject and leave the working
    // record and the redraw count untouched, although a cell and the check box were changed.
    for (int how = 0; how < 2; ++how) {
      Frm2Tone* d = Open();
      QVERIFY(d);
      ClickCell(1, 1);
      Type(d->Text1, "2000");
      // Moving on stores the typed tone in the edit copy, so even stored edits are shown to be
      // dropped.
      ClickCell(2, 1);
      d->Check1->click();
      if (how == 0) QTest::mouseClick(d->CommandCancel, Qt::LeftButton);
      else d->close();
      QCOMPARE(d->result(), int(QDialog::Rejected));
      QVERIFY(WorkingRadioData == before);
      QCOMPARE(redraws_, 0);
    }
  }

  void hiddenLoadForPrinting() {
    Working(5) = Code(6543, 7000, "PRN");
    WorkingRadioData.Signal.TwoTone.Header[4] = 14;
    const RadioDataRecord before = WorkingRadioData;
    // Load without show builds captions, lists and grid for the printed report and must leave the
    // working record exactly as it was.
    Frm2Tone d;
    d.Load();
    QVERIFY(!d.isVisible());
    QVERIFY(WorkingRadioData == before);
    QCOMPARE(d.windowTitle(), QString("Two-Tone"));
    QCOMPARE(d.SSTab1->tabText(0), QString("Encode"));
    QCOMPARE(d.SSTab1->tabText(1), QString("Decode"));
    QCOMPARE(d.Label3[2]->text(), QString("C Tone (Hz)"));
    // Header byte 4 set to 14 selects the last of the 15 sequence entries.
    QCOMPARE(d.Combo2[0]->currentText(), QString("Long C"));
    QCOMPARE(d.Combo2[1]->itemText(2), QString("Alert and Reply"));
    // Each list's count and last item fix its range. For example, the first list ends at 10.0
    // after 96 entries.
    QCOMPARE(d.Combo1[0]->count(), 96);
    QCOMPARE(d.Combo1[0]->itemText(95), QString("10.0"));
    QCOMPARE(d.Combo1[4]->count(), 251);
    QCOMPARE(d.Combo1[4]->itemText(250), QString("25.0"));
    QCOMPARE(d.Combo1[3]->count(), 21);
    QCOMPARE(d.Combo1[3]->itemText(20), QString("2000"));
    QCOMPARE(d.Combo2[0]->count(), 15);
    QCOMPARE(d.CommandOK->text(), QString("OK"));
    FlexGrid* g = d.MSHFlexGrid1;
    QCOMPARE(g->Rows(), 25);
    QCOMPARE(g->Cols(), 4);
    QCOMPARE(g->TextMatrix(0, 3), QString("Name"));
    QCOMPARE(g->TextMatrix(1, 0), QString("0"));
    QCOMPARE(g->TextMatrix(24, 0), QString("23"));
    QCOMPARE(g->TextMatrix(6, 1), QString("654.3"));
    QCOMPARE(g->TextMatrix(6, 2), QString("700.0"));
    QCOMPARE(g->TextMatrix(6, 3), QString("PRN"));
    // The caption row draws in a darker blue than the number column of the data rows.
    QCOMPARE(g->CellForeColor(0, 2), QColor(0, 0, 155));
    QCOMPARE(g->CellForeColor(0, 0), QColor(0, 0, 155));
    QCOMPARE(g->CellForeColor(7, 0), QColor(0, 0, 255));
    // Widths are in twips, so one pixel's worth of twips is the allowed rounding.
    const double tpp = Module1::TwipsPerPixel();
    QVERIFY(qAbs(g->ColWidth(2) - 1378) <= tpp);
    QVERIFY(qAbs(g->ColWidth(0) - 500) <= tpp);
    // labels end 100 twips before their controls
    for (int i = 0; i < 5; ++i)
      QCOMPARE(d.Label1[i]->geometry().right() + 1 + Module1::TwipsToPixels(100),
               d.Combo1[i]->x());
    QCOMPARE(d.Label3[0]->geometry().right() + 1 + Module1::TwipsToPixels(100), d.Text2[0]->x());
    QVERIFY(d.Text1->isHidden() && d.Text3->isHidden());
  }

  // On both tabs and in both languages every list shows its longest entry whole.
  void listsShowTheirLongestEntries() {
    for (int lang : {1, 2}) {
      ModMain::SetLanguage(lang);
      Frm2Tone* d = Open();
      QVERIFY(d);
      // Each tab is clicked first so its lists are laid out and visible.
      for (int tab = 0; tab < d->SSTab1->count(); ++tab) {
        testenv::ClickTab(d->SSTab1, tab);
        // An empty join means no list was reported narrow.
        QCOMPARE(testenv::NarrowLists(d).join("; "), QString());
      }
      // Destroyed so Open builds the dialog again with the next language's texts.
      d_.reset();
    }
    // Language 1 is restored for the tests after this one.
    ModMain::SetLanguage(1);
  }

  void chineseCaptions() {
    // Language 2 gives the Chinese captions. The dialog is only loaded, not shown.
    ModMain::SetLanguage(2);
    Frm2Tone d;
    d.Load();
    QCOMPARE(d.windowTitle(), QString::fromUtf8("两音"));
    QCOMPARE(d.SSTab1->tabText(0), QString::fromUtf8("编码"));
    QCOMPARE(d.Label3[3]->text(), QString::fromUtf8("D音(Hz)"));
    QCOMPARE(d.CommandCancel->text(), QString::fromUtf8("取消"));
  }
};

// QTEST_MAIN creates the application object the widgets need and runs each private slot as a test.
QTEST_MAIN(Frm2ToneTest)
#include "Frm2ToneTest.moc"

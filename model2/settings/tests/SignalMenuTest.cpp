// The second program's main window opens its DTMF, two-tone and communication-book dialogs from
// the View menu and from tree nodes N5, N6 and N8, modal and without an owner, in the second
// program's language; the two-tone dialog's OK re-points the channels and redraws the list, and
// every close of the book sorts the configuration's book.
#include "app/kit/FlexGrid.h"
#include "common/model/ModCommBook.h"
#include "model2/data/ModDataDefine.h"
#include "model2/data/ModGlobeV.h"
#include "model2/settings/Frm2Tone.h"
#include "model2/settings/FrmCommuBook.h"
#include "model2/settings/Frm5Tone.h"
#include "model2/settings/FrmDTMF.h"
#include "model2/shell/tests/Model2ShellFixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace Model2 {

// Each test opens one dialog from the menu and leaves it with Cancel, then from a tree node with
// OK, and checks the data after each.
class SignalMenuTest : public QObject {
  Q_OBJECT
  ShellFixture f_;
  frmMain* w_ = nullptr;

  // Runs a command; check sees the modal dialog of type D it opens, then button is clicked.
  template <class D>
  bool Opens(const std::function<void()>& command, const std::function<void(D*)>& check,
             const char* button = "CommandCancel") {
    // Stays false when no modal dialog of type D is active as the timer fires, so the caller's
    // QVERIFY fails.
    bool seen = false;
    // A zero-delay timer only fires once an event loop runs, which is the modal dialog's own loop
    // started inside command(), so the dialog is already up.
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
      if (!d) return;
      seen = true;
      QVERIFY(d->parentWidget() == nullptr);
      check(d);
      // The button is looked up by object name; CommandCancel unless the caller passes another
      // one.
      d->template findChild<QPushButton*>(button)->click();
      // If the click did not hide the dialog at once, waits up to 2000 ms for it to close.
      if (d->isVisible()) QVERIFY(QTest::qWaitFor([d] { return !d->isVisible(); }, 2000));
    });
    // Blocks until the dialog has closed, so seen is final on return.
    command();
    return seen;
  }

 private slots:
  void initTestCase() { f_.InitTestCase(); }
  void init() {
    // The settings file is written between Prepare and Start.
    f_.Prepare();
    // DTMF, two-tone and five-tone switched on
    f_.dir->write("Setting.ini", std::string("\x01\x00\xff\xff\x02\x00\x00\x00", 8));
    // Stops the test if Start gives no window.
    w_ = f_.Start();
    QVERIFY(w_);
    w_->show();
  }
  void cleanup() { f_.Cleanup(); }

  void dtmfFromMenuAndTree() {
    auto& d = ModGlobeV::WorkingRadioData.Signal.DTMF;
    d.Separator = 7;
    auto captions = [](FrmDTMF* dlg) {
      QCOMPARE(dlg->Label3[1]->text(), QString("ANI"));
      QCOMPARE(dlg->Label3[2]->text(), QString("Digit duration"));
      QCOMPARE(dlg->Combo1[3]->itemText(3), QString("Both"));
      QCOMPARE(dlg->Combo1[5]->currentText(), QString("*"));
    };
    QVERIFY(Opens<FrmDTMF>([this] { w_->MnuViewDTMF->trigger(); }, captions));
    // Separator 7 is shown corrected as 14 on opening, and that correction stays in the record
    // even after Cancel.
    QCOMPARE(int(d.Separator), 14);  // the opening's correction stays after Cancel
    d.GroupCode = 12;
    QVERIFY(Opens<FrmDTMF>([this] { w_->tvTreeView_NodeClick(w_->NodeByKey("N5")); },
                           [](FrmDTMF* dlg) { dlg->Combo1[6]->setCurrentIndex(0); }, "CommandOK"));
    // The first item of list 6 is stored as 255, so GroupCode goes from 12 to 255.
    QCOMPARE(int(d.GroupCode), 255);
  }

  void twoToneFromMenuAndTree() {
    auto& t = ModGlobeV::WorkingRadioData.Signal.TwoTone;
    for (auto& e : t.Entries) e.IsEmpty = 1;
    t.Entries[2].IsEmpty = 0;
    t.Entries[2].Div1 = {1, 150};
    t.Entries[2].Tone1 = {39, 16};
    auto& ch = ModDataDefine::WorkingChannels[0];
    ch.Signalling = 2;
    // Code 7 is empty; after OK the channel points to 2, the one filled entry, and column 10 of
    // its row in the main list changes to text containing "2".
    ch.TwoToneNo = 7;  // an empty code
    const QString before = w_->MSFlexGrid1[0]->TextMatrix(ch.ChannelNo, 10);
    QVERIFY(Opens<Frm2Tone>([this] { w_->MnuView2Tone->trigger(); },
                            [](Frm2Tone* dlg) {
                              // 33 rows; row 3 holds the one filled entry, index 2, shown as
                              // "1000.0".
                              QCOMPARE(dlg->MSHFlexGrid1->Rows(), 33);
                              QCOMPARE(dlg->MSHFlexGrid1->TextMatrix(3, 1), QString("1000.0"));
                            }));
    QCOMPARE(int(ch.TwoToneNo), 7);  // Cancel changes nothing
    QVERIFY(Opens<Frm2Tone>([this] { w_->tvTreeView_NodeClick(w_->NodeByKey("N6")); },
                            [](Frm2Tone*) {}, "CommandOK"));
    QCOMPARE(int(ch.TwoToneNo), 2);
    const QString after = w_->MSFlexGrid1[0]->TextMatrix(ch.ChannelNo, 10);
    QVERIFY(after != before);
    QVERIFY(after.contains("2"));
  }

  void bookFromMenuAndTree() {
    auto& book = ModGlobeV::WorkingRadioData.CommBook;
    auto put = [&book](int i, const char* id, const char* name) {
      ::ModCommBook::StoreCallID(book[i].CallID, id);
      ::ModCommBook::StoreName(book[i].Name, name);
    };
    auto shows = [](::FrmCommuBook* dlg) {
      QCOMPARE(dlg->objectName(), QString("FrmCommuBook"));
      QCOMPARE(dlg->windowTitle(), QString("Communication Book"));
      // A header row plus rows numbered 0 to 127, so row 128 is labelled "127".
      QCOMPARE(dlg->MSFlexGrid1->Rows(), 129);
      QCOMPARE(dlg->MSFlexGrid1->TextMatrix(128, 0), QString("127"));
      QCOMPARE(dlg->MSFlexGrid1->TextMatrix(0, 1), QString("Call ID"));
      QCOMPARE(dlg->MSFlexGrid1->TextMatrix(0, 2), QString("Name"));
    };
    put(100, "7", "SEVEN");
    QVERIFY(Opens<::FrmCommuBook>([this] { w_->MnuCommBook->trigger(); }, shows));
    // The entry stored in slot 100 is in slot 0 after Cancel, so closing with Cancel sorts as
    // well.
    QCOMPARE(book[0].Name.text(), std::string("SEVEN"));  // Cancel sorts too
    put(50, "6", "SIX");
    QVERIFY(Opens<::FrmCommuBook>([this] { w_->tvTreeView_NodeClick(w_->NodeByKey("N8")); }, shows,
                                  "CommandOK"));
    // Filled entries come first: SIX (ID 6, slot 50) before SEVEN (ID 7, slot 100).
    QCOMPARE(book[0].Name.text(), std::string("SIX"));
    QCOMPARE(book[1].Name.text(), std::string("SEVEN"));
  }

  void fiveToneFromMenuAndTree() {
    auto& f = ModGlobeV::WorkingRadioData.Signal.FiveTone;
    for (auto& e : f.Entries) e.IsEmpty = 1;
    f.Entries[4].IsEmpty = 0;
    f.Entries[4].Code = "123";
    f.Entries[4].CodeLen = 3;
    f.OwnID = "12345";
    auto& ch = ModDataDefine::WorkingChannels[0];
    ch.Signalling = 3;
    // Code 9 is empty; after OK both the channel and the alarm's ID group point to 4, the one
    // filled entry, and the main list shows "5tone 4".
    ch.FiveToneNo = 9;  // an empty code
    auto& alert = ModGlobeV::WorkingRadioData.Signal.Alert;
    alert.IDType = 2;
    alert.IDGroup = 9;
    QVERIFY(Opens<Frm5Tone>([this] { w_->MnuView5Tone->trigger(); },
                            [](Frm5Tone* dlg) {
                              // Row 5 of the grid holds entry 4, whose code is "123".
                              QCOMPARE(dlg->Combo1[1]->count(), 14);
                              QCOMPARE(dlg->MSHFlexGrid1->TextMatrix(5, 2), QString("123"));
                            }));
    QCOMPARE(int(ch.FiveToneNo), 9);  // Cancel changes nothing
    QVERIFY(Opens<Frm5Tone>([this] { w_->tvTreeView_NodeClick(w_->NodeByKey("N7")); },
                            [](Frm5Tone*) {}, "CommandOK"));
    QCOMPARE(int(ch.FiveToneNo), 4);
    QCOMPARE(int(alert.IDGroup), 4);
    QCOMPARE(w_->MSFlexGrid1[0]->TextMatrix(ch.ChannelNo, 10), QString("5tone 4"));
  }
};

}  // namespace Model2

// QTEST_MAIN runs each private slot between init and cleanup; the .moc include is needed for the
// Q_OBJECT class declared in this .cpp.
QTEST_MAIN(Model2::SignalMenuTest)
#include "SignalMenuTest.moc"

// The second model's DTMF dialog on real widgets: its captions, lists and layout, the range
// corrections of showing (written into the working record when a person opens it, never by the
// printed report's hidden load), what OK stores, the refusal of equal kill and stun codes, and
// records with any field values.
#include "model2/settings/FrmDTMF.h"

#include "app/editors/settings/FrmDTMFSpecial.h"
#include "app/editors/settings/tests/DTMFTestSupport.h"
#include "app/kit/Module1.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModMain.h"
#include "model2/data/ModGlobeV.h"
#include "platform/MsgBox.h"
#include "tests/support/LookCheck.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <random>

void vqInitBuiltinResources();

namespace Model2 {
namespace {

using dtmftest::ClickInto;
using dtmftest::ConfirmOK;
using dtmftest::SetCode;

DTMFRecord& Rec() { return ModGlobeV::WorkingRadioData.Signal.DTMF; }

}  // namespace

class FrmDTMFTest : public QObject {
  Q_OBJECT
  std::unique_ptr<testenv::TempProgramDir> dir_;
  std::unique_ptr<testenv::ScriptedMsgBox> msg_;

  static std::unique_ptr<FrmDTMF> Open() { return dtmftest::Open<FrmDTMF>(); }

 private slots:
  void initTestCase() {
    vqInitBuiltinResources();
    dir_ = std::make_unique<testenv::TempProgramDir>(true, "model2");
    platform::SetAppTitle("VQ_MB72");
  }
  void init() {
    ::ModMain::SetLanguage(1);
    msg_ = std::make_unique<testenv::ScriptedMsgBox>();
    ::ModGlobeV::WorkingRadioData = ::RadioDataRecord{};
    Rec() = dtmftest::Plain(1);
  }
  void cleanup() { msg_.reset(); }

  void captionsListsLayoutAndFocusOrder() {
    auto d = Open();
    QCOMPARE(d->windowTitle(), QString("DTMF"));
    QCOMPARE(d->Label3[5]->text(), QString("Separator"));
    QCOMPARE(d->Label3[4]->text(), QString("Own ID"));
    QCOMPARE(d->Label1[19]->text(), QString("Remote stun code"));
    QCOMPARE(d->Label1[17]->text(), QString("PTT-ID end code"));
    QCOMPARE(d->Frame1->title(), QString("DTMF code memories"));
    QCOMPARE(d->Label3[0]->text(), QString("DTMF memory"));
    QCOMPARE(d->Label3[1]->text(), QString("ANI"));
    QCOMPARE(d->Label3[2]->text(), QString("Digit duration"));
    QCOMPARE(d->Label3[3]->text(), QString("PTT-ID"));
    QCOMPARE(d->Frame2->title(), QString("Code input"));
    QCOMPARE(d->CommandCancel->text(), QString("Cancel"));

    // six digit times with the unit; position 3 is 200 ms
    QStringList digit;
    for (int i = 0; i < d->Combo1[2]->count(); ++i) digit << d->Combo1[2]->itemText(i);
    QCOMPARE(digit, (QStringList{"30ms", "50ms", "100ms", "200ms", "300ms", "500ms"}));
    struct { int list, count; const char *first, *last; } lists[] = {
        {0, 16, "M1", "M16"},   {1, 2, "Off", "On"},    {5, 6, "A", "#"},
        {6, 7, "Off", "#"},     {7, 3, "None", "Ring and reply"},
        {8, 251, "0", "2500"},  {9, 250, "10", "2500"}, {10, 251, "0.0", "25.0"},
        {11, 250, "10", "2500"}, {12, 72, "Off", "75"}};
    for (const auto& l : lists) {
      QCOMPARE(d->Combo1[l.list]->count(), l.count);
      QCOMPARE(d->Combo1[l.list]->itemText(0), QString(l.first));
      QCOMPARE(d->Combo1[l.list]->itemText(l.count - 1), QString(l.last));
    }
    QStringList ptt;
    for (int i = 0; i < d->Combo1[3]->count(); ++i) ptt << d->Combo1[3]->itemText(i);
    QCOMPARE(ptt, (QStringList{"Off", "BOT", "EOT", "Both"}));

    // the ANI list heads the left column; the PTT-ID mode and the memory list stay hidden
    QVERIFY(d->Combo1[1]->isVisible() && d->Label3[1]->isVisible());
    QVERIFY(d->Combo1[1]->y() < d->Combo1[2]->y());
    for (int i : {0, 3, 4}) QVERIFY(d->Combo1[i]->isHidden());
    QVERIFY(d->Label3[0]->isHidden() && d->Label3[3]->isHidden() && d->Frame2->isHidden());
    QCOMPARE(d->size(), QSize(Module1::TwipsToPixels(9555), Module1::TwipsToPixels(8280)));
    // every caption of the column ends 100 twips before the ANI list's left edge
    const int edge = d->Combo1[1]->x() - Module1::TwipsToPixels(100);
    for (int i : {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12})
      QCOMPARE(d->Label3[i]->x() + d->Label3[i]->width(), edge);
    // every visible control lies inside the window
    for (QWidget* w : d->findChildren<QWidget*>())
      if (w->isVisibleTo(d.get()) && w->parentWidget() == d.get())
        QVERIFY2(d->rect().contains(w->geometry()), qPrintable(w->objectName()));

    // Tab runs down the left column, through M1-M16, the buttons, and the side tone last
    QList<QWidget*> expected = {d->Combo1[1], d->Combo1[2], d->Text3};
    for (int i = 5; i <= 12; ++i) expected << d->Combo1[i];
    for (int i : {16, 17, 18, 19}) expected << d->Text2[i];
    for (int i = 0; i < 16; ++i) expected << d->Text2[i];
    expected << d->CommandSpecial << d->CommandOK << d->CommandCancel << d->Check1;
    d->Combo1[1]->setFocus(Qt::TabFocusReason);
    for (QWidget* w : expected) {
      QCOMPARE(QApplication::focusWidget(), w);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), d->Combo1[1]);
    d->reject();
  }

  // One field: what the dialog shows, what a person's opening leaves in the record (kept after
  // Cancel), and what OK stores. The printed report's hidden load shows the same and leaves the
  // record as it was.
  void showingCorrectsAndOKStores_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("atLoad");
    QTest::addColumn<int>("afterOK");
    QTest::newRow("separator 7") << "Separator" << 7 << "*" << 14 << 14;
    QTest::newRow("group code 255") << "GroupCode" << 255 << "Off" << 9 << 255;
    QTest::newRow("group code 12") << "GroupCode" << 12 << "C" << 12 << 12;
    QTest::newRow("pre-send delay 1") << "PreDelay" << 1 << "10" << 1 << 1;
    QTest::newRow("pre-send delay 0") << "PreDelay" << 0 << "10" << 0 << 1;
    QTest::newRow("pre-send delay 250") << "PreDelay" << 250 << "2500" << 250 << 250;
    QTest::newRow("pre-send delay 251") << "PreDelay" << 251 << "10" << 251 << 1;
    QTest::newRow("pause 3") << "PauseTime" << 3 << "Off" << 0 << 0;
    QTest::newRow("pause 30") << "PauseTime" << 30 << "30" << 30 << 30;
    QTest::newRow("pause 80") << "PauseTime" << 80 << "Off" << 80 << 0;
    QTest::newRow("reset time 250") << "ResetTime" << 250 << "25.0" << 250 << 250;
    QTest::newRow("side tone 2") << "SideTone" << 2 << "unticked" << 0 << 0;
    QTest::newRow("digit time 3") << "DigitTime" << 3 << "200ms" << 3 << 3;
    QTest::newRow("digit time 6") << "DigitTime" << 6 << "30ms" << 0 << 0;
    QTest::newRow("ANI 1") << "ANI" << 1 << "On" << 1 << 1;
    QTest::newRow("ANI 2") << "ANI" << 2 << "Off" << 0 << 0;
    QTest::newRow("post-send delay 0") << "PostDelay" << 0 << "10" << 0 << 1;
    QTest::newRow("first delay 251") << "FirstDelay" << 251 << "0" << 0 << 0;
    QTest::newRow("decode response 3") << "DecodeResponse" << 3 << "None" << 0 << 0;
    QTest::newRow("PTT-ID mode 2") << "PTTIDMode" << 2 << "EOT" << 2 << 2;
    QTest::newRow("PTT-ID mode 4") << "PTTIDMode" << 4 << "Off" << 0 << 0;
  }
  // Every list of the column shows its longest entry ("Ring and reply") whole.
  void listsShowTheirLongestEntries() {
    auto d = Open();
    QCOMPARE(testenv::NarrowLists(d.get()).join("; "), QString());
  }

  void showingCorrectsAndOKStores() {
    const ::RadioDataRecord firstModel = ::ModGlobeV::WorkingRadioData;
    dtmftest::FieldCorrection<FrmDTMF>(Rec());
    QVERIFY(::ModGlobeV::WorkingRadioData == firstModel);
  }

  // The own ID completed with "0" on the right; anything but digits shows "000".
  void ownId() {
    for (auto [stored, shown] : {std::pair{"7", "700"}, {"A1", "000"}, {"", "000"}}) {
      Rec().OwnID = stored;
      auto d = Open();
      QCOMPARE(d->Text3->text(), QString(shown));
      QCOMPARE(Rec().OwnID.raw(), std::string(shown));
      d->reject();
    }
    auto d = Open();
    ClickInto(d->Text3);
    QTest::keyClicks(d->Text3, "5");
    QVERIFY(ConfirmOK(*d));
    QCOMPARE(Rec().OwnID.raw(), std::string("500"));
  }

  void codes() {
    SetCode(Rec().Memories[2].Code, Rec().Memories[2].CodeLen, "123");
    Rec().Memories[2].CodeLen = 5;  // two blanks of the field shown and kept
    SetCode(Rec().Memories[1].Code, Rec().Memories[1].CodeLen, "99");
    auto d = Open();
    QCOMPARE(d->Text2[2]->text(), QString("123  "));
    ClickInto(d->Text2[0]);
    QTest::keyClicks(d->Text2[0], "12*#a");
    QCOMPARE(d->Text2[0]->text(), QString("12*#A"));
    ClickInto(d->Text2[1]);
    QTest::keyClick(d->Text2[1], Qt::Key_End);
    QTest::keyClick(d->Text2[1], Qt::Key_Backspace);
    QTest::keyClick(d->Text2[1], Qt::Key_Backspace);
    QVERIFY(ConfirmOK(*d));
    QCOMPARE(Rec().Memories[0].Code.raw(), std::string("12EFA") + std::string(19, ' '));
    QCOMPARE(int(Rec().Memories[0].CodeLen), 5);
    QCOMPARE(Rec().Memories[1].Code.raw(), std::string(24, ' '));
    QCOMPARE(int(Rec().Memories[1].CodeLen), 0);
    QCOMPARE(Rec().Memories[2].Code.raw(), std::string("123") + std::string(21, ' '));
    QCOMPARE(int(Rec().Memories[2].CodeLen), 5);
  }

  // Equal kill and stun codes are refused; otherwise both are stored as typed, even one that
  // repeats the own ID.
  void killAndStunCodes_data() {
    QTest::addColumn<QString>("kill");
    QTest::addColumn<QString>("stun");
    QTest::addColumn<bool>("refused");
    QTest::newRow("both 123") << "123" << "123" << true;
    QTest::newRow("both empty") << "" << "" << false;
    QTest::newRow("different") << "123" << "124" << false;
    QTest::newRow("kill is the own ID") << "456" << "" << false;
  }
  void killAndStunCodes() {
    QFETCH(QString, kill);
    QFETCH(QString, stun);
    QFETCH(bool, refused);
    auto d = Open();
    dtmftest::OKWithKillAndStun(*d, Rec(), msg_->shown, kill, stun, refused);
    if (refused || QTest::currentTestFailed()) return;
    QCOMPARE(QString::fromStdString(Rec().KillCode.Code.text()), kill);
    QCOMPARE(QString::fromStdString(Rec().StunCode.Code.text()), stun);
    QCOMPARE(int(Rec().KillCode.CodeLen), int(kill.size()));
    QCOMPARE(Rec().KillCode.Code.raw().size(), std::size_t(14));
  }

  // The shared special-call composer writes into this dialog's box, from its separator and own ID.
  void specialCall() {
    Rec().Separator = 15;  // "#"
    auto d = Open();
    ClickInto(d->Text2[17]);
    bool opened = false;
    QTimer::singleShot(0, [&] {
      QVERIFY(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
      auto* s = qobject_cast<FrmDTMFSpecial*>(QApplication::activeModalWidget());
      QVERIFY(s);
      opened = true;
      s->Combo1[0]->setCurrentIndex(1);  // PTT-ID
      QTest::mouseClick(s->CommandOK, Qt::LeftButton);
    });
    QTest::mouseClick(d->CommandSpecial, Qt::LeftButton);
    QVERIFY(opened);
    QCOMPARE(d->Text2[17]->text(), QString("#456"));
    QVERIFY(ConfirmOK(*d));
    QCOMPARE(Rec().PTTIDEnd.Code.text(), std::string("F456"));
  }

  // Records with any field values load (hidden or shown), cancel and store without a fault; the
  // hidden load never changes the record, a person's opening corrects it once and for all, and
  // what OK stores lies inside every range its control can show and comes back unchanged.
  void randomRecords() {
    std::mt19937 rng(20250314);
    for (int round = 0; round < 60 && !QTest::currentTestFailed(); ++round)
      dtmftest::RoundTrip<FrmDTMF>(Rec(), dtmftest::RandomRecord(rng), [](const DTMFRecord& s) {
        dtmftest::CheckSharedRanges(s);
        QVERIFY(s.DigitTime >= 0 && s.DigitTime <= 5);
        QVERIFY(s.PreDelay >= 1 && s.PreDelay <= 250);
        QVERIFY(s.OwnID.raw().find_first_not_of("0123456789") == std::string::npos);
      });
  }
};

}  // namespace Model2

QTEST_MAIN(Model2::FrmDTMFTest)
#include "FrmDTMFTest.moc"

// The DTMF dialog and its special-call composer on real widgets: captions and lists, the range
// corrections of showing (stored for a person, never for the printed report's hidden load), the
// key filters, keeping special-call codes in step, the kill-against-stun refusal and the store
// on the OK timer's tick.
#include "app/editors/settings/FrmDTMF.h"
#include "app/editors/settings/FrmDTMFSpecial.h"
#include "app/editors/settings/tests/DTMFTestSupport.h"
#include "app/kit/Module1.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModMain.h"
#include "common/model/ModFunLang.h"
#include "platform/MsgBox.h"
#include "tests/support/LookCheck.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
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

namespace {

using dtmftest::ClickInto;
using dtmftest::ConfirmOK;
using dtmftest::SetCode;

DTMFRecord& Rec() { return ModGlobeV::WorkingRadioData.Signal.DTMF; }

// Runs act on the composer as soon as it is open (it runs modal); counts the openings.
class ComposerDriver : public QObject {
 public:
  explicit ComposerDriver(std::function<void(FrmDTMFSpecial*)> act) : act_(std::move(act)) {
    connect(&poll_, &QTimer::timeout, this, [this] {
      auto* s = qobject_cast<FrmDTMFSpecial*>(QApplication::activeModalWidget());
      if (!s || s == seen_) return;
      seen_ = s;
      ++opened;
      if (!QTest::qWaitForWindowActive(s)) qWarning("composer not active");
      act_(s);
      if (s->isVisible()) s->reject();  // a failed check must not leave it open
    });
    poll_.start(5);
  }
  int opened = 0;

 private:
  std::function<void(FrmDTMFSpecial*)> act_;
  QTimer poll_;
  FrmDTMFSpecial* seen_ = nullptr;
};

}  // namespace

class FrmDTMFTest : public QObject {
  Q_OBJECT
  std::unique_ptr<testenv::TempProgramDir> dir_;
  std::unique_ptr<testenv::ScriptedMsgBox> msg_;

  // A person's opening: loaded, shown and active.
  static std::unique_ptr<FrmDTMF> Open() { return dtmftest::Open<FrmDTMF>(); }

 private slots:
  void initTestCase() {
    vqInitBuiltinResources();
    dir_ = std::make_unique<testenv::TempProgramDir>(true);
    platform::SetAppTitle("VQ_471");
  }
  void init() {
    ModMain::SetLanguage(1);
    msg_ = std::make_unique<testenv::ScriptedMsgBox>();
    Rec() = dtmftest::Plain(0);
  }
  void cleanup() { msg_.reset(); }

  void captionsListsAndFocusOrder() {
    auto d = Open();
    QCOMPARE(d->windowTitle(), QString("DTMF"));
    QCOMPARE(d->Label3[5]->text(), QString("Separator"));
    QCOMPARE(d->Label3[4]->text(), QString("Own ID"));
    QCOMPARE(d->Label1[18]->text(), QString("Remote kill code"));
    QCOMPARE(d->Label1[16]->text(), QString("PTT-ID begin code"));
    QCOMPARE(d->Label1[15]->text(), QString("M16"));
    QCOMPARE(d->CommandOK->text(), QString("OK"));
    QCOMPARE(d->Frame1->title(), QString("DTMF code memories"));
    // each caption ends 100 twips before its list
    for (int i : {2, 5, 12}) {
      const int gap = d->Combo1[i]->x() - (d->Label3[i]->x() + d->Label3[i]->width());
      QCOMPARE(gap, Module1::TwipsToPixels(100));
    }
    const QStringList digit = {"30ms", "50ms", "80ms", "100ms", "150ms", "200ms", "250ms"};
    for (int i = 0; i < digit.size(); ++i) QCOMPARE(d->Combo1[2]->itemText(i), digit[i]);
    struct { int list, count; const char *first, *last; } lists[] = {
        {1, 2, "Off", "On"},   {3, 4, "Off", "Both"},      {5, 6, "A", "#"},
        {6, 7, "Off", "#"},    {7, 3, "None", "Ring and reply"},
        {8, 251, "0", "2500"}, {9, 5, "100", "1000"},      {10, 251, "0.0", "25.0"},
        {11, 250, "10", "2500"}, {12, 72, "Off", "75"}};
    for (const auto& l : lists) {
      QCOMPARE(d->Combo1[l.list]->count(), l.count);
      QCOMPARE(d->Combo1[l.list]->itemText(0), QString(l.first));
      QCOMPARE(d->Combo1[l.list]->itemText(l.count - 1), QString(l.last));
    }
    QCOMPARE(d->Combo1[10]->itemText(1), QString("0.1"));
    QCOMPARE(d->Combo1[12]->itemText(1), QString("5"));
    for (int i : {0, 1, 3, 4}) QVERIFY(d->Combo1[i]->isHidden());
    QVERIFY(d->Label3[3]->isHidden() && d->Frame2->isHidden());

    // Tab runs down the left column, through M1-M16, the buttons, and the side tone last
    QList<QWidget*> expected = {d->Combo1[2], d->Text3};
    for (int i = 5; i <= 12; ++i) expected << d->Combo1[i];
    for (int i : {16, 17, 18, 19}) expected << d->Text2[i];
    for (int i = 0; i < 16; ++i) expected << d->Text2[i];
    expected << d->CommandSpecial << d->CommandOK << d->CommandCancel << d->Check1;
    d->Combo1[2]->setFocus(Qt::TabFocusReason);
    for (QWidget* w : expected) {
      QCOMPARE(QApplication::focusWidget(), w);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Enter in a list or a box moves on like Tab
    d->Combo1[7]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(d->Combo1[7], Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), d->Combo1[8]);
    ClickInto(d->Text2[4]);
    QTest::keyClick(d->Text2[4], Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(QApplication::focusWidget(), d->Text2[5]);
    d->reject();

    ModMain::SetLanguage(2);
    FrmDTMF zh(FrmDTMF::Use::Edit);
    zh.Load();
    QCOMPARE(zh.Label3[5]->text(), QString::fromUtf8("分隔符"));
    QCOMPARE(zh.Label1[19]->text(), QString::fromUtf8("遥晕码"));
    QCOMPARE(zh.Combo1[2]->itemText(0), QString::fromUtf8("30毫秒"));
  }

  // One field out of range: what the list shows, what a person's opening leaves in the record
  // (kept after Cancel), and what OK stores. The printed report's hidden load shows the same and
  // leaves the record as it was.
  void showingCorrectsAndOKStores_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("atLoad");
    QTest::addColumn<int>("afterOK");
    QTest::newRow("group code 255") << "GroupCode" << 255 << "Off" << 9 << 255;
    QTest::newRow("group code 12") << "GroupCode" << 12 << "C" << 12 << 12;
    QTest::newRow("separator 0") << "Separator" << 0 << "*" << 14 << 14;
    QTest::newRow("separator 16") << "Separator" << 16 << "*" << 14 << 14;
    QTest::newRow("digit time 7") << "DigitTime" << 7 << "30ms" << 0 << 0;
    QTest::newRow("first delay 251") << "FirstDelay" << 251 << "0" << 0 << 0;
    QTest::newRow("side tone 5") << "SideTone" << 5 << "unticked" << 0 << 0;
    QTest::newRow("side tone 1") << "SideTone" << 1 << "ticked" << 1 << 1;
    QTest::newRow("pause 3") << "PauseTime" << 3 << "Off" << 0 << 0;
    QTest::newRow("pause 40") << "PauseTime" << 40 << "40" << 40 << 40;
    QTest::newRow("pause 80") << "PauseTime" << 80 << "Off" << 80 << 0;
    QTest::newRow("pre-send delay 9") << "PreDelay" << 9 << "100" << 9 << 0;
    QTest::newRow("post-send delay 0") << "PostDelay" << 0 << "10" << 0 << 1;
    QTest::newRow("reset time 300") << "ResetTime" << 300 << "0.0" << 300 << 0;
    QTest::newRow("reset time 25") << "ResetTime" << 25 << "2.5" << 25 << 25;
    QTest::newRow("decode response 3") << "DecodeResponse" << 3 << "None" << 0 << 0;
    QTest::newRow("ANI 2") << "ANI" << 2 << "Off" << 0 << 0;
    QTest::newRow("ANI -1") << "ANI" << -1 << "Off" << -1 << 0;
    QTest::newRow("PTT-ID mode 4") << "PTTIDMode" << 4 << "Off" << 0 << 0;
    QTest::newRow("first delay -7") << "FirstDelay" << -7 << "0" << -7 << 0;
  }
  // In both languages every list of the column shows its longest entry ("Ring and reply") whole
  // and every caption of the column stands inside the dialog.
  void listsShowTheirLongestEntries() {
    for (int lang : {1, 2}) {
      ModMain::SetLanguage(lang);
      auto d = Open();
      QCOMPARE(testenv::NarrowLists(d.get()).join("; "), QString());
      for (QLabel* l : d->Label3)
        if (l->isVisibleTo(d.get())) QVERIFY2(l->x() >= 0, qPrintable(l->text()));
    }
    ModMain::SetLanguage(1);
  }

  void showingCorrectsAndOKStores() { dtmftest::FieldCorrection<FrmDTMF>(Rec()); }

  void ownIdCompletedAtLoad_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("one digit") << "7" << "700";
    QTest::newRow("two digits") << "42" << "420";
    QTest::newRow("not a number") << "A1" << "000";
    QTest::newRow("blank") << "" << "000";
    QTest::newRow("sign") << "-12" << "000";
    QTest::newRow("three digits") << "456" << "456";
  }
  void ownIdCompletedAtLoad() {
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    Rec().OwnID = stored.toStdString();
    const DTMFRecord before = Rec();
    {
      FrmDTMF print(FrmDTMF::Use::Print);
      print.Load();
      QCOMPARE(print.Text3->text(), shown);
      QVERIFY(Rec() == before);
    }
    auto d = Open();
    QCOMPARE(d->Text3->text(), shown);
    QCOMPARE(QString::fromStdString(Rec().OwnID.raw()), shown);
    d->reject();
  }

  void specialCodesFollowOwnIdAndSeparator() {
    SetCode(Rec().Memories[0].Code, Rec().Memories[0].CodeLen, "123E456");
    SetCode(Rec().Memories[1].Code, Rec().Memories[1].CodeLen, "E456");
    SetCode(Rec().Memories[2].Code, Rec().Memories[2].CodeLen, "123E789");
    SetCode(Rec().Memories[3].Code, Rec().Memories[3].CodeLen, "123A456");  // another separator
    SetCode(Rec().PTTIDEnd.Code, Rec().PTTIDEnd.CodeLen, "E456");
    SetCode(Rec().KillCode.Code, Rec().KillCode.CodeLen, "E456");  // kill and stun stay apart
    auto d = Open();
    auto texts = [&] {
      return QStringList{d->Text2[0]->text(), d->Text2[1]->text(), d->Text2[2]->text(),
                         d->Text2[3]->text(), d->Text2[17]->text(), d->Text2[18]->text()};
    };
    QCOMPARE(texts(), (QStringList{"123*456", "*456", "123*789", "123A456", "*456", "*456"}));

    ClickInto(d->Text3);
    QVERIFY(d->Text3->hasFocus());
    QTest::keyClicks(d->Text3, "7");  // replaces the selected ID
    QTest::keyClick(d->Text3, Qt::Key_Tab);
    QCOMPARE(d->Text3->text(), QString("700"));
    QCOMPARE(texts(), (QStringList{"123*700", "*700", "123*789", "123A456", "*700", "*456"}));

    // leaving again without a change rewrites nothing
    ClickInto(d->Text3);
    QTest::keyClick(d->Text3, Qt::Key_Tab);
    QCOMPARE(texts(), (QStringList{"123*700", "*700", "123*789", "123A456", "*700", "*456"}));

    // the separator list is next in the focus order; Down picks "#"
    QCOMPARE(QApplication::focusWidget(), d->Combo1[5]);
    QTest::keyClick(d->Combo1[5], Qt::Key_Down);
    QCOMPARE(d->Combo1[5]->currentText(), QString("#"));
    QCOMPARE(texts(), (QStringList{"123#700", "#700", "123*789", "123A456", "#700", "*456"}));

    QVERIFY(ConfirmOK(*d));
    QCOMPARE(Rec().Memories[0].Code.text(), std::string("123F700"));
    QCOMPARE(int(Rec().Memories[0].CodeLen), 7);
    QCOMPARE(Rec().OwnID.raw(), std::string("700"));
    QCOMPARE(int(Rec().Separator), 15);
  }

  void killAndStunCodes_data() {
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("kill");
    QTest::addColumn<QString>("stun");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("storedKill");
    QTest::addColumn<QString>("storedStun");
    QTest::newRow("equal") << "456" << "12" << "12" << true << "" << "";
    QTest::newRow("kill is the own ID") << "123" << "123" << "" << false << "124" << "";
    QTest::newRow("both empty") << "456" << "" << "" << false << "" << "";
    QTest::newRow("stun is the raised kill") << "123" << "123" << "124" << false << "124" << "125";
    QTest::newRow("stun is the own ID, last digit 9") << "129" << "8" << "129" << false << "8"
                                                      << "12A";
  }
  void killAndStunCodes() {
    QFETCH(QString, own);
    QFETCH(QString, kill);
    QFETCH(QString, stun);
    QFETCH(bool, refused);
    QFETCH(QString, storedKill);
    QFETCH(QString, storedStun);
    Rec().OwnID = own.toStdString();
    auto d = Open();
    dtmftest::OKWithKillAndStun(*d, Rec(), msg_->shown, kill, stun, refused);
    if (QTest::currentTestFailed()) return;
    if (refused) {
      QCOMPARE(msg_->shown.at(0).title, std::string("VQ_471"));  // the application title
      return;
    }
    QCOMPARE(QString::fromStdString(Rec().KillCode.Code.text()), storedKill);
    QCOMPARE(QString::fromStdString(Rec().StunCode.Code.text()), storedStun);
    QCOMPARE(int(Rec().KillCode.CodeLen), int(kill.size()));
    QCOMPARE(int(Rec().StunCode.CodeLen), int(stun.size()));
  }

  void typedCodes() {
    auto d = Open();
    ClickInto(d->Text2[0]);
    QTest::keyClicks(d->Text2[0], "1*#");
    ClickInto(d->Text2[1]);
    QTest::keyClicks(d->Text2[1], "abcd");
    ClickInto(d->Text2[2]);
    QTest::keyClicks(d->Text2[2], "12xe+- 9");
    QCOMPARE(d->Text2[2]->text(), QString("129"));
    ClickInto(d->Text2[16]);
    QTest::keyClicks(d->Text2[16], QString(30, '1'));
    QCOMPARE(d->Text2[16]->text().size(), 24);
    ClickInto(d->Text2[18]);
    QTest::keyClicks(d->Text2[18], QString(30, '2'));
    QCOMPARE(d->Text2[18]->text().size(), 14);
    ClickInto(d->Text3);
    QTest::keyClicks(d->Text3, "1a2*34");
    QCOMPARE(d->Text3->text(), QString("123"));

    // the clipboard keys do nothing; other ways of pasting pass the same filter
    QApplication::clipboard()->setText("99");
    ClickInto(d->Text2[3]);
    QTest::keyClick(d->Text2[3], Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(d->Text2[3], Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(d->Text2[3]->text(), QString());

    QVERIFY(ConfirmOK(*d));
    QCOMPARE(Rec().Memories[0].Code.raw(), std::string("1EF") + std::string(21, ' '));
    QCOMPARE(int(Rec().Memories[0].CodeLen), 3);
    QCOMPARE(Rec().Memories[1].Code.text(), std::string("ABCD"));
    QCOMPARE(int(Rec().Memories[3].CodeLen), 0);
    QCOMPARE(Rec().Memories[3].Code.raw(), std::string(24, ' '));
    QCOMPARE(int(Rec().PTTIDBegin.CodeLen), 24);
    QCOMPARE(int(Rec().KillCode.CodeLen), 14);

    auto again = Open();
    QCOMPARE(again->Text2[0]->text(), QString("1*#"));
    again->reject();
  }

  void oddCodeLengths() {
    SetCode(Rec().Memories[0].Code, Rec().Memories[0].CodeLen, "123");
    Rec().Memories[0].CodeLen = -3;
    SetCode(Rec().Memories[1].Code, Rec().Memories[1].CodeLen, "12E");
    Rec().Memories[1].CodeLen = 5;  // two blanks of the field shown and kept
    Rec().Memories[2].Code = std::string(24, '7');
    Rec().Memories[2].CodeLen = 300;
    Rec().StunCode.Code = std::string(14, 'D');
    Rec().StunCode.CodeLen = 20;
    auto d = Open();
    QCOMPARE(d->Text2[0]->text(), QString());
    QCOMPARE(d->Text2[1]->text(), QString("12*  "));
    QCOMPARE(d->Text2[2]->text(), QString(24, '7'));
    QCOMPARE(d->Text2[19]->text(), QString(14, 'D'));
    QVERIFY(ConfirmOK(*d));
    QCOMPARE(int(Rec().Memories[0].CodeLen), 0);
    QCOMPARE(int(Rec().Memories[1].CodeLen), 5);
    QCOMPARE(Rec().Memories[1].Code.text(), std::string("12E"));
    QCOMPARE(int(Rec().Memories[2].CodeLen), 24);
    QCOMPARE(int(Rec().StunCode.CodeLen), 14);
  }

  void specialCallComposer() {
    Rec().OwnID = "456";
    auto d = Open();

    // before any code box had the focus the code goes to M1; ANI with the first called party
    ComposerDriver ani([](FrmDTMFSpecial* s) {
      QCOMPARE(s->windowTitle(), QString("DTMF Special Call"));
      QCOMPARE(s->Label1->text(), QString("Call type"));
      QCOMPARE(s->Label2->text(), QString("Called ID"));
      QCOMPARE(s->Combo1[0]->currentText(), QString("ANI"));
      QVERIFY(s->Frame1->isVisible());
      QCOMPARE(s->Text1->text(), QString("000"));
      QVERIFY(s->parentWidget() == nullptr);
      QTest::mouseClick(s->CommandOK, Qt::LeftButton);
    });
    QTest::mouseClick(d->CommandSpecial, Qt::LeftButton);
    QCOMPARE(ani.opened, 1);
    QCOMPARE(d->Text2[0]->text(), QString("000*456"));
  }

  void composerWritesTheBoxLastFocused() {
    auto d = Open();
    // the separator and own ID as shown, not as stored
    d->Combo1[5]->setCurrentIndex(5);  // "#"
    ClickInto(d->Text3);
    QTest::keyClicks(d->Text3, "9");

    ClickInto(d->Text2[16]);
    QCOMPARE(int(d->CurDTMFEditID), 16);
    {
      ComposerDriver pttid([](FrmDTMFSpecial* s) {
        QCOMPARE(QApplication::focusWidget(), s->Combo1[0]);
        QTest::keyClick(s->Combo1[0], Qt::Key_Down);
        QCOMPARE(s->Combo1[0]->currentText(), QString("PTTID"));
        QVERIFY(s->Frame1->isHidden());
        QTest::mouseClick(s->CommandOK, Qt::LeftButton);
      });
      QTest::mouseClick(d->CommandSpecial, Qt::LeftButton);
      QCOMPARE(pttid.opened, 1);
    }
    QCOMPARE(d->Text3->text(), QString("900"));  // completed when the focus left it
    QCOMPARE(d->Text2[16]->text(), QString("#900"));

    d->activateWindow();  // back to the dialog, as a person's click does
    QVERIFY(QTest::qWaitForWindowActive(d.get()));
    ClickInto(d->Text2[5]);
    {
      ComposerDriver called([](FrmDTMFSpecial* s) {
        ClickInto(s->Text1);
        QTest::keyClicks(s->Text1, "5x");
        QCOMPARE(s->Text1->text(), QString("5"));
        QTest::keyClick(s->Text1, Qt::Key_Return);  // on to OK, completing the box
        QCOMPARE(s->Text1->text(), QString("500"));
        QCOMPARE(QApplication::focusWidget(), s->CommandOK);
        QTest::keyClick(s->CommandOK, Qt::Key_Space);
      });
      QTest::mouseClick(d->CommandSpecial, Qt::LeftButton);
      QCOMPARE(called.opened, 1);
    }
    QCOMPARE(d->Text2[5]->text(), QString("500#900"));

    d->activateWindow();  // back to the dialog, as a person's click does
    QVERIFY(QTest::qWaitForWindowActive(d.get()));
    d->Text2[6]->setText("11");
    ClickInto(d->Text2[6]);
    {
      ComposerDriver cancel([](FrmDTMFSpecial* s) {
        QTest::mouseClick(s->CommandCancel, Qt::LeftButton);
      });
      QTest::mouseClick(d->CommandSpecial, Qt::LeftButton);
      QCOMPARE(cancel.opened, 1);
    }
    QCOMPARE(d->Text2[6]->text(), QString("11"));

    d->activateWindow();  // back to the dialog, as a person's click does
    QVERIFY(QTest::qWaitForWindowActive(d.get()));
    // from the kill or the stun box nothing opens
    for (int box : {18, 19}) {
      ClickInto(d->Text2[box]);
      QCOMPARE(int(d->CurDTMFEditID), box);
      ComposerDriver none([](FrmDTMFSpecial* s) { s->reject(); });
      QTest::mouseClick(d->CommandSpecial, Qt::LeftButton);
      QTest::qWait(20);
      QCOMPARE(none.opened, 0);
    }
    d->reject();
  }

  void okWaitsForTheTick() {
    auto d = Open();
    ClickInto(d->Text2[0]);
    QTest::keyClicks(d->Text2[0], "9");
    const DTMFRecord before = Rec();
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    // until the tick nothing is stored and nothing can change or close the dialog
    QVERIFY(!d->isEnabled());
    QVERIFY(d->OKTimer->isActive());
    for (int i = 0; i < 4; ++i)  // press and release of each key, refused
      QTest::ignoreMessage(QtWarningMsg, "Keyboard event not accepted by receiving widget");
    QTest::keyClick(d.get(), Qt::Key_Escape);
    QTest::keyClick(d->Text2[1], Qt::Key_A);
    d->reject();
    d->close();
    QTest::mouseClick(d->CommandCancel, Qt::LeftButton);
    QVERIFY(d->isVisible());
    QVERIFY(Rec() == before);
    QCOMPARE(d->Text2[1]->text(), QString());
    QTRY_VERIFY(!d->isVisible());
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QVERIFY(!d->OKTimer->isActive());
    QCOMPARE(Rec().Memories[0].Code.text(), std::string("9"));
  }

  // Records with any field values load (hidden or shown), cancel and store without a fault; the
  // hidden load never changes the record, a person's opening corrects it once and for all, and
  // what OK stores lies inside every range and comes back unchanged.
  void randomRecords() {
    std::mt19937 rng(20240611);
    for (int round = 0; round < 60 && !QTest::currentTestFailed(); ++round)
      dtmftest::RoundTrip<FrmDTMF>(Rec(), dtmftest::RandomRecord(rng), [](const DTMFRecord& s) {
        dtmftest::CheckSharedRanges(s);
        QVERIFY(s.DigitTime >= 0 && s.DigitTime <= 6);
        QVERIFY(s.PreDelay >= 0 && s.PreDelay <= 4);
      });
  }
};

QTEST_MAIN(FrmDTMFTest)
#include "FrmDTMFTest.moc"

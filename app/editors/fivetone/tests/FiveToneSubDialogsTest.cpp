// The five-tone dialog's sub-dialogs, opened from its buttons: the tones of the user-defined
// standard (Command4) and the special-call composer (Command1 to Command3).
#include "app/editors/fivetone/Frm5ToneDefTS.h"
#include "app/editors/fivetone/FrmSpecial.h"
#include "app/editors/fivetone/tests/FiveToneTestSupport.h"
#include "app/kit/Kit.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

using namespace fivetonetest;

class FiveToneSubDialogsTest : public QObject, fivetonetest::Fixture {
  Q_OBJECT

  // Moves the focus out of the own-ID box, which stores the dialog's controls into the edit copy
  // (as a click on a button would do), so that what follows is measured on its own.
  void LeaveOwnId() {
    d_->Check1->setFocus(Qt::MouseFocusReason);
    QVERIFY(!d_->Text2->hasFocus());
  }

  // The line of digit k in the five-tone dialog's tone table.
  QString ToneLine(int k) { return d_->Text1->Text().split("\r\n").value(k + 2); }

 private slots:
  void initTestCase() { InitCase(); }
  void init() { Init(); }
  void cleanup() { Cleanup(); }

  // ------------------------------------------------------------------ user-defined tones

  void userTonesTypedCheckedAndStored() {
    Working().Standard = 15;  // the user-defined standard is the own one and the end code's
    Working().PTTIDEnd.Standard = 15;
    Frm5Tone* d = Open();
    QVERIFY(d);
    QCOMPARE(ToneLine(3), QString("3 1270.0"));
    ModalDriver<Frm5ToneDefTS> tones([](Frm5ToneDefTS* t) {
      QCOMPARE(t->windowTitle(), QString("User-Defined Tones"));
      QCOMPARE(t->CommandOK->text(), QString("OK"));
      QVERIFY(t->CommandOK->hasFocus());
      QCOMPARE(t->Label1[10]->text(), QString("A"));
      QCOMPARE(t->Text1[0]->text(), QString("2400.0"));
      QCOMPARE(t->Text1[15]->text(), QString("930.0"));
      // leaving a box brings it into range; Enter moves on like Tab
      TypeInto(t->Text1[3], "5000");
      QTest::keyClick(t->Text1[3], Qt::Key_Return);
      QCOMPARE(t->Text1[3]->text(), QString("3106.0"));
      QVERIFY(t->Text1[4]->hasFocus());
      QCOMPARE(t->Text1[4]->selectedText(), t->Text1[4]->text());
      struct Typed { int box; const char* text; const char* shown; };
      const Typed typed[] = {
          {4, "100", "288.5"},       {5, "", "288.5"},          {6, "300.25", "300.25"},
          {7, "300.75", "300.75"},   {8, "300.05", "300.05"},   {9, "3106.0", "3106.0"},
          {10, "5a-, 00", "500"},      {11, "288.5", "288.5"},    {12, "1..2", "288.5"},
      };
      for (const Typed& c : typed) {
        TypeInto(t->Text1[static_cast<std::size_t>(c.box)], c.text);
        QTest::keyClick(t->Text1[static_cast<std::size_t>(c.box)], Qt::Key_Tab);
        QCOMPARE(t->Text1[static_cast<std::size_t>(c.box)]->text(), QString(c.shown));
      }
      // the box of digit F still has the focus when OK is given
      TypeInto(t->Text1[15], "4000");
      t->CommandOK->click();
    });
    QTest::mouseClick(d->Command4, Qt::LeftButton);
    QCOMPARE(tones.opened, 1);
    const std::array<Integer, 16> expected{24000, 10600, 11600, 31060, 2885, 2885, 3002, 3008,
                                           3000,  31060, 5000,  2885,  2885, 8850, 26000, 31060};
    QVERIFY(Edited().UserTones == expected);
    QCOMPARE(Working().UserTones[3], Integer(12700));  // only the five-tone dialog's OK stores
    QCOMPARE(ToneLine(3), QString("3 3106.0"));        // the table shows the new tones
    QCOMPARE(ToneLine(6), QString("6 300.2"));
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    QVERIFY(Working().UserTones == expected);
  }

  void userTonesCancelledAndKeys() {
    Working().UserTones[0] = 0;
    Working().UserTones[1] = 0;
    Frm5Tone* d = Open();
    QVERIFY(d);
    Pick(d->Combo4[1], 13);  // the table shows another standard than the own one
    QCOMPARE(d->Text1->Text().left(5), QString("CCITT"));
    ModalDriver<Frm5ToneDefTS> cancelled([](Frm5ToneDefTS* t) {
      QCOMPARE(t->Text1[0]->text(), QString(".0"));
      TypeInto(t->Text1[2], "999");
      // no letters, signs or blanks; Ctrl+V does nothing, Shift+Insert only digits and points
      TypeInto(t->Text1[5], "7x -,8");
      QCOMPARE(t->Text1[5]->text(), QString("78"));
      QApplication::clipboard()->setText("1a2.5");
      QTest::keyClick(t->Text1[5], Qt::Key_V, Qt::ControlModifier);
      QCOMPARE(t->Text1[5]->text(), QString("78"));
      QTest::keyClick(t->Text1[5], Qt::Key_Insert, Qt::ShiftModifier);
      QCOMPARE(t->Text1[5]->text(), QString("7812.5"));
      QTest::keyClick(t->Text1[5], Qt::Key_Backspace);
      QCOMPARE(t->Text1[5]->text(), QString("7812."));
      // Enter in the last box goes round to OK
      t->Text1[15]->setFocus(Qt::TabFocusReason);
      QTest::keyClick(t->Text1[15], Qt::Key_Enter);
      QVERIFY(t->CommandOK->hasFocus());
      QTest::mouseClick(t->CommandCancel, Qt::LeftButton);
    });
    const auto before = Edited().UserTones;
    QTest::mouseClick(d->Command4, Qt::LeftButton);
    QCOMPARE(cancelled.opened, 1);
    QVERIFY(Edited().UserTones == before);
    // redrawn all the same: the own standard's table
    QCOMPARE(d->Text1->Text().left(6), QString("ZVEI1\r"));

    // OK without visiting the boxes keeps a tone of 0; tabbing through one brings it into range
    ModalDriver<Frm5ToneDefTS> passed([](Frm5ToneDefTS* t) {
      t->Text1[1]->setFocus(Qt::TabFocusReason);
      QTest::keyClick(t->Text1[1], Qt::Key_Tab);
      QCOMPARE(t->Text1[1]->text(), QString("288.5"));
      QTest::mouseClick(t->CommandOK, Qt::LeftButton);
    });
    QTest::mouseClick(d->Command4, Qt::LeftButton);
    QCOMPARE(Edited().UserTones[0], Integer(0));
    QCOMPARE(Edited().UserTones[1], Integer(2885));
    QCOMPARE(Edited().UserTones[2], before[2]);
  }

  // ------------------------------------------------------------------ composer, list rows

  void composedPttIdAndAniRows() {
    SetCode(7, "123");
    Working().Entries[7].Standard = 4;
    Working().Entries[7].ToneLen = 50;
    Working().Entries[7].Name = "ROW8";
    Working().SpecialSeparator = 12;
    Frm5Tone* d = Open();
    QVERIFY(d);
    // after the load the composer proposes code 99
    ModalDriver<FrmSpecial> first([](FrmSpecial* s) {
      QCOMPARE(s->windowTitle(), QString("Special Call"));
      QCOMPARE(s->Combo1[0]->currentText(), QString("99"));
      QCOMPARE(s->Combo1[0]->count(), 100);
      QVERIFY(s->Combo1[0]->hasFocus());
      QCOMPARE(settingstest::Items(s->Combo1[1]), (QStringList{"Message", "ANI", "PTTID"}));
      QVERIFY(s->Frame2->isVisible() && !s->Frame4->isVisible());
      QCOMPARE(s->Label1[0]->text(), QString("Code No."));
      QCOMPARE(s->Label1[0]->x() + s->Label1[0]->width() + kit::Twips(100), s->Combo1[0]->x());
      QCOMPARE(s->Text1[0]->text(), QString("12345"));
      QCOMPARE(s->Text2->text(), QString());
      // the stored separator C is shown when ANI is chosen
      Pick(s->Combo1[1], 1);
      QVERIFY(s->Frame4->isVisible() && !s->Frame2->isVisible());
      QCOMPARE(s->Frame4->title(), QString("ANI"));
      QCOMPARE(s->Combo3->currentText(), QString("C"));
      QCOMPARE(settingstest::Items(s->Combo3), (QStringList{"None", "A", "B", "C", "D", "E", "F"}));
      Pick(s->Combo3, 0);
      Pick(s->Combo1[1], 2);  // PTTID: no fields
      QVERIFY(!s->Frame4->isVisible() && !s->Frame2->isVisible());
      Pick(s->Combo1[1], 1);  // back to ANI: the stored separator again
      QCOMPARE(s->Combo3->currentText(), QString("C"));
      QTest::mouseClick(s->CommandCancel, Qt::LeftButton);
    });
    QTest::mouseClick(d->Command1, Qt::LeftButton);
    QCOMPARE(first.opened, 1);
    QCOMPARE(Edited().SpecialSeparator, Integer(12));  // Cancel keeps nothing

    // PTTID for the row of code 7, whose code editor is open: committed first, then proposed
    ClickCell(8, 2);
    QVERIFY(d->Text3->isVisible());
    ModalDriver<FrmSpecial> pttid([](FrmSpecial* s) {
      QCOMPARE(s->Combo1[0]->currentText(), QString("7"));
      Pick(s->Combo1[1], 2);
      QTest::mouseClick(s->CommandOK, Qt::LeftButton);
    });
    QTest::mouseClick(d->Command1, Qt::LeftButton);
    QCOMPARE(pttid.opened, 1);
    QVERIFY(d->Text3->isHidden());
    QCOMPARE(d->CurTone5Row, Integer(0));
    const FiveToneEntry& e = Edited().Entries[7];
    QCOMPARE(e.Code.text(), std::string("E6SelfID"));
    QCOMPARE(int(e.CodeLen), 8);
    QCOMPARE(int(e.IsEmpty), 0);
    QCOMPARE((QList<int>{e.Standard, e.ToneLen}), (QList<int>{4, 50}));
    QCOMPARE(e.Name.text(), std::string("ROW8"));
    QCOMPARE(Grid()->TextMatrix(8, 1), QString("PTTID"));
    QCOMPARE(Grid()->TextMatrix(8, 2), QString());
    QCOMPARE(Edited().SpecialSeparator, Integer(12));  // OK stored the separator shown

    // ANI with separator B, then without one
    struct Ani { int code; int separator; const char* stored; int len; const char* cell; };
    const Ani calls[] = {{20, 2, "12345BSelfID", 12, "12345B"},
                         {21, 0, "12345SelfID", 11, "12345"}};
    for (const Ani& a : calls) {
      ModalDriver<FrmSpecial> ani([&a](FrmSpecial* s) {
        Step(s->Combo1[0], a.code);
        Pick(s->Combo1[1], 1);
        Pick(s->Combo3, a.separator);
        QTest::mouseClick(s->CommandOK, Qt::LeftButton);
      });
      QTest::mouseClick(d->Command1, Qt::LeftButton);
      const FiveToneEntry& r = Edited().Entries[static_cast<std::size_t>(a.code)];
      QCOMPARE(r.Code.text(), std::string(a.stored));
      QCOMPARE(int(r.CodeLen), a.len);
      QCOMPARE(Grid()->TextMatrix(a.code + 1, 1), QString("ANI"));
      QCOMPARE(Grid()->TextMatrix(a.code + 1, 2), QString(a.cell));
    }
    QCOMPARE(Edited().SpecialSeparator, Integer(0));

    // the five-tone dialog's OK puts the own ID in place of the placeholder
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    QCOMPARE(Working().Entries[7].Code.text(), std::string("E612345"));
    QCOMPARE(Working().Entries[20].Code.text(), std::string("12345B12345"));
    QCOMPARE(Working().Entries[21].Code.text(), std::string("1234512345"));
  }

  void composedMessageRow() {
    Frm5Tone* d = Open();
    QVERIFY(d);
    ModalDriver<FrmSpecial> message([](FrmSpecial* s) {
      Pick(s->Combo1[0], 3);
      // ID: digits and "A" only; the message: letters raised, digits, at most 16
      TypeInto(s->Text1[0], "1a2b3");
      QCOMPARE(s->Text1[0]->text(), QString("1A23"));
      TypeInto(s->Text1[0], "12345");
      TypeInto(s->Text2, "h-i");
      QCOMPARE(s->Text2->text(), QString("HI"));
      QApplication::clipboard()->setText("xx");
      QTest::keyClick(s->Text2, Qt::Key_V, Qt::ControlModifier);
      QCOMPARE(s->Text2->text(), QString("HI"));
      QTest::keyClick(s->Text2, Qt::Key_Return);  // Enter moves on
      QVERIFY(!s->Text2->hasFocus());
      QTest::mouseClick(s->CommandOK, Qt::LeftButton);
    });
    QTest::mouseClick(d->Command1, Qt::LeftButton);
    QCOMPARE(message.opened, 1);
    const FiveToneEntry& e = Edited().Entries[3];
    QCOMPARE(e.Code.text(), std::string("E1E2345E4849"));
    QCOMPARE(int(e.CodeLen), 12);
    QCOMPARE(Grid()->TextMatrix(4, 1), QString("Message"));
    QCOMPARE(Grid()->TextMatrix(4, 2), "12345 " + kit::OptionText(60084) + "HI");

    ModalDriver<FrmSpecial> longest([](FrmSpecial* s) {
      Pick(s->Combo1[0], 4);
      TypeInto(s->Text2, "ABCDEFGHIJKLMNOPQ");
      QCOMPARE(s->Text2->text(), QString("ABCDEFGHIJKLMNOP"));
      QTest::mouseClick(s->CommandOK, Qt::LeftButton);
    });
    QTest::mouseClick(d->Command1, Qt::LeftButton);
    QCOMPARE(int(Edited().Entries[4].CodeLen), 40);
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    QCOMPARE(Working().Entries[3].Code.text(), std::string("E1E2345E4849"));
    QCOMPARE(Working().Entries[4].Code.text().size(), 40u);
  }

  // ------------------------------------------------------------------ composer, PTT-ID codes

  void composedPttIdCodes() {
    Working().OwnID = "11234";
    Frm5Tone* d = Open();
    QVERIFY(d);
    LeaveOwnId();
    const auto entries = Edited().Entries;
    ModalDriver<FrmSpecial> begin([](FrmSpecial* s) {
      QVERIFY(s->Combo1[0]->isHidden());
      QCOMPARE(s->Label1[0]->text(), QString("PTT-ID begin code"));
      QVERIFY(s->Combo1[1]->hasFocus());
      Pick(s->Combo1[1], 1);
      Pick(s->Combo3, 2);
      QTest::mouseClick(s->CommandOK, Qt::LeftButton);
    });
    QTest::mouseClick(d->Command2, Qt::LeftButton);
    QCOMPARE(begin.opened, 1);
    QCOMPARE(d->Text4[0]->text(), QString("12345B1E234"));

    ModalDriver<FrmSpecial> end([](FrmSpecial* s) {
      QCOMPARE(s->Label1[0]->text(), QString("PTT-ID end code"));
      Pick(s->Combo1[1], 2);
      QTest::mouseClick(s->CommandOK, Qt::LeftButton);
    });
    QTest::mouseClick(d->Command3, Qt::LeftButton);
    QCOMPARE(d->Text4[1]->text(), QString("E61E234"));
    QVERIFY(Edited().Entries == entries);  // the list is left alone
    for (int r = 1; r <= 100; ++r) QVERIFY(Grid()->TextMatrix(r, 1).isEmpty());

    // a message for a PTT-ID code takes eight characters
    ModalDriver<FrmSpecial> message([](FrmSpecial* s) {
      TypeInto(s->Text2, "ABCDEFGHI");
      QCOMPARE(s->Text2->text(), QString("ABCDEFGH"));
      QTest::mouseClick(s->CommandOK, Qt::LeftButton);
    });
    QTest::mouseClick(d->Command3, Qt::LeftButton);
    QCOMPARE(d->Text4[1]->text(), QString("E1E2345E4142434445464748"));

    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    QCOMPARE(Working().PTTIDBegin.Code.text(), std::string("12345B1E234"));
    QCOMPARE(Working().PTTIDEnd.Code.text(), std::string("E1E2345E4142434445464748"));
    QCOMPARE(int(Working().PTTIDEnd.CodeLen), 24);
  }

  // A scroll commits the open code editor and closes it; a call composed afterwards for that row
  // stays when another cell is entered and when OK is pressed.
  void composedRowKeptAfterItsEditorWasScrolledAway() {
    Working().SpecialSeparator = 0;
    Frm5Tone* d = Open();
    QVERIFY(d);
    ClickCell(5, 2);
    QTest::keyClicks(d->Text3, "123");
    const QPoint at = Grid()->CellRect(6, 2).center();
    QWheelEvent wheel(at, Grid()->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Grid()->viewport(), &wheel);
    QVERIFY(Grid()->verticalScrollBar()->value() > 0);
    QVERIFY(d->Text3->isHidden());
    QCOMPARE(Edited().Entries[4].Code.text(), std::string("123"));

    ModalDriver<FrmSpecial> ani([](FrmSpecial* s) {
      QCOMPARE(s->Combo1[0]->currentText(), QString("4"));
      Pick(s->Combo1[1], 1);
      QTest::mouseClick(s->CommandOK, Qt::LeftButton);
    });
    QTest::mouseClick(d->Command1, Qt::LeftButton);
    QCOMPARE(ani.opened, 1);
    ClickCell(7, 2);
    const FiveToneEntry& e = Edited().Entries[4];
    QCOMPARE(e.Code.text(), std::string("12345SelfID"));
    QCOMPARE(int(e.CodeLen), 11);
    QCOMPARE(Grid()->TextMatrix(5, 1), QString("ANI"));
    QCOMPARE(Grid()->TextMatrix(5, 2), QString("12345"));
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    QCOMPARE(Working().Entries[4].Code.text(), std::string("1234512345"));
  }

  // ------------------------------------------------------------------ composer, called ID

  // What a person sees in either language, the same words that refuse a short own ID.
  void shortCalledId_data() {
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("message");
    QTest::newRow("English") << 1 << "The ID must have five digits.";
    QTest::newRow("Chinese") << 2 << "ID 必须为 5 位数字。";
  }
  void shortCalledId() {
    QFETCH(int, lang);
    QFETCH(QString, message);
    ModMain::SetLanguage(lang);
    Frm5Tone* d = Open();
    QVERIFY(d);
    LeaveOwnId();
    const auto entries = Edited().Entries;
    const Integer separator = Working().SpecialSeparator;
    QVERIFY(separator != 12);
    ModalDriver<FrmSpecial> refused([this, message](FrmSpecial* s) {
      Pick(s->Combo1[1], 1);
      Pick(s->Combo3, 3);
      TypeInto(s->Text1[1], "1234");
      // OK shows the message once and stays
      QTest::mouseClick(s->CommandOK, Qt::LeftButton);
      QCOMPARE(Shown(), QStringList{message});
      QCOMPARE(msg_->shown[0].style, int(platform::vbOKOnly));
      QVERIFY(s->isVisible());
      // leaving the box shows it again, and the text stays
      s->Text1[1]->setFocus(Qt::MouseFocusReason);
      QTest::keyClick(s->Text1[1], Qt::Key_Tab);
      QCOMPARE(Shown().size(), 2);
      QCOMPARE(s->Text1[1]->text(), QString("1234"));
      // Cancel from the box shows nothing
      s->Text1[1]->setFocus(Qt::MouseFocusReason);
      QTest::mouseClick(s->CommandCancel, Qt::LeftButton);
      QCOMPARE(Shown().size(), 2);
    });
    QTest::mouseClick(d->Command1, Qt::LeftButton);
    QCOMPARE(refused.opened, 1);
    // the separator was kept before the check
    QCOMPARE(Edited().SpecialSeparator, Integer(12));
    QVERIFY(Edited().Entries == entries);
    QCOMPARE(Working().SpecialSeparator, separator);
  }
};

QTEST_MAIN(FiveToneSubDialogsTest)
#include "FiveToneSubDialogsTest.moc"

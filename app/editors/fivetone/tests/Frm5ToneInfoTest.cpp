// The five-tone dialog's information panel with the check OK runs over the information codes, and
// its standards: the tone table in Text1 and the tone lengths the standard lists preset.
#include "app/editors/fivetone/tests/FiveToneTestSupport.h"
#include "app/kit/Kit.h"

#include <QClipboard>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace fivetonetest;

namespace {

// Opens ShowStandardInfo to the test.
class Probe : public Frm5Tone {
 public:
  using Frm5Tone::ShowStandardInfo;
};

// The lines of the tone table; every line must end in CR LF.
QStringList TableLines(const Frm5Tone* d) {
  const QString t = d->Text1->Text();
  if (!t.endsWith("\r\n")) return {"<no CR LF at the end>"};
  QStringList l = t.split("\r\n");
  l.removeLast();
  return l;
}

}  // namespace

class Frm5ToneInfoTest : public QObject, fivetonetest::Fixture {
  Q_OBJECT

 private slots:
  void initTestCase() { InitCase(); }
  void init() { Init(); }
  void cleanup() { Cleanup(); }

  // ------------------------------------------------------------------ information codes

  void checkAtOK_data() {
    QTest::addColumn<QString>("codes");        // number:function:code, ...
    QTest::addColumn<QList<int>>("messages");  // OPTION ids in the order shown
    QTest::newRow("all function 0") << "" << QList<int>{};
    QTest::newRow("kill without revive") << "1:3:111" << QList<int>{60300};
    QTest::newRow("kill and revive") << "1:3:111,2:5:222" << QList<int>{};
    QTest::newRow("kill is the own ID") << "1:3:12345,2:4:777,3:0:777" << QList<int>{60350};
    QTest::newRow("kill and stun alike") << "1:3:123,2:4:123,3:5:9" << QList<int>{60301};
    QTest::newRow("two kills alike") << "1:3:123,2:3:123,3:5:9" << QList<int>{};
    QTest::newRow("empty kill code") << "1:3:,3:5:9" << QList<int>{60301};
    QTest::newRow("both findings") << "16:4:" << QList<int>{60300, 60301};
  }
  void checkAtOK() {
    QFETCH(QString, codes);
    QFETCH(QList<int>, messages);
    for (const QString& c : codes.split(',', Qt::SkipEmptyParts)) {
      const QStringList p = c.split(':');
      SetInfo(p[0].toInt(), p[1].toInt(), p[2].toStdString());
    }
    const RadioDataRecord before = ModGlobeV::WorkingRadioData;
    Frm5Tone* d = Open();
    QVERIFY(d);
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    QStringList expected;
    for (int id : messages) expected << kit::OptionText(id);
    QCOMPARE(Shown(), expected);
    for (const auto& m : msg_->shown) QCOMPARE(m.style, int(platform::vbOKOnly));
    if (messages.isEmpty()) {
      QVERIFY(!d->Loaded());
      for (int k = 0; k < 16; ++k) {
        const FiveToneInfoCode& w = Working().InfoCodes[static_cast<std::size_t>(k)];
        const FiveToneInfoCode& b = before.Signal.FiveTone.InfoCodes[static_cast<std::size_t>(k)];
        QCOMPARE(w.Function, b.Function);
        QCOMPARE(w.Code.text(), b.Code.text());
      }
    } else {
      // the dialog stays open and nothing but the decode time reached the working record
      QVERIFY(d->isVisible());
      QVERIFY(ModGlobeV::WorkingRadioData.Signal == before.Signal);
      // corrected, OK goes through
      Pick(d->Combo6, 15);
      Pick(d->Combo7[0], 5);  // code 16 becomes the revive code
      TypeInto(d->Text5, "ABC");
      for (int k = 1; k <= 15; ++k) {
        FiveToneInfoCode& c = Edited().InfoCodes[static_cast<std::size_t>(k - 1)];
        if (c.Function >= 3 && c.Function <= 5) c.Function = 0;
      }
      msg_->shown.clear();
      QTest::mouseClick(d->CommandOK, Qt::LeftButton);
      QCOMPARE(Shown(), QStringList());
      QCOMPARE(int(Working().InfoCodes[15].Function), 5);
      QCOMPARE(Working().InfoCodes[15].Code.text(), std::string("ABC"));
    }
  }

  void choosingACodeStoresTheShownOne() {
    SetInfo(1, 2, "ABC");
    Working().InfoCodes[0].Name = "NAME1";
    SetInfo(2, 6, "12");
    Working().InfoCodes[1].Name = "NAME2";
    Frm5Tone* d = Open();
    QVERIFY(d);
    QCOMPARE(d->CurInfoCodeID, Integer(1));
    QCOMPARE(d->Frame3->title(), QString("Information Code 1"));
    QCOMPARE(d->Combo7[0]->currentText(), kit::OptionText(60074));
    QCOMPARE(d->Text5->text(), QString("ABC"));
    QCOMPARE(d->Text7->text(), QString("NAME1"));
    TypeInto(d->Text5, "DEF");
    TypeInto(d->Text7, "N1");
    QCOMPARE(Edited().InfoCodes[0].Code.text(), std::string("ABC"));  // still in the panel

    Pick(d->Combo6, 1);
    QCOMPARE(d->CurInfoCodeID, Integer(2));
    QCOMPARE(d->Frame3->title(), QString("Information Code 2"));
    const FiveToneInfoCode& c1 = Edited().InfoCodes[0];
    QCOMPARE(c1.Code.raw(), std::string("DEF") + std::string(9, ' '));
    QCOMPARE(int(c1.CodeLen), 3);
    QCOMPARE(c1.Name.raw(), std::string("N1     "));
    QCOMPARE(int(c1.Function), 2);
    // function 6: the stored name is not shown, and stored empty once the code is left
    QCOMPARE(d->Text5->text(), QString("12"));
    QCOMPARE(d->Text7->text(), QString());
    QVERIFY(!d->Text7->isEnabled());
    Pick(d->Combo6, 0);
    QCOMPARE(Edited().InfoCodes[1].Name.text(), std::string());
    QCOMPARE(d->Text5->text(), QString("DEF"));
    QCOMPARE(d->Text7->text(), QString("N1"));
  }

  void functionShapesResponseAndName() {
    Frm5Tone* d = Open();
    QVERIFY(d);
    QComboBox* function = d->Combo7[0];
    QComboBox* response = d->Combo7[1];
    const QStringList three{"None", "Alert", "Alert and Reply"};
    // function 0 keeps the response the user chose among three; no name
    Pick(response, 1);
    QVERIFY(response->isEnabled());
    QVERIFY(!d->Text7->isEnabled());
    // 1: two responses, the first chosen; the name box opens
    Step(function, 1);
    QCOMPARE(settingstest::Items(response), three.mid(0, 2));
    QCOMPARE(response->currentIndex(), 0);
    QVERIFY(response->isEnabled());
    QVERIFY(d->Text7->isEnabled());
    TypeInto(d->Text7, "Kill");
    // 3, 4 and 5: the third response, locked; the name stays
    for (int f : {3, 4, 5}) {
      Step(function, f);
      QCOMPARE(settingstest::Items(response), three);
      QCOMPARE(response->currentIndex(), 2);
      QVERIFY(!response->isEnabled());
      QVERIFY(d->Text7->isEnabled());
      QCOMPARE(d->Text7->text(), QString("Kill"));
    }
    // 2 and 7: the first response, locked
    for (int f : {2, 7}) {
      Step(function, f);
      QCOMPARE(response->currentIndex(), 0);
      QVERIFY(!response->isEnabled());
      QVERIFY(d->Text7->isEnabled());
    }
    // 6 empties and locks the name
    Step(function, 5);
    TypeInto(d->Text7, "Name");
    Step(function, 6);
    QCOMPARE(d->Text7->text(), QString());
    QVERIFY(!d->Text7->isEnabled());
    // so does 0, which keeps the response chosen before, here a revive code's third, unlocked
    Step(function, 5);
    TypeInto(d->Text7, "Name");
    QTest::keyClick(function, Qt::Key_Home);
    QCOMPARE(function->currentIndex(), 0);
    QCOMPARE(d->Text7->text(), QString());
    QVERIFY(!d->Text7->isEnabled());
    QCOMPARE(response->currentIndex(), 2);
    QVERIFY(response->isEnabled());
    QVERIFY(d->Text5->isEnabled());
  }

  void storedValuesOutsideTheLists() {
    SetInfo(1, 9, "1");
    Working().InfoCodes[0].Response = 5;
    Working().InfoCodes[0].Name = "X";
    SetInfo(2, 1, "2");
    Working().InfoCodes[1].Response = 2;
    SetInfo(3, 3, "3");  // a kill code keeps a stored response other than the third
    Working().InfoCodes[2].Response = 1;
    SetInfo(4, 5, "4");
    Frm5Tone* d = Open();
    QVERIFY(d);
    QCOMPARE(d->Combo7[0]->currentIndex(), 0);
    QCOMPARE(d->Combo7[1]->currentIndex(), 0);
    QCOMPARE(d->Text7->text(), QString());
    Pick(d->Combo6, 1);
    QCOMPARE(d->Combo7[1]->count(), 2);
    QCOMPARE(d->Combo7[1]->currentIndex(), 0);
    Pick(d->Combo6, 2);
    QCOMPARE(d->Combo7[1]->currentIndex(), 1);
    QVERIFY(!d->Combo7[1]->isEnabled());
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    QVERIFY(!d->Loaded());
    const auto& w = Working().InfoCodes;
    QCOMPARE((QList<int>{w[0].Function, w[0].Response, w[1].Function, w[1].Response,
                         w[2].Function, w[2].Response}),
             (QList<int>{0, 0, 1, 0, 3, 1}));
    QCOMPARE(w[0].Name.text(), std::string());
  }

  void codeAndNameBoxes() {
    Frm5Tone* d = Open();
    QVERIFY(d);
    // the code: hexadecimal digits raised, at most twelve; Ctrl+V does nothing, Shift+Insert
    // pastes what the filter lets through; Enter moves on
    TypeInto(d->Text5, "a1g2f");
    QCOMPARE(d->Text5->text(), QString("A12F"));
    QApplication::clipboard()->setText("b3x-4");
    QTest::keyClick(d->Text5, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(d->Text5->text(), QString("A12F"));
    QTest::keyClick(d->Text5, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(d->Text5->text(), QString("A12FB34"));
    QTest::keyClicks(d->Text5, "123456789");
    QCOMPARE(d->Text5->text().size(), 12);
    QTest::keyClick(d->Text5, Qt::Key_Return);
    QVERIFY(!d->Text5->hasFocus());
    // the name (function 1 opens it): Ctrl+V pastes, nothing beyond ASCII, at most seven
    Pick(d->Combo7[0], 1);
    TypeInto(d->Text7, "ab");
    QKeyEvent accented(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QString(QChar(0xE9)));
    QApplication::sendEvent(d->Text7, &accented);
    QTest::keyClicks(d->Text7, "c");
    QCOMPARE(d->Text7->text(), QString("abc"));
    QApplication::clipboard()->setText("XYZW");
    QTest::keyClick(d->Text7, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(d->Text7->text(), QString("abcXYZW"));
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    const FiveToneInfoCode& c = Working().InfoCodes[0];
    QCOMPARE(c.Code.text(), std::string("A12FB3412345"));
    QCOMPARE(int(c.CodeLen), 12);
    QCOMPARE(c.Name.text(), std::string("abcXYZW"));
    QCOMPARE(int(c.Function), 1);
  }

  // ------------------------------------------------------------------ standards

  void tableWithoutCaptionTexts() {
    // no language file and none built in: the captions are empty, the fixed parts stay
    dir_ = std::make_unique<testenv::TempProgramDir>();
    Frm5Tone* d = Open();
    QVERIFY(d);
    // after the load the table is that of the PTT-ID end code's standard
    const QStringList l = TableLines(d);
    QCOMPARE(l.size(), 21);
    QCOMPARE(l[0], QString("ZVEI1"));
    QCOMPARE(l[1], QString("(Hz)"));
    QCOMPARE(l[2], QString("0 2400"));
    QCOMPARE(l[11], QString("9 2200"));
    QCOMPARE(l[17], QString("F 680"));
    QCOMPARE(l[18], QString("(ms) 70"));
    QCOMPARE(l[19], QString(" A"));
    QCOMPARE(l[20], QString(" E"));
    dir_ = std::make_unique<testenv::TempProgramDir>(true);
  }

  void ownStandardShowsItsTableAndPresetsItsToneLength() {
    Working().Standard = 6;
    Working().ToneLength = 55;
    Working().PTTIDEnd.Standard = 3;
    Working().UserTones[3] = 0;
    Frm5Tone* d = Open();
    QVERIFY(d);
    QCOMPARE(d->Combo1[3]->currentText(), QString("55"));  // the stored length, not the preset
    QCOMPARE(TableLines(d)[0], QString("PZVEI"));

    Pick(d->Combo1[1], 14);
    QCOMPARE(d->Combo1[1]->currentText(), QString("EIA"));
    QStringList l = TableLines(d);
    QCOMPARE(l[0], QString("EIA"));
    QCOMPARE(l[1], QString("Frequency(Hz)"));
    QCOMPARE(l[2], QString("0 600.0"));
    QCOMPARE(l[18], QString("Tone Length(ms) 33"));
    QCOMPARE(l[19], QString("Group Tone A"));
    QCOMPARE(l[20], QString("Repeat Tone E"));
    QCOMPARE(d->Combo1[3]->currentText(), QString("33"));

    // the user-defined standard: its tones, length 70
    Pick(d->Combo1[1], 15);
    l = TableLines(d);
    QCOMPARE(l[0], QString("User Defined"));
    QCOMPARE(l[2], QString("0 2400.0"));
    QCOMPARE(l[5], QString("3 .0"));
    QCOMPARE(l[17], QString("F 930.0"));
    QCOMPARE(l[18], QString("Tone Length(ms) 70"));
    QCOMPARE(d->Combo1[3]->currentText(), QString("70"));

    // CCIR2 shows CCIR1's tones with 70, CCIR1 itself 100
    Pick(d->Combo1[1], 7);
    QCOMPARE(d->Combo1[3]->currentText(), QString("70"));
    const QString ccir2Tones = TableLines(d).mid(2, 16).join('|');
    Pick(d->Combo1[1], 6);
    QCOMPARE(d->Combo1[3]->currentText(), QString("100"));
    QCOMPARE(TableLines(d).mid(2, 16).join('|'), ccir2Tones);

    // the timing lists leave the table alone
    const QString table = d->Text1->Text();
    Pick(d->Combo1[3], 10);
    Pick(d->Combo1[4], 3);
    QCOMPARE(d->Text1->Text(), table);

    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    QCOMPARE(int(Working().Standard), 6);
    QCOMPARE(int(Working().ToneLength), 40);
  }

  void namesAreExact() {
    auto d = std::make_unique<Probe>();
    d->Load();
    d->ShowStandardInfo("zvei1");
    QStringList l = TableLines(d.get());
    QCOMPARE(l[0], QString("zvei1"));
    QCOMPARE(l[2], QString("0 2400.0"));  // the user-defined table
    QCOMPARE(l[18], QString("Tone Length(ms) 70"));
    d->ShowStandardInfo("ZVEI3");
    l = TableLines(d.get());
    QCOMPARE(l.mid(13, 3), (QStringList{"B ", "C ", "D "}));
    QCOMPARE(l[17], QString("F "));
  }

  void pttIdStandardsPresetTheirToneLength() {
    Frm5Tone* d = Open();
    QVERIFY(d);
    Pick(d->Combo4[0], 4);  // DZVEI
    QCOMPARE(TableLines(d)[12], QString("A 825/885"));
    QCOMPARE(d->Combo5[0]->currentText(), QString("70"));
    Pick(d->Combo4[1], 13);  // CCITT
    QCOMPARE(TableLines(d)[17], QString("F 0.0"));
    Pick(d->Combo4[1], 12);  // MODAT
    QCOMPARE(d->Combo5[1]->currentText(), QString("40"));
    QStringList l = TableLines(d);
    QCOMPARE(l[0], QString("MODAT"));
    QCOMPARE(l[12], QString("A "));
    QCOMPARE(l[16], QString("E 487.5"));
    Pick(d->Combo4[0], 9);  // EEA
    QCOMPARE(d->Combo5[0]->currentText(), QString("40"));
    Pick(d->Combo5[0], 20);
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    QCOMPARE(int(Working().PTTIDBegin.Standard), 9);
    QCOMPARE(int(Working().PTTIDBegin.ToneLen), 50);
    QCOMPARE(int(Working().PTTIDEnd.Standard), 12);
    QCOMPARE(int(Working().PTTIDEnd.ToneLen), 40);
  }

  void listStandardPresetsOnlyWhenPicked() {
    SetCode(4, "123");
    Working().Entries[4].ToneLen = 50;
    Working().Entries[4].Standard = 2;
    Frm5Tone* d = Open();
    QVERIFY(d);
    // entering the standard cell shows its table and keeps the row's tone length
    ClickCell(5, 3);
    QVERIFY(d->Combo2->isVisible());
    QCOMPARE(TableLines(d)[0], QString("ZVEI3"));
    QCOMPARE(Grid()->TextMatrix(5, 4), QString("50"));
    QCOMPARE(int(Edited().Entries[4].ToneLen), 50);
    // picking a standard presets it, in the entry and the cell
    QTest::keyClick(d->Combo2, Qt::Key_Down);  // PZVEI
    QCOMPARE(Grid()->TextMatrix(5, 4), QString("70"));
    for (int i = 0; i < 3; ++i) QTest::keyClick(d->Combo2, Qt::Key_Down);  // CCIR1
    QCOMPARE(d->Combo2->currentText(), QString("CCIR1"));
    QCOMPARE(TableLines(d)[18], QString("Tone Length(ms) 100"));
    QCOMPARE(Grid()->TextMatrix(5, 4), QString("100"));
    QCOMPARE(int(Edited().Entries[4].ToneLen), 100);
    QTest::keyClick(d->Combo2, Qt::Key_Return);
    QCOMPARE(int(Edited().Entries[4].Standard), 6);

    // with no row being edited, a choice in the list changes nothing
    d->CurTone5Row = 0;
    const QString table = d->Text1->Text();
    const FiveToneData copy = Edited();
    d->Combo2->show();
    d->Combo2->setFocus();
    QTest::keyClick(d->Combo2, Qt::Key_Up);
    QCOMPARE(d->Text1->Text(), table);
    QVERIFY(Edited() == copy);
    QCOMPARE(Grid()->TextMatrix(5, 4), QString("100"));
  }
};

QTEST_MAIN(Frm5ToneInfoTest)
#include "Frm5ToneInfoTest.moc"

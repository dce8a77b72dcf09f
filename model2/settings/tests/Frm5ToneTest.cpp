// The second model's five-tone dialog and special-call composer on real widgets: fourteen
// standards and their tone tables, tone lengths in 10 ms units, eight information codes and the
// check OK runs over them, codes shown and stored with the own ID, the composer writing rows and
// PTT-ID codes, OK copying the edit copy back and re-pointing channels and alarm, Cancel, the
// hidden load of the printed report, and records with any bytes.
#include "model2/settings/Frm5Tone.h"

#include "app/editors/fivetone/tests/FiveToneTestSupport.h"
#include "app/kit/FlexGrid.h"
#include "app/kit/Kit.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModShowFreFun.h"
#include "common/model/Pack.h"
#include "model2/data/ModDataDefine.h"
#include "model2/data/ModGlobeV.h"
#include "model2/data/ModShowFreFun.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/TestEnv.h"
#include "tests/support/LookCheck.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <random>
#include <vector>

void vqInitBuiltinResources();

namespace Model2 {
namespace {

using fivetonetest::ModalDriver;
using fivetonetest::Pick;
using fivetonetest::Step;
using fivetonetest::TypeInto;
using settingstest::Items;

RadioDataRecord& Data() { return ModGlobeV::WorkingRadioData; }
FiveToneData& Working() { return Data().Signal.FiveTone; }
FiveToneData& Edited() { return ModDataDefine::SignalEditCopy.FiveTone; }

// Code number k in use with a code in stored form, standard 0 and 70 ms.
void SetCode(int k, const std::string& code) {
  FiveToneEntry& e = Working().Entries[static_cast<std::size_t>(k)];
  e.IsEmpty = 0;
  e.Code = code;
  e.CodeLen = static_cast<Byte>(code.size());
  e.Standard = 0;
  e.ToneLen = 7;
}

// Information code k (from 1) with a function and a code of codeLen characters (all by default).
void SetInfo(int k, int function, const std::string& code, int codeLen = -1) {
  FiveToneInfoCode& c = Working().InfoCodes[static_cast<std::size_t>(k - 1)];
  c.Function = static_cast<Byte>(function);
  c.Code = code;
  c.CodeLen = static_cast<Byte>(codeLen < 0 ? static_cast<int>(code.size()) : codeLen);
}

// Opens ShowStandardInfo to the test.
class Probe : public Frm5Tone {
 public:
  using Frm5Tone::ShowStandardInfo;
};

QString Opt(int id) { return kit::OptionText(id); }

}  // namespace

class Frm5ToneTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testenv::TempProgramDir> dir_;
  std::unique_ptr<testenv::ScriptedMsgBox> msg_;
  std::unique_ptr<Frm5Tone> d_;
  int redraws_ = 0;

  Frm5Tone* Open() { return testenv::OpenActive(d_); }
  FlexGrid* Grid() { return d_->MSHFlexGrid1; }
  void ClickCell(int row, int col) { testenv::ClickCell(Grid(), row, col); }

  QStringList Shown() const {
    QStringList l;
    for (const auto& m : msg_->shown) l << QString::fromStdString(m.text);
    return l;
  }
  static QString Msg900C() {
    return QString::fromStdString(::ModFunLang::GetSectionText("MSG", "900C"));
  }

  // Gives the own-ID box the focus and leaves it by Tab: an accepted own ID stores the controls.
  void LeaveOwnId() {
    d_->Text2->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(d_->Text2, Qt::Key_Tab);
    QVERIFY(!d_->Text2->hasFocus());
  }

  // Every list of the dialog that holds items shows one.
  static bool EveryListShowsAnItem(const QWidget* d) {
    for (const QComboBox* c : d->findChildren<QComboBox*>())
      if (c->count() > 0 && c->currentIndex() < 0) return false;
    return true;
  }

 private slots:
  void initTestCase() {
    vqInitBuiltinResources();
    dir_ = std::make_unique<testenv::TempProgramDir>(true, "model2");
    ::ModMain::SetLanguage(1);
    ModShowFreFun::ReShowListByData = [this] { ++redraws_; };
    ::ModShowFreFun::ReShowListByData = [] { QFAIL("the first model's list is not redrawn"); };
  }

  void init() {
    msg_ = std::make_unique<testenv::ScriptedMsgBox>();
    Data() = RadioDataRecord{};
    ModDataDefine::WorkingChannels = {};
    FiveToneData& f = Working();
    for (auto& e : f.Entries) {
      e.IsEmpty = 1;
      e.ToneLen = 7;
    }
    f.OwnID = "12345";
    f.IDLength = 5;
    f.ToneLength = 7;
    f.Timing2 = f.Timing3 = 1;
    f.Delay1 = 1;
    f.PTTIDBegin.ToneLen = f.PTTIDEnd.ToneLen = 7;
    ::ModGlobeV::WorkingRadioData = ::RadioDataRecord{};
    redraws_ = 0;
  }

  void cleanup() {
    d_.reset();
    msg_.reset();
  }

  // ------------------------------------------------------------------ load

  // Printing loads the dialog without showing it: every control is filled, the edit copy is
  // refreshed, and the working data stay byte for byte, repairs included.
  void hiddenLoadFillsTheControlsAndLeavesTheWorkingData() {
    SetCode(3, "E154321E414243");
    SetCode(5, "123");
    Working().Entries[5].ToneLen = 2;
    Working().Entries[5].Standard = 14;
    Working().ToneLength = 0;
    Working().PauseDigit = 13;
    Working().SideTone = 1;
    Data().FiveToneDecodeTime = 12;
    ModDataDefine::SignalEditCopy.DTMF.Separator = 99;  // a stale copy is replaced
    const auto before = pack::Pack(Data());
    {
      Frm5Tone d;
      d.Load();
      QVERIFY(d.Loaded() && !d.isVisible());
      QVERIFY(pack::Pack(Data()) == before);
      QCOMPARE(int(ModDataDefine::SignalEditCopy.DTMF.Separator),
               int(Data().Signal.DTMF.Separator));

      QCOMPARE(d.windowTitle(), Opt(60052));
      QCOMPARE(d.size(), QSize(kit::Twips(13725), kit::Twips(9570)));
      QCOMPARE(d.Label1[0]->text(), Opt(60072));
      QCOMPARE(d.Label1[1]->text(), kit::LangText(3004));
      QCOMPARE(d.Label1[11]->text(), Opt(60315));
      QCOMPARE(d.Label1[11]->x() + d.Label1[11]->width() + kit::Twips(100), d.Combo1[11]->x());
      QCOMPARE(d.Check1->text(), Opt(60312));
      QVERIFY(d.Label1[12]->isHidden() && d.Combo1[12]->isHidden() && d.Command4->isHidden());
      FlexGrid* g = d.MSHFlexGrid1;
      QCOMPARE(g->Rows(), 101);
      QCOMPARE(g->Cols(), 6);
      const int headers[] = {60053, 60062, 60079, 60061, 60080, 60305};
      for (int c = 0; c < 6; ++c) QCOMPARE(g->TextMatrix(0, c), Opt(headers[c]));
      QCOMPARE(g->TextMatrix(100, 0), QString("99"));
      QVERIFY(d.Text3->isHidden() && d.Text6->isHidden() && d.Combo2->isHidden() &&
              d.Combo3->isHidden());
      QCOMPARE(d.CurTone5Row, Integer(0));
      QCOMPARE(d.CurInfoCodeID, Integer(1));
      QCOMPARE(d.Frame3->title(), kit::LangText(3005) + "1");

      // the lists
      const QStringList standards{"ZVEI1", "ZVEI2", "ZVEI3", "PZVEI",       "DZVEI",
                                  "PDZVEI", "CCIR1", "CCIR2", "PCCIR", "EEA",
                                  "EURO SIGNAL", "NATEL", "MODAT", "CCITT"};
      for (QComboBox* c : {d.Combo1[1], d.Combo2, d.Combo4[0], d.Combo4[1]})
        QCOMPARE(Items(c), standards);
      const QStringList tones{"30", "40", "50", "60", "70", "80", "90", "100"};
      for (QComboBox* c : {d.Combo1[3], d.Combo3, d.Combo5[0], d.Combo5[1]}) QCOMPARE(Items(c), tones);
      const int counts[] = {8, 255, 251, 255, 72, 255, 256, 5, 201};
      const char* last[] = {"100", "2550", "25.0", "2550", "75", "2550", "2550", "F", "2000"};
      for (int i = 3; i <= 11; ++i) {
        QCOMPARE(d.Combo1[i]->count(), counts[i - 3]);
        QCOMPARE(d.Combo1[i]->itemText(counts[i - 3] - 1), QString(last[i - 3]));
      }
      QCOMPARE(d.Combo1[5]->itemText(1), QString("0.1"));
      QCOMPARE(d.Combo1[7]->itemText(0), kit::LangText(1755));
      QCOMPARE(Items(d.Combo1[2]), (QStringList{Opt(60057), Opt(60058), Opt(60059)}));
      QCOMPARE(Items(d.Combo7[0]), (QStringList{Opt(60098), Opt(60075), Opt(60074), Opt(60069),
                                                Opt(60093), Opt(60082), Opt(60099)}));
      QCOMPARE(Items(d.Combo6), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));

      // the record as shown, repaired in the copy only
      QCOMPARE(d.Combo1[3]->currentText(), QString("70"));
      QCOMPARE(int(Edited().ToneLength), 7);
      QCOMPARE(d.Combo1[10]->currentText(), QString("D"));
      QVERIFY(d.Combo1[9]->isEnabled());
      QCOMPARE(d.Combo1[11]->currentText(), QString("120"));
      QCOMPARE(d.Check1->checkState(), Qt::Checked);
      QCOMPARE(g->TextMatrix(4, 1), Opt(60073));
      QCOMPARE(g->TextMatrix(4, 2), "54321 " + Opt(60084) + "ABC");
      QCOMPARE(g->TextMatrix(6, 3), QString("ZVEI1"));
      QCOMPARE(g->TextMatrix(6, 4), QString("70"));
      QCOMPARE(int(Edited().Entries[5].ToneLen), 7);
      QCOMPARE(int(Edited().Entries[5].Standard), 0);
      QCOMPARE(g->TextMatrix(1, 3), QString("ZVEI1"));  // an empty row
      QCOMPARE(g->TextMatrix(1, 4), QString("70"));
      QVERIFY(EveryListShowsAnItem(&d));
    }
    QVERIFY(pack::Pack(Data()) == before);
  }

  // ------------------------------------------------------------------ standards

  void standardInfo_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QStringList>("expected");  // "line=text"
    const QString hz = Opt(60085) + "(Hz)";
    QTest::newRow("ZVEI1") << "ZVEI1" << 21
                           << QStringList{"0=ZVEI1", "1=" + hz, "2=0 2400", "12=A 2800", "17=F 680",
                                          "18=" + Opt(60086) + "(ms) 70", "19=" + Opt(60087) + " A",
                                          "20=" + Opt(60088) + " E"};
    QTest::newRow("ZVEI3") << "ZVEI3" << 21
                           << QStringList{"12=A 885", "13=B ", "14=C ", "15=D ", "16=E 2400",
                                          "17=F "};
    QTest::newRow("EURO SIGNAL") << "EURO SIGNAL" << 21
                                 << QStringList{"7=5 652.0", "12=A ", "16=E 1062.9",
                                                "18=" + Opt(60086) + "(ms) 100"};
    QTest::newRow("CCITT") << "CCITT" << 21 << QStringList{"2=0 400.0", "17=F 0.0"};
    QTest::newRow("DZVEI") << "DZVEI" << 21 << QStringList{"12=A 825/885"};
    QTest::newRow("MODAT") << "MODAT" << 21 << QStringList{"18=" + Opt(60086) + "(ms) 40"};
    // the first model's fifteenth standard is none of this model's
    QTest::newRow("EIA") << "EIA" << 2 << QStringList{"0=EIA", "1=" + hz};
    QTest::newRow("empty") << "" << 2 << QStringList{"0=", "1=" + hz};
  }
  // Every list shows its longest item whole, and the settings column stays clear of the decode
  // time and the side tone beside its lower end.
  void listsShowTheirLongestItems() {
    Frm5Tone* d = Open();
    QVERIFY(d);
    QCOMPARE(testenv::NarrowLists(d).join("; "), QString());
    for (int i = 1; i <= 10; ++i)
      for (QWidget* w : {static_cast<QWidget*>(d->Label1[11]), static_cast<QWidget*>(d->Check1)})
        QVERIFY2(!d->Combo1[i]->geometry().intersects(w->geometry()), qPrintable(w->objectName()));
  }

  void standardInfo() {
    QFETCH(QString, name);
    QFETCH(int, lines);
    QFETCH(QStringList, expected);
    Probe d;
    d.Load();
    d.ShowStandardInfo(name);
    const QString t = d.Text1->Text();
    QVERIFY(t.endsWith("\r\n"));
    QStringList l = t.split("\r\n");
    l.removeLast();
    QCOMPARE(l.size(), lines);
    for (const QString& e : expected) {
      const int eq = e.indexOf('=');
      QCOMPARE(l.value(e.left(eq).toInt()), e.mid(eq + 1));
    }
  }

  // The own standard presets its tone length over a length chosen before; the pause digit
  // switches the pause time; OK stores the tone length in 10 ms units.
  void ownStandardAndTimings() {
    Frm5Tone* d = Open();
    QVERIFY(d);
    Pick(d->Combo1[3], 2);
    QCOMPARE(d->Combo1[3]->currentText(), QString("50"));
    Pick(d->Combo1[1], 6);
    QCOMPARE(d->Combo1[1]->currentText(), QString("CCIR1"));
    QCOMPARE(d->Combo1[3]->currentText(), QString("100"));
    QVERIFY(d->Text1->Text().startsWith("CCIR1\r\n"));
    Pick(d->Combo1[3], 2);
    Pick(d->Combo1[1], 9);
    QCOMPARE(d->Combo1[3]->currentText(), QString("40"));
    QVERIFY(d->Text1->Text().startsWith("EEA\r\n"));

    Pick(d->Combo1[10], 0);
    QVERIFY(!d->Combo1[9]->isEnabled());
    Pick(d->Combo1[10], 3);
    QVERIFY(d->Combo1[9]->isEnabled());
    Pick(d->Combo1[7], 1);   // 5
    Pick(d->Combo1[5], 12);  // 1.2
    Pick(d->Combo1[4], 3);   // 40 ms
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    QVERIFY(!d->Loaded());
    const FiveToneData& f = Working();
    QCOMPARE((QList<int>{f.Standard, f.ToneLength, f.PauseDigit, f.Timing4, f.Timing1, f.Timing2}),
             (QList<int>{9, 4, 13, 5, 12, 4}));
  }

  // PTT-ID standards preset their own tone lengths; the stored length is shown after the
  // standard and stored back in 10 ms units. Loading shows the end code's standard last, over
  // the dialog's own standard.
  void pttIdStandardsAndToneLengths() {
    Working().Standard = 9;             // EEA
    Working().PTTIDBegin.Standard = 6;  // CCIR1, 100 ms by default
    Working().PTTIDBegin.ToneLen = 5;
    Working().PTTIDEnd.Standard = 15;   // beyond the list
    Working().PTTIDEnd.ToneLen = 11;    // beyond the list
    Frm5Tone* d = Open();
    QVERIFY(d);
    QCOMPARE(d->Combo4[0]->currentText(), QString("CCIR1"));
    QCOMPARE(d->Combo5[0]->currentText(), QString("50"));
    QCOMPARE(d->Combo4[1]->currentText(), QString("ZVEI1"));
    QCOMPARE(d->Combo5[1]->currentText(), QString("70"));
    QVERIFY(d->Text1->Text().startsWith("ZVEI1\r\n"));  // the end code's standard is shown last
    Pick(d->Combo4[1], 12);  // MODAT
    QCOMPARE(d->Combo5[1]->currentText(), QString("40"));
    QVERIFY(d->Text1->Text().startsWith("MODAT\r\n"));
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    QCOMPARE((QList<int>{Working().PTTIDBegin.Standard, Working().PTTIDBegin.ToneLen,
                         Working().PTTIDEnd.Standard, Working().PTTIDEnd.ToneLen}),
             (QList<int>{6, 5, 12, 4}));
  }

  // ------------------------------------------------------------------ code list

  void codesShownAndStoredWithTheOwnId() {
    Working().OwnID = "54321";
    SetCode(0, "E123456E4849");
    SetCode(1, "1234554321");
    SetCode(2, "12345SelfID");
    SetCode(3, "12345A54321");
    SetCode(4, "E654321");
    SetCode(5, "1");
    SetCode(6, "E254321");
    SetCode(7, "1123");
    Working().Entries[7].CodeLen = 6;
    Frm5Tone* d = Open();
    QVERIFY(d);
    struct Row { int row; QString type; QString code; };
    const Row rows[] = {{1, Opt(60073), "23456 " + Opt(60084) + "HI"},
                        {2, "ANI", "12345"},
                        {3, "ANI", "12345"},
                        {4, "ANI", "12345A"},
                        {5, "PTTID", ""},
                        {6, "", "1"},
                        {8, "", "1123EE"}};
    for (const Row& r : rows) {
      QCOMPARE(Grid()->TextMatrix(r.row, 1), r.type);
      QCOMPARE(Grid()->TextMatrix(r.row, 2), r.code);
    }
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    QVERIFY(!d->Loaded());
    const auto code = [](int k) { return Working().Entries[static_cast<std::size_t>(k)].Code.text(); };
    QCOMPARE(code(0), std::string("E123456E4849"));
    QCOMPARE(code(1), std::string("12345E4321"));
    QCOMPARE(code(2), std::string("12345E4321"));
    QCOMPARE(int(Working().Entries[2].CodeLen), 10);
    QCOMPARE(code(3), std::string("12345A54321"));
    QCOMPARE(code(4), std::string("E654321"));
    QCOMPARE(code(7), std::string("1E23"));
  }

  // An own ID typed and left carries into every code that holds the former one.
  void ownIdChangeRewritesTheCodes() {
    SetCode(1, "1234512345");
    SetCode(2, "E212345");
    Working().PTTIDBegin.Code = "E612345";
    Working().PTTIDBegin.CodeLen = 7;
    Frm5Tone* d = Open();
    QVERIFY(d);
    TypeInto(d->Text2, "a6b6123x9");  // digits only, five at most
    QCOMPARE(d->Text2->text(), QString("66123"));
    QTest::keyClick(d->Text2, Qt::Key_Return);  // Enter moves on and leaves the box
    QVERIFY(!d->Text2->hasFocus());
    QCOMPARE(Grid()->TextMatrix(2, 1), QString("ANI"));
    QCOMPARE(Edited().Entries[1].Code.text(), std::string("1234566123"));
    QCOMPARE(Edited().Entries[2].Code.text(), std::string("E266123"));
    QCOMPARE(d->Text4[0]->text(), QString("E666123"));  // brought to stored form when stored
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    QCOMPARE(Working().OwnID.raw(), std::string("66123 "));
    QCOMPARE(Working().Entries[1].Code.text(), std::string("123456E123"));
    QCOMPARE(Working().Entries[2].Code.text(), std::string("E26E123"));
    QCOMPARE(Working().PTTIDBegin.Code.text(), std::string("E6E6123"));
  }

  // The grid's editors store tone lengths in 10 ms units; the standard editor presets them.
  void gridEditorsStoreTenMillisecondUnits() {
    SetCode(11, "123");
    Frm5Tone* d = Open();
    QVERIFY(d);
    ClickCell(12, 3);
    QVERIFY(d->Combo2->isVisible());
    Pick(d->Combo2, 8);
    QCOMPARE(d->Combo2->currentText(), QString("PCCIR"));
    QCOMPARE(Grid()->TextMatrix(12, 4), QString("100"));
    QCOMPARE(int(Edited().Entries[11].ToneLen), 10);
    QVERIFY(d->Text1->Text().startsWith("PCCIR\r\n"));
    ClickCell(12, 4);  // leaving the cell stores its standard
    QCOMPARE(int(Edited().Entries[11].Standard), 8);
    QVERIFY(d->Combo3->isVisible());
    Pick(d->Combo3, 2);
    QTest::keyClick(d->Combo3, Qt::Key_Return);  // on to the code of the next row
    QCOMPARE(Grid()->TextMatrix(12, 4), QString("50"));
    QCOMPARE(int(Edited().Entries[11].ToneLen), 5);
    QVERIFY(d->Text3->isVisible());
    QCOMPARE(d->CurTone5Row, Integer(13));
    QTest::keyClicks(d->Text3, "11g23");
    QTest::keyClick(d->Text3, Qt::Key_Return);
    QCOMPARE(Grid()->TextMatrix(13, 2), QString("1E23"));
    QCOMPARE(int(Edited().Entries[12].IsEmpty), 0);
    // a standard chosen for a row without a tone length gives it 70 ms
    Grid()->SetTextMatrix(13, 4, QString());
    ClickCell(13, 3);
    Pick(d->Combo2, 9);
    ClickCell(13, 5);
    QCOMPARE(Grid()->TextMatrix(13, 4), QString("40"));
    QCOMPARE(int(Edited().Entries[12].ToneLen), 4);
    QTest::keyClicks(d->Text6, "NAME\\~12345");
    QCOMPARE(d->Text6->text(), QString("NAME123"));
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    QVERIFY(!d->Loaded());
    const FiveToneEntry& e = Working().Entries[12];
    QCOMPARE((QList<int>{e.IsEmpty, e.Standard, e.ToneLen, e.CodeLen}), (QList<int>{0, 9, 4, 4}));
    QCOMPARE(e.Name.text(), std::string("NAME123"));
    QCOMPARE(int(Working().Entries[11].ToneLen), 5);
  }

  // Values without a list item are shown as the first item or as 70 ms and stored as shown;
  // Cancel leaves the working record as it was.
  void outOfRangeValuesRepairedByOKNotByCancel() {
    Working().ToneLength = 0;
    Working().Timing4 = 3;
    SetCode(9, "123");
    Working().Entries[9].ToneLen = 2;
    Working().Entries[9].Standard = 14;
    SetCode(10, "456");
    Working().Entries[10].CodeLen = 41;
    const auto before = pack::Pack(Data());
    Frm5Tone* d = Open();
    QVERIFY(d);
    QCOMPARE(d->Combo1[3]->currentText(), QString("70"));
    QCOMPARE(d->Combo1[7]->currentIndex(), 0);
    QCOMPARE(Grid()->TextMatrix(10, 3), QString("ZVEI1"));
    QCOMPARE(Grid()->TextMatrix(10, 4), QString("70"));
    QCOMPARE(Grid()->TextMatrix(11, 2), QString());
    QTest::mouseClick(d->CommandCancel, Qt::LeftButton);
    QVERIFY(!d->Loaded());
    QVERIFY(pack::Pack(Data()) == before);

    d = Open();
    QVERIFY(d);
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    QVERIFY(!d->Loaded());
    QCOMPARE(int(Working().ToneLength), 7);
    QCOMPARE(int(Working().Timing4), 0);
    QCOMPARE(int(Working().Entries[9].ToneLen), 7);
    QCOMPARE(int(Working().Entries[9].Standard), 0);
    QCOMPARE(int(Working().Entries[10].CodeLen), 3);  // the code kept, its length recounted
    QCOMPARE(Working().Entries[10].Code.text(), std::string("456"));
  }

  // ------------------------------------------------------------------ OK and Cancel

  // OK copies the whole copy back, moves the channels and the alarm off an emptied code and
  // redraws the channel list.
  void okStoresAndRepointsChannelsAndAlarm() {
    SetCode(2, "222");
    SetCode(5, "555");
    ModDataDefine::WorkingChannels[0] = ModDataDefine::DefaultChannel(1);
    ModDataDefine::WorkingChannels[0].Signalling = 3;
    ModDataDefine::WorkingChannels[0].FiveToneNo = 5;
    Data().ChannelCount = 1;
    Data().Signal.Alert.IDType = 2;
    Data().Signal.Alert.IDGroup = 5;
    Frm5Tone* d = Open();
    QVERIFY(d);
    ClickCell(6, 2);
    QVERIFY(d->Text3->isVisible());
    testenv::TypeOver(d->Text3, "");
    QTest::keyClick(d->Text3, Qt::Key_Return);
    QCOMPARE(int(Edited().Entries[5].IsEmpty), 1);
    ModDataDefine::SignalEditCopy.TwoTone.Header[9] = 77;  // the whole copy goes back
    QCOMPARE(redraws_, 0);
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    QVERIFY(!d->Loaded());
    QCOMPARE(int(Working().Entries[5].IsEmpty), 1);
    QCOMPARE(int(Data().Signal.TwoTone.Header[9]), 77);
    QCOMPARE(int(ModDataDefine::WorkingChannels[0].FiveToneNo), 2);
    QCOMPARE(int(Data().Signal.Alert.IDGroup), 2);
    QCOMPARE(redraws_, 1);
  }

  // OK insists on five own-ID digits; nothing is stored and the focus goes back to the box.
  void okRefusesAShortOwnId() {
    Frm5Tone* d = Open();
    QVERIFY(d);
    const auto before = pack::Pack(Data());
    TypeInto(d->Text2, "1234");
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    QCOMPARE(Shown(), QStringList{Msg900C()});
    QCOMPARE(msg_->shown[0].style, int(platform::vbOKOnly));
    QVERIFY(!Msg900C().isEmpty());
    QVERIFY(d->isVisible());
    QVERIFY(d->Text2->hasFocus());
    QVERIFY(pack::Pack(Data()) == before);
    // leaving the box for another control shows the message as well
    QTest::keyClick(d->Text2, Qt::Key_Tab);
    QCOMPARE(Shown().size(), 2);
    QVERIFY(d->Text2->hasFocus());
  }

  // The decode time reaches the working record whenever the controls are stored: leaving the
  // own-ID box, or an OK that the information codes then refuse; Cancel keeps it.
  void decodeTimeGoesStraightToTheWorkingRecord() {
    Data().FiveToneDecodeTime = 3;
    Frm5Tone* d = Open();
    QVERIFY(d);
    QCOMPARE(d->Combo1[11]->currentText(), QString("30"));
    Pick(d->Combo1[11], 20);
    QTest::mouseClick(d->CommandCancel, Qt::LeftButton);
    QCOMPARE(int(Data().FiveToneDecodeTime), 3);  // the controls were never stored

    const auto signal = pack::Pack(Data().Signal);
    d = Open();
    QVERIFY(d);
    Pick(d->Combo1[11], 20);
    Pick(d->Combo1[3], 0);
    LeaveOwnId();
    QCOMPARE(int(Data().FiveToneDecodeTime), 20);
    QTest::mouseClick(d->CommandCancel, Qt::LeftButton);
    QCOMPARE(int(Data().FiveToneDecodeTime), 20);
    QVERIFY(pack::Pack(Data().Signal) == signal);

    SetInfo(1, 3, "111");
    d = Open();
    QVERIFY(d);
    Pick(d->Combo1[11], 200);
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    QCOMPARE(Shown(), QStringList{Opt(60300)});
    QVERIFY(d->isVisible());
    QCOMPARE(int(Data().FiveToneDecodeTime), 200);
    QCOMPARE(int(Working().ToneLength), 7);
  }

  // ------------------------------------------------------------------ information codes

  void infoCodeCheck_data() {
    QTest::addColumn<QString>("codes");        // number:function:code[:length], ...
    QTest::addColumn<QList<int>>("messages");  // OPTION ids in the order shown
    QTest::newRow("all function 0") << "" << QList<int>{};
    QTest::newRow("kill without wake") << "1:3:111" << QList<int>{60300};
    QTest::newRow("stun and wake") << "1:4:111,8:5:999" << QList<int>{};
    QTest::newRow("empty kill code") << "1:3:" << QList<int>{60300, 60301};
    QTest::newRow("kill before the same digits") << "8:5:999,2:3:123,5:0:123" << QList<int>{60301};
    QTest::newRow("kill after the same digits") << "8:5:999,2:0:123,5:3:123" << QList<int>{60301};
    QTest::newRow("two kills alike") << "8:5:999,2:3:123,5:3:123" << QList<int>{};
    QTest::newRow("compared on code lengths") << "8:5:999,2:3:12345:3,5:0:123" << QList<int>{60301};
    QTest::newRow("kill equal to the own ID") << "1:3:12345,8:5:999" << QList<int>{};
  }
  void infoCodeCheck() {
    QFETCH(QString, codes);
    QFETCH(QList<int>, messages);
    for (int k = 2; k <= 8; ++k) SetInfo(k, 0, "");
    for (const QString& c : codes.split(',', Qt::SkipEmptyParts)) {
      const QStringList p = c.split(':');
      SetInfo(p[0].toInt(), p[1].toInt(), p[2].toStdString(), p.size() > 3 ? p[3].toInt() : -1);
    }
    const auto before = pack::Pack(Data().Signal);
    Frm5Tone* d = Open();
    QVERIFY(d);
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    QStringList expected;
    for (int id : messages) expected << Opt(id);
    QCOMPARE(Shown(), expected);
    for (const auto& m : msg_->shown) QCOMPARE(m.style, int(platform::vbOKOnly));
    QCOMPARE(d->isVisible(), !messages.isEmpty());
    if (!messages.isEmpty()) QVERIFY(pack::Pack(Data().Signal) == before);
  }

  // A code made a kill code in the panel is refused without a wake code; the panel forces the
  // responses and the name as the function allows, and stores what it shows.
  void infoPanelByKeys() {
    SetInfo(2, 6, "12");
    Working().InfoCodes[1].Name = "NAME2";
    Working().InfoCodes[1].Response = 1;
    SetInfo(3, 9, "ABC");  // a function beyond the list
    Frm5Tone* d = Open();
    QVERIFY(d);
    Pick(d->Combo6, 1);
    QCOMPARE(d->Frame3->title(), kit::LangText(3005) + "2");
    QCOMPARE(d->Combo7[0]->currentIndex(), 6);
    QCOMPARE(d->Text7->text(), QString());
    QVERIFY(!d->Text7->isEnabled() && !d->Combo7[1]->isEnabled());
    QCOMPARE(d->Combo7[1]->currentIndex(), 1);  // the stored response is shown
    Pick(d->Combo6, 2);
    QCOMPARE(int(Edited().InfoCodes[1].Name.text().size()), 0);
    QCOMPARE(d->Combo7[0]->currentIndex(), 0);
    QCOMPARE(d->Text5->text(), QString("ABC"));
    Pick(d->Combo7[0], 1);
    QCOMPARE(d->Combo7[1]->count(), 2);
    Pick(d->Combo7[0], 3);  // kill: the third response, fixed
    QCOMPARE(d->Combo7[1]->count(), 3);
    QCOMPARE(d->Combo7[1]->currentIndex(), 2);
    QVERIFY(!d->Combo7[1]->isEnabled() && d->Text7->isEnabled());
    TypeInto(d->Text5, "7g7a7b7c7d7e7f");
    QCOMPARE(d->Text5->text(), QString("77A7B7C7D7E7"));
    TypeInto(d->Text7, "KILL1234");
    QCOMPARE(d->Text7->text(), QString("KILL123"));
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    QCOMPARE(Shown(), QStringList{Opt(60300)});
    const FiveToneInfoCode& c = Edited().InfoCodes[2];
    QCOMPARE((QList<int>{c.Function, c.Response, c.CodeLen}), (QList<int>{3, 2, 12}));
    QCOMPARE(c.Name.text(), std::string("KILL123"));
    // with a wake code it goes through
    Pick(d->Combo6, 7);
    Pick(d->Combo7[0], 5);
    TypeInto(d->Text5, "999");
    msg_->shown.clear();
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    QCOMPARE(Shown(), QStringList());
    QVERIFY(!d->Loaded());
    QCOMPARE(int(Working().InfoCodes[2].Function), 3);
    QCOMPARE(int(Working().InfoCodes[7].Function), 5);
  }

  // ------------------------------------------------------------------ composer

  void composerRows() {
    Working().SpecialSeparator = 12;
    Frm5Tone* d = Open();
    QVERIFY(d);
    ModalDriver<::FrmSpecial> message([](::FrmSpecial* s) {
      QVERIFY(qobject_cast<FrmSpecial*>(s));
      QCOMPARE(s->size(), QSize(kit::Twips(7095), kit::Twips(3480)));
      QCOMPARE(s->windowTitle(), Opt(60062));
      QCOMPARE(s->Combo1[0]->count(), 100);
      QCOMPARE(Items(s->Combo1[1]), (QStringList{Opt(60073), "ANI", "PTTID"}));
      QVERIFY(s->Frame2->isVisible() && !s->Frame4->isVisible());
      Step(s->Combo1[0], 7);
      TypeInto(s->Text1[0], "12345");
      TypeInto(s->Text2, "ABCDEFGHIJKLMNOPQ");
      QCOMPARE(s->Text2->text(), QString("ABCDEFGHIJKLMNOP"));  // a list row takes sixteen
      TypeInto(s->Text2, "hi");
      QTest::mouseClick(s->CommandOK, Qt::LeftButton);
    });
    QTest::mouseClick(d->Command1, Qt::LeftButton);
    QCOMPARE(message.opened, 1);
    const FiveToneEntry& e = Edited().Entries[7];
    QCOMPARE(e.Code.text(), std::string("E1E2345E4849"));
    QCOMPARE((QList<int>{e.CodeLen, e.IsEmpty}), (QList<int>{12, 0}));
    QCOMPARE(Grid()->TextMatrix(8, 1), Opt(60073));
    QCOMPARE(Grid()->TextMatrix(8, 2), "12345 " + Opt(60084) + "HI");
    QCOMPARE(int(Edited().SpecialSeparator), 12);  // the stored separator was shown and kept

    struct Ani { int code; const char* id; int separator; const char* stored; int len; const char* cell; };
    const Ani calls[] = {{20, "12345", 0, "12345SelfID", 11, "12345"},
                         {21, "12345", 1, "12345ASelfID", 12, "12345A"},
                         {22, "11234", 0, "1E234SelfID", 11, "11234"}};
    for (const Ani& a : calls) {
      ModalDriver<::FrmSpecial> ani([&a](::FrmSpecial* s) {
        Step(s->Combo1[0], a.code);
        Pick(s->Combo1[1], 1);
        QCOMPARE(s->Frame4->title(), QString("ANI"));
        TypeInto(s->Text1[1], a.id);
        Pick(s->Combo3, a.separator);
        QTest::mouseClick(s->CommandOK, Qt::LeftButton);
      });
      QTest::mouseClick(d->Command1, Qt::LeftButton);
      QCOMPARE(ani.opened, 1);
      const FiveToneEntry& r = Edited().Entries[static_cast<std::size_t>(a.code)];
      QCOMPARE(r.Code.text(), std::string(a.stored));
      QCOMPARE(int(r.CodeLen), a.len);
      QCOMPARE(Grid()->TextMatrix(a.code + 1, 1), QString("ANI"));
      QCOMPARE(Grid()->TextMatrix(a.code + 1, 2), QString(a.cell));
      QCOMPARE(int(Edited().SpecialSeparator), a.separator == 0 ? 0 : 10);
    }
    // the composer proposes the grid's current row
    Grid()->SetCurrentCell(13, 1);
    ModalDriver<::FrmSpecial> pttid([](::FrmSpecial* s) {
      QCOMPARE(s->Combo1[0]->currentText(), QString("12"));
      Pick(s->Combo1[1], 2);
      QVERIFY(!s->Frame2->isVisible() && !s->Frame4->isVisible());
      Pick(s->Combo3, 6);  // hidden for PTTID, stored all the same
      QTest::mouseClick(s->CommandOK, Qt::LeftButton);
    });
    QTest::mouseClick(d->Command1, Qt::LeftButton);
    QCOMPARE(pttid.opened, 1);
    QCOMPARE(Edited().Entries[12].Code.text(), std::string("E6SelfID"));
    QCOMPARE(int(Edited().Entries[12].CodeLen), 8);
    QCOMPARE(Grid()->TextMatrix(13, 1), QString("PTTID"));
    QCOMPARE(Grid()->TextMatrix(13, 2), QString());

    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    QVERIFY(!d->Loaded());
    QCOMPARE(Working().Entries[12].Code.text(), std::string("E612345"));
    QCOMPARE(Working().Entries[21].Code.text(), std::string("12345A12345"));
    QCOMPARE(int(Working().SpecialSeparator), 15);
  }

  void composerPttIdCodes() {
    Frm5Tone* d = Open();
    QVERIFY(d);
    TypeInto(d->Text2, "55321");
    QTest::keyClick(d->Text2, Qt::Key_Tab);
    const auto entries = Edited().Entries;
    ModalDriver<::FrmSpecial> begin([](::FrmSpecial* s) {
      QVERIFY(s->Combo1[0]->isHidden());
      QCOMPARE(s->Label1[0]->text(), Opt(60302));
      Pick(s->Combo1[1], 1);
      TypeInto(s->Text1[1], "12345");
      Pick(s->Combo3, 1);
      QTest::mouseClick(s->CommandOK, Qt::LeftButton);
    });
    QTest::mouseClick(d->Command2, Qt::LeftButton);
    QCOMPARE(begin.opened, 1);
    QCOMPARE(d->Text4[0]->text(), QString("12345A5E321"));

    TypeInto(d->Text2, "66123");
    QTest::keyClick(d->Text2, Qt::Key_Tab);
    ModalDriver<::FrmSpecial> end([](::FrmSpecial* s) {
      QCOMPARE(s->Label1[0]->text(), Opt(60303));
      Pick(s->Combo1[1], 2);
      QTest::mouseClick(s->CommandOK, Qt::LeftButton);
    });
    QTest::mouseClick(d->Command3, Qt::LeftButton);
    QCOMPARE(d->Text4[1]->text(), QString("E6E6123"));

    // a PTT-ID message takes eight characters, so no code of any call type is longer than the
    // radio's 24-digit slot
    for (int kind : {1, 2, 0}) {
      ModalDriver<::FrmSpecial> longest([kind](::FrmSpecial* s) {
        Pick(s->Combo1[1], kind);
        Pick(s->Combo3, 6);
        TypeInto(s->Text2, "ABCDEFGHIJKLMNOPQ");
        QCOMPARE(s->Text2->text(), QString("ABCDEFGH"));
        QTest::mouseClick(s->CommandOK, Qt::LeftButton);
      });
      QTest::mouseClick(d->Command2, Qt::LeftButton);
      QCOMPARE(longest.opened, 1);
      QVERIFY2(d->Text4[0]->text().size() <= 24, qPrintable(d->Text4[0]->text()));
    }
    QCOMPARE(d->Text4[0]->text(), QString("E1E2345E4142434445464748"));
    QVERIFY(Edited().Entries == entries);  // modes 1 and 2 leave the list alone
    for (int r = 1; r <= 100; ++r) QVERIFY(Grid()->TextMatrix(r, 1).isEmpty());

    // a short called ID keeps the composer open and changes nothing
    const QString endCode = d->Text4[1]->text();
    ModalDriver<::FrmSpecial> refused([this](::FrmSpecial* s) {
      TypeInto(s->Text1[0], "1234");
      QTest::mouseClick(s->CommandOK, Qt::LeftButton);
      QCOMPARE(Shown(), QStringList{"The ID must have five digits."});
      QVERIFY(s->isVisible());
      QTest::mouseClick(s->CommandCancel, Qt::LeftButton);
    });
    QTest::mouseClick(d->Command3, Qt::LeftButton);
    QCOMPARE(refused.opened, 1);
    QCOMPARE(d->Text4[1]->text(), endCode);

    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    QVERIFY(!d->Loaded());
    QCOMPARE(Working().PTTIDEnd.Code.text(), std::string("E6E6123"));
    QCOMPARE(int(Working().PTTIDBegin.CodeLen), 24);
  }

  // ------------------------------------------------------------------ any record

  // Records of random bytes go through the hidden load, an own-ID change, Cancel and OK without a
  // fault; every list shows an item; what OK stores lies in the lists' ranges.
  void randomRecords() {
    std::mt19937 rng(35011);
    const std::size_t size = pack::Pack(Working()).size();
    for (int round = 0; round < 25; ++round) {
      std::vector<std::uint8_t> bytes(size);
      for (auto& b : bytes) b = static_cast<std::uint8_t>(rng());
      if (round % 2 == 0)  // printable codes and names, so more rows are special calls
        for (auto& b : bytes) b = static_cast<std::uint8_t>("0123456789ABCDEFSelfID "[b % 23]);
      QVERIFY(pack::Unpack(Working(), bytes.data(), bytes.size()));
      Data().FiveToneDecodeTime = static_cast<Byte>(rng());
      const auto before = pack::Pack(Data());
      const auto signal = pack::Pack(Data().Signal);
      {
        Frm5Tone print;
        print.Load();
        QVERIFY(EveryListShowsAnItem(&print));
      }
      QVERIFY(pack::Pack(Data()) == before);

      Frm5Tone* d = Open();
      QVERIFY(d);
      QVERIFY(EveryListShowsAnItem(d));
      TypeInto(d->Text2, QString::number(10000 + rng() % 90000));
      QTest::keyClick(d->Text2, Qt::Key_Tab);
      QVERIFY(EveryListShowsAnItem(d));
      QTest::mouseClick(d->CommandCancel, Qt::LeftButton);
      QVERIFY(!d->Loaded());
      QVERIFY(pack::Pack(Data().Signal) == signal);

      d = Open();
      QVERIFY(d);
      TypeInto(d->Text2, "54321");
      for (int k = 1; k <= 8; ++k) {  // no information code may refuse OK
        FiveToneInfoCode& c = Edited().InfoCodes[static_cast<std::size_t>(k - 1)];
        c.Function = 0;
      }
      Pick(d->Combo6, 0);
      Pick(d->Combo7[0], 0);
      msg_->shown.clear();
      QTest::mouseClick(d->CommandOK, Qt::LeftButton);
      QCOMPARE(Shown(), QStringList());
      QVERIFY(!d->Loaded());
      const FiveToneData& f = Working();
      QVERIFY(f.ToneLength >= 3 && f.ToneLength <= 10);
      QVERIFY(f.Standard <= 13 && f.Response <= 2);
      for (const FiveToneEntry* e : {&f.PTTIDBegin, &f.PTTIDEnd})
        QVERIFY(e->Standard <= 13 && e->ToneLen >= 3 && e->ToneLen <= 10 && e->CodeLen <= 40);
      for (const FiveToneEntry& e : f.Entries)
        QVERIFY(e.Standard <= 13 && e.ToneLen >= 3 && e.ToneLen <= 10 && e.CodeLen <= 40);
      QVERIFY(f.InfoCodes[0].Function == 0 && f.InfoCodes[0].CodeLen <= 12);
      QVERIFY(Data().FiveToneDecodeTime <= 200);
    }
  }
};

}  // namespace Model2

QTEST_MAIN(Model2::Frm5ToneTest)
#include "Frm5ToneTest.moc"

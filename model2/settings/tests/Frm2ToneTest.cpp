// The second model's two-tone dialog on real widgets: 32 codes, dividers counted from 6,500,000,
// the header stored with its byte orders, header dividers of 0 left as they are, OK copying the
// edit copy back and re-pointing the channels, Cancel leaving the working record byte for byte,
// the hidden load of the printed report, and records with any bytes.
#include "model2/settings/Frm2Tone.h"

#include "app/editors/settings/tests/TwoToneTestSupport.h"
#include "app/kit/FlexGrid.h"
#include "app/kit/Module1.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModShowFreFun.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModFunLang.h"
#include "common/model/Pack.h"
#include "model2/data/ModDataDefine.h"
#include "model2/data/ModGlobeV.h"
#include "model2/data/ModShowFreFun.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <memory>
#include <random>

void vqInitBuiltinResources();

namespace Model2 {
namespace {

using twotonetest::Bytes;
using twotonetest::Code;
using twotonetest::Pair;

RadioDataRecord& Data() { return ModGlobeV::WorkingRadioData; }
TwoToneEntry& Working(int code) { return Data().Signal.TwoTone.Entries[code]; }
TwoToneEntry& Edited(int code) { return ModDataDefine::SignalEditCopy.TwoTone.Entries[code]; }

Bytes HeaderBytes(int from, int to) { return twotonetest::HeaderBytes(Data().Signal.TwoTone.Header, from, to); }

}  // namespace

class Frm2ToneTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testenv::TempProgramDir> dir_;
  std::unique_ptr<Frm2Tone> d_;
  int redraws_ = 0;

  Frm2Tone* Open() { return testenv::OpenActive(d_); }

  FlexGrid* Grid() { return d_->MSHFlexGrid1; }

  void ClickCell(int row, int col) { testenv::ClickCell(Grid(), row, col); }

  void ClickTab(int i) { testenv::ClickTab(d_->SSTab1, i); }

  static void Type(QLineEdit* box, const QString& text) { testenv::TypeOver(box, text); }

  // Chooses a tone sequence by the keyboard and types a tone into a box.
  void ChooseSequence(const QString& text) {
    ClickTab(1);
    QComboBox* c = d_->Combo2[0];
    c->setFocus();
    QTest::keyClick(c, Qt::Key_Home);
    while (c->currentText() != text && c->currentIndex() < c->count() - 1)
      QTest::keyClick(c, Qt::Key_Down);
    QCOMPARE(c->currentText(), text);
  }
  void TypeTone(int box, const QString& text) {
    QLineEdit* t = d_->Text2[box];
    t->setFocus(Qt::TabFocusReason);
    Type(t, text);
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
    Data() = RadioDataRecord{};
    ModDataDefine::WorkingChannels = {};
    for (auto& e : Data().Signal.TwoTone.Entries) e.IsEmpty = 1;
    for (auto& e : Data().Signal.FiveTone.Entries) e.IsEmpty = 1;
    ::ModGlobeV::WorkingRadioData = ::RadioDataRecord{};
    redraws_ = 0;
  }

  void cleanup() { d_.reset(); }

  // Typing a first tone into column 1: clamped to 288-3116 Hz, tenths and divider (16 x tone)
  // high byte first.
  void gridTones_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<Bytes>("tone");
    QTest::addColumn<Bytes>("divider");
    QTest::newRow("1000") << "1000" << "1000.0" << Bytes{39, 16} << Bytes{1, 150};
    QTest::newRow("4000") << "4000" << "3116.0" << Bytes{121, 184} << Bytes{0, 130};
    QTest::newRow("100") << "100" << "288.0" << Bytes{11, 64} << Bytes{5, 130};
  }
  void gridTones() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(Bytes, tone);
    QFETCH(Bytes, divider);
    Frm2Tone* d = Open();
    QVERIFY(d);
    ClickCell(1, 1);
    Type(d->Text1, typed);
    QTest::keyClick(d->Text1, Qt::Key_Return);
    QCOMPARE(Grid()->TextMatrix(1, 1), shown);
    QCOMPARE(Edited(0).IsEmpty, Integer(0));
    QCOMPARE(Pair(Edited(0).Tone1), tone);
    QCOMPARE(Pair(Edited(0).Div1), divider);
    QCOMPARE(Grid()->Col(), 2);
    QCOMPARE(Working(0).IsEmpty, Integer(1));  // nothing before OK
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    QCOMPARE(Pair(Working(0).Tone1), tone);
    QCOMPARE(Pair(Working(0).Div1), divider);
  }

  // The last of the 32 codes is row 32, code number 31; the code list ends there.
  void thirtyTwoCodes() {
    Working(31) = Code(20000, 0, "LAST");
    Frm2Tone* d = Open();
    QVERIFY(d);
    QCOMPARE(Grid()->Rows(), 33);
    QCOMPARE(Grid()->TextMatrix(1, 0), QString("0"));
    QCOMPARE(Grid()->TextMatrix(32, 0), QString("31"));
    QCOMPARE(Grid()->TextMatrix(32, 1), QString("2000.0"));
    QCOMPARE(Grid()->TextMatrix(32, 3), QString("LAST"));
    ClickCell(32, 2);
    Type(d->Text1, "1500");
    QTest::keyClick(d->Text1, Qt::Key_Return);
    QTest::keyClicks(d->Text3, "Z");
    QTest::keyClick(d->Text3, Qt::Key_Return);  // from the last row to the first
    QCOMPARE(Grid()->Row(), 1);
    QCOMPARE(Grid()->Col(), 1);
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    QCOMPARE(Pair(Working(31).Tone2), (Bytes{15000 / 256, 15000 % 256}));
    QCOMPARE(Pair(Working(31).Div2), (Bytes{1, 14}));  // 6500000 / 24000 = 270
    QCOMPARE(Working(31).Name.raw(), std::string("Z      "));
  }

  void sequenceTonesStoredHighByteFirst() {
    Frm2Tone* d = Open();
    QVERIFY(d);
    ChooseSequence("B-D");
    QList<bool> enabled;
    for (QLineEdit* t : d->Text2) enabled << t->isEnabled();
    QCOMPARE(enabled, (QList<bool>{false, true, false, true}));
    TypeTone(1, "928.1");
    TypeTone(3, "2043.8");
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    QCOMPARE(HeaderBytes(0, 1), (Bytes{36, 65}));
    QCOMPARE(HeaderBytes(5, 6), (Bytes{13, 173}));
    QCOMPARE(HeaderBytes(2, 3), (Bytes{79, 214}));
    QCOMPARE(HeaderBytes(7, 8), (Bytes{6, 54}));
    QCOMPARE(HeaderBytes(4, 4), (Bytes{5}));
    // tones A-D low byte first
    QCOMPARE(HeaderBytes(12, 19), (Bytes{145, 12, 65, 36, 121, 24, 214, 79}));
  }

  void longToneStoresNoSecondTone() {
    auto& h = Data().Signal.TwoTone.Header;
    for (int i : {2, 3, 7, 8}) h[i] = 9;
    Frm2Tone* d = Open();
    QVERIFY(d);
    ChooseSequence("Long C");
    QList<bool> enabled;
    for (QLineEdit* t : d->Text2) enabled << t->isEnabled();
    QCOMPARE(enabled, (QList<bool>{false, false, true, false}));
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    QCOMPARE(HeaderBytes(0, 8), (Bytes{24, 121, 0, 0, 14, 20, 67, 0, 0}));  // 626.5 Hz: 5187
  }

  // Stored bytes outside their lists show the lists' defaults; a header divider of 0 stays 0 (no
  // default for it), the corrections stay in the edit copy until OK.
  void storedBytesOutsideTheirLists() {
    auto& h = Data().Signal.TwoTone.Header;
    h[13] = 255;  // tone A
    h[12] = 3;
    h[22] = 2;
    h[11] = 2;
    h[23] = 21;
    const RadioDataRecord before = Data();
    Frm2Tone* d = Open();
    QVERIFY(d);
    QCOMPARE(d->Text2[0]->text(), QString("321.7"));
    QCOMPARE(d->Combo1[2]->currentText(), QString("1.0"));
    QCOMPARE(d->Combo1[3]->currentText(), QString("1000"));
    QVERIFY(!d->Check1->isChecked());
    QVERIFY(Data() == before);
    const auto& copy = ModDataDefine::SignalEditCopy.TwoTone.Header;
    QCOMPARE((Bytes{copy[5], copy[6], copy[7], copy[8], copy[12], copy[13], copy[11]}),
             (Bytes{0, 0, 0, 0, 145, 12, 0}));
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    QCOMPARE(HeaderBytes(22, 23), (Bytes{10, 10}));
    QCOMPARE(HeaderBytes(11, 13), (Bytes{0, 145, 12}));
  }

  // Clearing the first tone of the last code empties it; clearing the second tone of the code
  // before it removes only that tone; columns 2 and 3 of an empty row send the cursor back to
  // column 1.
  void clearingTones() {
    Working(31) = Code(10000, 15000, "FIRE");
    Working(30) = Code(12000, 18000, "POLICE");
    Frm2Tone* d = Open();
    QVERIFY(d);
    ClickCell(32, 1);
    Type(d->Text1, "");
    ClickCell(31, 2);
    for (int c = 1; c <= 3; ++c) QCOMPARE(Grid()->TextMatrix(32, c), QString());
    Type(d->Text1, "");
    ClickCell(30, 3);
    QCOMPARE(Grid()->Row(), 30);
    QCOMPARE(Grid()->Col(), 1);
    QCOMPARE(Grid()->TextMatrix(31, 2), QString());
    QCOMPARE(Grid()->TextMatrix(31, 3), QString("POLICE"));
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    TwoToneEntry cleared;
    cleared.IsEmpty = 1;
    cleared.Name = std::string(7, ' ');
    QVERIFY(Working(31) == cleared);
    QCOMPARE(Working(30).IsEmpty, Integer(0));
    QCOMPARE(Pair(Working(30).Tone1), (Bytes{12000 / 256, 12000 % 256}));
    QCOMPARE(Pair(Working(30).Div2) + Pair(Working(30).Tone2), Bytes(4, 0));
  }

  // OK copies the whole edit copy back and re-points the second model's channels on emptied
  // codes, then the channel list is redrawn; the first model's data stay untouched.
  void okRepointsChannels() {
    Working(1) = Code(10000, 0, "ONE");
    Working(3) = Code(12000, 0, "THREE");
    auto& c = ModDataDefine::WorkingChannels[0];
    c.ChannelNo = 1;
    c.Valid = 1;
    c.Signalling = 2;
    c.TwoToneNo = 3;
    Data().ChannelCount = 1;
    Data().Signal.DTMF.OwnID = "123";  // the other records come back as they were
    const ::RadioDataRecord firstModel = ::ModGlobeV::WorkingRadioData;
    Frm2Tone* d = Open();
    QVERIFY(d);
    ClickCell(4, 1);
    Type(d->Text1, "");
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);  // the open cell is stored by OK
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QCOMPARE(Working(3).IsEmpty, Integer(1));
    QCOMPARE(c.TwoToneNo, Integer(1));
    QCOMPARE(redraws_, 1);
    QCOMPARE(Data().Signal.DTMF.OwnID.raw(), std::string("123"));
    QVERIFY(::ModGlobeV::WorkingRadioData == firstModel);
  }

  void cancelKeepsTheWorkingRecordByteForByte() {
    Working(0) = Code(10000, 0, "KEEP");
    Data().Signal.TwoTone.Header[11] = 5;
    Data().Signal.TwoTone.Header[19] = 0;  // tone D defaulted in the copy only
    const auto before = pack::Pack(Data());
    for (int how = 0; how < 2; ++how) {
      Frm2Tone* d = Open();
      QVERIFY(d);
      ClickCell(1, 1);
      Type(d->Text1, "2000");
      ClickCell(2, 1);
      d->Check1->click();
      ChooseSequence("C-A");
      TypeTone(2, "700");
      if (how == 0) QTest::mouseClick(d->CommandCancel, Qt::LeftButton);
      else d->close();
      QCOMPARE(d->result(), int(QDialog::Rejected));
      QVERIFY(pack::Pack(Data()) == before);
      QCOMPARE(redraws_, 0);
    }
  }

  void hiddenLoadForPrinting() {
    Working(5) = Code(6543, 7000, "PRN");
    Data().Signal.TwoTone.Header[4] = 14;
    const RadioDataRecord before = Data();
    Frm2Tone d;
    d.Load();
    QVERIFY(!d.isVisible());
    QVERIFY(Data() == before);
    QVERIFY(ModDataDefine::SignalEditCopy.TwoTone.Entries == before.Signal.TwoTone.Entries);
    QCOMPARE(d.Combo2[0]->currentText(), QString("Long C"));
    QCOMPARE(d.SSTab1->tabText(0), QString("Encode"));
    FlexGrid* g = d.MSHFlexGrid1;
    QCOMPARE(g->Rows(), 33);
    QCOMPARE(g->TextMatrix(6, 1), QString("654.3"));
    QCOMPARE(g->TextMatrix(6, 2), QString("700.0"));
    QCOMPARE(g->TextMatrix(6, 3), QString("PRN"));
    QCOMPARE(g->CellForeColor(32, 0), QColor(0, 0, 255));
    QVERIFY(d.Text1->isHidden() && d.Text3->isHidden());
  }

  // The tone boxes' labels are the tone text followed by the letter, in both languages, and still
  // end 100 twips before their boxes.
  void toneLabelsEndWithTheirLetter() {
    for (int lang : {1, 2}) {
      ::ModMain::SetLanguage(lang);
      const QString tone = QString::fromStdString(::ModFunLang::GetSectionText("OPTION", 60056));
      Frm2Tone d;
      d.Load();
      for (int i = 0; i < 4; ++i) {
        QCOMPARE(d.Label3[i]->text(), tone + QChar('A' + i));
        QCOMPARE(d.Label3[i]->geometry().right() + 1 + Module1::TwipsToPixels(100),
                 d.Text2[i]->x());
      }
    }
    ::ModMain::SetLanguage(1);
    Frm2Tone d;
    d.Load();
    QCOMPARE(d.Label3[3]->text(), QString("Decode tone D"));
  }

  // Random records load, OK and Cancel without a fault; after OK every header byte lies in the
  // range its control shows, and a second OK stores the same bytes again.
  void randomRecords() {
    std::mt19937 rng(77031);
    for (int round = 0; round < 40; ++round) {
      auto& t = Data().Signal.TwoTone;
      for (auto& b : t.Header) b = static_cast<Byte>(rng());
      for (auto& e : t.Entries) {
        e.IsEmpty = static_cast<Integer>(rng() % 3 == 0 ? rng() : rng() % 2);
        for (auto* p : {&e.Div1, &e.Div2, &e.Tone1, &e.Tone2})
          *p = {static_cast<Byte>(rng()), static_cast<Byte>(rng())};
        for (auto& ch : e.Name.b) ch = static_cast<char>(rng());
      }
      const auto before = pack::Pack(Data());
      {
        Frm2Tone print;
        print.Load();
        QVERIFY(pack::Pack(Data()) == before);
      }
      Frm2Tone* d = Open();
      QVERIFY(d);
      ClickCell(static_cast<int>(rng() % 32) + 1, 1);
      Type(d->Text1, QString::number(rng() % 5000));
      d->CommandCancel_Click();
      QVERIFY(pack::Pack(Data()) == before);
      d = Open();
      QVERIFY(d);
      d->CommandOK_Click();
      const auto& h = t.Header;
      QVERIFY(h[4] <= 14);
      QVERIFY(h[9] <= 250);
      QVERIFY(h[10] <= 2);
      QVERIFY(h[11] <= 1);
      for (int i : {20, 21, 22}) QVERIFY(h[i] >= 5 && h[i] <= 100);
      QVERIFY(h[23] <= 20);
      for (int i = 0; i < 4; ++i) {
        const int tenths = h[12 + 2 * i] + 256 * h[13 + 2 * i];
        QVERIFY(tenths >= 2800 && tenths <= 31160);
      }
      const int first = h[0] * 256 + h[1];
      QVERIFY(first >= 2800 && first <= 31160);
      const auto stored = pack::Pack(Data());
      d = Open();
      QVERIFY(d);
      d->CommandOK_Click();
      QVERIFY(pack::Pack(Data()) == stored);
    }
  }
};

}  // namespace Model2

QTEST_MAIN(Model2::Frm2ToneTest)
#include "Frm2ToneTest.moc"

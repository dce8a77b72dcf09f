// The second program's information display: the radio's information record under the second
// model's model name and band texts, shown and never changed.
#include "app/editors/settings/FrmEMG.h"
#include "common/model/ModFunLang.h"
#include "model2/data/ModGlobeV.h"
#include "model2/settings/FrmEMG.h"
#include "tests/support/LookCheck.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace Model2 {

namespace {

// Sample builds the baseline record; the trailing blanks in the firmware and area codes let
// serialNumber check that those two fields are shown as read, while band 3 maps straight to list
// entry 3.
RadioInfoRecord Sample() {
  RadioInfoRecord r;
  r.Band = 3;
  r.ModelCode = "VQMB72";
  r.SerialNo = "SN0042";
  r.FirmwareVersion = "V1.02 ";
  r.AreaCode = "0086  ";
  r.DealerCode = "D8";
  return r;
}

}  // namespace

class FrmEMGTest : public QObject {
  Q_OBJECT
 private slots:
  // Captions are prepared once for the run; language 1 is the one whose texts the English
  // expectations below assume.
  void initTestCase() {
    ::ModFunLang::InitButtonCaptions();
    ModGlobeV::LangIndex = 1;
  }
  // captions switches LangIndex to 2 for its Chinese row, so each test ends by restoring 1 and
  // later tests still see English texts.
  void cleanup() { ModGlobeV::LangIndex = 1; }

  // Shown through the first model's display: every box and list stays disabled, yet draws its
  // value readable.
  void valuesAreReadable() {
    // The global record is set before the dialog is built, because Load reads it from ModGlobeV
    // rather than from a parameter.
    ModGlobeV::RadioInfo = Sample();
    ::FrmEMG d(EmgProfile());
    d.Load();
    d.show();
    // FaintTexts inspects the drawn widgets, so the dialog must be exposed on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QVERIFY(!d.Text1[1]->isEnabled() && !d.Combo1[1]->isEnabled());
    // Joining the reports and comparing with an empty string puts every offending text into the
    // failure message at once.
    QCOMPARE(testenv::FaintTexts(&d).join("; "), QString());
  }

  // The list has 32 texts; a band code shows entry 8 x (code div 16) + (code mod 16) when the list
  // has a text for it, entry 0 otherwise.
  void band_data() {
    // Worked cases: 39 is 2 x 16 + 7, giving entry 8 x 2 + 7 = 23; 55 gives 24 + 7 = 31; 64 gives
    // 32, past the last entry. Codes 8 and 31 have a low part of 8 or more, and the rows expect
    // entry 0 for them even though the formula lands inside 0..31.
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("item");
    QTest::newRow("code 3") << 3 << 3;
    QTest::newRow("code 7") << 7 << 7;
    QTest::newRow("code 16") << 16 << 8;
    QTest::newRow("code 17") << 17 << 9;
    QTest::newRow("code 39") << 39 << 23;
    QTest::newRow("code 48") << 48 << 24;
    QTest::newRow("code 55") << 55 << 31;
    QTest::newRow("code 64, beyond the list") << 64 << 0;
    QTest::newRow("code 8, not in the list") << 8 << 0;
    QTest::newRow("code 31, not in the list") << 31 << 0;
    QTest::newRow("code -1") << -1 << 0;
  }
  void band() {
    QFETCH(int, band);
    QFETCH(int, item);
    ModGlobeV::RadioInfo = Sample();
    // Only the band differs from the sample, so a wrong entry can come only from the band mapping.
    ModGlobeV::RadioInfo.Band = static_cast<Integer>(band);
    ::FrmEMG d(EmgProfile());
    d.Load();
    // The list always holds all 32 texts, whatever the code, so the code chooses only the
    // selection.
    QCOMPARE(d.Combo1[1]->count(), 32);
    // The comparison is by text. Entries 19-23 repeat entry 16, so the code 39 row cannot tell
    // entry 23 apart from entries 16-22.
    QCOMPARE(d.Combo1[1]->currentText(), EmgBandTexts().at(item));
  }

  void bandTexts() {
    const QStringList& t = EmgBandTexts();
    QCOMPARE(t.size(), 32);
    QCOMPARE(t[0], QString("Rx(26 - 45.9950 MHz) Tx(26 - 45.9950 MHz)"));
    QCOMPARE(t[3], QString("Rx(136 - 173.99750 MHz) Tx(136 - 173.99750 MHz)"));
    QCOMPARE(t[8], QString("Rx(245 - 245.9875 MHz) Tx(245 - 245.9875 MHz)"));
    QCOMPARE(t[9], QString("Rx(243 - 247.9950 MHz) Tx(243 - 247.9950 MHz)"));
    // These five entries share entry 16's text, checked just below.
    for (int i = 19; i <= 23; ++i) QCOMPARE(t[i], t[16]);
    QCOMPARE(t[16], QString("Rx(300 - 399.9950 MHz) Tx(300 - 399.9950 MHz)"));
    QCOMPARE(t[28], QString("Rx(350 - 511.99750 MHz) Tx(400 - 489.99750 MHz)"));
    QCOMPARE(t[31], QString("Rx(400 - 429.99750 MHz) Tx(400 - 429.99750 MHz)"));
  }

  void model_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("shown");
    QTest::newRow("VQMB72") << "VQMB72" << "VQ-MB72";
    // The explicit length of 11 keeps the embedded NUL and the trailing bytes in the QString; the
    // expected text shows that the NUL and everything after it are dropped.
    QTest::newRow("VQMB72 with blanks and a NUL") << QString::fromLatin1("VQMB72\0ZZ  ", 11)
                                                  << "VQ-MB72";
    QTest::newRow("VQ-519") << "VQ-519" << "VQ-519";
    QTest::newRow("another") << "VQMB7" << "VQMB7";
  }
  void model() {
    QFETCH(QString, code);
    QFETCH(QString, shown);
    ModGlobeV::RadioInfo = Sample();
    // toLatin1 keeps the byte count, so an embedded NUL reaches the std::string instead of ending
    // it.
    ModGlobeV::RadioInfo.ModelCode = code.toLatin1().toStdString();
    ::FrmEMG d(EmgProfile());
    d.Load();
    // The model list offers a single entry, the formatted name.
    QCOMPARE(d.Combo1[0]->count(), 1);
    QCOMPARE(d.Combo1[0]->currentText(), shown);
  }

  void serialNumber_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("trailing blanks") << QByteArray("SN0042          ");
    // The length argument is needed here: QByteArray built from a bare char pointer would stop at
    // the NUL and lose the bytes after it.
    QTest::newRow("a NUL and more") << QByteArray("SN0042\0XYZ     ", 16);
    QTest::newRow("a NUL, then blanks") << QByteArray("SN0042\0        ", 15);
  }
  // A fixed-length field loses its trailing blanks and whatever follows a NUL; the area code and
  // the firmware version are shown as read. Nothing can be changed, and nothing is.
  void serialNumber() {
    QFETCH(QByteArray, stored);
    RadioInfoRecord r = Sample();
    r.SerialNo = stored.toStdString();
    ModGlobeV::RadioInfo = r;
    ::FrmEMG d(EmgProfile());
    d.Load();
    // Slot 1 holds the serial number, slot 0 the area code, slot 5 the firmware version, and entry
    // 8 the dealer code.
    QCOMPARE(d.Text1[1]->text(), QString("SN0042"));
    QCOMPARE(d.Text1[0]->text(), QString("0086  "));
    QCOMPARE(d.Text1[5]->text(), QString("V1.02 "));
    QCOMPARE(d.Text1Text(8), QString("D8"));
    // Some Text1 slots can be null, so the loop checks each pointer before testing it.
    for (QLineEdit* t : d.Text1)
      if (t) QVERIFY(!t->isEnabled());
    QVERIFY(!d.Text1_4->isEnabled() && !d.Combo1[0]->isEnabled() && !d.Combo1[1]->isEnabled());
    QTest::mouseClick(d.CommandClose, Qt::LeftButton);
    // The record is compared as a whole after Close, so a write to any field fails the test.
    QVERIFY(ModGlobeV::RadioInfo == r);
  }

  void captions_data() {
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("close");
    QTest::newRow("English") << 1 << "Embedded Message" << "Radio Type" << "Dealer Information"
                             << "&Close";
    QTest::newRow("Chinese") << 2 << "嵌入信息" << "机型" << "经销商信息" << "关闭(&C)";
  }
  void captions() {
    QFETCH(int, lang);
    QFETCH(QString, title);
    QFETCH(QString, type);
    QFETCH(QString, frame);
    QFETCH(QString, close);
    // The language is set before the dialog is built, because its captions are taken from
    // LangIndex when it is built or loaded.
    ModGlobeV::LangIndex = lang;
    ::FrmEMG d(EmgProfile());
    d.Load();
    d.show();
    QCOMPARE(d.windowTitle(), title);
    QCOMPARE(d.Label1[1]->text(), type);
    QCOMPARE(d.Frame1->title(), frame);
    QCOMPARE(d.CommandClose->text(), close);
    QVERIFY(d.CommandClose->isVisible());
    // Only Close is offered; the help button exists but stays hidden.
    QVERIFY(!d.CommandHelp->isVisible());
  }
};

}  // namespace Model2

// QTEST_MAIN supplies main() and the application object. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(Model2::FrmEMGTest)
#include "FrmEMGTest.moc"

// The embedded-information dialog shows ModGlobeV::RadioInfo and changes nothing.
#include "app/editors/settings/FrmEMG.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModMain.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

class FrmEMGTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    ModFunLang::InitButtonCaptions();
    ModMain::ModelName = "VQ-471";
  }

  void showsTheRecord_data() {
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("shownBand");
    QTest::newRow("band 2") << 2 << "Band 3";
    QTest::newRow("band 0") << 0 << "Band 1";
    QTest::newRow("band outside the list") << 7 << "Band 1";
  }
  void showsTheRecord() {
    QFETCH(int, band);
    QFETCH(QString, shownBand);
    ModGlobeV::LangIndex = 1;
    RadioInfoRecord r;
    r.Band = static_cast<Integer>(band);
    r.SerialNo = "123456789012    ";
    r.ProduceDate = std::string("\0abc", 4);  // a leading NUL shows empty
    r.FirmwareVersion = "V2.0  ";
    r.ModelCode = "XX";
    r.AreaCode = "86";
    r.Seller = "Li";
    ModGlobeV::RadioInfo = r;
    FrmEMG d;
    QCOMPARE(d.Combo1[1]->currentText(), shownBand);
    QCOMPARE(d.Combo1[0]->currentText(), QString("VQ-471"));  // the program's model name
    QCOMPARE(d.Text1[1]->text(), QString("123456789012"));
    QCOMPARE(d.Text1[2]->text(), QString());
    QCOMPARE(d.Text1[5]->text(), QString("V2.0  "));  // exactly as stored
    QCOMPARE(d.Text1[0]->text(), QString("86"));
    QCOMPARE(d.Text1[11]->text(), QString("Li"));
    QVERIFY(!d.Text1[1]->isEnabled());
    QCOMPARE(d.Label1[7]->text(), QString("Description"));
    QCOMPARE(d.CommandClose->text(), QString("&Close"));
    d.CommandClose->click();
    QVERIFY(ModGlobeV::RadioInfo == r);
  }

  void chineseCaptions() {
    ModGlobeV::LangIndex = 2;
    FrmEMG d;
    QCOMPARE(d.windowTitle(), QString::fromUtf8("嵌入信息"));
    QCOMPARE(d.Label1[7]->text(), QString());
    QCOMPARE(d.Label2->text(), QString::fromUtf8("销售区号"));
    ModGlobeV::LangIndex = 1;
  }
};

QTEST_MAIN(FrmEMGTest)
#include "FrmEMGTest.moc"

// The embedded-information dialog shows the information record and changes nothing; the printed
// report's hidden load reads the same captions and texts.
#include "app/editors/settings/FrmEMG.h"
#include "app/kit/Kit.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModMain.h"
#include "tests/support/LookCheck.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Builds one information record in which only the band varies; its text fields mix trailing
// blanks, a leading NUL and short codes, so the tests can tell trimmed, emptied and verbatim
// display apart.
RadioInfoRecord Sample(int band) {
  RadioInfoRecord r;
  r.Band = static_cast<Integer>(band);
  r.SerialNo = "123456789012    ";
  r.ProduceDate = std::string("\0abc", 4);  // a leading NUL shows empty
  r.RepairDate = "2024-01-02";
  r.RepairReason = "DISPLAY REPLACED";
  r.FirmwareVersion = "V2.0  ";
  r.ModelCode = "XX";
  r.AreaCode = "86  ";
  r.LotNo = "L0T";
  r.CustomerCode = "C1";
  r.DealerCode = "D9";
  r.StockDate = "2024-03-04";
  r.SellDate = "2024-05-06";
  r.Seller = "Li";
  return r;
}

}  // namespace

// Each test builds its own FrmEMG and calls Load directly. A window is shown only where contrast
// or closing is checked.
class FrmEMGTest : public QObject {
  Q_OBJECT
 private slots:
  // Button captions are set up once before any dialog loads. The model name set here is what the
  // model list is expected to show, whatever the record's model code holds.
  void initTestCase() {
    ModFunLang::InitButtonCaptions();
    ModMain::ModelName = "VQ-471";
  }
  // Resets the language after each test, because the captions test changes LangIndex to 2.
  void cleanup() { ModGlobeV::LangIndex = 1; }

  // The shown band is the stored band plus one: 2 gives "Band 3". Bands 7 and -1 fall outside the
  // four items and show the first item.
  void showsTheRecord_data() {
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("shownBand");
    QTest::newRow("band 2") << 2 << "Band 3";
    QTest::newRow("band 0") << 0 << "Band 1";
    QTest::newRow("band 7, outside the list") << 7 << "Band 1";
    QTest::newRow("band -1") << -1 << "Band 1";
  }
  void showsTheRecord() {
    QFETCH(int, band);
    QFETCH(QString, shownBand);
    ModGlobeV::LangIndex = 1;
    const RadioInfoRecord r = Sample(band);
    ModGlobeV::RadioInfo = r;
    FrmEMG d;
    d.Load();
    QCOMPARE(d.Combo1[1]->currentText(), shownBand);
    QCOMPARE(d.Combo1[1]->count(), 4);
    QCOMPARE(d.Combo1[0]->currentText(), QString("VQ-471"));  // the program's, not the radio's
    // The serial number loses its trailing blanks, while the version box below keeps its own.
    QCOMPARE(d.Text1[1]->text(), QString("123456789012"));
    // ProduceDate starts with a NUL, so its box is empty even though "abc" follows.
    QCOMPARE(d.Text1[2]->text(), QString());
    QCOMPARE(d.Text1[5]->text(), QString("V2.0  "));  // exactly as stored
    // Under the first model's profile the area code "86  " is shown without its blanks; the
    // profile test further down, with AreaCodeFixed false, expects them kept.
    QCOMPARE(d.Text1[0]->text(), QString("86"));
    QCOMPARE(d.Text1[6]->text(), QString("L0T"));
    QCOMPARE(d.Text1[7]->text(), QString("C1"));
    // Indexes 4 and 8 are read through Text1Text rather than the Text1 array; the loop below skips
    // null entries of that array.
    QCOMPARE(d.Text1Text(4), QString("DISPLAY REPLACED"));
    QCOMPARE(d.Text1Text(8), QString("D9"));
    QCOMPARE(d.Text1[11]->text(), QString("Li"));
    for (QLineEdit* t : d.Text1)
      if (t) QVERIFY(!t->isEnabled());
    QVERIFY(!d.Text1_4->isEnabled() && !d.Combo1[0]->isEnabled() && !d.Combo1[1]->isEnabled());
    // Loading must leave the global record equal to the copy taken before it.
    QVERIFY(ModGlobeV::RadioInfo == r);
  }

  // The dialog is there to be read: every box and list stays disabled, yet draws its value at a
  // contrast of at least 4.5:1 against its background.
  void valuesAreReadable() {
    ModGlobeV::LangIndex = 1;
    ModGlobeV::RadioInfo = Sample(2);
    FrmEMG d;
    d.Load();
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // FaintTexts lists the texts drawn below the contrast limit; an empty join means none were
    // found.
    QCOMPARE(testenv::FaintTexts(&d).join("; "), QString());
  }

  // The click is queued with a zero-delay single shot so that it runs from the event loop while
  // Show is on screen; once Show returns, the dialog must already be closed.
  void closeChangesNothing() {
    const RadioInfoRecord r = Sample(1);
    ModGlobeV::RadioInfo = r;
    FrmEMG d;
    QTimer::singleShot(0, &d, [&d] { QTest::mouseClick(d.CommandClose, Qt::LeftButton); });
    d.Show();
    QVERIFY(!d.isVisible());
    QVERIFY(ModGlobeV::RadioInfo == r);
  }

  void captions_data() {
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("label7");
    QTest::addColumn<QString>("label2");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("close");
    QTest::newRow("English") << 1 << "Embedded Message" << "Description" << "Area Code"
                             << "Dealer Information" << "&Close";
    // In Chinese the Description caption is expected to be empty, while the other captions are
    // translated.
    QTest::newRow("Chinese") << 2 << "嵌入信息" << "" << "销售区号" << "经销商信息" << "关闭(&C)";
  }
  void captions() {
    QFETCH(int, lang);
    QFETCH(QString, title);
    QFETCH(QString, label7);
    QFETCH(QString, label2);
    QFETCH(QString, frame);
    QFETCH(QString, close);
    ModGlobeV::LangIndex = lang;
    FrmEMG d;
    d.Load();
    QCOMPARE(d.windowTitle(), title);
    QCOMPARE(d.Label1[7]->text(), label7);
    QCOMPARE(d.Label2->text(), label2);
    QCOMPARE(d.Frame1->title(), frame);
    QCOMPARE(d.CommandClose->text(), close);
    // Only checks that the help caption is non-empty, in both languages.
    QVERIFY(!d.CommandHelp->text().isEmpty());
  }

  void labelsEndFiftyTwipsBeforeTheirColumn() {
    ModGlobeV::LangIndex = 1;
    FrmEMG d;
    d.Load();
    // Left-column labels (0 to 9 and Label2) end 50 twips before Text1[0]; labels 10 to 13 end the
    // same distance before Text1[8]. right() + 1 is the first pixel past a label.
    const int gap = kit::Twips(50);
    QCOMPARE(d.Label2->geometry().right() + 1 + gap, d.Text1[0]->x());
    for (int i = 0; i <= 9; ++i) QCOMPARE(d.Label1[i]->geometry().right() + 1 + gap, d.Text1[0]->x());
    for (int i = 10; i <= 13; ++i)
      QCOMPARE(d.Label1[i]->geometry().right() + 1 + gap, d.Text1[8]->x());
    // "Maintained" over "Description", beside the top of the repair reason
    QCOMPARE(d.Label1[6]->y(), d.Text1_4->y());
    QVERIFY(d.Label1[7]->y() >= d.Label1[6]->geometry().bottom());
    // the version box takes the form's background colour
    QCOMPARE(d.Text1[5]->palette().color(QPalette::Disabled, QPalette::Base),
             d.palette().color(QPalette::Disabled, QPalette::Window));
  }

  void hiddenLoadForPrinting() {
    ModGlobeV::LangIndex = 1;
    const RadioInfoRecord r = Sample(3);
    ModGlobeV::RadioInfo = r;
    FrmEMG d;
    d.Load();
    QVERIFY(!d.isVisible());
    QCOMPARE(d.Combo1[1]->currentText(), QString("Band 4"));
    QCOMPARE(d.Label1[6]->text() + " " + d.Label1[7]->text(), QString("Maintained Description"));
    QVERIFY(ModGlobeV::RadioInfo == r);
  }

  // own is static so that the captureless Info lambda can return a reference to it, and so that
  // reference stays valid while the dialog holds the profile.
  void anotherModelThroughItsProfile() {
    // a model with its own record, model text, band texts and band rule, the area code as it is
    static RadioInfoRecord own = Sample(17);
    own.AreaCode = "86  ";
    // Starts from the first model's profile and overrides the record source, the texts, the band
    // rule and the two flags.
    FrmEMG::Profile p = FrmEMG::FirstModel();
    p.Info = []() -> const RadioInfoRecord& { return own; };
    p.ModelText = [](const RadioInfoRecord& r) { return QString::fromStdString("M-" + r.ModelCode); };
    p.BandTexts.clear();
    for (int i = 0; i < 32; ++i) p.BandTexts << QString("Item %1").arg(i);
    // Band 17 maps to 8 * (17 / 16) + 17 % 16 = 8 + 1 = 9, which is why "Item 9" is expected
    // below.
    p.BandItem = [](int band) { return 8 * (band / 16) + band % 16; };
    p.AreaCodeFixed = false;
    p.HelpShown = false;
    FrmEMG d(p);
    d.Load();
    QCOMPARE(d.Combo1[1]->currentText(), QString("Item 9"));
    QCOMPARE(d.Combo1[0]->currentText(), QString("M-XX"));
    QCOMPARE(d.Text1[0]->text(), QString("86  "));
    QVERIFY(d.CommandHelp->isHidden());
  }
};

// Creates the application object and runs every private slot of FrmEMGTest as a test.
QTEST_MAIN(FrmEMGTest)
#include "FrmEMGTest.moc"

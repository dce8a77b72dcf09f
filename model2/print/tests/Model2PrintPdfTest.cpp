// The second program's whole report printed through QPrinter into a PDF file (the printer dialog
// scripted), read back with pdfinfo and pdftotext.
#include "app/print/FrmPrintList.h"
#include "app/print/QtReportPrinter.h"
#include "common/model/ModFunLang.h"
#include "model2/print/tests/Model2PrintSupport.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>

namespace Model2 {

namespace {

QString Lang(int id) { return QString::fromStdString(::ModFunLang::GetLangText(id)); }
QString Opt(int id) { return QString::fromStdString(::ModFunLang::GetSectionText("OPTION", id)); }

}  // namespace

class Model2PrintPdfTest : public QObject {
  Q_OBJECT
  printtest2::PrintFixture f_;

 private slots:
  void initTestCase() { f_.initTestCase(); }
  void init() { f_.init(); }
  void cleanup() { f_.cleanup(); }

  // Every item, channels with PA and VFO and all 100 five-tone codes: the PDF has the pages the
  // recording printer counts for the same run, this program's header, and the sections in item
  // order with the five-tone list's continuation pages.
  void everyItemToPdf() {
    printtest2::Data::SetChannels({1, 2, 3, 4, 5, 6, 201, 204});
    for (int k = 0; k < 100; ++k) {
      FiveToneEntry& e = ModGlobeV::WorkingRadioData.Signal.FiveTone.Entries[k];
      e.IsEmpty = 0;
      e.Code = k == 99 ? std::string("E1E2345E4849") : std::to_string(10000 + k);
      e.CodeLen = static_cast<Byte>(e.Code.text().size());
      e.ToneLen = 7;
    }
    ModGlobeV::WorkingRadioData.CommBook[127].CallID = "98765";
    QTemporaryDir out;
    auto printAll = [this](const QString& pdf) {
      FrmPrintList d(nullptr, ModPrint::SecondModel());
      d.Load();
      d.CommandSelAll->click();
      f_.dialogs->answerPdf(pdf);
      d.Command1->click();
      return ::ModPrint::PrintOK != 0;
    };

    QVERIFY(printAll(out.filePath("unused.pdf")));
    const auto recording = f_.last;
    QVERIFY(recording && recording->ended);
    int continuations = 0;
    for (const auto& i : recording->items) continuations += i.text == "5Tone" ? 1 : 0;
    QVERIFY(continuations > 0);

    ::ModPrint::SetPrinterFactory(
        [](QPrinter& p) { return std::make_shared<::ModPrint::QtReportPrinter>(p); });
    const QString pdf = out.filePath("report.pdf");
    QVERIFY(printAll(pdf));
    QCOMPARE(::printtest::PdfPages(pdf), recording->pagesBegun);

    const QString text = ::printtest::PdfText(pdf);
    QStringList order = {Lang(3009), Lang(1751) + " 0", Lang(1751) + " PA",
                         Lang(1751) + " VFO", Lang(1701), "DTMF", Opt(60051), Opt(60052)};
    for (int k = 0; k < continuations; ++k) order << "5Tone";
    order << "Communication Book" << "98765" << "Embedded Message" << Lang(2600);
    qsizetype at = 0;
    for (const QString& heading : order) {
      const qsizetype next = text.indexOf(heading, at);
      QVERIFY2(next >= 0, qPrintable(heading));
      at = next + 1;
    }
    QCOMPARE(text.count("VQ_MB72 Radio Programming Information"), recording->pagesBegun);
    QVERIFY(text.contains("VQ-MB72"));
    QVERIFY(text.contains(QString::fromStdString(ModMain::BandText)));
    QVERIFY(text.contains("E1E2345E4849"));
    QVERIFY(text.contains("- " + QString::number(recording->pagesBegun) + " -"));
  }
};

}  // namespace Model2

QTEST_MAIN(Model2::Model2PrintPdfTest)
#include "Model2PrintPdfTest.moc"

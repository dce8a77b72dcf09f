// Print runs through QPrinter into a PDF file (the printer dialog scripted), read back with
// pdfinfo and pdftotext.
#include "app/print/FrmPrintList.h"
#include "app/print/ModPrint.h"
#include "app/print/QtReportPrinter.h"
#include "app/print/RecordingPrinter.h"
#include "app/print/tests/PrintTestSupport.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using printtest::PdfPages;
using printtest::PdfText;
using printtest::PrintFixture;
using printtest::Run;

namespace {

QString Lang(int id) { return QString::fromStdString(ModFunLang::GetLangText(id)); }
QString Opt(int id) { return QString::fromStdString(ModFunLang::GetSectionText("OPTION", id)); }

QString PdfPageSize(const QString& path) {
  const auto m = QRegularExpression(R"(Page size:\s+([^\n]+))").match(Run("pdfinfo", {path}));
  return m.hasMatch() ? m.captured(1) : QString();
}

QByteArray FileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Prints through QPrinter and fails on the first text of one page.
class FailingPrinter : public ModPrint::QtReportPrinter {
 public:
  FailingPrinter(QPrinter& p, int page) : QtReportPrinter(p), page_(page) {}

 protected:
  void DrawText(double x, double top, const QString& text) override {
    if (Page() == page_) throw ModPrint::PrintError("printer failure");
    QtReportPrinter::DrawText(x, top, text);
  }

 private:
  int page_;
};

}  // namespace

class PrintPdfTest : public QObject {
  Q_OBJECT
  PrintFixture f_;
  std::unique_ptr<QTemporaryDir> out_;

  QString Pdf(const char* name) const { return out_->filePath(name); }

  // Ticks the items and presses OK on a dialog that stays shown; true when the run printed.
  bool PrintToPdf(FrmPrintList& d, const QString& path, std::initializer_list<int> items) {
    f_.dialogs->answerPdf(path);
    for (int k : items) d.Check1[k]->setChecked(true);
    d.Command1->click();
    return ModPrint::PrintOK != 0;
  }

 private slots:
  void initTestCase() { f_.initTestCase(); }
  void init() {
    f_.init();
    out_ = std::make_unique<QTemporaryDir>();
    ModPrint::SetPrinterFactory(
        [](QPrinter& p) { return std::make_shared<ModPrint::QtReportPrinter>(p); });
  }
  void cleanup() { f_.cleanup(); }

  void bookToPdf() {
    FrmPrintList d;
    d.Load();
    d.show();
    QVERIFY(PrintToPdf(d, Pdf("book.pdf"), {7}));
    QVERIFY(!d.isVisible());
    QCOMPARE(PdfPages(Pdf("book.pdf")), 1);
    QVERIFY(PdfPageSize(Pdf("book.pdf")).contains("A4"));
    const QString text = PdfText(Pdf("book.pdf"));
    QVERIFY(text.contains("VQ_471 Radio Programming Information"));
    QVERIFY(text.contains("Communication Book"));
    QVERIFY(text.contains("Call ID"));
    QVERIFY(text.contains("- 1 -"));
    QVERIFY(text.contains("new.dat"));
    // nothing but the PDF is left in the folder
    QCOMPARE(QDir(out_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"book.pdf"});
  }

  // Six channels and the book: two channel pages, then the book, numbered through.
  void channelsAndBookToPdf() {
    printtest::FillChannels({6, 1, 2, 3, 4, 5});
    ModGlobeV::WorkingRadioData.CommBook[0].CallID = "12345";
    ModGlobeV::WorkingRadioData.CommBook[0].Name = "Base";
    FrmPrintList d;
    d.Load();
    QVERIFY(PrintToPdf(d, Pdf("all.pdf"), {7, 0}));
    QCOMPARE(PdfPages(Pdf("all.pdf")), 3);
    const QString text = PdfText(Pdf("all.pdf"));
    const QString channels = Lang(3009);
    const qsizetype first = text.indexOf(channels);
    const qsizetype second = text.indexOf(channels, first + 1);
    const qsizetype book = text.indexOf("Communication Book");
    QVERIFY(first >= 0 && second > first && book > second);
    qsizetype at = 0;
    for (const char* footer : {"- 1 -", "- 2 -", "- 3 -"}) {
      const qsizetype next = text.indexOf(footer, at);
      QVERIFY2(next >= 0, footer);
      at = next;
    }
    QVERIFY(text.indexOf(Lang(1751) + " 6") > text.indexOf(Lang(1751) + " 5"));
    QVERIFY(text.indexOf(Lang(1751) + " 6") > text.indexOf("- 1 -"));
    QVERIFY(text.contains("136.15000 MHz"));
    QVERIFY(text.contains("12345"));
    QVERIFY(text.contains("Base"));
  }

  void chineseCaptionsInThePdf() {
    ModMain::SetLanguage(2);
    FrmPrintList d;
    d.Load();
    QVERIFY(PrintToPdf(d, Pdf("cn.pdf"), {7}));
    const QString text = PdfText(Pdf("cn.pdf"));
    QVERIFY(text.contains(QString::fromUtf8("VQ_471 对讲机编程信息")));
    QVERIFY(text.contains(QString::fromUtf8("通信簿")));
    QVERIFY(text.contains(QString::fromUtf8("机型类型")));
    QVERIFY(text.contains("Call ID"));
  }

  // Other paper chosen in the setup: the A4 report is scaled onto it, footer included.
  void otherPaperIsScaled() {
    FrmPrintList d;
    d.Load();
    f_.dialogs->answerWith([](QPrinter& p) {
      p.setPageSize(QPageSize(QPageSize::Letter));
      p.setPageOrientation(QPageLayout::Landscape);
      return true;
    });
    d.CommandSet->click();
    QVERIFY(PrintToPdf(d, Pdf("letter.pdf"), {7}));
    QVERIFY(PdfPageSize(Pdf("letter.pdf")).startsWith("792 x 612"));
    const QString text = PdfText(Pdf("letter.pdf"));
    QVERIFY(text.contains("Communication Book"));
    QVERIFY(text.contains("- 1 -"));
  }

  // Every section this program prints, in Chinese: one document, the sections' headings in the
  // fixed order, each on its own page, with the dialogs' Chinese captions.
  void everySectionInChinese() {
    ModMain::SetLanguage(2);
    printtest::FillChannels({1, 2});
    FrmPrintList d;
    d.Load();
    QVERIFY(PrintToPdf(d, Pdf("every.pdf"), {9, 8, 7, 5, 4, 3, 0}));
    QCOMPARE(PdfPages(Pdf("every.pdf")), 7);
    // the CJK font maps some glyphs to their radical forms: compare compatibility-normalized
    const auto plain = [](const QString& t) { return t.normalized(QString::NormalizationForm_KC); };
    const QString text = plain(PdfText(Pdf("every.pdf")));
    const QString order[] = {Lang(3009), QString::fromUtf8("功能设置"), "DTMF",
                             QString::fromUtf8("两音"), QString::fromUtf8("通信簿"),
                             QString::fromUtf8("嵌入信息"), QString::fromUtf8("紧急报警")};
    qsizetype at = 0;
    for (int k = 0; k < 7; ++k) {
      const qsizetype next = text.indexOf(plain(order[k]), at);
      QVERIFY2(next >= 0, qPrintable(order[k]));
      // each heading on the page of its own number
      const qsizetype footer = text.indexOf("- " + QString::number(k + 1) + " -", next);
      QVERIFY(footer > next);
      at = footer;
    }
    for (const QString& caption : {Lang(1742), Lang(1612), Opt(60044), Lang(2612), Lang(1620),
                                   QString::fromUtf8("维修原因"), QString::fromUtf8("经手人")}) {
      QVERIFY2(std::any_of(caption.begin(), caption.end(),
                           [](QChar c) { return c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff; }),
               qPrintable(caption));
      QVERIFY2(text.contains(plain(caption)), qPrintable(caption));
    }
  }

  // Every item ticked and all 100 five-tone codes in use: the PDF has as many pages as the
  // recording printer counts for the same run, the sections' headings stand in the fixed order
  // and the five-tone list goes on over its continuation pages.
  void everyItemWithAFullFiveToneList() {
    printtest::FillChannels({1, 2});
    for (int k = 0; k < 100; ++k) {
      FiveToneEntry& e = ModGlobeV::WorkingRadioData.Signal.FiveTone.Entries[k];
      e.IsEmpty = 0;
      e.Code = k == 99 ? std::string("E1E2345E4849") : std::to_string(10000 + k);
      e.CodeLen = static_cast<Byte>(e.Code.text().size());
      e.ToneLen = 70;
    }
    auto printAll = [this](const QString& pdf) {
      FrmPrintList d;
      d.Load();
      d.CommandSelAll->click();
      return PrintToPdf(d, pdf, {});
    };

    std::shared_ptr<ModPrint::RecordingPrinter> recording;
    ModPrint::SetPrinterFactory([&recording](QPrinter&) {
      recording = std::make_shared<ModPrint::RecordingPrinter>();
      return recording;
    });
    QVERIFY(printAll(Pdf("unused.pdf")));
    QVERIFY(recording && recording->ended);
    int continuations = 0;
    for (const auto& i : recording->items) continuations += i.text == "5Tone" ? 1 : 0;
    QVERIFY(continuations > 0);

    ModPrint::SetPrinterFactory(
        [](QPrinter& p) { return std::make_shared<ModPrint::QtReportPrinter>(p); });
    QVERIFY(printAll(Pdf("five.pdf")));
    QCOMPARE(PdfPages(Pdf("five.pdf")), recording->pagesBegun);

    const QString text = PdfText(Pdf("five.pdf"));
    QStringList order = {Lang(3009), Lang(1701), "DTMF", Opt(60051), Opt(60052)};
    for (int k = 0; k < continuations; ++k) order << "5Tone";
    order << "Communication Book" << "Embedded Message" << Lang(2600);
    qsizetype at = 0;
    for (const QString& heading : order) {
      const qsizetype next = text.indexOf(heading, at);
      QVERIFY2(next >= 0, qPrintable(heading));
      at = next + 1;
    }
    QCOMPARE(text.count("5Tone"), continuations);
    QVERIFY(text.contains("E1E2345E4849"));
    QVERIFY(text.contains("- " + QString::number(recording->pagesBegun) + " -"));
  }

  // The PDF gets the permissions any new file of the user gets, and a file printed over keeps
  // its own.
  void pdfFilePermissions() {
    const QString made = Pdf("made.txt");
    {
      QFile f(made);
      QVERIFY(f.open(QIODevice::WriteOnly));
    }
    FrmPrintList d;
    d.Load();
    QVERIFY(PrintToPdf(d, Pdf("new.pdf"), {7}));
    QCOMPARE(QFile::permissions(Pdf("new.pdf")), QFile::permissions(made));

    const QString old = Pdf("old.pdf");
    {
      QFile f(old);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("the old report");
    }
    const auto kept = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                      QFileDevice::ReadUser | QFileDevice::WriteUser;
    QVERIFY(QFile::setPermissions(old, kept));
    FrmPrintList again;
    again.Load();
    QVERIFY(PrintToPdf(again, old, {7}));
    QCOMPARE(PdfPages(old), 1);
    QCOMPARE(QFile::permissions(old), kept);
  }

  void unwritablePdfIsAFileError() {
    const QString path = out_->filePath("missing folder/report.pdf");
    FrmPrintList d;
    d.Load();
    d.show();
    QVERIFY(!PrintToPdf(d, path, {7}));
    QCOMPARE(f_.msg->shown.size(), std::size_t(1));
    QCOMPARE(f_.msg->shown[0].text, std::string("file error."));
    QVERIFY(d.isVisible());
    QVERIFY(!QFile::exists(path));
  }

  // A run that fails part-way leaves the chosen file as it was and no partial file beside it.
  void failedRunKeepsTheOldFile() {
    const QString path = Pdf("old.pdf");
    {
      QFile f(path);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("the old report");
    }
    printtest::FillChannels({1, 2, 3, 4, 5, 6});
    ModPrint::SetPrinterFactory(
        [](QPrinter& p) { return std::make_shared<FailingPrinter>(p, 2); });
    FrmPrintList d;
    d.Load();
    d.show();
    QVERIFY(!PrintToPdf(d, path, {0, 7}));
    QCOMPARE(ModPrint::PrintOK, Integer(0));
    QCOMPARE(FileBytes(path), QByteArray("the old report"));
    QCOMPARE(QDir(out_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.pdf"});
    QVERIFY(d.isVisible());
    QVERIFY(f_.msg->shown.empty());
  }
};

QTEST_MAIN(PrintPdfTest)
#include "PrintPdfTest.moc"

// The five-tone section on the recording printer: the settings, information codes and PTT-ID
// codes as the hidden five-tone dialog words and shows them, the codes in use from the working
// record, and the code list running on over continuation pages.
#include "app/editors/fivetone/Frm5Tone.h"
#include "app/print/ModPrint.h"
#include "app/print/ModPrintEnglish.h"
#include "app/print/tests/PrintTestSupport.h"
#include "common/model/ModFiveTone.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModMain.h"
#include "common/model/ModMainText.h"

#include <QTest>

#include <cmath>
#include <string>

using ModPrint::RecordingPrinter;
using Item = RecordingPrinter::Item;
using printtest::Body;
using printtest::Cell;
using printtest::CheckCodeHeading;
using printtest::CheckCodeRows;
using printtest::CheckOneLine;
using printtest::CodeRowsFrom;
using printtest::Columns;
using printtest::Line;
using printtest::Living;
using printtest::PrintFixture;
using printtest::Steps;

namespace {

QString Lang(int id) { return QString::fromStdString(ModFunLang::GetLangText(id)); }
QString Opt(int id) { return QString::fromStdString(ModFunLang::GetSectionText("OPTION", id)); }
QString StandardName(int k) {
  return QString::fromUtf8(ModFiveTone::FiveToneStandards[static_cast<std::size_t>(k)].Name);
}

FiveToneData& FiveTone() { return ModGlobeV::WorkingRadioData.Signal.FiveTone; }

// Code number k with a code of this stored form and length.
FiveToneEntry& SetCode(int k, const std::string& code, int len, int toneLen = 70,
                       const std::string& name = "") {
  FiveToneEntry& e = FiveTone().Entries[static_cast<std::size_t>(k)];
  e.IsEmpty = 0;
  e.Code = code;
  e.CodeLen = static_cast<Byte>(len);
  e.Standard = 0;
  e.ToneLen = static_cast<Byte>(toneLen);
  e.Name = name;
  return e;
}

FiveToneInfoCode& Info(int i) { return FiveTone().InfoCodes[static_cast<std::size_t>(i - 1)]; }

// Lines of the first page: the heading, the settings, the information codes, the PTT-ID codes.
constexpr std::size_t OwnIdLine = 1;
constexpr std::size_t CheckLine = 6;
constexpr std::size_t InfoHeadingLine = 7;
constexpr std::size_t PttHeadingLine = 24;
constexpr std::size_t CodeHeadingLine = 27;

}  // namespace

class PrintFiveToneTest : public QObject {
  Q_OBJECT
  PrintFixture f_;

  // Prints the section alone; the lines of its first page from the heading down.
  std::vector<Line> PrintFirstPage() {
    auto lines = f_.PrintPage(6, Opt(60052), false);
    if (lines.size() <= CodeHeadingLine) return {};
    return lines;
  }

 private slots:
  void initTestCase() { f_.initTestCase(); }
  void init() {
    f_.init();
    FiveTone().OwnID = "12345";
    FiveTone().IDLength = 5;
  }
  void cleanup() { f_.cleanup(); }

  // No code in use: the settings, the information and PTT-ID codes and the code-list heading,
  // then the footer; one page.
  void settingsPage_data() {
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("on");
    QTest::newRow("English") << 1 << "ON";
    QTest::newRow("Chinese") << 2 << QString::fromUtf8("开");
  }
  void settingsPage() {
    QFETCH(int, lang);
    QFETCH(QString, on);
    ModMain::SetLanguage(lang);
    FiveToneData& f = FiveTone();
    f.Standard = 2;
    f.Response = 1;
    f.ToneLength = 40;
    f.Timing1 = 15;
    f.Timing2 = 30;
    f.Timing3 = 25;
    f.Timing4 = 0;
    f.Delay1 = 20;
    f.Delay2 = 5;
    f.SideTone = 1;
    f.PTTIDBegin.Code = "123";
    f.PTTIDBegin.CodeLen = 3;
    f.PTTIDBegin.Standard = 1;
    f.PTTIDBegin.ToneLen = 50;
    f.PTTIDEnd.CodeLen = 0;
    f.PTTIDEnd.Standard = 4;
    f.PTTIDEnd.ToneLen = 0;
    SetCode(3, "12345", 0);   // no code: length 0
    SetCode(4, "12345", 41);  // nor longer than 40

    const auto lines = PrintFirstPage();
    QCOMPARE(f_.last->pagesBegun, 1);
    QCOMPARE(lines.size(), CodeHeadingLine + 1);  // nothing below the code-list heading
    std::vector<int> steps(CodeHeadingLine, 1);
    steps[0] = 3;                    // two empty lines below the heading
    steps[CodeHeadingLine - 1] = 3;  // and two above the code-list heading
    QCOMPARE(Steps(lines), steps);
    QCOMPARE(lines[0].cells[0].text, Opt(60052));

    const QStringList settings[5] = {
        {Opt(60072), "12345", Lang(3004), StandardName(2)},
        {Opt(60070), Opt(60058), Opt(60071), "40"},
        {Opt(60081), "300", Opt(60307), "1.5"},
        {Opt(60308), "250", Opt(60309), Lang(1755)},
        {Opt(60310), "200", Opt(60311), "50"}};
    for (int r = 0; r < 5; ++r) {
      const Line& l = lines[OwnIdLine + r];
      QCOMPARE(Columns(l), (std::vector<double>{10, 35, 55, 75}));
      for (int c = 0; c < 4; ++c) QCOMPARE(l.cells[c].text, settings[r][c]);
    }
    QCOMPARE(Columns(lines[CheckLine]), (std::vector<double>{10, 35}));
    QCOMPARE(lines[CheckLine].cells[0].text, Opt(60312));
    QCOMPARE(lines[CheckLine].cells[1].text, on);
    // the pause digit, the decode time and the first-code delay are not printed
    for (int id : {60314, 60315, 60316}) QVERIFY2(!f_.last->Find(Opt(id)), qPrintable(Opt(id)));

    QCOMPARE(Columns(lines[InfoHeadingLine]), (std::vector<double>{10, 25, 40, 60, 80}));
    const int infoHeading[] = {60095, 60096, 60070, 60097, 60306};
    for (int c = 0; c < 5; ++c)
      QCOMPARE(lines[InfoHeadingLine].cells[c].text, Opt(infoHeading[c]));
    for (int i = 1; i <= 16; ++i) {
      const Line& l = lines[InfoHeadingLine + i];
      QCOMPARE(Cell(l, 10), QString::number(i));
      QCOMPARE(Cell(l, 25), Opt(60098));
      QCOMPARE(Cell(l, 40), Opt(60057));
      QCOMPARE(Cell(l, 60), QString("<none>"));
    }

    QCOMPARE(Columns(lines[PttHeadingLine]), (std::vector<double>{35, 65, 80}));
    const int pttHeading[] = {60079, 60061, 60080};
    for (int c = 0; c < 3; ++c)
      QCOMPARE(lines[PttHeadingLine].cells[c].text, Opt(pttHeading[c]));
    const Line& begin = lines[PttHeadingLine + 1];
    QCOMPARE(Columns(begin), (std::vector<double>{10, 35, 65, 80}));
    QCOMPARE(begin.cells[0].text, Opt(60302));
    QCOMPARE(begin.cells[1].text, QString("123"));
    QCOMPARE(begin.cells[2].text, StandardName(1));
    QCOMPARE(begin.cells[3].text, QString("50"));
    const Line& end = lines[PttHeadingLine + 2];
    QCOMPARE(Columns(end), (std::vector<double>{10, 65, 80}));  // no code
    QCOMPARE(end.cells[0].text, Opt(60303));
    QCOMPARE(end.cells[1].text, StandardName(4));
    QCOMPARE(end.cells[2].text, QString("70"));

    CheckCodeHeading(lines[CodeHeadingLine]);
  }

  // Every information code from the record: the response from the full response list whatever
  // code the dialog's panel shows, and a value beyond its list as the empty text.
  void informationCodes() {
    Info(1).Function = 1;  // the panel shows code 1, whose response list holds two items
    Info(1).Response = 1;
    Info(1).Code = "12345";
    Info(1).CodeLen = 5;
    Info(1).Name = "BOSS";
    Info(2).Function = 2;
    Info(2).Code = "777";
    Info(2).CodeLen = 0;  // no code, the rest printed
    Info(2).Name = "NAMED";
    Info(3).Function = 3;
    Info(3).Code = "123456789ABC";
    Info(3).CodeLen = 20;  // more than the field: the whole field
    Info(4).Code = "ABCDEF";
    Info(4).CodeLen = 4;
    Info(5).Response = 2;
    Info(6).Function = 9;
    Info(7).Function = 8;
    Info(7).Response = 3;

    const auto lines = PrintFirstPage();
    QVERIFY(!lines.empty());
    auto row = [&](int i) { return lines[InfoHeadingLine + static_cast<std::size_t>(i)]; };
    for (int i = 1; i <= 16; ++i) QCOMPARE(Cell(row(i), 10), QString::number(i));
    QCOMPARE(Columns(row(1)), (std::vector<double>{10, 25, 40, 60, 80}));
    const QString first[] = {"1", Opt(60075), Opt(60058), "12345", "BOSS"};
    for (int c = 0; c < 5; ++c) QCOMPARE(row(1).cells[c].text, first[c]);
    QCOMPARE(Columns(row(2)), (std::vector<double>{10, 25, 40, 80}));
    const QString second[] = {"2", Opt(60074), Opt(60057), "NAMED"};
    for (int c = 0; c < 4; ++c) QCOMPARE(row(2).cells[c].text, second[c]);
    QCOMPARE(Cell(row(3), 25), Opt(60069));
    QCOMPARE(Cell(row(3), 60), QString("123456789ABC"));
    QCOMPARE(Cell(row(4), 60), QString("ABCD"));
    QCOMPARE(Cell(row(5), 40), Opt(60059));
    QCOMPARE(Cell(row(6), 25), QString("<none>"));
    QCOMPARE(Cell(row(6), 40), Opt(60057));
    QCOMPARE(Cell(row(7), 25), QString("<none>"));
    QCOMPARE(Cell(row(7), 40), QString("<none>"));
  }

  // The codes whose length is 1 to 40, from the record as it holds them, one line each without
  // gaps.
  void codeRows() {
    SetCode(0, "12345", 5, 30, "FIRST");
    SetCode(1, "999", 0);
    SetCode(2, "E1E2345E4849", 12, 100).Standard = 15;
    SetCode(3, "1111", 41);
    SetCode(4, "22", 2, 29).Standard = 16;
    SetCode(5, "33", 2, 101).IsEmpty = 1;  // chosen by its length alone
    SetCode(6, "44", 2, 0).Standard = 3;
    SetCode(7, "  77", 4);
    SetCode(99, "54321", 5, 70, "LAST");

    const auto lines = PrintFirstPage();
    QCOMPARE(f_.last->pagesBegun, 1);
    QCOMPARE(lines.size(), CodeHeadingLine + 8);
    const std::vector<int> steps = Steps(lines);
    for (std::size_t k = CodeHeadingLine; k < steps.size(); ++k) QCOMPARE(steps[k], 1);

    CheckCodeRows(lines, CodeHeadingLine + 1,
                  {{"0", "12345", StandardName(0), "30", "FIRST"},
                   {"2", "E1E2345E4849", Lang(3102), "100", "<none>"},
                   {"4", "22", "<none>", "70", "<none>"},
                   {"5", "33", StandardName(0), "70", "<none>"},
                   {"6", "44", StandardName(3), "70", "<none>"},
                   {"7", "77", StandardName(0), "70", "<none>"},
                   {"99", "54321", StandardName(0), "70", "LAST"}});
  }

  // 100 codes: each page ends after the first row that reaches 95 % of the height, and the next
  // goes on with the header, "5Tone", four empty lines and the heading row; the last page's footer
  // follows its last row.
  void continuationPages_data() {
    QTest::addColumn<int>("lang");
    QTest::newRow("English") << 1;
    QTest::newRow("Chinese") << 2;
  }
  void continuationPages() {
    QFETCH(int, lang);
    ModMain::SetLanguage(lang);
    for (int k = 0; k < 100; ++k)
      SetCode(k, std::to_string(10000 + k), 5, 70, "N" + std::to_string(k));
    QVERIFY(f_.Print({6}));
    const RecordingPrinter& p = *f_.last;
    printtest::CheckFooterClear(p);
    const QString title =
        QString::fromStdString(ModMain::LangText(ModPrintEnglish::PrintTitleText));

    int next = 0;
    int page = 1;
    for (; next < 100; ++page) {
      const auto lines = Body(p, page, page == 1 ? Opt(60052) : QString("5Tone"));
      std::size_t heading = CodeHeadingLine;
      if (page > 1) {
        QVERIFY(!lines.empty());
        QCOMPARE(p.OnPage(page).front().text, title);  // the header first
        QVERIFY(printtest::At(lines[0].cells[0], 5));
        QVERIFY(lines.size() > 1);
        QCOMPARE(Steps(lines)[0], 5);  // four empty lines
        heading = 1;
      }
      QVERIFY(lines.size() > heading + 1);
      CheckCodeHeading(lines[heading]);
      const auto rows = CodeRowsFrom(p, lines[heading].y, 100 - next);
      QCOMPARE(lines.size(), heading + 1 + rows.size());
      for (std::size_t r = 0; r < rows.size(); ++r) {
        const Line& l = lines[heading + 1 + r];
        CheckOneLine(l);
        QCOMPARE(Cell(l, 10), QString::number(next));
        QCOMPARE(Cell(l, 15), QString::number(10000 + next));
        QCOMPARE(Cell(l, 92), "N" + QString::number(next));
        QVERIFY(qAbs(l.y - rows[r]) < 0.01);
        ++next;
      }
    }
    QCOMPARE(next, 100);
    QVERIFY(page - 1 > 1);
    QCOMPARE(p.pagesBegun, page - 1);
    QVERIFY(p.ended);
  }

  // A page is never ended after the last code, even when that code fills it.
  void lastRowEndsNoPage() {
    SetCode(0, "11111", 5);
    QVERIFY(f_.Print({6}));
    const auto first = Body(*f_.last, 1, Opt(60052));
    QVERIFY(first.size() > CodeHeadingLine);
    const int fit =
        static_cast<int>(CodeRowsFrom(*f_.last, first[CodeHeadingLine].y, 100).size());
    QVERIFY(fit > 1 && fit < 100);

    for (int k = 1; k < fit; ++k) SetCode(k, "11111", 5);
    QVERIFY(f_.Print({6}));
    QCOMPARE(f_.last->pagesBegun, 1);
    printtest::CheckFooterClear(*f_.last);
    const auto full = Body(*f_.last, 1, Opt(60052));
    QCOMPARE(full.size(), CodeHeadingLine + 1 + static_cast<std::size_t>(fit));
    QCOMPARE(Cell(full.back(), 10), QString::number(fit - 1));

    SetCode(fit, "11111", 5);
    QVERIFY(f_.Print({6}));
    QCOMPARE(f_.last->pagesBegun, 2);
    printtest::CheckFooterClear(*f_.last);
    const auto second = Body(*f_.last, 2, "5Tone");
    QCOMPARE(second.size(), std::size_t(3));  // caption, heading row, the one code left
    QCOMPARE(Cell(second[2], 10), QString::number(fit));
  }

  // The hidden dialog shows and prints what it corrects, but the working record, the decode time
  // included, stays as it is while the section prints and after; the dialog is gone after every
  // run, printed or failed.
  void dataUnchangedAndDialogReleased() {
    FiveToneData& f = FiveTone();
    f.PTTIDBegin.Code = "123";
    f.PTTIDBegin.CodeLen = 50;   // shown without a code
    f.PTTIDBegin.Standard = 20;  // shown as the first standard
    f.ToneLength = 5;            // shown as 70
    f.Timing4 = 3;
    ModGlobeV::WorkingRadioData.FiveToneDecodeTime = 250;
    for (int k = 0; k < 100; ++k) SetCode(k, "12345", 5, 0).Standard = 20;
    const auto before = printtest::Snapshot();
    int checked = 0;
    f_.onText = [&](const Item&) {
      ++checked;
      QVERIFY(printtest::Snapshot() == before);
    };

    const auto lines = PrintFirstPage();
    QVERIFY(!lines.empty());
    QVERIFY(checked > 100);
    QVERIFY(printtest::Snapshot() == before);
    QCOMPARE(ModGlobeV::WorkingRadioData.FiveToneDecodeTime, Byte(250));
    QCOMPARE(Columns(lines[PttHeadingLine + 1]), (std::vector<double>{10, 65, 80}));
    QCOMPARE(lines[PttHeadingLine + 1].cells[1].text, StandardName(0));
    QCOMPARE(Cell(lines[OwnIdLine + 1], 75), QString("70"));
    QCOMPARE(Living<Frm5Tone>(), 0);

    f_.onText = nullptr;
    for (int page : {1, 2}) {
      f_.failOnPage = page;
      QVERIFY(!f_.Print({6}));
      QVERIFY(f_.last->killed);
      QCOMPARE(Living<Frm5Tone>(), 0);
      QVERIFY(printtest::Snapshot() == before);
    }
  }
};

QTEST_MAIN(PrintFiveToneTest)
#include "PrintFiveToneTest.moc"

// The second program's five-tone section on the recording printer: its eight information codes,
// its tone lengths in 10 ms units, the code numbers with their gaps and the continuation pages.
#include "common/model/ModFiveTone.h"
#include "common/model/ModFunLang.h"
#include "model2/print/tests/Model2PrintSupport.h"
#include "model2/settings/Frm5Tone.h"

#include <QTest>

#include <string>

namespace Model2 {

namespace {

using ::ModPrint::RecordingPrinter;
using ::printtest::Body;
using ::printtest::Cell;
using ::printtest::CheckCodeHeading;
using ::printtest::CheckOneLine;
using ::printtest::CodeRowsFrom;
using ::printtest::Columns;
using ::printtest::Line;
using ::printtest::Steps;

QString Opt(int id) { return QString::fromStdString(::ModFunLang::GetSectionText("OPTION", id)); }
QString StandardName(int k) {
  return QString::fromUtf8(::ModFiveTone::FiveToneStandards[static_cast<std::size_t>(k)].Name);
}

FiveToneData& FiveTone() { return ModGlobeV::WorkingRadioData.Signal.FiveTone; }

// Code number k in use, its tone length in 10 ms units.
FiveToneEntry& SetCode(int k, const std::string& code, int toneLen = 7,
                       const std::string& name = "") {
  FiveToneEntry& e = FiveTone().Entries[static_cast<std::size_t>(k)];
  e.IsEmpty = 0;
  e.Code = code;
  e.CodeLen = static_cast<Byte>(code.size());
  e.Standard = 0;
  e.ToneLen = static_cast<Byte>(toneLen);
  e.Name = name;
  return e;
}

// Lines of the first page: the heading, six setting rows, the information heading and its eight
// codes, the PTT-ID heading and its two rows, then the code-list heading.
constexpr std::size_t InfoHeadingLine = 7;
constexpr std::size_t PttHeadingLine = 16;
constexpr std::size_t CodeHeadingLine = 19;

}  // namespace

class Model2PrintFiveToneTest : public QObject {
  Q_OBJECT
  printtest2::PrintFixture f_;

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
    for (FiveToneEntry& e : FiveTone().Entries) e.CodeLen = 0;
    FiveTone().OwnID = "12345";
    FiveTone().IDLength = 5;
  }
  void cleanup() { f_.cleanup(); }

  // Entries 1, 2 and 5 print as codes 0, 1 and 4; tone lengths 0, 3, 10 and 11 print "70", "30",
  // "100" and "70"; the eight information codes are numbered 1 to 8.
  void firstPage() {
    SetCode(0, "12345", 0, "ZERO");
    SetCode(1, "22222", 3);
    SetCode(4, "E1E2345E4849", 10).Standard = 2;
    SetCode(7, "33333", 11);
    FiveTone().InfoCodes[0].Code = "123456789ABC";
    FiveTone().InfoCodes[0].CodeLen = 5;
    FiveTone().InfoCodes[0].Response = 2;
    FiveTone().InfoCodes[7].Name = "EIGHT";
    const auto lines = PrintFirstPage();
    QCOMPARE(f_.last->pagesBegun, 1);
    QCOMPARE(lines.size(), CodeHeadingLine + 5);
    std::vector<int> steps(CodeHeadingLine + 4, 1);
    steps[0] = 3;
    steps[CodeHeadingLine - 1] = 3;
    QCOMPARE(Steps(lines), steps);

    for (std::size_t r = 1; r <= 5; ++r)
      QCOMPARE(Columns(lines[r]), (std::vector<double>{10, 35, 55, 75}));
    QCOMPARE(lines[1].cells[0].text, Opt(60072));
    QCOMPARE(Columns(lines[6]), (std::vector<double>{10, 35}));
    QCOMPARE(lines[6].cells[0].text, Opt(60312));

    QCOMPARE(Columns(lines[InfoHeadingLine]), (std::vector<double>{10, 25, 40, 60, 80}));
    for (int i = 1; i <= 8; ++i)
      QCOMPARE(Cell(lines[InfoHeadingLine + static_cast<std::size_t>(i)], 10), QString::number(i));
    QCOMPARE(Cell(lines[InfoHeadingLine + 1], 60), QString("12345"));
    QCOMPARE(Cell(lines[InfoHeadingLine + 1], 40), Opt(60059));
    QCOMPARE(Cell(lines[InfoHeadingLine + 8], 80), QString("EIGHT"));
    QCOMPARE(Columns(lines[PttHeadingLine]), (std::vector<double>{35, 65, 80}));
    QCOMPARE(lines[PttHeadingLine + 1].cells[0].text, Opt(60302));
    QCOMPARE(lines[PttHeadingLine + 2].cells[0].text, Opt(60303));

    CheckCodeHeading(lines[CodeHeadingLine]);
    ::printtest::CheckCodeRows(lines, CodeHeadingLine + 1,
                               {{"0", "12345", StandardName(0), "70", "ZERO"},
                                {"1", "22222", StandardName(0), "30", "<none>"},
                                {"4", "E1E2345E4849", StandardName(2), "100", "<none>"},
                                {"7", "33333", StandardName(0), "70", "<none>"}});
  }

  // When the last code's row reaches the 95 % line the footer follows; when an earlier one does,
  // the next code stands under the repeated heading of a new page.
  void continuation() {
    SetCode(0, "11111");
    QVERIFY(f_.Print({6}));
    const auto first = Body(*f_.last, 1, Opt(60052));
    QVERIFY(first.size() > CodeHeadingLine);
    const int fit =
        static_cast<int>(CodeRowsFrom(*f_.last, first[CodeHeadingLine].y, 100).size());
    QVERIFY(fit > 1 && fit < 100);

    for (int k = 1; k < fit; ++k) SetCode(k, "11111");
    QVERIFY(f_.Print({6}));
    QCOMPARE(f_.last->pagesBegun, 1);

    SetCode(fit, "22222");
    QVERIFY(f_.Print({6}));
    QCOMPARE(f_.last->pagesBegun, 2);
    ::printtest::CheckFooterClear(*f_.last);
    QCOMPARE(f_.last->OnPage(2).front().text, QString("VQ_MB72 Radio Programming Information"));
    const auto second = Body(*f_.last, 2, "5Tone");
    QCOMPARE(second.size(), std::size_t(3));  // caption, heading row, the one code left
    QCOMPARE(Steps(second)[0], 5);            // four empty lines
    CheckCodeHeading(second[1]);
    QCOMPARE(Cell(second[2], 10), QString::number(fit));
    QCOMPARE(Cell(second[2], 15), QString("22222"));
  }

  // 100 codes over continuation pages; the hidden dialog stores nothing and is released, also
  // when the run fails.
  void fullListChangesNothing() {
    for (int k = 0; k < 100; ++k) SetCode(k, std::to_string(10000 + k), 7, "N" + std::to_string(k));
    FiveTone().ToneLength = 99;  // shown corrected, never stored
    ModGlobeV::WorkingRadioData.FiveToneDecodeTime = 9;
    const auto before = printtest2::Snapshot();
    QVERIFY(f_.Print({6}));
    const RecordingPrinter& p = *f_.last;
    ::printtest::CheckFooterClear(p);
    QVERIFY(p.pagesBegun > 1);
    int printed = 0;
    for (int page = 1; page <= p.pagesBegun; ++page)
      for (const auto& i : p.OnPage(page))
        if (::printtest::At(i, 92) && i.text != Opt(60305)) ++printed;
    QCOMPARE(printed, 100);
    QVERIFY(printtest2::Snapshot() == before);
    QCOMPARE(::printtest::Living<Frm5Tone>(), 0);

    for (int page : {1, 2}) {
      f_.failOnPage = page;
      QVERIFY(!f_.Print({6}));
      QVERIFY(f_.last->killed);
      QCOMPARE(::printtest::Living<Frm5Tone>(), 0);
      QVERIFY(printtest2::Snapshot() == before);
    }
  }
};

}  // namespace Model2

QTEST_MAIN(Model2::Model2PrintFiveToneTest)
#include "Model2PrintFiveToneTest.moc"

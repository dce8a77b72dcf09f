// The second program's printed report on the recording printer: its print-item dialog, its page
// header, and the sections it prints from its own records and dialogs on the shared pages.
#include "app/editors/settings/tests/TwoToneTestSupport.h"
#include "app/print/FrmPrintList.h"
#include "app/print/ModPrintEnglish.h"
#include "common/model/ModFunLang.h"
#include "model2/data/ModModel.h"
#include "model2/print/tests/Model2PrintSupport.h"
#include "model2/chedit/FrmCHEdit.h"
#include "model2/settings/Frm2Tone.h"
#include "model2/settings/Frm5Tone.h"
#include "model2/settings/FrmAlert.h"
#include "model2/settings/FrmDTMF.h"
#include "model2/settings/FrmEMG.h"
#include "model2/settings/FrmOption.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

namespace Model2 {

namespace {

using ::ModPrint::RecordingPrinter;
using Item = RecordingPrinter::Item;
using ::printtest::At;
using ::printtest::Body;
using ::printtest::Cell;
using ::printtest::CheckOneLine;
using ::printtest::Columns;
using ::printtest::Line;
using ::printtest::Living;
using ::printtest::Steps;

// Text by id in the current language. Expectations follow SetLanguage, as the printed cells do.
QString Lang(int id) { return QString::fromStdString(::ModFunLang::GetLangText(id)); }
// Texts from the OPTION section, which give the two-tone and five-tone headings.
QString Opt(int id) { return QString::fromStdString(::ModFunLang::GetSectionText("OPTION", id)); }

// References into WorkingRadioData.Signal, so the tests edit the very records that the sections
// print from.
OptionRecord& Option() { return ModGlobeV::WorkingRadioData.Signal.Option; }
TwoToneRecord& TwoTone() { return ModGlobeV::WorkingRadioData.Signal.TwoTone; }
DTMFRecord& Dtmf() { return ModGlobeV::WorkingRadioData.Signal.DTMF; }
AlertRecord& Alert() { return ModGlobeV::WorkingRadioData.Signal.Alert; }

// The second model's dialogs that sections load, as many as exist.
int Hidden() {
  // The sum of live instances of each dialog type that a section creates. Zero after a run means
  // every one was released.
  return Living<FrmOption>() + Living<FrmDTMF>() + Living<Frm2Tone>() + Living<Frm5Tone>() +
         Living<FrmAlert>() + Living<::FrmEMG>() + Living<FrmCHEdit>();
}

}  // namespace

// Each slot starts from the fixture's init: model VQMB72, new data of band code 3, and
// EditChannelNo 0.
class Model2PrintTest : public QObject {
  Q_OBJECT
  printtest2::PrintFixture f_;

 private slots:
  void initTestCase() { f_.initTestCase(); }
  void init() { f_.init(); }
  void cleanup() { f_.cleanup(); }

  // ---- the print-item dialog and the header ------------------------------------------------

  void printItemDialog() {
    // The list dialog takes this program's profile; Load fills its captions before show.
    FrmPrintList d(nullptr, ModPrint::SecondModel());
    d.Load();
    d.show();
    QCOMPARE(d.windowTitle(), Lang(3008));
    QVERIFY(!Lang(3008).isEmpty());
    QCOMPARE(d.Check1[9]->text(), Lang(2600));
    QCOMPARE(d.Check1[1]->text(), QString("VHF Channel Infomation"));  // captioned, never shown
    // Items 1 and 2 keep a caption but stay hidden; only items 0 and 3 to 9 are shown.
    QVERIFY(!d.Check1[1]->isVisible() && !d.Check1[2]->isVisible());
    for (int k : {0, 3, 4, 5, 6, 7, 8, 9}) QVERIFY(d.Check1[k]->isVisible());
    QCOMPARE(d.Command1->text(), QString("&OK"));

    // nothing that prints ticked: the warning, no printer dialog
    d.CommandSelAll->click();
    // Select-all, then one click on each of the eight visible items, leaves none of them ticked.
    for (int k : {0, 3, 4, 5, 6, 7, 8, 9}) d.Check1[k]->click();
    d.Command1->click();
    // Exactly one message appears and no printer dialog opens. The list dialog stays open for
    // another choice.
    QCOMPARE(f_.msg->shown.size(), std::size_t(1));
    QCOMPARE(f_.msg->shown[0].text, std::string("Please select printing items."));
    QVERIFY(f_.dialogs->shown.empty());
    QVERIFY(d.isVisible());
  }

  void header_data() {
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("labels");
    const QStringList english{"Model Type", "Frequency", "File Name"};
    QTest::newRow("VQMB72") << 1 << "VQMB72" << "VQ-MB72"
                            << "VQ_MB72 Radio Programming Information" << english;
    // A model string with trailing spaces must print without them.
    QTest::newRow("another model, trimmed")
        << 1 << QString("VQ-519  ") << "VQ-519" << "VQ_MB72 Radio Programming Information"
        << english;
    QTest::newRow("Chinese") << 2 << "VQMB72" << "VQ-MB72"
                             << QString::fromUtf8("VQ_MB72 对讲机编程信息")
                             << QString::fromUtf8("机型类型|频率|文件名").split('|');
  }
  void header() {
    QFETCH(int, lang);
    QFETCH(QString, model);
    QFETCH(QString, shown);
    QFETCH(QString, title);
    QFETCH(QStringList, labels);
    ::ModMain::SetLanguage(lang);
    ModMain::RadioModel = model.toStdString();
    // Only item 7 (the book) is printed, so page 1 holds the header and then the book heading.
    QVERIFY(f_.Print({7}));
    const RecordingPrinter& p = *f_.last;

    const Item* t = p.Find(title);
    QVERIFY(t);
    QCOMPARE(t->size, 25.0);
    QVERIFY(t->bold);
    // The title is 25 point bold, 2 % down the sheet and centred: x = (SheetWidth - text width) /
    // 2, within 0.01.
    QVERIFY(qAbs(t->y - ::ModPrint::SheetHeight * 0.02) < 0.01);
    QVERIFY(qAbs(t->x - (::ModPrint::SheetWidth - ::printtest::TextWidth(title, 25, true)) / 2) <
            0.01);
    const Item* date = p.Find(::ModPrint::DateTimeText(::printtest::FixedTime()));
    QVERIFY(date);
    // The date uses the fixture's FixedTime and starts at three quarters of the sheet width.
    QCOMPARE(date->x, ::ModPrint::SheetWidth * 3 / 4);
    QVERIFY(date->bold);

    // three rows, bold, label at 8 %, value at 25 %, one line apart; an empty line after them
    const double line = ::printtest::LineHeight(10, true);
    const QString values[3] = {shown, QString::fromStdString(ModMain::BandText), "new.dat"};
    QVERIFY(values[1].startsWith("Rx(136"));
    // The first header row sits two bold line heights below the date.
    double y = date->y + 2 * line;
    for (int r = 0; r < 3; ++r) {
      const auto row = ::printtest::Row(p, 1, y);
      QCOMPARE(row.size(), std::size_t(2));
      QCOMPARE(row[0].text, labels[r]);
      QCOMPARE(row[1].text, values[r]);
      QVERIFY(At(row[0], 8) && At(row[1], 25));
      QVERIFY(row[0].bold && row[1].bold && row[0].size == 10.0);
      // The next row is looked for one bold line below this row's value.
      y = row[1].y + line;  // the row went on from its saved position
    }
    const Item* heading =
        p.Find(QString::fromStdString(::ModMain::LangText(::ModPrintEnglish::CommBookCaption)));
    QVERIFY(heading);
    QVERIFY(!heading->bold);
    // The book heading is not bold and sits one normal line further down, which leaves the empty
    // line after the header, within half a unit.
    QVERIFY(qAbs(heading->y - (y + ::printtest::LineHeight(10, false))) < 0.51);
  }

  // ---- option -------------------------------------------------------------------------------

  void optionPage_data() {
    QTest::addColumn<int>("display");
    QTest::addColumn<QString>("powerOn");
    QTest::addColumn<QString>("printedText");
    QTest::addColumn<QString>("printedDisplay");
    QTest::addColumn<QString>("model");
    QTest::newRow("channel number with its sub-setting, empty text")
        << 1 << "" << "       " << "1751+1796" << "VQMB72";
    QTest::newRow("frequency display, three characters")
        << 0 << "ABC" << "ABC    " << "1750" << "VQMB72";
    // the display hides lists 0 and 1; their rows are printed all the same
    QTest::newRow("VQ-519") << 1 << "Hi" << "Hi     " << "1751+1796" << "VQ-519";
  }
  void optionPage() {
    QFETCH(int, display);
    QFETCH(QString, powerOn);
    QFETCH(QString, printedText);
    QFETCH(QString, printedDisplay);
    QFETCH(QString, model);
    ModMain::RadioModel = model.toStdString();
    // Word 0 of the option record is the display mode, and word 5 is list 18.
    FrmOption::Word(Option(), 0) = static_cast<Integer>(display);
    FrmOption::Word(Option(), 5) = 0;  // list 18: its first entry
    Option().PowerOnText = powerOn.toStdString();
    const auto lines = f_.PrintPage(3, Lang(1701));
    QCOMPARE(lines.size(), std::size_t(25));  // heading, power-on text, 20 lists, 3 switches
    std::vector<int> steps(24, 1);
    steps[0] = 3;
    // Three line steps after the heading, then one per row.
    QCOMPARE(Steps(lines), steps);

    // The 24 labels expected in print order under the heading.
    const int labels[24] = {1739, 1702, 1703, 1704, 1705, 1706, 1707, 1710, 1711, 1712, 1713, 1714,
                            1716, 1700, 1718, 1719, 1720, 1721, 1722, 1723, 1724, 1731, 1732, 1733};
    for (int r = 0; r < 24; ++r) {
      const Line& l = lines[r + 1];
      QVERIFY(At(l.cells[0], 10));
      QCOMPARE(l.cells[0].text, Lang(labels[r]));
      // The value column is 35 % for the power-on text, 50 % for the lists and 55 % for the three
      // switches.
      if (l.cells.size() > 1) QVERIFY(At(l.cells[1], r == 0 ? 35 : r < 21 ? 50 : 55));
    }
    QCOMPARE(Cell(lines[1], 35), printedText);
    QString expected;
    // A '+' in the data joins two texts, so "1751+1796" expects Lang(1751) followed by Lang(1796).
    for (const QString& id : printedDisplay.split('+')) expected += Lang(id.toInt());
    QCOMPARE(Cell(lines[2], 50), expected);
    // the radio lists have no entries: their labels alone
    for (int r = 17; r <= 21; ++r) QCOMPARE(lines[r].cells.size(), std::size_t(1));
    // The switches print only the shared on/off texts.
    for (int r = 22; r <= 24; ++r)
      QVERIFY(Cell(lines[r], 55) == "OFF" || Cell(lines[r], 55) == "ON");
    // the keys, the password and the switches left out are not printed
    for (int id : {1730, 1734, 1735, 1736, 1737, 1738})
      QVERIFY2(!f_.last->Find(Lang(id)), qPrintable(Lang(id)));
    QVERIFY(!f_.last->Find("Short P1"));
  }

  // ---- communication book --------------------------------------------------------------------

  // 128 entries: lines 0-27 carry three groups, entry 127 closes line 27, lines 28-49 end after
  // group 2.
  void bookPage() {
    CommBookTable& book = ModGlobeV::WorkingRadioData.CommBook;
    book[127].CallID = "12345";
    // Trailing spaces in a name are dropped when printed: "LAST   " prints "LAST".
    book[127].Name = "LAST   ";
    // A call ID with an embedded NUL prints only up to it, so this gives "7".
    book[100].CallID = std::string("7\0" "99", 4);
    book[100].Name = "First";
    const auto lines = f_.PrintPage(7, "Communication Book");
    QCOMPARE(lines.size(), std::size_t(52));  // heading, column headings, 50 lines
    std::vector<int> steps(51, 1);
    steps[0] = 3;
    QCOMPARE(Steps(lines), steps);
    QCOMPARE(Columns(lines[1]), (std::vector<double>{10, 18, 28, 38, 46, 56, 66, 74, 84}));

    QStringList numbers;
    // Line r carries entries r, r + 50 and r + 100 at 10, 38 and 66 %. With 128 entries the third
    // group ends at r = 27 (127).
    for (int r = 0; r < 50; ++r) {
      const Line& l = lines[r + 2];
      for (const Item& i : l.cells)
        if (At(i, 10) || At(i, 38) || At(i, 66)) numbers << i.text;
      QCOMPARE(Cell(l, 10), QString::number(r));
      QCOMPARE(Cell(l, 38), QString::number(r + 50));
      if (r <= 27) {
        QCOMPARE(Cell(l, 66), QString::number(r + 100));
      } else {
        QVERIFY(At(l.cells.back(), 38));  // empty call ID and name print nothing
        QCOMPARE(Cell(l, 66), QString("<none>"));
      }
    }
    // 128 numbers, each present once, so no entry is printed twice or left out.
    QCOMPARE(numbers.size(), 128);
    for (int k = 0; k < 128; ++k) QVERIFY(numbers.contains(QString::number(k)));
    const Line& last = lines[27 + 2];
    QCOMPARE(last.cells.back().text, QString("LAST"));
    QVERIFY(At(last.cells.back(), 84));
    QCOMPARE(Cell(last, 74), QString("12345"));
    QCOMPARE(Cell(lines[2], 74), QString("7"));
    QCOMPARE(Cell(lines[2], 84), QString("First"));
  }

  // ---- two-tone -------------------------------------------------------------------------------

  // Codes in grid rows 1, 2 and 4: codes 0 and 1 on the first line, code 3 on the second.
  void twoToneCodes() {
    auto& e = TwoTone().Entries;
    // All codes are emptied first, so only the three set below print.
    for (auto& entry : e) entry.IsEmpty = 1;
    e[0] = twotonetest::Code(1000, 2000, "ZERO");
    e[1] = twotonetest::Code(1100, 0, "ONE");
    e[3] = twotonetest::Code(1300, 1400, "THREE");
    const auto lines = f_.PrintPage(5, Opt(60051));
    QCOMPARE(lines.size(), std::size_t(11));
    QCOMPARE(Steps(lines), (std::vector<int>{3, 1, 1, 1, 3, 1, 1, 1, 1, 1}));
    QCOMPARE(lines[1].cells[0].text, Opt(60044));  // tab 1 first
    QCOMPARE(lines[5].cells[0].text, Opt(60043));
    QCOMPARE(Columns(lines[9]), (std::vector<double>{10, 13, 20, 27, 55, 58, 72}));
    QCOMPARE(Cell(lines[9], 10), QString("0"));
    QCOMPARE(Cell(lines[9], 27), QString("ZERO"));
    QCOMPARE(Cell(lines[9], 55), QString("1"));
    QCOMPARE(Cell(lines[9], 72), QString("ONE"));
    QCOMPARE(Columns(lines[10]), (std::vector<double>{10, 13, 20, 27}));
    QCOMPARE(Cell(lines[10], 10), QString("3"));
    QCOMPARE(Cell(lines[10], 27), QString("THREE"));
  }

  // ---- DTMF and alarm: the shared pages from this model's dialogs ------------------------------

  void dtmfPage() {
    Dtmf().DigitTime = 9;  // shown as the first entry, never stored
    // The snapshot is taken after the out-of-range value is set. Comparing afterwards proves the
    // dialog's corrected value is not written back.
    const auto before = printtest2::Snapshot();
    const auto lines = f_.PrintPage(4, "DTMF");
    QCOMPARE(lines.size(), std::size_t(33));
    QCOMPARE(lines[1].cells[0].text, Lang(1740));  // the ANI list of this model
    QCOMPARE(lines[2].cells[0].text, Lang(1741));
    // The second list's value is "30" followed by the unit text 1780.
    QCOMPARE(Cell(lines[2], 50), "30" + Lang(1780));
    QVERIFY(printtest2::Snapshot() == before);
  }

  void alertPage() {
    Alert().AutoDetect = 1;
    Alert().AlarmTime = 5;
    const auto lines = f_.PrintPage(9, Lang(2600));
    QCOMPARE(lines.size(), std::size_t(14));
    // the lone-worker frame is hidden in this model's dialog and printed all the same
    QCOMPARE(lines[10].cells.size(), std::size_t(1));
    QCOMPARE(lines[10].cells[0].text, Lang(2612));
    QCOMPARE(Columns(lines[11]), (std::vector<double>{15, 50}));
    QCOMPARE(Cell(lines[11], 50), QString("ON"));
    // An alarm time of 5 prints as "5" at 45 %.
    QCOMPARE(Cell(lines[4], 45), QString("5"));
  }

  // ---- information -------------------------------------------------------------------------------

  // The shared page from this model's display: the model's display name, its band texts.
  void emgPage() {
    RadioInfoRecord& r = ModGlobeV::RadioInfo;
    r.ModelCode = "VQMB72";
    // Band 17 must print as the band text expected below. A serial with trailing spaces prints
    // trimmed.
    r.Band = 17;
    r.SerialNo = "SN 42   ";
    r.Seller = "Lee";
    const auto lines = f_.PrintPage(8, "Embedded Message");
    QCOMPARE(lines.size(), std::size_t(15));
    QCOMPARE(lines[4].cells[0].text, QString("Radio Type"));
    QCOMPARE(Cell(lines[4], 35), QString("VQ-MB72"));
    QCOMPARE(lines[5].cells[0].text, QString("Frequency"));
    QCOMPARE(Cell(lines[5], 35), QString("Rx(243 - 247.9950 MHz) Tx(243 - 247.9950 MHz)"));
    QCOMPARE(Cell(lines[6], 35), QString("SN 42"));
    QCOMPARE(lines[10].cells[0].text, QString("Maintained Description"));
    QCOMPARE(Cell(lines[14], 35), QString("Lee"));
  }

  // ---- together ---------------------------------------------------------------------------------

  // Whatever a run does, the data stay as they were and no hidden dialog outlives it.
  void runsChangeNothing_data() {
    QTest::addColumn<int>("failOnPage");  // 0 printed, -1 cancelled
    QTest::newRow("printed") << 0;
    QTest::newRow("cancelled") << -1;
    // A run fails on each page from 1 to 8; a full run has eight pages.
    for (int page = 1; page <= 8; ++page)
      QTest::newRow(qPrintable(QString("failed on page %1").arg(page))) << page;
  }
  void runsChangeNothing() {
    QFETCH(int, failOnPage);
    // These values are set before the snapshot, so the comparison shows that a run keeps them and
    // does not replace them.
    Dtmf().Separator = 3;
    Alert().AutoDetect = 4;
    ModGlobeV::WorkingRadioData.CommBook[5].CallID = "555";
    ModGlobeV::EditChannelNo = 7;
    printtest2::Data::SetChannels({1, 2, 3, 204});
    // The refused printer dialog makes this row a cancelled run.
    if (failOnPage < 0) f_.dialogs->answer(false);
    // -1 is clamped to 0, so a cancelled run does not also fail on a page.
    f_.failOnPage = std::max(failOnPage, 0);
    // With no five-tone codes, and four channels fitting one page, each of the eight sections
    // takes exactly one page.
    for (FiveToneEntry& e : ModGlobeV::WorkingRadioData.Signal.FiveTone.Entries) e.CodeLen = 0;
    const auto before = printtest2::Snapshot();
    const bool printed = f_.Print({0, 3, 4, 5, 6, 7, 8, 9});
    // Only the row that neither fails nor cancels may report success.
    QCOMPARE(printed, failOnPage == 0);
    if (failOnPage > 0) QVERIFY(f_.last->killed);
    if (failOnPage == 0) QCOMPARE(f_.last->pagesBegun, 8);
    // However the run ended, no section's dialog is left alive.
    QCOMPARE(Hidden(), 0);
    QVERIFY(printtest2::Snapshot() == before);
  }

  // The sections in item order, each on pages of its own, whatever the order of ticking.
  void sectionsInItemOrder() {
    // The items are ticked in reverse; the report still prints them in item order.
    QVERIFY(f_.Print({9, 8, 7, 6, 5, 4, 3, 0}));
    const RecordingPrinter& p = *f_.last;
    const QString headings[] = {Lang(3009), Lang(1701),           "DTMF",
                                Opt(60051), Opt(60052),           "Communication Book",
                                "Embedded Message",               Lang(2600)};
    int page = 0;
    for (const QString& heading : headings) {
      const Item* h = p.Find(heading);
      QVERIFY2(h, qPrintable(heading));
      // Each heading must be on a later page than the one before, so no two sections share a page.
      QVERIFY(h->page > page);
      // Every section page begins with the report title from the page header.
      QCOMPARE(p.OnPage(h->page).front().text, QString("VQ_MB72 Radio Programming Information"));
      page = h->page;
    }
    // The last section's page is the last page begun, so no empty page follows.
    QCOMPARE(page, p.pagesBegun);
    ::printtest::CheckFooterClear(p);
  }
};

}  // namespace Model2

// QTEST_MAIN creates the application object and runs each private slot, with init and cleanup
// around each one.
QTEST_MAIN(Model2::Model2PrintTest)
#include "Model2PrintTest.moc"

// The second program's channel section on the recording printer: pages, order and titles of the
// blocks, and the texts of a channel's settings as this model's channel editor words them.
#include "common/model/ModFunLang.h"
#include "common/model/ModToneTable.h"
#include "model2/chedit/FrmCHEdit.h"
#include "model2/print/tests/Model2PrintSupport.h"

#include <QTest>

#include <numeric>

namespace Model2 {

namespace {

using ::ModPrint::RecordingPrinter;
using Item = RecordingPrinter::Item;
using ::printtest::At;
using ::printtest::Cell;
using ::printtest::Line;

QString Lang(int id) { return QString::fromStdString(::ModFunLang::GetLangText(id)); }
QString Title(const QString& t) { return Lang(1751) + " " + t; }

ChannelRecord& Channel(int index) { return ModDataDefine::WorkingChannels[index]; }

// The title line and ten rows of the block titled t.
std::vector<Line> Block(const RecordingPrinter& p, const QString& t) {
  const Item* title = p.Find(Title(t));
  if (!title) return {};
  auto lines = ::printtest::Body(p, title->page, Title(t));
  if (lines.size() < 11) return {};
  lines.resize(11);
  return lines;
}

// The block titles of a page, in print order.
QStringList Titles(const RecordingPrinter& p, int page) {
  QStringList out;
  for (const Item& i : p.OnPage(page))
    if (i.text.startsWith(Lang(1751) + " ") && At(i, 5)) out << i.text.mid(Lang(1751).size() + 1);
  return out;
}

}  // namespace

class Model2PrintChannelTest : public QObject {
  Q_OBJECT
  printtest2::PrintFixture f_;

 private slots:
  void initTestCase() { f_.initTestCase(); }
  void init() { f_.init(); }
  void cleanup() { f_.cleanup(); }

  void pages_data() {
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("pages");
    QTest::newRow("5") << 5 << 1;
    QTest::newRow("6") << 6 << 2;
    QTest::newRow("204") << 204 << 41;
    QTest::newRow("none") << 0 << 1;
  }
  void pages() {
    QFETCH(int, channels);
    QFETCH(int, pages);
    std::vector<int> numbers(static_cast<std::size_t>(channels));
    std::iota(numbers.begin(), numbers.end(), 1);
    printtest2::Data::SetChannels(numbers);
    QVERIFY(f_.Print({0}));
    const RecordingPrinter& p = *f_.last;
    QCOMPARE(p.pagesBegun, pages);
    ::printtest::CheckFooterClear(p);
    QCOMPARE(::printtest::Living<FrmCHEdit>(), 0);
    const auto heading = ::printtest::Body(p, 1, Lang(3009));
    QVERIFY(!heading.empty());
    QVERIFY(At(heading[0].cells[0], 5));
    if (channels == 0) {
      QCOMPARE(heading.size(), std::size_t(1));  // header, title, footer
      QCOMPARE(p.OnPage(1).size(), std::size_t(8 + 1 + 1));
      return;
    }
    // the title and two empty lines, then blocks of eleven lines
    QVERIFY(qAbs(heading[1].y - heading[0].y - 3 * ::printtest::LineHeight(10, false)) < 0.51);
    int blocks = 0;
    for (int page = 1; page <= pages; ++page) blocks += Titles(p, page).size();
    QCOMPARE(blocks, channels);
    QCOMPARE(Titles(p, pages).size(), channels - 5 * (pages - 1));
    if (channels == 204) {
      QCOMPARE(Titles(p, 1).first(), QString("0"));
      QCOMPARE(Titles(p, 40).last(), QString("199"));
      QCOMPARE(Titles(p, 41), (QStringList{"PA", "PB", "CALL", "VFO"}));
    }
  }

  void orderAndTitles() {
    printtest2::Data::SetChannels({203, 5, 201, 1, 204, 202});
    QVERIFY(f_.Print({0}));
    QCOMPARE(Titles(*f_.last, 1), (QStringList{"0", "4", "PA", "PB", "CALL"}));
    QCOMPARE(Titles(*f_.last, 2), QStringList{"VFO"});
  }

  // A block's rows, labels and values; values the tables lack print empty and the run goes on.
  void blockTexts() {
    printtest2::Data::SetChannels({3, 4, 5});
    ChannelRecord& a = Channel(0);
    a.RxFreq = "FFFFFFFFF";  // no receive frequency
    a.RxToneType = 2;
    a.RxDCS = 600;  // beyond the codes: the first one
    a.TxToneType = 2;
    a.TxDCS = 19;  // 023
    a.TxDCSInvert = 1;
    a.Signalling = 1;
    a.DTMFCodeNo = 0;
    a.TxProhibit = 2;  // no on/off text
    a.ScanSkip = 0;
    a.Reverse = 1;
    a.Name = "ABC";
    ChannelRecord& b = Channel(1);
    b.RxToneType = 5;  // no tone
    b.TxToneType = 1;
    b.TxCTCSS = 51;  // no tone at 51
    b.Signalling = 3;
    b.FiveToneNo = 7;
    ChannelRecord& c = Channel(2);
    c.TxToneType = 1;
    c.TxCTCSS = 60;  // beyond 51: the first tone
    c.Signalling = 2;
    c.TwoToneNo = 4;
    QVERIFY(f_.Print({0}));
    const RecordingPrinter& p = *f_.last;

    const auto ba = Block(p, "2");
    QCOMPARE(ba.size(), std::size_t(11));
    for (std::size_t r = 1; r < 11; ++r)
      QVERIFY(qAbs(ba[r].y - ba[r - 1].y - ::printtest::LineHeight(10, false)) < 0.51);
    // labels in order: 10 % and 55 %
    const QStringList labels10 = {Lang(1101), Lang(1103), Lang(1106),
                                  Lang(1107) + " " + Lang(1112), Lang(1110), Lang(1743),
                                  Lang(1717), Lang(1105), Lang(1207), Lang(1111)};
    const QStringList labels55 = {Lang(1102), Lang(1104), Lang(1109),
                                  Lang(1107) + " " + Lang(1113), Lang(1745), Lang(1744),
                                  Lang(1742), Lang(1746), Lang(1114), "<none>"};
    for (int r = 0; r < 10; ++r) {
      QCOMPARE(Cell(ba[r + 1], 10), labels10[r]);
      QCOMPARE(Cell(ba[r + 1], 55), labels55[r]);
    }
    QCOMPARE(Cell(ba[1], 30), QString(" MHz"));
    QCOMPARE(Cell(ba[2], 30), QString("ABC"));
    QCOMPARE(Cell(ba[4], 30), QString("D000N"));
    QCOMPARE(Cell(ba[4], 75), QString("D023I"));
    QCOMPARE(Cell(ba[5], 30), QString("DTMF M1"));
    QCOMPARE(Cell(ba[8], 30), QString("<none>"));  // transmit prohibited 2: empty
    QCOMPARE(Cell(ba[9], 30), QString("ON"));
    QCOMPARE(Cell(ba[10], 30), QString("OFF"));

    const auto bb = Block(p, "3");
    QCOMPARE(Cell(bb[1], 30), QString("145.00000 MHz"));
    QCOMPARE(Cell(bb[4], 30), Lang(1206));
    QCOMPARE(Cell(bb[4], 75), QString("<none>"));  // CTCSS 51
    QCOMPARE(Cell(bb[5], 30), QString("5tone 7"));
    QCOMPARE(Cell(bb[10], 30), QString("ON"));  // new channels skip scanning

    const auto bc = Block(p, "4");
    QCOMPARE(Cell(bc[4], 75), QString::fromStdString(::ModToneTable::CTCSSText(0)));
    QCOMPARE(Cell(bc[5], 30), QString("2tone 4"));
    QCOMPARE(Cell(bc[4], 30), Lang(1206));  // no receive tone
  }

  // The editor's hidden load changes nothing, and it is released however the section ends.
  void editorLeavesNoTrace() {
    printtest2::Data::SetChannels({1, 2, 3, 4, 5, 6, 7});
    ModGlobeV::EditChannelNo = 201;
    const auto before = printtest2::Snapshot();
    QVERIFY(f_.Print({0}));
    QVERIFY(printtest2::Snapshot() == before);
    f_.failOnPage = 2;
    QVERIFY(!f_.Print({0}));
    QVERIFY(f_.last->killed);
    QCOMPARE(::printtest::Living<FrmCHEdit>(), 0);
    QVERIFY(printtest2::Snapshot() == before);
  }
};

}  // namespace Model2

QTEST_MAIN(Model2::Model2PrintChannelTest)
#include "Model2PrintChannelTest.moc"

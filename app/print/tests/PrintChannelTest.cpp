// The channel section on the recording printer: order, pages, block layout and the texts of a
// channel's settings as the channel editor words them.
#include "app/editors/channel/FrmCHEdit.h"
#include "app/print/FrmPrintList.h"
#include "app/print/ModPrint.h"
#include "app/print/tests/PrintTestSupport.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using ModPrint::RecordingPrinter;
using Item = RecordingPrinter::Item;
using printtest::PrintFixture;

namespace {

// Returns the text for a language id as a QString; it follows the current language, so a test that
// calls ModMain::SetLanguage changes every expected text built with it.
QString Lang(int id) { return QString::fromStdString(ModFunLang::GetLangText(id)); }
// The label a channel's block starts with, e.g. Lang(1751) + " 12" for channel 12; pageCounts
// counts blocks by the same prefix followed by a space.
QString Label(int channelNo) { return Lang(1751) + " " + QString::number(channelNo); }

// Every channel editor that exists, shown or not.
QList<FrmCHEdit*> Editors() {
  // QApplication::allWidgets() lists hidden widgets as well, so this also finds an editor the
  // print loads but never shows.
  QList<FrmCHEdit*> out;
  for (QWidget* w : QApplication::allWidgets())
    if (auto* e = qobject_cast<FrmCHEdit*>(w)) out << e;
  return out;
}

// The ten rows of a channel's block, each row's texts in print order.
std::vector<std::vector<Item>> BlockRows(const RecordingPrinter& p, int channelNo) {
  // Finds the first item whose text is the block's label, then walks the items after it. An item
  // one line below the current row starts a new row; an item at the row's own y joins it; anything
  // else ends the block. Example: label at y 1000 and a line height of 240 give row 1 at about
  // 1240 and row 2 at about 1480.
  std::vector<std::vector<Item>> rows;
  std::size_t k = 0;
  while (k < p.items.size() && p.items[k].text != Label(channelNo)) ++k;
  // No such label: no rows, which Value reports as "<no row>".
  if (k == p.items.size()) return rows;
  const Item label = p.items[k++];
  const double line = printtest::LineHeight(10, false);
  double rowY = label.y;
  for (; k < p.items.size(); ++k) {
    const Item& i = p.items[k];
    // A block is read only on its label's page.
    if (i.page != label.page) break;
    // A tolerance of half a twip absorbs rounding in the recorded positions.
    if (qAbs(i.y - (rowY + line)) <= 0.5) {  // the next row starts one line lower
      // Blocks follow one another without a gap, so the next channel's label stands one line below
      // row 10; the limit of ten rows keeps it out of this block.
      if (rows.size() == 10) break;
      rows.push_back({i});
      rowY = i.y;
    } else if (!rows.empty() && qAbs(i.y - rowY) <= 0.5) {
      rows.back().push_back(i);
    } else {
      break;
    }
  }
  return rows;
}

// The value printed at 30 % (second = false) or 75 % (second = true) of a block's row r (1-10).
QString Value(const RecordingPrinter& p, int channelNo, int r, bool second = false) {
  // Columns are matched by x to within 0.01 twips: 30 % of 11906 is 3571.8 and 75 % is 8929.5.
  const auto rows = BlockRows(p, channelNo);
  // A missing row gives a marker that no printed text equals, so it cannot be mistaken for an
  // empty value.
  if (rows.size() < std::size_t(r)) return "<no row>";
  const double x = ModPrint::SheetWidth * (second ? 0.75 : 0.30);
  for (const Item& i : rows[r - 1])
    if (qAbs(i.x - x) < 0.01) return i.text;
  // The recorder holds no item for an empty text, so a cell printed as "" reads back as an empty
  // QString and matches an expected "".
  return QString();  // an empty text prints nothing
}

// Indexes the working channel list by position, not by channel number.
ChannelRecord& Channel(int index) { return ModDataDefine::WorkingChannels[index]; }

}  // namespace

// Each slot runs through PrintFixture f_; initTestCase, init and cleanup are passed on to it so
// that every test function gets the fixture's per-test setup and teardown.
class PrintChannelTest : public QObject {
  Q_OBJECT
  PrintFixture f_;

 private slots:
  void initTestCase() { f_.initTestCase(); }
  void init() { f_.init(); }
  void cleanup() { f_.cleanup(); }

  void channelsPrintSortedByNumber() {
    // Filled out of order, so only sorting can put 2, 5 and 7 in rising order down the page.
    printtest::FillChannels({7, 2, 5});
    QVERIFY(f_.Print({0}));
    const RecordingPrinter& p = *f_.last;
    const Item* a = p.Find(Label(2));
    const Item* b = p.Find(Label(5));
    const Item* c = p.Find(Label(7));
    QVERIFY(a && b && c);
    QVERIFY(a->y < b->y && b->y < c->y);
    // Labels stand at 5 % of the sheet width, 595.3 twips.
    QVERIFY(qAbs(a->x - ModPrint::SheetWidth * 0.05) < 0.01);
    // the blocks follow one another without empty lines: eleven lines each
    const double line = printtest::LineHeight(10, false);
    // Eleven lines are the label plus its ten rows; the 5-twip tolerance allows for rounding of
    // the accumulated line advances.
    QVERIFY(qAbs(b->y - (a->y + 11 * line)) <= 5);
    // each block comes from its own channel
    QCOMPARE(Value(p, 2, 1), QString("136.05000 MHz"));
    QCOMPARE(Value(p, 7, 1), QString("136.17500 MHz"));
  }

  void blockLayout() {
    printtest::FillChannels({1});
    QVERIFY(f_.Print({0}));
    const RecordingPrinter& p = *f_.last;
    const auto rows = BlockRows(p, 1);
    QCOMPARE(rows.size(), std::size_t(10));
    const QString labels[10][2] = {{Lang(1101), Lang(1102)}, {Lang(1103), Lang(1104)},
                                   {Lang(1106), Lang(1109)},
                                   {Lang(1107) + " " + Lang(1112), Lang(1107) + " " + Lang(1113)},
                                   {Lang(1110), Lang(4020)}, {Lang(4021), ""},
                                   {Lang(4024), Lang(4023)}, {Lang(1105), Lang(4026)},
                                   {Lang(1207), Lang(1114)}, {Lang(1111), ""}};
    for (int r = 0; r < 10; ++r) {
      const auto& row = rows[r];
      // Row labels stand at 10 % of the width, 1190.6 twips.
      QVERIFY(qAbs(row[0].x - ModPrint::SheetWidth * 0.10) < 0.01);
      QCOMPARE(row[0].text, labels[r][0]);
      QVERIFY(!labels[r][0].isEmpty());
      // Every later item of a row lies at the row label's y rounded to a whole twip.
      for (std::size_t i = 1; i < row.size(); ++i) QCOMPARE(row[i].y, std::nearbyint(row[0].y));
      if (!labels[r][1].isEmpty()) {
        const auto second = std::find_if(row.begin(), row.end(), [](const Item& i) {
          return qAbs(i.x - ModPrint::SheetWidth * 0.55) < 0.01;
        });
        QVERIFY(second != row.end());
        QCOMPARE(second->text, labels[r][1]);
      } else {
        // With no second label a row holds only its label and the value at 30 %.
        QCOMPARE(row.size(), std::size_t(2));
      }
    }
    // the section heading, then two empty lines before the first block
    const Item* heading = p.Find(Lang(3009));
    QVERIFY(heading);
    QVERIFY(qAbs(heading->x - ModPrint::SheetWidth * 0.05) < 0.01);
    // Three lines below the heading: its own line plus the two empty ones.
    QVERIFY(qAbs(p.Find(Label(1))->y - (heading->y + 3 * printtest::LineHeight(10, false))) <
            0.01);
  }

  // Five blocks fit on a page: five channels need one page, six need two, and 758 need 152, which
  // is 758 divided by 5, rounded up. With no channels the heading page is still printed.
  void pageCounts_data() {
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("pages");
    QTest::newRow("none") << 0 << 1;
    QTest::newRow("five") << 5 << 1;
    QTest::newRow("six") << 6 << 2;
    QTest::newRow("all 758") << 758 << 152;
  }
  void pageCounts() {
    QFETCH(int, channels);
    QFETCH(int, pages);
    std::vector<int> numbers;
    // Numbers are filled in descending order, so the sort is exercised at every size.
    for (int i = channels; i >= 1; --i) numbers.push_back(i);
    printtest::FillChannels(numbers);
    int editorsSeen = 0;
    bool editorShown = false;
    // Runs at every recorded text and samples how many editors exist and whether any is visible
    // while the section prints.
    f_.onText = [&](const Item&) {
      const auto editors = Editors();
      editorsSeen = std::max(editorsSeen, int(editors.size()));
      for (FrmCHEdit* e : editors) editorShown = editorShown || e->isVisible();
    };
    QVERIFY(f_.Print({0, 7}));
    const RecordingPrinter& p = *f_.last;
    // Section 7 adds one page after the channel pages; any empty page would raise the count
    // further.
    QCOMPARE(p.pagesBegun, pages + 1);  // the book's page follows, and no empty page
    QVERIFY(p.Find("- " + QString::number(pages + 1) + " -"));
    // The first six items of a page come before the section's own text, as the empty case below
    // counts them.
    QCOMPARE(p.OnPage(pages + 1)[6].text, QString("Communication Book"));
    // Without channels the editor is never created; otherwise exactly one exists at a time.
    QCOMPARE(editorsSeen, channels == 0 ? 0 : 1);  // loaded once, only when there are channels
    QVERIFY(!editorShown);
    QVERIFY(Editors().isEmpty());  // released after the section
    int blocks = 0;
    for (const Item& i : p.items)
      if (i.text.startsWith(Lang(1751) + " ")) ++blocks;
    QCOMPARE(blocks, channels);
    if (channels == 0) {
      // the heading with one empty line, then the footer
      const auto page = p.OnPage(1);
      QCOMPARE(page.size(), std::size_t(6 + 1 + 1));
      QCOMPARE(page[6].text, Lang(3009));
      QCOMPARE(page[7].text, QString("- 1 -"));
    }
    printtest::CheckFooterClear(p);
  }

  // Each row names the block row (1 to 10), the column (30 % or 75 %), a change to the channel and
  // the text expected there. Values beyond a list give either an empty text or a fixed fallback,
  // as the rows expect.
  void settingTexts_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("second");
    QTest::addColumn<std::function<void(ChannelRecord&)>>("set");
    QTest::addColumn<QString>("expected");
    using F = std::function<void(ChannelRecord&)>;
    QTest::newRow("DCS 19") << 4 << false << F([](ChannelRecord& c) {
      c.RxToneType = 2;
      c.RxDCS = 19;
      c.RxDCSInvert = 0;
    }) << "D023N";
    QTest::newRow("DCS 19 inverted") << 4 << true << F([](ChannelRecord& c) {
      c.TxToneType = 2;
      c.TxDCS = 19;
      c.TxDCSInvert = 1;
    }) << "D023I";
    QTest::newRow("DCS beyond the table") << 4 << false << F([](ChannelRecord& c) {
      c.RxToneType = 2;
      c.RxDCS = 600;
    }) << "D000N";
    QTest::newRow("CTCSS 52") << 4 << false << F([](ChannelRecord& c) {
      c.RxToneType = 1;
      c.RxCTCSS = 52;
    }) << "62.5";
    QTest::newRow("CTCSS 51, the custom tone") << 4 << true << F([](ChannelRecord& c) {
      c.TxToneType = 1;
      c.TxCTCSS = 51;
    }) << "Custom";
    QTest::newRow("CTCSS 12") << 4 << false << F([](ChannelRecord& c) {
      c.RxToneType = 1;
      c.RxCTCSS = 12;
    }) << "97.4";
    QTest::newRow("no tone") << 4 << false << F([](ChannelRecord& c) { c.RxToneType = 0; })
                             << "Off";
    QTest::newRow("empty receive frequency")
        << 1 << false << F([](ChannelRecord& c) { c.RxFreq = "FFFFFFFFF"; }) << " MHz";
    QTest::newRow("plus with an empty offset") << 1 << true << F([](ChannelRecord& c) {
      c.Direction = 2;
      c.Offset = "FFFFFFFFF";
    }) << "+ 0.00000 MHz";
    QTest::newRow("minus 600 kHz") << 1 << true << F([](ChannelRecord& c) {
      c.Direction = 1;
      c.Offset = "000060000";
    }) << "- 0.60000 MHz";
    QTest::newRow("DTMF code 0") << 5 << false << F([](ChannelRecord& c) {
      c.Signalling = 1;
      c.DTMFCodeNo = 0;
    }) << "DTMF M1";
    QTest::newRow("five-tone 12") << 5 << false << F([](ChannelRecord& c) {
      c.Signalling = 3;
      c.FiveToneNo = 12;
    }) << "5tone 12";
    QTest::newRow("no signalling") << 5 << false << F([](ChannelRecord& c) { c.Signalling = 0; })
                                   << "Off";
    QTest::newRow("scan skip 0") << 10 << false << F([](ChannelRecord& c) { c.ScanSkip = 0; })
                                 << "OFF";
    QTest::newRow("scan skip 1") << 10 << false << F([](ChannelRecord& c) { c.ScanSkip = 1; })
                                 << "ON";
    QTest::newRow("scan skip 2") << 10 << false << F([](ChannelRecord& c) { c.ScanSkip = 2; })
                                 << "P Scan";
    QTest::newRow("transmit prohibited 5")
        << 8 << false << F([](ChannelRecord& c) { c.TxProhibit = 5; }) << "";
    QTest::newRow("compander on") << 8 << true << F([](ChannelRecord& c) { c.Compander = 1; })
                                  << "ON";
    QTest::newRow("name") << 2 << false << F([](ChannelRecord& c) { c.Name = "AB C  "; })
                          << "AB C";
    QTest::newRow("step 25K") << 2 << true << F([](ChannelRecord& c) { c.Step = 7; }) << "25K";
    QTest::newRow("step beyond the list") << 2 << true << F([](ChannelRecord& c) { c.Step = 10; })
                                          << "";
    QTest::newRow("bandwidth") << 3 << false << F([](ChannelRecord& c) { c.Bandwidth = 2; })
                               << "12.5KHz";
    QTest::newRow("busy lock") << 7 << false << F([](ChannelRecord& c) { c.BusyLock = 2; })
                               << "Busy";
  }
  void settingTexts() {
    QFETCH(int, row);
    QFETCH(bool, second);
    QFETCH(std::function<void(ChannelRecord&)>, set);
    QFETCH(QString, expected);
    // One channel, numbered 3, is filled; the setter changes it at index 0 before printing.
    printtest::FillChannels({3});
    set(Channel(0));
    QVERIFY(f_.Print({0}));
    QCOMPARE(Value(*f_.last, 3, row, second), expected);
  }

  void chineseOnOffTexts() {
    // Language 2 turns row 8's off and on values into Chinese texts.
    ModMain::SetLanguage(2);
    printtest::FillChannels({1, 2});
    Channel(0).TxProhibit = 0;
    Channel(1).TxProhibit = 1;
    QVERIFY(f_.Print({0}));
    QCOMPARE(Value(*f_.last, 1, 8), QString::fromUtf8("关"));
    QCOMPARE(Value(*f_.last, 2, 8), QString::fromUtf8("开"));
  }

  void fullTableAndBookStayAboveTheFooter() {
    std::vector<int> numbers;
    // Every channel, the widest names and a long file path must still leave the footer clear; the
    // long path is shrunk to fit rather than moving the layout.
    for (int i = 1; i <= MaxChannels; ++i) numbers.push_back(i);
    printtest::FillChannels(numbers);
    for (int i = 0; i < MaxChannels; ++i) Channel(i).Name = "WWWWWW";
    for (CommBookEntry& e : ModGlobeV::WorkingRadioData.CommBook) {
      e.CallID = "88888";
      e.Name = "WWWWWWW";
    }
    ModGlobeV::DataFileName = "/a/rather/long/folder/name/for/the/data/file/of/this/site.dat";
    QVERIFY(f_.Print({0, 7}));
    // The widest texts must not change the page count.
    QCOMPARE(f_.last->pagesBegun, 153);
    printtest::CheckFooterClear(*f_.last);
  }

  // A failure on page 2 abandons the document and releases the channel editor.
  void failureOnPageTwo() {
    // Six channels make a second page, so the failure on page 2 comes after page 1 already holds
    // text.
    printtest::FillChannels({1, 2, 3, 4, 5, 6});
    const auto before = printtest::Snapshot();
    FrmPrintList d;
    d.Load();
    d.show();
    d.Check1[0]->setChecked(true);
    d.Check1[7]->setChecked(true);
    // The run is started through the dialog's button, so the dialog's handling of the failure is
    // checked: PrintOK stays 0, the document is killed and not ended, no message is shown, the
    // dialog stays open and the data is unchanged.
    f_.failOnPage = 2;
    d.Command1->click();
    QCOMPARE(ModPrint::PrintOK, Integer(0));
    QVERIFY(f_.last->killed && !f_.last->ended);
    QVERIFY(!f_.last->OnPage(1).empty());
    QVERIFY(Editors().isEmpty());
    QVERIFY(d.isVisible());
    QVERIFY(f_.msg->shown.empty());
    QVERIFY(printtest::Snapshot() == before);
  }

  // The editor's load may move the edited channel number (limit and hyper lists); the print
  // puts it back.
  void editedChannelStays() {
    printtest::FillChannels({4, 9});
    // List kind 2 with an edited channel of 40; the snapshot and EditChannelNo must come out of
    // the print as they went in.
    ModGlobeV::ChannelListKind = 2;
    ModGlobeV::EditChannelNo = 40;
    const auto before = printtest::Snapshot();
    QVERIFY(f_.Print({0, 7}));
    QVERIFY(printtest::Snapshot() == before);
    QCOMPARE(ModGlobeV::EditChannelNo, 40);
    // The list kind is global, so it is set back for the tests that follow.
    ModGlobeV::ChannelListKind = 0;
  }
};

// QTEST_MAIN supplies main(); including the .moc file is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(PrintChannelTest)
#include "PrintChannelTest.moc"

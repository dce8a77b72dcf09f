// The print-item dialog, the print driver, the page frame and the communication-book section,
// printed on the recording printer.
#include "app/print/FrmPrintList.h"
#include "app/print/ModPrint.h"
#include "app/print/ModPrintEnglish.h"
#include "app/print/RecordingPrinter.h"
#include "app/print/tests/PrintTestSupport.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModMain.h"

#include <QCheckBox>
#include <QLocale>
#include <QPushButton>
#include <QTest>

using ModPrint::RecordingPrinter;
using printtest::PrintFixture;

// Qt Test case for the print feature. Each slot drives FrmPrintList or a RecordingPrinter directly
// and checks what the recording printer captured. The PrintFixture member holds the scripted
// dialogs, the message box, the clock and the last printer, and the three hooks below run it
// around every test function.
class PrintTest : public QObject {
  Q_OBJECT
  PrintFixture f_;

 private slots:
  // Runs once before all tests: it loads the built-in resources and sets the application title.
  void initTestCase() { f_.initTestCase(); }
  // Runs before each test: a fresh program folder, scripted message box and printer dialogs,
  // English, new radio data, and the printer factory that records into f_.last.
  void init() { f_.init(); }
  // Releases the dialogs, the message box and the folder in the reverse order of their creation in
  // init.
  void cleanup() { f_.cleanup(); }

  // Each row gives the language index passed to ModMain::SetLanguage and the expected captions of
  // item 0, Select All, OK and item 9.
  void dialogCaptionsFollowTheLanguage_data() {
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("selectAll");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("alarm");
    QTest::newRow("English") << 1 << "Channel Infomation" << "Select &All" << "&OK"
                             << "Emergency Alarm";
    QTest::newRow("Chinese") << 2 << QString::fromUtf8("信道信息")
                             << QString::fromUtf8("选择所有(&A)") << QString::fromUtf8("确定(&O)")
                             << QString::fromUtf8("紧急报警");
  }
  // The window title is the same in both languages while the item captions follow it; items 4 and
  // 6 keep the same names in both.
  void dialogCaptionsFollowTheLanguage() {
    QFETCH(int, lang);
    QFETCH(QString, channel);
    QFETCH(QString, selectAll);
    QFETCH(QString, ok);
    QFETCH(QString, alarm);
    // Set before the dialog is built and loaded, so Load reads this language's captions.
    ModMain::SetLanguage(lang);
    FrmPrintList d;
    d.Load();
    QCOMPARE(d.windowTitle(), QString::fromUtf8("打印列表"));
    QCOMPARE(d.Check1[0]->text(), channel);
    QCOMPARE(d.CommandSelAll->text(), selectAll);
    QCOMPARE(d.Command1->text(), ok);
    QCOMPARE(d.Check1[9]->text(), alarm);
    QCOMPARE(d.Check1[4]->text(), QString("DTMF"));
    QCOMPARE(d.Check1[6]->text(), QString("5Tone"));
    // isVisible is only true once the dialog itself is shown, so the visibility checks need show()
    // first.
    d.show();
    // Items 1 and 2 stay hidden; the other eight show up unticked.
    QVERIFY(!d.Check1[1]->isVisible());
    QVERIFY(!d.Check1[2]->isVisible());
    for (int k : {0, 3, 4, 5, 6, 7, 8, 9}) {
      QVERIFY(d.Check1[k]->isVisible());
      QVERIFY(!d.Check1[k]->isChecked());
    }
    // the visible items stand in one column in the order 0, 3, 4, ..., 9
    QCOMPARE(d.Check1[0]->x(), d.Check1[9]->x());
    // Together with the equal x above, rising y from item 0 to 3 and from 8 to 9 shows a single
    // column.
    QVERIFY(d.Check1[0]->y() < d.Check1[3]->y());
    QVERIFY(d.Check1[8]->y() < d.Check1[9]->y());
  }

  // Nothing that prints a section ticked: the warning, and no printer dialog.
  void okWithoutItemsWarns_data() {
    QTest::addColumn<bool>("selectAllFirst");
    QTest::newRow("nothing ticked") << false;
    // Select All also ticks the hidden items 1 and 2 (checked below), so this row shows that
    // hidden ticks alone still count as nothing to print.
    QTest::newRow("Select All, then every visible item unticked") << true;
  }
  void okWithoutItemsWarns() {
    QFETCH(bool, selectAllFirst);
    FrmPrintList d;
    d.Load();
    d.show();
    if (selectAllFirst) {
      d.CommandSelAll->click();
      QVERIFY(d.Check1[1]->isChecked() && d.Check1[2]->isChecked());
      // click() toggles, so each visible item goes from ticked back to unticked.
      for (int k : {0, 3, 4, 5, 6, 7, 8, 9}) d.Check1[k]->click();
    }
    d.Command1->click();
    // Exactly one message box: the warning text, with OK only and the exclamation icon.
    QCOMPARE(f_.msg->shown.size(), std::size_t(1));
    QCOMPARE(f_.msg->shown[0].text, std::string("Please select printing items."));
    QCOMPARE(f_.msg->shown[0].style, platform::vbOKOnly | platform::vbExclamation);
    // No printer dialog was requested and no recording printer was created, so the run stopped
    // before any printing.
    QVERIFY(f_.dialogs->shown.empty());
    QVERIFY(d.isVisible());
    QVERIFY(!f_.last);
  }

  // A printer dialog answered with Cancel: PrintOK stays 0, no printer is created and the dialog
  // stays open with its ticks unchanged.
  void cancelledPrinterDialogKeepsTheDialog() {
    FrmPrintList d;
    d.Load();
    d.show();
    d.Check1[7]->setChecked(true);
    d.Check1[0]->setChecked(true);
    // Scripts the next printer dialog to answer Cancel.
    f_.dialogs->answer(false);
    d.Command1->click();
    QCOMPARE(f_.dialogs->shown.size(), std::size_t(1));
    QCOMPARE(f_.dialogs->shown[0], platform::PrintDialogRequest::Printer);
    QCOMPARE(ModPrint::PrintOK, Integer(0));
    QVERIFY(!f_.last);  // nothing was opened
    QVERIFY(d.isVisible());
    QVERIFY(d.Check1[7]->isChecked() && d.Check1[0]->isChecked() && !d.Check1[3]->isChecked());
    QVERIFY(f_.msg->shown.empty());
  }

  // Set shows the setup dialog; OK still shows the printer dialog afterwards.
  void setShowsThePrinterSetup() {
    FrmPrintList d;
    d.Load();
    d.show();
    d.CommandSet->click();
    QCOMPARE(f_.dialogs->shown.size(), std::size_t(1));
    // Set requests page setup first, without printing anything.
    QCOMPARE(f_.dialogs->shown[0], platform::PrintDialogRequest::PageSetup);
    d.Check1[7]->setChecked(true);
    d.Command1->click();
    QCOMPARE(f_.dialogs->shown.size(), std::size_t(2));
    QCOMPARE(f_.dialogs->shown[1], platform::PrintDialogRequest::Printer);
    // Once the run prints, PrintOK is ModPrint::True and the dialog hides itself.
    QCOMPARE(ModPrint::PrintOK, ModPrint::True);
    QVERIFY(!d.isVisible());
  }

  // Prints the communication book (item 7) at the fixed time and checks the header layout: the
  // title, the date, the model and file-name rows, then the section heading.
  void headerWithAFixedClock() {
    QVERIFY(f_.Print({7}));
    const RecordingPrinter& p = *f_.last;
    const auto* title = p.Find("VQ_471 Radio Programming Information");
    QVERIFY(title);
    QCOMPARE(title->size, 25.0);
    QVERIFY(title->bold);
    // The title stands 2 % of the sheet height down, in 25-point bold.
    QVERIFY(qAbs(title->y - ModPrint::SheetHeight * 0.02) < 0.01);
    const double titleWidth = printtest::TextWidth(title->text, 25, true);
    // Centred: x is half of what the width leaves after the title; on a sheet 12000 wide a title
    // 4000 wide starts at 4000.
    QVERIFY(qAbs(title->x - (ModPrint::SheetWidth - titleWidth) / 2) < 0.01);

    // The system locale's short date, four spaces, then a time that shows the fixed clock's
    // minutes and seconds.
    const QString when = ModPrint::DateTimeText(printtest::FixedTime());
    QVERIFY(when.startsWith(QLocale::system().toString(printtest::FixedTime().date(),
                                                       QLocale::ShortFormat) + "    "));
    QVERIFY(when.contains("07:09"));
    const auto* date = p.Find(when);
    QVERIFY(date);
    QCOMPARE(date->x, ModPrint::SheetWidth * 3 / 4);
    QCOMPARE(date->size, 10.0);
    QVERIFY(date->bold);
    const double line = printtest::LineHeight(10, true);
    // The date stands two title-font lines below the title.
    QVERIFY(qAbs(date->y - (title->y + 2 * printtest::LineHeight(25, true))) < 0.01);

    const auto* model = p.Find("VQ-471");
    const auto* modelLabel = p.Find("Model Type");
    const auto* file = p.Find("new.dat");
    const auto* fileLabel = p.Find("File Name");
    QVERIFY(model && modelLabel && file && fileLabel);
    QVERIFY(qAbs(modelLabel->x - ModPrint::SheetWidth * 0.08) < 0.01);
    QVERIFY(qAbs(model->x - ModPrint::SheetWidth / 4) < 0.01);
    QVERIFY(qAbs(modelLabel->y - (date->y + 2 * line)) < 0.01);  // an empty line after the date
    // The looser tolerance allows for the model row's y being rounded to a whole twip before the
    // next row advances.
    QVERIFY(qAbs(fileLabel->y - (date->y + 3 * line)) < 0.51);
    QCOMPARE(model->y, std::nearbyint(modelLabel->y));  // one row, on the saved position
    QCOMPARE(file->y, std::nearbyint(fileLabel->y));
    QVERIFY(model->bold && file->bold);

    // the section heading follows two lines below the file-name row, at 5 %, not bold
    const auto* heading = p.Find("Communication Book");
    QVERIFY(heading);
    QVERIFY(!heading->bold);
    QVERIFY(qAbs(heading->x - ModPrint::SheetWidth * 0.05) < 0.01);
    QVERIFY(qAbs(heading->y - (file->y + 2 * printtest::LineHeight(10, false))) < 0.51);
  }

  // The header prints the current RadioModel and the whole DataFileName at a quarter of the width.
  void headerShowsTheRadioModelAndFilePath() {
    ModMain::RadioModel = "VQ-471X";
    ModGlobeV::DataFileName = "/home/user/radios/a very long folder name/site 12 channels.dat";
    QVERIFY(f_.Print({7}));
    const auto* file = f_.last->Find(QString::fromStdString(ModGlobeV::DataFileName));
    QVERIFY(file);
    QVERIFY(qAbs(file->x - ModPrint::SheetWidth / 4) < 0.01);
    QVERIFY(f_.last->Find("VQ-471X"));
  }

  // In Chinese, the book of new data fits on one page, with Chinese headings but the numbers and
  // footer unchanged.
  void bookOfNewDataInChinese() {
    ModMain::SetLanguage(2);
    QVERIFY(f_.Print({7}));
    const RecordingPrinter& p = *f_.last;
    QVERIFY(p.ended && !p.killed);
    // Every recorded text is on page 1.
    QCOMPARE(p.OnPage(1).size(), p.items.size());  // one page
    QCOMPARE(p.pagesBegun, 1);                   // no empty page after it
    QVERIFY(p.Find(QString::fromUtf8("通信簿")));
    QVERIFY(p.Find(QString::fromUtf8("VQ_471 对讲机编程信息")));
    QVERIFY(p.Find("- 1 -"));

    // the column headings: three groups, "Call ID" and "Name" in English
    const auto* head = p.Find("Call ID");
    QVERIFY(head);
    // Row collects every page-1 text within half a unit of the heading row's y.
    const auto row = printtest::Row(p, 1, head->y);
    QCOMPARE(row.size(), std::size_t(9));
    const QString no = QString::fromUtf8("序号");
    // Percent of the width: the three groups start at 10, 38 and 66, each with number, call ID and
    // name at +0, +8 and +18.
    const double cols[] = {10, 18, 28, 38, 46, 56, 66, 74, 84};
    const QString texts[] = {no, "Call ID", "Name", no, "Call ID", "Name", no, "Call ID", "Name"};
    for (int i = 0; i < 9; ++i) {
      QCOMPARE(row[i].text, texts[i]);
      QVERIFY(qAbs(row[i].x - ModPrint::SheetWidth * cols[i] / 100) < 0.01);
    }

    // fifty lines: k at 10 %, k + 50 at 38 %, nothing else (the entries are empty)
    const double line = printtest::LineHeight(10, false);
    double y = head->y;
    // Each number stands one line below the previous number; measuring from the row just found
    // keeps rounding from adding up.
    for (int k = 0; k < 50; ++k) {
      const auto* no = p.Find(QString::number(k));
      QVERIFY(no);
      QVERIFY(qAbs(no->y - (y + line)) <= 0.5);
      y = no->y;
      const auto cells = printtest::Row(p, 1, y);
      // Only the numbers print: k in the first group and k + 50 in the second, leaving the third
      // group empty.
      QCOMPARE(cells.size(), std::size_t(2));
      QVERIFY(qAbs(cells[0].x - ModPrint::SheetWidth * 0.10) < 0.01);
      QCOMPARE(cells[1].text, QString::number(k + 50));
      QVERIFY(qAbs(cells[1].x - ModPrint::SheetWidth * 0.38) < 0.01);
    }
    QCOMPARE(p.items.size(), std::size_t(6 + 1 + 9 + 100 + 1));  // header, heading, lines, footer
    // Every text ends above the footer line and the page ends with "- 1 -".
    printtest::CheckFooterClear(p);
  }

  // Stored texts print in their columns with trailing spaces dropped, and the texts of entries
  // left empty print nothing.
  void bookEntriesPrintTheirTexts() {
    CommBookEntry& e = ModGlobeV::WorkingRadioData.CommBook[7];
    e.EntryNo = 42;  // printed with its position, not its stored number
    e.CallID = "12345";
    e.Name = "Bob    ";
    CommBookEntry& z = ModGlobeV::WorkingRadioData.CommBook[99];
    // Four bytes: "9", a NUL, then "88".
    z.CallID = std::string("9\0" "88", 4);  // cut at the NUL
    z.Name = "Zed";
    QVERIFY(f_.Print({7}));
    const auto* id = f_.last->Find("12345");
    QVERIFY(id);
    const auto row = printtest::Row(*f_.last, 1, id->y);
    QCOMPARE(row.size(), std::size_t(4));  // the empty texts of entry 57 print nothing
    QCOMPARE(row[0].text, QString("7"));
    QCOMPARE(row[2].text, QString("Bob"));
    QVERIFY(qAbs(row[2].x - ModPrint::SheetWidth * 0.28) < 0.01);
    QCOMPARE(row[3].text, QString("57"));
    const auto* last = f_.last->Find("99");
    QVERIFY(last);
    const auto lastRow = printtest::Row(*f_.last, 1, last->y);
    QCOMPARE(lastRow.size(), std::size_t(4));
    QCOMPARE(lastRow[0].text, QString("49"));
    QCOMPARE(lastRow[2].text, QString("9"));
    QCOMPARE(lastRow[3].text, QString("Zed"));
    // Entry 99's name is in the second group's name column.
    QVERIFY(qAbs(lastRow[3].x - ModPrint::SheetWidth * 0.56) < 0.01);
  }

  // A failure part-way abandons the document: nothing is ended, the dialog stays open.
  void failingRunLeavesNoDocument() {
    FrmPrintList d;
    d.Load();
    d.show();
    d.Check1[7]->setChecked(true);
    // The next recording printer fails on page 1, so the run abandons the document: killed, not
    // ended.
    f_.failOnPage = 1;
    d.Command1->click();
    QCOMPARE(ModPrint::PrintOK, Integer(0));
    QVERIFY(f_.last);
    QVERIFY(f_.last->killed);
    QVERIFY(!f_.last->ended);
    QVERIFY(d.isVisible());
    QVERIFY(d.Check1[7]->isChecked());
    // The failure shows no message box.
    QVERIFY(f_.msg->shown.empty());
    // OK again prints
    f_.failOnPage = 0;
    d.Command1->click();
    QCOMPARE(ModPrint::PrintOK, ModPrint::True);
    QVERIFY(f_.last->ended);
    QVERIFY(!d.isVisible());
  }

  // OK stores one flag per item in PrintItemFlags: 1 ticked, 0 not, hidden items 1 and 2 included.
  void printItemFlagsFollowTheTicks() {
    FrmPrintList d;
    d.Load();
    d.CommandSelAll->click();
    d.Check1[0]->setChecked(false);
    // The dialog is never shown here; only the stored flags are checked.
    d.Command1->click();
    const std::array<Integer, 10> expected{0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    QCOMPARE(ModPrint::PrintItemFlags, expected);
    d.CommandClrAll->click();
    // Clear All unticks every item, hidden ones included.
    for (QCheckBox* c : d.Check1) QVERIFY(!c->isChecked());
  }

  void savedRowYRoundsHalfToEven() {
    // PrintRow keeps the row's vertical position in whole twips, a half to the even one
    ModPrint::RecordingPrinter p;
    // InRun makes p the printer of a run for the lambda's duration; PrintRow writes to it.
    printtest::InRun(p, [&] {
      // Start y and saved y: 100.5 goes to 100 and 101.5 to 102, ties going to the even twip,
      // while 102.4999 and 102.51 round normally.
      for (const auto& [y, saved] : {std::pair{100.5, 100}, {101.5, 102}, {102.4999, 102},
                                     {102.51, 103}}) {
        p.SetCurrentY(y);
        ModPrint::PrintRow({{10, "a"}, {30, "b"}});
        QCOMPARE(ModPrint::SavedRowY, Long(saved));
        QCOMPARE(p.items.back().y, double(saved));
        // The next position is one line below the saved, rounded y, not below the unrounded start.
        QCOMPARE(p.CurrentY(), saved + p.LineHeight());
      }
    });
  }

  // The recording printer alone: line breaks reset X and move down, and a page is begun only when
  // something is printed on it.
  void lineAdvanceAndLazyPages() {
    ModPrint::RecordingPrinter p;
    p.SetCurrentX(500);
    p.Print("one\r\n");
    QCOMPARE(p.CurrentX(), 0.0);
    // Each Print ends its line, and each \r\n inside the text adds one more, so "one\r\n" moves
    // down two lines.
    QCOMPARE(p.CurrentY(), 2 * p.LineHeight());
    p.Print("two\r\nthree");
    QCOMPARE(p.items.back().x, 0.0);  // after a line break inside a text
    QCOMPARE(p.CurrentY(), 4 * p.LineHeight());
    p.NewPage();
    // NewPage counts the new page at once but leaves it unbegun.
    QCOMPARE(p.Page(), 2);
    QCOMPARE(p.pagesBegun, 1);  // not begun while nothing is printed on it
    QCOMPARE(p.CurrentY(), 0.0);
    p.Print("four");
    QCOMPARE(p.pagesBegun, 2);
    QCOMPARE(p.items.back().page, 2);
    p.NewPage();
    // The trailing NewPage, with nothing printed after it, begins no third page.
    p.EndDoc();
    QCOMPARE(p.pagesBegun, 2);
    QVERIFY(p.ended);
  }

  // A text that would run off the right edge of the sheet is drawn smaller so that it ends on
  // the sheet, on its line's baseline; the line advance and every text that fits keep the size.
  void textsRunningOffTheSheetEndOnIt_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("fits");
    // 3000 fits; the long path starts at a quarter of the width, and the other two start at 35 %
    // in plain type.
    QTest::newRow("fits") << 3000.0 << "new.dat" << true << true;
    QTest::newRow("long path") << ModPrint::SheetWidth / 4
                               << "/home/someone/Documents/radio programming/a very long folder "
                                  "name/of the fleet/VQ471 fleet configuration 2024.dat"
                               << true << false;
    QTest::newRow("repair reason") << ModPrint::SheetWidth * 0.35 << QString(96, 'R') << false
                                   << false;
    QTest::newRow("Chinese") << ModPrint::SheetWidth * 0.35
                             << QString::fromUtf8("屏幕更换").repeated(12) << false << false;
  }
  void textsRunningOffTheSheetEndOnIt() {
    QFETCH(double, x);
    QFETCH(QString, text);
    QFETCH(bool, bold);
    QFETCH(bool, fits);
    ModPrint::RecordingPrinter p;
    p.SetFontBold(bold);
    // Confirms each row's fits flag against the printer's own 10-point measurement.
    QCOMPARE(x + p.TextWidth(text) <= ModPrint::SheetWidth, fits);
    p.SetCurrentY(1000);
    p.SetCurrentX(x);
    p.Print(text);
    const auto& item = p.items.back();
    QCOMPARE(item.text, text);
    QCOMPARE(item.x, x);
    QCOMPARE(item.y, 1000.0);
    if (fits) {
      QCOMPARE(item.size, 10.0);
    } else {
      // The shrunk size stays at or above ModPrint::MinFitSize.
      QVERIFY(item.size < 10 && item.size >= ModPrint::MinFitSize);
      const double width = printtest::TextWidth(text, item.size, bold);
      QVERIFY(x + width <= ModPrint::SheetWidth);
      // no more than a twentieth of a point smaller than it has to be
      QVERIFY(x + printtest::TextWidth(text, item.size + 0.05, bold) > ModPrint::SheetWidth);
    }
    // The shrink applies to that one text: the font size, the line advance at 10 points and the
    // next text are unchanged.
    QCOMPARE(p.FontSize(), 10.0);
    QCOMPARE(p.CurrentY(), 1000 + printtest::LineHeight(10, bold));
    p.Print("next");
    QCOMPARE(p.items.back().size, 10.0);
  }

  // Whatever a run does, the configuration stays as it was.
  void noRunChangesTheData_data() {
    QTest::addColumn<int>("outcome");  // 0 printed, 1 cancelled, 2 failed
    QTest::newRow("printed") << 0;
    QTest::newRow("cancelled") << 1;
    QTest::newRow("failed") << 2;
  }
  void noRunChangesTheData() {
    QFETCH(int, outcome);
    // Channels, a book entry and an edited channel give the snapshot data that a run could touch.
    printtest::FillChannels({7, 2, 5});
    ModGlobeV::WorkingRadioData.CommBook[3].CallID = "777";
    ModGlobeV::EditChannelNo = 5;
    const auto before = printtest::Snapshot();
    if (outcome == 1) f_.dialogs->answer(false);
    if (outcome == 2) f_.failOnPage = 1;
    // Every visible item is ticked; the result is read from PrintOK below.
    f_.Print({0, 3, 4, 5, 6, 7, 8, 9});
    QCOMPARE(ModPrint::PrintOK, outcome == 0 ? ModPrint::True : Integer(0));
    // The snapshot compares the packed working record and channel table, the radio information and
    // the edited channel number.
    QVERIFY(printtest::Snapshot() == before);
  }
};

// QTEST_MAIN supplies main(), which runs every private slot; the moc include adds the Q_OBJECT
// code for a class defined in a .cpp file.
QTEST_MAIN(PrintTest)
#include "PrintTest.moc"

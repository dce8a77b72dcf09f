// The sections printed from the settings dialogs (option, DTMF, two-tone, embedded information,
// alarm) on the recording printer: their rows, columns and texts as the dialogs word and show
// them, in both languages.
#include "app/editors/settings/FrmAlert.h"
#include "app/editors/settings/FrmDTMF.h"
#include "app/editors/settings/FrmEMG.h"
#include "app/editors/settings/Frm2Tone.h"
#include "app/editors/settings/FrmOption.h"
#include "app/editors/settings/tests/TwoToneTestSupport.h"
#include "app/print/ModPrint.h"
#include "app/print/tests/PrintTestSupport.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QTest>

using ModPrint::RecordingPrinter;
using Item = RecordingPrinter::Item;
using printtest::At;
using printtest::Body;
using printtest::Cell;
using printtest::CheckOneLine;
using printtest::Columns;
using printtest::Line;
using printtest::Living;
using printtest::PrintFixture;
using printtest::Steps;

namespace {

// Fetches an expected caption by its number in the language last set with ModMain::SetLanguage.
// The checks then compare against the lookup's own text, so they hold for both the English (1) and
// Chinese (2) rows without spelling the captions out.
QString Lang(int id) { return QString::fromStdString(ModFunLang::GetLangText(id)); }
// Same as Lang, but reads from the "OPTION" section. The two-tone, DTMF code and heading captions
// are looked up here.
QString Opt(int id) { return QString::fromStdString(ModFunLang::GetSectionText("OPTION", id)); }

// The dialogs the sections load, as many as exist.
int Hidden() {
  // Sums the live instances of the five settings dialogs that the sections load. The tests expect
  // 0 after every run, whether it finished or failed, so each loaded dialog must have been
  // destroyed by then.
  return Living<FrmOption>() + Living<FrmDTMF>() + Living<Frm2Tone>() + Living<FrmEMG>() +
         Living<FrmAlert>();
}

// These return references into the global working record, so an assignment in a test changes the
// very data the next print run reads.
OptionRecord& Option() { return ModGlobeV::WorkingRadioData.Signal.Option; }
DTMFRecord& Dtmf() { return ModGlobeV::WorkingRadioData.Signal.DTMF; }
TwoToneRecord& TwoTone() { return ModGlobeV::WorkingRadioData.Signal.TwoTone; }
AlertRecord& Alert() { return ModGlobeV::WorkingRadioData.Signal.Alert; }

using twotonetest::Code;

}  // namespace

// Each private slot is a Qt Test case run against the recording printer through PrintFixture. A
// slot named with _data supplies the rows that the slot of the same name runs once each.
class PrintSettingsTest : public QObject {
  Q_OBJECT
  PrintFixture f_;

 private slots:
  // Qt Test calls initTestCase once before all cases, init before each case and cleanup after
  // each. All three hand over to the shared fixture.
  void initTestCase() { f_.initTestCase(); }
  void init() { f_.init(); }
  void cleanup() { f_.cleanup(); }

  // ---- option -----------------------------------------------------------------------------

  void optionPage_data() {
    // The language number is the one passed to ModMain::SetLanguage: 1 is English and 2 is
    // Chinese.
    QTest::addColumn<int>("lang");
    QTest::newRow("English") << 1;
    QTest::newRow("Chinese") << 2;
  }
  void optionPage() {
    QFETCH(int, lang);
    ModMain::SetLanguage(lang);
    Option().Settings[13] = 20;       // long-press time 2.0 s
    Option().Settings[14] = 2;        // sub-channel mute "RX"
    Option().Settings[29] = 1;        // PA key: the first key function
    Option().RFSquelchLeft = 3;       // "S-9"
    Option().RFSquelchRight = 4;      // "FULL"
    // These three settings feed the last three rows, which must print off, on, off in the current
    // language.
    Option().Settings[17] = 0;
    Option().Settings[18] = 1;
    Option().Settings[19] = 0;
    // The option section is print item 3. The returned lines start with its heading, so 23 lines
    // are the heading plus 22 setting rows.
    const auto lines = f_.PrintPage(3, Lang(1701));
    QCOMPARE(lines.size(), std::size_t(23));
    // Steps holds the gap between neighbouring lines in line units. Every row follows the one
    // above directly, except the first step, which is 3.
    std::vector<int> steps(22, 1);
    steps[0] = 3;  // two empty lines below the heading
    QCOMPARE(Steps(lines), steps);

    // The label captions in row order. Captions that are not listed here must not appear anywhere
    // on the page.
    const int labels[22] = {1742, 1702, 1703, 1704, 1705, 1707, 1710, 1711, 1712, 1713, 1714,
                            1716, 1718, 1719, 1720, 1721, 1722, 1723, 1724, 1731, 1732, 1733};
    for (int r = 0; r < 22; ++r) {
      // r + 1 skips the heading line.
      const Line& l = lines[r + 1];
      QVERIFY(At(l.cells[0], 10));
      QCOMPARE(l.cells[0].text, Lang(labels[r]));
      // The value column depends on the row: row 0 at 35, rows 1 to 18 at 50, rows 19 to 21 at 55.
      // For example, r = 19 gives 55.
      const double value = r == 0 ? 35 : r < 19 ? 50 : 55;
      if (r == 2 || r == 3) {
        QCOMPARE(l.cells.size(), std::size_t(1));  // the squelch levels show no entry
        continue;
      }
      QCOMPARE(l.cells.size(), std::size_t(2));
      QVERIFY(At(l.cells[1], value));
    }
    QCOMPARE(Cell(lines[1], 35), QString("Welcome"));
    QCOMPARE(Cell(lines[2], 50), Lang(1750));
    // Settings[13] = 20 is printed in tenths: 20 becomes "2.0", followed by the unit caption 1781.
    QCOMPARE(Cell(lines[9], 50), "2.0" + Lang(1781));
    QCOMPARE(Cell(lines[10], 50), QString("RX"));
    // Settings[29] = 1 prints caption 1784.
    QCOMPARE(Cell(lines[14], 50), Lang(1784));
    QCOMPARE(Cell(lines[18], 50), QString("S-9"));
    QCOMPARE(Cell(lines[19], 50), QString("FULL"));
    // The on/off words depend on the language row, so they are chosen here rather than looked up.
    const QString off = lang == 1 ? "OFF" : QString::fromUtf8("关");
    const QString on = lang == 1 ? "ON" : QString::fromUtf8("开");
    QCOMPARE(Cell(lines[20], 55), off);
    QCOMPARE(Cell(lines[21], 55), on);
    QCOMPARE(Cell(lines[22], 55), off);
    // nothing of the rows left out: the tone burst, the scan time, the beep, the password
    for (int id : {1706, 1708, 1709, 1715, 1717, 1730, 1734, 1740, 8013})
      QVERIFY2(!f_.last->Find(Lang(id)), qPrintable(Lang(id)));
  }

  // Each row gives the stored power-on text, the display mode (Settings[0]) and its sub-setting
  // (Settings[15]). It also gives the expected seven-character power-on cell and the caption
  // numbers, joined by '+', that make up the display cell.
  void optionPowerOnTextAndDisplayMode_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("display");
    QTest::addColumn<int>("sub");
    QTest::addColumn<QString>("powerOn");
    QTest::addColumn<QString>("shown");
    // the display mode's texts: 1750-1752, its sub-setting 1773/1774
    QTest::newRow("seven empty boxes, sub-setting shown") << "              " << 1 << 1
                                                          << "       " << "1751+1774";
    // Only the first seven characters print, blanks kept: "AB D EFGHIJKLM" becomes "AB D EF".
    QTest::newRow("blank inside, first sub-setting") << "AB D EFGHIJKLM" << 1 << 0 << "AB D EF"
                                                     << "1751+1773";
    // A short text is padded with spaces to seven characters. In mode 2 no sub-setting caption
    // follows, although sub is 1.
    QTest::newRow("short text, third mode") << "Hi" << 2 << 1 << "Hi     " << "1752";
    QTest::newRow("first mode") << "Welcome" << 0 << 1 << "Welcome" << "1750";
  }
  void optionPowerOnTextAndDisplayMode() {
    QFETCH(QString, stored);
    QFETCH(int, display);
    QFETCH(int, sub);
    QFETCH(QString, powerOn);
    QFETCH(QString, shown);
    Option().PowerOnText = stored.toStdString();
    Option().Settings[0] = static_cast<Integer>(display);
    Option().Settings[15] = static_cast<Integer>(sub);
    const auto lines = f_.PrintPage(3, Lang(1701));
    QVERIFY(lines.size() > 2);
    QCOMPARE(Cell(lines[1], 35), powerOn);
    QString expected;
    // Example: "1751+1774" gives Lang(1751) followed directly by Lang(1774), with nothing between
    // them.
    for (const QString& id : shown.split('+')) expected += Lang(id.toInt());
    QCOMPARE(Cell(lines[2], 50), expected);
  }

  // A check box prints its on/off text; a stored value the dialog shows unticked prints "OFF".
  void optionCheckTexts_data() {
    // Stored values other than 0 and 1 are expected to print like 0.
    QTest::addColumn<int>("lang");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("printed");
    QTest::newRow("0 in English") << 1 << 0 << "OFF";
    QTest::newRow("0 in Chinese") << 2 << 0 << QString::fromUtf8("关");
    QTest::newRow("1 in English") << 1 << 1 << "ON";
    QTest::newRow("1 in Chinese") << 2 << 1 << QString::fromUtf8("开");
    QTest::newRow("2, shown unticked") << 1 << 2 << "OFF";
  }
  void optionCheckTexts() {
    QFETCH(int, lang);
    QFETCH(int, stored);
    QFETCH(QString, printed);
    ModMain::SetLanguage(lang);
    Option().Settings[18] = static_cast<Integer>(stored);  // microphone lock, Check1(2)
    const auto lines = f_.PrintPage(3, Lang(1701));
    QCOMPARE(lines.size(), std::size_t(23));
    QCOMPARE(lines[21].cells[0].text, Lang(1732));
    QCOMPARE(Cell(lines[21], 55), printed);
  }

  // A box in its grey state has no on/off text: its value prints empty.
  void greyCheckBoxPrintsNothing() {
    // Calls ModPrint::CheckText directly on a bare tristate box in each language. Partially
    // checked must give an empty string, while checked gives the language's "on" word.
    for (int lang : {1, 2}) {
      ModMain::SetLanguage(lang);
      QCheckBox box;
      box.setTristate(true);
      box.setCheckState(Qt::PartiallyChecked);
      QCOMPARE(ModPrint::CheckText(&box), QString());
      box.setCheckState(Qt::Checked);
      QCOMPARE(ModPrint::CheckText(&box), lang == 1 ? QString("ON") : QString::fromUtf8("开"));
    }
  }

  // ---- DTMF -------------------------------------------------------------------------------

  void dtmfPage() {
    // Only the first CodeLen characters of a code print, and E and F appear as * and #. For
    // example, "12E4F" with length 5 prints "12*4#".
    Dtmf().Memories[0].Code = "12E4F";
    Dtmf().Memories[0].CodeLen = 5;
    // A memory of length 0 prints its label alone, whatever Code holds.
    Dtmf().Memories[1].Code = "999";  // length 0: nothing
    Dtmf().Memories[1].CodeLen = 0;
    // Length 2 cuts "ABCD" to "AB".
    Dtmf().Memories[15].Code = "ABCD";
    Dtmf().Memories[15].CodeLen = 2;
    Dtmf().PTTIDBegin.Code = "123";
    Dtmf().PTTIDBegin.CodeLen = 3;
    Dtmf().KillCode.Code = "55555";
    Dtmf().KillCode.CodeLen = 5;
    Dtmf().StunCode.CodeLen = 0;
    Dtmf().OwnID = "42";
    Dtmf().GroupCode = 11;  // "B"
    const auto lines = f_.PrintPage(4, "DTMF");
    // 33 lines: the heading, then 12 setting rows, memories M1 to M16 and four code rows.
    QCOMPARE(lines.size(), std::size_t(33));
    std::vector<int> steps(32, 1);
    steps[0] = 3;
    QCOMPARE(Steps(lines), steps);

    QStringList labels;
    for (int id : {1620, 1621, 3002, 1604, 1605, 1606, 1607, 1608, 1609, 1610, 1611, 1612})
      labels << Lang(id);
    for (int m = 1; m <= 16; ++m) labels << "M" + QString::number(m);
    for (int id : {60302, 60303, 60069, 60093}) labels << Opt(id);
    for (int r = 0; r < 32; ++r) {
      const Line& l = lines[r + 1];
      QVERIFY(At(l.cells[0], 10));
      QCOMPARE(l.cells[0].text, labels[r]);
      QVERIFY(!labels[r].isEmpty());
      // Setting values stand at 50. Memory and code values stand at 35.
      if (l.cells.size() > 1) QVERIFY(At(l.cells[1], r < 12 ? 50 : 35));
    }
    QCOMPARE(Cell(lines[3], 50), QString("420"));  // the own ID completed to three digits
    // Rows 13 to 28 are M1 to M16. Rows 29 to 32 are the code rows in the order of captions 60302,
    // 60303, 60069 and 60093, filled from PTTIDBegin, an unset code, KillCode and StunCode.
    QCOMPARE(Cell(lines[5], 50), QString("B"));
    QCOMPARE(Cell(lines[12], 50), QString("OFF"));
    QCOMPARE(Cell(lines[13], 35), QString("12*4#"));
    QCOMPARE(lines[14].cells.size(), std::size_t(1));  // a code of length 0
    QCOMPARE(Cell(lines[28], 35), QString("AB"));
    QCOMPARE(Cell(lines[29], 35), QString("123"));
    QCOMPARE(lines[30].cells.size(), std::size_t(1));
    QCOMPARE(Cell(lines[31], 35), QString("55555"));
    QCOMPARE(lines[32].cells.size(), std::size_t(1));
    // the PTT-ID mode is hidden in the dialog and not printed
    QVERIFY(!f_.last->Find(Lang(1622)));
  }

  // Prints the page twice, with side tone 0 and then 1. Row 12 must carry caption 1612 and switch
  // from the Chinese "off" word to the "on" word.
  void dtmfSideToneInChinese() {
    ModMain::SetLanguage(2);
    Dtmf().SideTone = 0;
    auto lines = f_.PrintPage(4, "DTMF");
    QCOMPARE(lines.size(), std::size_t(33));
    QCOMPARE(lines[12].cells[0].text, Lang(1612));
    QCOMPARE(Cell(lines[12], 50), QString::fromUtf8("关"));
    Dtmf().SideTone = 1;
    lines = f_.PrintPage(4, "DTMF");
    QCOMPARE(Cell(lines[12], 50), QString::fromUtf8("开"));
  }

  // Values outside the dialog's ranges print as the dialog corrects them; the working record is
  // never touched, not even while the section prints.
  void dtmfCorrectionsArePrintedNotStored() {
    // Each of these lies outside what the dialog accepts. The printed cells below must show the
    // corrected value.
    Dtmf().Separator = 3;      // shown as "*"
    Dtmf().DigitTime = 9;      // shown as the first entry
    Dtmf().SideTone = 5;       // shown unticked
    Dtmf().OwnID = "x1";       // shown as "000"
    const auto before = printtest::Snapshot();
    int checked = 0;
    // onText is called with each printed item. It re-compares the snapshot there, so a change made
    // and undone during the run would still fail.
    f_.onText = [&](const Item&) {
      ++checked;
      QVERIFY(printtest::Snapshot() == before);
    };
    const auto lines = f_.PrintPage(4, "DTMF");
    QCOMPARE(lines.size(), std::size_t(33));
    QCOMPARE(Cell(lines[4], 50), QString("*"));
    // The out-of-range digit time prints as the dialog's first entry, "30" plus the unit caption
    // 1780.
    QCOMPARE(Cell(lines[2], 50), "30" + Lang(1780));
    QCOMPARE(Cell(lines[3], 50), QString("000"));
    QCOMPARE(Cell(lines[12], 50), QString("OFF"));
    // More than 40 calls show that the comparison really ran throughout the section.
    QVERIFY(checked > 40);
    QVERIFY(printtest::Snapshot() == before);
    // Checks one field by value as well: the 3 must still be stored, not the "*" shown.
    QCOMPARE(Dtmf().Separator, Integer(3));
  }

  // ---- two-tone ---------------------------------------------------------------------------

  void twoTonePageWithoutCodes_data() {
    // The side tone is stored in Header[11]. Its printed word is the last cell of the page.
    QTest::addColumn<int>("lang");
    QTest::addColumn<int>("sideTone");
    QTest::addColumn<QString>("printed");
    QTest::newRow("English, side tone off") << 1 << 0 << "OFF";
    QTest::newRow("Chinese, side tone on") << 2 << 1 << QString::fromUtf8("开");
  }
  void twoTonePageWithoutCodes() {
    QFETCH(int, lang);
    QFETCH(int, sideTone);
    QFETCH(QString, printed);
    ModMain::SetLanguage(lang);
    TwoTone().Header[11] = static_cast<Byte>(sideTone);
    // With the only code marked empty, no code lines follow.
    TwoTone().Entries[0].IsEmpty = 1;  // new data's only code
    const auto lines = f_.PrintPage(5, Opt(60051));
    // Nine lines: the heading, sub-heading 60044 and three rows, then sub-heading 60043 and three
    // rows. Each sub-heading sits 3 steps below what precedes it and at x = 5.
    QCOMPARE(lines.size(), std::size_t(9));  // nothing below the check-box row
    QCOMPARE(Steps(lines), (std::vector<int>{3, 1, 1, 1, 3, 1, 1, 1}));

    QCOMPARE(lines[1].cells.size(), std::size_t(1));
    QVERIFY(At(lines[1].cells[0], 5));
    QCOMPARE(lines[1].cells[0].text, Opt(60044));
    QCOMPARE(lines[5].cells.size(), std::size_t(1));
    QVERIFY(At(lines[5].cells[0], 5));
    QCOMPARE(lines[5].cells[0].text, Opt(60043));
    for (int r : {2, 3, 4, 6, 7, 8})
      QCOMPARE(Columns(lines[r]), (std::vector<double>{10, 35, 55, 75}));

    const QString tone = Opt(60056);
    // Each row holds two label/value pairs at x = 10, 35, 55 and 75.
    const QStringList expected[6] = {
        {Opt(60049), "A-B", Opt(60050), Opt(60057)},
        {"A" + tone, "321.7", "B" + tone, "928.1"},
        {"C" + tone, "626.5", "D" + tone, "2043.8"},
        {Opt(60045), "0.5", Opt(60046), "0.5"},
        {Opt(60047), "1.0", Opt(60048), "0"},
        {Opt(60307), "0.0", Opt(60312), printed}};
    const int rows[6] = {2, 3, 4, 6, 7, 8};
    for (int k = 0; k < 6; ++k)
      for (int c = 0; c < 4; ++c) QCOMPARE(lines[rows[k]].cells[c].text, expected[k][c]);
  }

  // Used codes two to a line, left half first; unused codes and codes without a first tone
  // leave no gap.
  void twoToneCodes() {
    // Code(1000, 2000, "ONE") prints its tones as "100.0" and "200.0". Entry 4 has no second tone
    // and no name, so only its number and "300.0" print.
    auto& e = TwoTone().Entries;
    e[0] = Code(1000, 2000, "ONE");
    e[4] = Code(3000, 0, "");
    TwoToneEntry named = Code(1200, 1300, "NOTONE");
    // Clearing Div1 drops entry 7 entirely. Entry 23 therefore starts the second line's left half,
    // and "7" appears nowhere.
    named.Div1 = {0, 0};  // no first tone: the dialog shows nothing for it
    e[7] = named;
    e[23] = Code(1500, 1600, "LAST");
    const auto lines = f_.PrintPage(5, Opt(60051));
    // Eleven lines: the nine of the empty page plus two code lines.
    QCOMPARE(lines.size(), std::size_t(11));
    QCOMPARE(Steps(lines).back(), 1);
    QCOMPARE(Steps(lines)[8], 1);  // directly below the check-box row

    const Line& first = lines[9];
    // Left half: number, first tone, second tone and name at 10, 13, 20 and 27. Entry 4 starts the
    // right half at 55 and 58.
    QCOMPARE(Columns(first), (std::vector<double>{10, 13, 20, 27, 55, 58}));
    const QStringList texts = {"0", "100.0", "200.0", "ONE", "4", "300.0"};
    for (int c = 0; c < 6; ++c) QCOMPARE(first.cells[c].text, texts[c]);
    const Line& second = lines[10];
    QCOMPARE(Columns(second), (std::vector<double>{10, 13, 20, 27}));
    QCOMPARE(second.cells[0].text, QString("23"));
    QCOMPARE(second.cells[3].text, QString("LAST"));
    QVERIFY(!f_.last->Find("NOTONE"));
    QVERIFY(!f_.last->Find("7"));
  }

  // ---- embedded information ---------------------------------------------------------------

  void emgPage_data() {
    // Labels are in row order. The Chinese list is split on '|', and each piece is compared
    // exactly as written, spaces included.
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("English") << 1 << "Embedded Message"
                             << QStringList{"Area Code",       "Manufacture Code",
                                            "User Code",       "Radio Type",
                                            "Frequency",       "Serial Number",
                                            "Producted Date",  "Maintained Date",
                                            "Version",         "Maintained Description",
                                            "Dealer Code",     "Stock Date",
                                            "Sell Date",       "Seller"};
    QTest::newRow("Chinese") << 2 << QString::fromUtf8("嵌入信息")
                             << QString::fromUtf8(
                                    "销售区号|生产批号|客户代码|机型|频段|序列号|出厂日期|"
                                    "维修日期|固件版本|维修原因 |经销商代码|入库时间|销售时间|"
                                    "经手人")
                                    .split('|');
  }
  void emgPage() {
    QFETCH(int, lang);
    QFETCH(QString, heading);
    QFETCH(QStringList, labels);
    ModMain::SetLanguage(lang);
    RadioInfoRecord& r = ModGlobeV::RadioInfo;
    r.AreaCode = "0755";
    r.LotNo = "L123";
    r.CustomerCode = "C9";
    // A band outside the dialog's list prints as its first entry, "Band 1".
    r.Band = 7;                             // outside the list: its first entry
    // The length argument keeps the leading NUL. A serial number starting with NUL prints nothing.
    r.SerialNo = std::string("\0SN42", 5);  // starts with a NUL: nothing
    r.ProduceDate = "2023-01-02";
    r.RepairDate = "";
    r.FirmwareVersion = "V1.02";
    r.RepairReason = "Screen replaced";
    r.DealerCode = "D-77";
    r.StockDate = "2023-02-03";
    r.SellDate = "2023-04-05";
    r.Seller = "Lee";
    const auto before = printtest::Snapshot();
    // The embedded-information section is print item 8. It gives the heading plus 14 rows.
    const auto lines = f_.PrintPage(8, heading);
    QCOMPARE(lines.size(), std::size_t(15));
    std::vector<int> steps(14, 1);
    steps[0] = 3;
    QCOMPARE(Steps(lines), steps);
    const QString values[14] = {"0755",       "L123", "C9",         "<model>",
                                "Band 1",     "",     "2023-01-02", "",
                                "V1.02",      "Screen replaced",    "D-77",
                                "2023-02-03", "2023-04-05",         "Lee"};
    for (int k = 0; k < 14; ++k) {
      const Line& l = lines[k + 1];
      QVERIFY(At(l.cells[0], 10));
      QCOMPARE(l.cells[0].text, labels[k]);
      // The radio-type row is checked against ModMain::ModelName, not against a stored field.
      const QString value = k == 3 ? QString::fromStdString(ModMain::ModelName) : values[k];
      // An empty expected value means the row holds its label alone. Here that is the serial
      // number and the repair date.
      if (value.isEmpty()) {
        QCOMPARE(l.cells.size(), std::size_t(1));
      } else {
        QCOMPARE(l.cells.size(), std::size_t(2));
        QVERIFY(At(l.cells[1], 35));
        QCOMPARE(l.cells[1].text, value);
      }
    }
    // the dealer frame's caption is not printed
    QVERIFY(!f_.last->Find(lang == 1 ? "Dealer Information" : QString::fromUtf8("经销商信息")));
    // The snapshot comparison shows that printing wrote nothing back into the working data.
    QVERIFY(printtest::Snapshot() == before);
  }

  // A repair reason of its full 96 characters is printed whole on the sheet, on its row.
  void emgLongRepairReasonEndsOnTheSheet() {
    const std::string reason =
        "Display cracked after drop; replaced LCD, front case and PTT rubber, re-aligned TX power";
    // Pads the reason with dots to exactly 96 characters.
    ModGlobeV::RadioInfo.RepairReason = reason + std::string(96 - reason.size(), '.');
    const auto lines = f_.PrintPage(8, "Embedded Message");
    QCOMPARE(lines.size(), std::size_t(15));
    const Line& row = lines[10];
    QCOMPARE(row.cells[0].text, QString("Maintained Description"));
    QCOMPARE(row.cells[1].text, QString::fromStdString(ModGlobeV::RadioInfo.RepairReason.text()));
    const auto& value = row.cells[1];
    QVERIFY(At(value, 35));
    // The long value must be drawn below size 10, and its width measured at that size must end
    // within ModPrint::SheetWidth. Its row and the line spacing must stay as on a normal page.
    QVERIFY(value.size < 10);
    QVERIFY(value.x + printtest::TextWidth(value.text, value.size, false) <=
            ModPrint::SheetWidth);
    std::vector<int> steps(14, 1);
    steps[0] = 3;
    QCOMPARE(Steps(lines), steps);
  }

  // ---- alarm ------------------------------------------------------------------------------

  void alertPage_data() {
    // A stored 3 is expected to print as off, like 0.
    QTest::addColumn<int>("lang");
    QTest::addColumn<int>("detect");
    QTest::addColumn<QString>("printed");
    QTest::newRow("English, detection off") << 1 << 0 << "OFF";
    QTest::newRow("Chinese, detection off") << 2 << 0 << QString::fromUtf8("关");
    QTest::newRow("Chinese, stored 3 shows off") << 2 << 3 << QString::fromUtf8("关");
    QTest::newRow("English, detection on") << 1 << 1 << "ON";
  }
  void alertPage() {
    QFETCH(int, lang);
    QFETCH(int, detect);
    QFETCH(QString, printed);
    ModMain::SetLanguage(lang);
    Alert().AutoDetect = static_cast<Byte>(detect);
    Alert().AlarmTime = 5;
    Alert().LoneWorkerTime = 30;
    // The alarm section is print item 9. Its lines are the heading, nine alarm rows, the
    // lone-worker caption and three lone-worker rows.
    const auto lines = f_.PrintPage(9, Lang(2600));
    QCOMPARE(lines.size(), std::size_t(14));  // 13 lines after the heading
    std::vector<int> steps(13, 1);
    steps[0] = 3;
    QCOMPARE(Steps(lines), steps);

    // Caption 2609 is skipped here, and the check further down confirms that it is not printed.
    const int alarm[9] = {2602, 2603, 2604, 2605, 2606, 2607, 2608, 2610, 2611};
    for (int r = 0; r < 9; ++r) {
      const Line& l = lines[r + 1];
      QVERIFY(At(l.cells[0], 10));
      QCOMPARE(l.cells[0].text, Lang(alarm[r]));
      if (l.cells.size() > 1) QVERIFY(At(l.cells[1], 45));
    }
    // Row 1 carries caption 2630. Row 4 prints AlarmTime as "5".
    QCOMPARE(Cell(lines[1], 45), Lang(2630));
    QCOMPARE(Cell(lines[4], 45), QString("5"));
    QVERIFY(!f_.last->Find(Lang(2609)));  // the emergency-channel group is not printed

    QCOMPARE(lines[10].cells.size(), std::size_t(1));
    QVERIFY(At(lines[10].cells[0], 10));
    QCOMPARE(lines[10].cells[0].text, Lang(2612));
    const int lone[3] = {2613, 2614, 2615};
    for (int r = 0; r < 3; ++r) {
      const Line& l = lines[11 + r];
      QCOMPARE(Columns(l), (std::vector<double>{15, 50}));
      QCOMPARE(l.cells[0].text, Lang(lone[r]));
    }
    // The first lone-worker row carries the auto-detect word. The third carries LoneWorkerTime.
    QCOMPARE(Cell(lines[11], 50), printed);
    QCOMPARE(Cell(lines[13], 50), QString("30"));
  }

  // ---- together ---------------------------------------------------------------------------

  // After a two-page channel section each section fills one page of its own, in the fixed order;
  // no hidden dialog outlives the run, printed or failed.
  void sectionsFollowTheChannels() {
    printtest::FillChannels({1, 2, 3, 4, 5, 6});
    // The items are passed out of order. The headings must still land on pages 3 to 7 as option,
    // DTMF, two-tone, embedded information and alarm.
    QVERIFY(f_.Print({9, 5, 8, 3, 0, 4}));
    const RecordingPrinter& p = *f_.last;
    QCOMPARE(p.pagesBegun, 7);
    const QString headings[] = {Lang(1701), "DTMF", Opt(60051), "Embedded Message", Lang(2600)};
    for (int k = 0; k < 5; ++k) {
      const Item* h = p.Find(headings[k]);
      QVERIFY(h);
      QCOMPARE(h->page, 3 + k);
      QVERIFY(At(*h, 5));
      // The last item on each page is that page's footer, numbered straight on from the channel
      // pages.
      QCOMPARE(p.OnPage(3 + k).back().text, "- " + QString::number(3 + k) + " -");
    }
    printtest::CheckFooterClear(p);
    QCOMPARE(Hidden(), 0);

    // Fails the run on each settings page in turn. Print must report failure, the printer must be
    // killed and no dialog may survive.
    for (int page = 3; page <= 7; ++page) {
      f_.failOnPage = page;
      QVERIFY(!f_.Print({0, 3, 4, 5, 8, 9}));
      QVERIFY(f_.last->killed);
      QCOMPARE(Hidden(), 0);
    }
  }
};

QTEST_MAIN(PrintSettingsTest)
#include "PrintSettingsTest.moc"

// The five-tone dialog on real widgets: the hidden load, the settings shown and stored, the own-ID
// box, the PTT-ID boxes, the code list with its editors, OK and Cancel.
#include "app/editors/fivetone/Frm5Tone.h"
#include "app/editors/settings/tests/SettingsTestData.h"
#include "app/kit/FlexGrid.h"
#include "app/kit/Kit.h"
#include "app/kit/Module1.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModShowFreFun.h"
#include "tests/support/TestEnv.h"
#include "tests/support/LookCheck.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

using ModGlobeV::WorkingRadioData;
using settingstest::Items;

namespace {

// Gives the five-tone block of the working radio record, which the dialog must leave alone until
// OK (and partly on Cancel).
FiveToneData& Working() { return WorkingRadioData.Signal.FiveTone; }
// Gives the five-tone block of the edit copy, where the dialog keeps every change until OK copies
// it to the working record.
FiveToneData& Edited() { return ModDataDefine::SignalEditCopy.FiveTone; }

// Code number k in use with a code in stored form.
void SetCode(int k, const std::string& code, int len = -1) {
  // Callers pass a code number from 0; this array index is one below the grid row that shows it,
  // so code 3 is grid row 4.
  FiveToneEntry& e = Working().Entries[static_cast<std::size_t>(k)];
  e.IsEmpty = 0;
  e.Code = code;
  // A negative len takes the code's own size; a given len lets a test store a length longer or
  // shorter than the code text, as the rows for codes 5 and 6 do.
  e.CodeLen = static_cast<Byte>(len < 0 ? static_cast<int>(code.size()) : len);
  e.Standard = 0;
  e.ToneLen = 70;
}

// Compares codes by their text form, so tests can check a code regardless of how it is stored.
std::string Code(const FiveToneEntry& e) { return e.Code.text(); }

}  // namespace

// Each test builds the dialog on real widgets, drives it with mouse and key events, and checks
// both the widgets and the working and edit-copy records.
class Frm5ToneTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testenv::TempProgramDir> dir_;
  // Stands in for the message box: it records each message shown and gives back the scripted
  // answer, so tests can count messages and choose OK or Cancel.
  std::unique_ptr<testenv::ScriptedMsgBox> msg_;
  // Owned here so cleanup destroys the dialog after every test, even when a check fails midway.
  std::unique_ptr<Frm5Tone> d_;
  // Counts calls to the redraw hook set in initTestCase; OK is expected to trigger it once.
  int redraws_ = 0;

  // Loads and shows the dialog (without the modal loop) as the active window.
  Frm5Tone* Open() {
    // A new dialog each time, so no state is carried over from an earlier Open in the same test.
    d_ = std::make_unique<Frm5Tone>();
    d_->Load();
    d_->show();
    QApplication::setActiveWindow(d_.get());
    // Focus checks need the dialog to be the active window; a null return makes the caller's
    // QVERIFY fail instead of running on an inactive dialog.
    if (!QTest::qWaitForWindowActive(d_.get())) return nullptr;
    return d_.get();
  }

  FlexGrid* Grid() { return d_->MSHFlexGrid1; }

  void ClickCell(int row, int col) {
    // Scrolls the cell into view first, so its rectangle lies inside the viewport when the click
    // lands; the model row is one below the grid row.
    Grid()->scrollTo(Grid()->model()->index(row - 1, col));
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, Grid()->CellRect(row, col).center());
  }

  void ClickBox(QLineEdit* box) {
    QTest::mouseClick(box, Qt::LeftButton);
    // Lets the focus change and any editor commit finish before the test looks at the widgets.
    QApplication::processEvents();
  }

  // Replaces the focused box's text by typing.
  static void Type(QLineEdit* box, const QString& text) {
    // Typing goes to the focused widget, so the caller must have put the focus here; otherwise the
    // check fails.
    QVERIFY(box->hasFocus());
    box->selectAll();
    // Select all and Backspace empty the box even when text is empty, which tests use to clear a
    // code.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
  }

  // The editor lies over the cell and the cell is the current one.
  bool EditorOver(QWidget* ed, int row, int col) {
    const QRect cell = Grid()->CellRect(row, col);
    // The editor is a child of the dialog, so the cell's top-left in viewport coordinates is
    // mapped into dialog coordinates before comparing.
    const QPoint at = Grid()->viewport()->mapTo(d_.get(), cell.topLeft());
    // Also checks that the grid's current cell and the dialog's CurTone5Row and CurTone5Col agree,
    // so an editor placed right but tracked wrong still fails.
    return ed->isVisible() && ed->geometry().topLeft() == at &&
           ed->width() == cell.width() && Grid()->Row() == row && Grid()->Col() == col &&
           d_->CurTone5Row == row && d_->CurTone5Col == col;
  }

  bool NoEditor() {
    // Text3, Combo2, Combo3 and Text6 are the cell editors for code, standard, tone length and
    // name.
    return d_->Text3->isHidden() && d_->Combo2->isHidden() && d_->Combo3->isHidden() &&
           d_->Text6->isHidden();
  }

  QString Msg900C() {
    // The message text is read through the same section lookup as the dialog's, so the comparison
    // holds in either language.
    return QString::fromStdString(ModFunLang::GetSectionText("MSG", "900C", 512));
  }

 private slots:
  void initTestCase() {
    // The dialog's texts come from built-in resources, which must be registered before any form
    // loads.
    vqInitBuiltinResources();
    // True gives the program directory its language files; withoutLanguageFileListsKeepTheirLength
    // swaps in a directory without them and then restores this one.
    dir_ = std::make_unique<testenv::TempProgramDir>(true);
    // Replaces the redraw hook with a counter, so tests can check how many times the list is shown
    // again.
    ModShowFreFun::ReShowListByData = [this] { ++redraws_; };
    platform::SetAppTitle("VQ_471");
  }

  // Each test starts from fresh data in language 1 with a five-digit own ID of 12345, so the
  // dialog accepts leaving the own-ID box unless a test changes it.
  void init() {
    msg_ = std::make_unique<testenv::ScriptedMsgBox>();
    ModMain::SetLanguage(1);
    settingstest::Data::NewData(0);
    Working().OwnID = "12345";
    redraws_ = 0;
  }

  void cleanup() {
    // The dialog is destroyed before the scripted message box, so messages raised while the dialog
    // closes still reach the script.
    d_.reset();
    msg_.reset();
  }

  // ------------------------------------------------------------------ load

  void hiddenLoadFillsEveryControlAndLeavesTheWorkingData() {
    // A code in use makes Load fill a grid row, while the check below shows the working record
    // comes out equal.
    SetCode(3, "E154321E414243");
    const RadioDataRecord before = WorkingRadioData;
    // Built on the stack and never shown by Load itself, so the load fills every control while the
    // dialog stays hidden.
    Frm5Tone d;
    d.Load();
    QVERIFY(d.Loaded() && !d.isVisible() && d.FormLoaded());
    QVERIFY(WorkingRadioData == before);

    QCOMPARE(d.windowTitle(), QString("Five-Tone"));
    QVERIFY(d.windowFlags() & Qt::Tool);
    // The size is given in twips and turned into pixels by kit::Twips, so the check holds at any
    // screen resolution.
    QCOMPARE(d.size(), QSize(kit::Twips(13725), kit::Twips(9570)));
    QCOMPARE(d.Label1[0]->text(), QString("Own ID"));
    QCOMPARE(d.Label1[1]->text(), QString("Standard"));
    QCOMPARE(d.Label1[5]->text(), QString("Auto Reset Time (s)"));
    QCOMPARE(d.Label1[12]->text(), QString("First Code Delay (ms)"));
    QCOMPARE(d.Check1->text(), QString("Side Tone"));
    QCOMPARE(d.Frame1[0]->title(), QString("PTT-ID begin code"));
    QCOMPARE(d.Frame1[1]->title(), QString("PTT-ID end code"));
    QCOMPARE(d.Label2[1]->text(), QString("Code"));
    QCOMPARE(d.Command4->text(), QString("User Tones..."));
    for (QPushButton* b : {d.Command1, d.Command2, d.Command3})
      QCOMPARE(b->text(), QString("Special Call"));
    QCOMPARE(d.CommandOK->text(), QString("OK"));
    QCOMPARE(d.CommandCancel->text(), QString("Cancel"));
    QCOMPARE(d.Label3->text(), QString("Information Code"));
    QCOMPARE(d.Label4[3]->text(), QString("Name"));
    // Combo1 starts at index 1; index 0 has no list because Label1[0] belongs to the own-ID box
    // Text2.
    QVERIFY(d.Combo1[0] == nullptr);

    // every caption ends 100 twips before its field
    auto endsBefore = [](const QLabel* l, const QWidget* field) {
      // The caption's right edge plus 100 twips must equal the field's left edge exactly.
      return l->x() + l->width() + kit::Twips(100) == field->x();
    };
    QVERIFY(endsBefore(d.Label1[0], d.Text2));
    for (int i = 1; i <= 12; ++i) QVERIFY2(endsBefore(d.Label1[i], d.Combo1[i]), qPrintable(QString::number(i)));
    QVERIFY(endsBefore(d.Label3, d.Combo6));
    QVERIFY(endsBefore(d.Label4[0], d.Combo7[0]));
    QVERIFY(endsBefore(d.Label4[2], d.Text5));

    // lists in their order
    const QStringList standards{"ZVEI1", "ZVEI2", "ZVEI3", "PZVEI", "DZVEI", "PDZVEI",
                                "CCIR1", "CCIR2", "PCCIR", "EEA", "EURO SIGNAL", "NATEL",
                                "MODAT", "CCITT", "EIA", "User Defined"};
    // The standard lists of the settings, the cell editor and both PTT-ID boxes share the same
    // sixteen entries in the same order.
    for (QComboBox* c : {d.Combo1[1], d.Combo2, d.Combo4[0], d.Combo4[1]})
      QCOMPARE(Items(c), standards);
    for (QComboBox* c : {d.Combo1[3], d.Combo3, d.Combo5[0], d.Combo5[1]}) {
      // 71 items, from 30 to 100 in steps of one, so a stored tone length of 55 shows as item
      // "55".
      QCOMPARE(c->count(), 71);
      QCOMPARE(c->itemText(0), QString("30"));
      QCOMPARE(c->itemText(70), QString("100"));
    }
    QCOMPARE(Items(d.Combo1[2]), (QStringList{"None", "Alert", "Alert and Reply"}));
    QCOMPARE(Items(d.Combo7[1]), Items(d.Combo1[2]));
    for (int i : {4, 6, 8}) {
      // 255 items counting up in tens, so item 254 is 2550 and a stored 30 shows as "300".
      QCOMPARE(d.Combo1[i]->count(), 255);
      QCOMPARE(d.Combo1[i]->itemText(254), QString("2550"));
    }
    QCOMPARE(d.Combo1[5]->count(), 251);
    // The auto-reset time is shown in tenths of a second: item 3 is "0.3" and a stored 25 shows as
    // "2.5".
    QCOMPARE(d.Combo1[5]->itemText(3), QString("0.3"));
    QCOMPARE(d.Combo1[5]->itemText(250), QString("25.0"));
    QCOMPARE(d.Combo1[7]->count(), 72);
    // "Off" comes first and the values then go up in fives, so a stored 20 shows as "20".
    QCOMPARE(d.Combo1[7]->itemText(0), QString("Off"));
    QCOMPARE(d.Combo1[7]->itemText(1), QString("5"));
    QCOMPARE(d.Combo1[9]->count(), 256);
    QCOMPARE(d.Combo1[9]->itemText(0), QString("0"));
    // These letters give the pause digit: B stands for a stored 11, C for 12.
    QCOMPARE(Items(d.Combo1[10]), (QStringList{"Off", "B", "C", "D", "F"}));
    QCOMPARE(d.Combo1[11]->count(), 201);
    QCOMPARE(d.Combo1[11]->itemText(200), QString("2000"));
    QCOMPARE(d.Combo1[12]->count(), 251);
    QCOMPARE(d.Combo6->count(), 16);
    QCOMPARE(d.Combo7[0]->count(), 8);
    QCOMPARE(d.Combo7[0]->itemText(3), QString("Remote kill code"));

    // the grid: headings, widths in twips, colours, numbers, no current editor
    FlexGrid* g = d.MSHFlexGrid1;
    // One heading row plus 100 code rows, numbered from 0, so the last row shows "99".
    QCOMPARE(g->Rows(), 101);
    QCOMPARE(g->Cols(), 6);
    QStringList heads;
    for (int c = 0; c < 6; ++c) heads << g->TextMatrix(0, c);
    QCOMPARE(heads, (QStringList{"No.", "Special Call", "Code", "Standard", "Tone Length (ms)",
                                 "Name"}));
    // (the standard's column is wide enough for its list editor's "EURO SIGNAL")
    const double widths[] = {400, 1200, 4300, 1700, 1800, 1050};
    // Widths are compared after a round trip through pixels, since the grid keeps whole pixels.
    for (int c = 0; c < 6; ++c)
      QCOMPARE(g->ColWidth(c), Module1::PixelsToTwips(Module1::TwipsToPixels(widths[c])));
    QCOMPARE(g->CellForeColor(0, 4), QColor(0, 0, 155));
    QCOMPARE(g->CellForeColor(100, 0), QColor(0, 0, 255));
    QCOMPARE(g->TextMatrix(100, 0), QString("99"));
    // Row 4 holds code 3 stored above, which the grid lists as a message.
    QCOMPARE(g->TextMatrix(4, 1), QString("Message"));
    // After loading, the grid's current cell is row 100, column 0, and no editor is open
    // (CurTone5Row 0).
    QCOMPARE(g->Row(), 100);
    QCOMPARE(g->Col(), 0);
    QCOMPARE(d.CurTone5Row, Integer(0));
    QVERIFY(d.Text3->isHidden() && d.Combo2->isHidden() && d.Combo3->isHidden() &&
            d.Text6->isHidden());

    // no context menu in the own-ID and code boxes while loaded; the unload gives it back
    auto menuOpens = [](QLineEdit* box) {
      // A keyboard context-menu event at a point inside the box; any menu it opens becomes the
      // active popup and is closed again at once.
      QContextMenuEvent e(QContextMenuEvent::Keyboard, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
      QApplication::sendEvent(box, &e);
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu) menu->close();
      return menu != nullptr;
    };
    d.show();
    // While the dialog is loaded, none of the own-ID, code and PTT-ID boxes opens a context menu.
    for (QLineEdit* t : {d.Text2, d.Text3, d.Text4[0], d.Text4[1]}) QVERIFY(!menuOpens(t));
    // After Unload the dialog is hidden and no longer loaded, and the own-ID box opens its menu
    // again.
    d.Unload();
    QVERIFY(!d.Loaded() && !d.isVisible());
    d.show();
    QVERIFY(menuOpens(d.Text2));
  }

  void withoutLanguageFileListsKeepTheirLength() {
    // A directory without language files, so every text lookup gives an empty string.
    dir_ = std::make_unique<testenv::TempProgramDir>();  // no language files, none built in
    Frm5Tone d;
    d.Load();
    QCOMPARE(d.windowTitle(), QString());
    QCOMPARE(d.MSHFlexGrid1->TextMatrix(0, 2), QString());
    // The lists keep their item count with empty texts, so positions still match the stored
    // values.
    QCOMPARE(Items(d.Combo1[2]), (QStringList{"", "", ""}));
    QCOMPARE(d.Combo7[0]->count(), 8);
    QCOMPARE(d.Combo1[1]->count(), 16);
    QCOMPARE(d.Combo1[1]->itemText(15), QString());
    QCOMPARE(d.Combo1[4]->count(), 255);
    // Gives later tests back the directory with language files.
    dir_ = std::make_unique<testenv::TempProgramDir>(true);
  }

  // ------------------------------------------------------------------ settings

  // In both languages every list shows its longest item whole ("EURO SIGNAL", "Alert and
  // Reply", "Remote stun code"), and the settings column stays clear of the second column.
  void listsShowTheirLongestItems() {
    for (int lang : {1, 2}) {
      // Each language opens its own dialog, since the texts are set at load.
      ModMain::SetLanguage(lang);
      Frm5Tone* d = Open();
      QVERIFY(d);
      // NarrowLists names every list too narrow for its longest item; an empty join means none.
      QCOMPARE(testenv::NarrowLists(d).join("; "), QString());
      for (int i = 1; i <= 10; ++i)
        for (QWidget* w : {static_cast<QWidget*>(d->Label1[11]), static_cast<QWidget*>(d->Label1[12]),
                           static_cast<QWidget*>(d->Check1)})
          QVERIFY2(!d->Combo1[i]->geometry().intersects(w->geometry()), qPrintable(w->objectName()));
      d_.reset();
    }
    ModMain::SetLanguage(1);
  }

  void settingsShownAndStoredUnchanged() {
    FiveToneData& f = Working();
    f.Standard = 6;
    f.Response = 2;
    f.ToneLength = 55;
    f.Timing1 = 25;
    f.Timing2 = 30;
    f.Timing3 = 40;
    f.Timing4 = 20;
    f.Delay1 = 5;
    f.Delay2 = 7;
    f.PauseDigit = 12;
    f.Delay3 = 9;
    f.SideTone = 1;
    // Spare and SpecialSeparator have no control; the check after OK shows they come through
    // unchanged.
    f.Spare = 77;
    f.SpecialSeparator = 11;
    WorkingRadioData.FiveToneDecodeTime = 13;
    Frm5Tone* d = Open();
    QVERIFY(d);
    QStringList shown;
    for (int i = 1; i <= 12; ++i) shown << d->Combo1[i]->currentText();
    // Worked values: standard 6 is the seventh entry "CCIR1", timing 25 in tenths is "2.5", pause
    // digit 12 is "C", decode time 13 is "130" and Delay3 9 is "90".
    QCOMPARE(shown, (QStringList{"CCIR1", "Alert and Reply", "55", "300", "2.5", "400", "20",
                                 "50", "70", "C", "130", "90"}));
    QVERIFY(d->Check1->isChecked());
    // The pause time list is enabled only while a pause digit is chosen; PauseDigit 12 picks C.
    QVERIFY(d->Combo1[9]->isEnabled());
    QCOMPARE(d->Text2->text(), QString("12345"));
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    QCOMPARE(d->result(), int(QDialog::Accepted));
    // OK both accepts and unloads the dialog.
    QVERIFY(!d->Loaded());
    const FiveToneData& w = Working();
    QCOMPARE((QList<int>{w.Standard, w.Response, w.ToneLength, w.Timing1, w.Timing2, w.Timing3,
                         w.Timing4, w.Delay1, w.Delay2, w.PauseDigit, w.Delay3, w.SideTone,
                         w.Spare, w.SpecialSeparator, w.IDLength}),
             (QList<int>{6, 2, 55, 25, 30, 40, 20, 5, 7, 12, 9, 1, 77, 11, 5}));
    // The own ID is stored with a trailing space after its five digits.
    QCOMPARE(w.OwnID.raw(), std::string("12345 "));
    QCOMPARE(int(WorkingRadioData.FiveToneDecodeTime), 13);
    // OK redraws the list once through the hook.
    QCOMPARE(redraws_, 1);
  }

  void storedValuesOutsideTheirLists_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("list");
    QTest::addColumn<QString>("shown");
    // The edit copy shows which values load replaces at once and which it keeps until OK.
    QTest::addColumn<int>("inCopy");   // the edit copy once shown
    QTest::addColumn<int>("afterOK");  // the working record after OK
    QTest::newRow("tone length 0") << "ToneLength" << 0 << 3 << "70" << 70 << 70;
    // Timing 3 lies between Off and 5, so it shows "Off" and the edit copy already holds 0.
    QTest::newRow("timing 3") << "Timing4" << 3 << 7 << "Off" << 0 << 0;
    // Timing 80 lies past the end of its list; the copy keeps 80 and only OK stores the list's Off
    // as 0.
    QTest::newRow("timing 80") << "Timing4" << 80 << 7 << "Off" << 80 << 0;
    QTest::newRow("pause digit E") << "PauseDigit" << 14 << 10 << "Off" << 14 << 0;
    // A pause digit of 14 or -1 has no entry, shows "Off" and is stored as 0 after OK.
    QTest::newRow("pause digit -1") << "PauseDigit" << -1 << 10 << "Off" << -1 << 0;
    QTest::newRow("standard 20") << "Standard" << 20 << 1 << "ZVEI1" << 20 << 0;
    QTest::newRow("response 3") << "Response" << 3 << 2 << "None" << 3 << 0;
    // Timing B has no item for 0; it shows the first item "10", and OK stores 1.
    QTest::newRow("timing B 0") << "Timing2" << 0 << 4 << "10" << 0 << 1;
    // Timing A 251 lies past its last item "25.0"; the list shows "0.0" and OK stores 0.
    QTest::newRow("timing A 251") << "Timing1" << 251 << 5 << "0.0" << 251 << 0;
  }
  void storedValuesOutsideTheirLists() {
    QFETCH(QString, field);
    QFETCH(int, stored);
    QFETCH(int, list);
    QFETCH(QString, shown);
    QFETCH(int, inCopy);
    QFETCH(int, afterOK);
    // Reads the field named by the data row, so one test body covers each setting.
    auto member = [&field](FiveToneData& f) -> int {
      if (field == "ToneLength") return f.ToneLength;
      if (field == "Timing4") return f.Timing4;
      if (field == "PauseDigit") return f.PauseDigit;
      if (field == "Standard") return f.Standard;
      if (field == "Response") return f.Response;
      if (field == "Timing2") return f.Timing2;
      return f.Timing1;
    };
    FiveToneData& f = Working();
    // The stored value is written through the field's own type, so -1 fits the Integer pause
    // digit.
    if (field == "ToneLength") f.ToneLength = static_cast<Byte>(stored);
    else if (field == "Timing4") f.Timing4 = static_cast<Byte>(stored);
    else if (field == "PauseDigit") f.PauseDigit = static_cast<Integer>(stored);
    else if (field == "Standard") f.Standard = static_cast<Byte>(stored);
    else if (field == "Response") f.Response = static_cast<Byte>(stored);
    else if (field == "Timing2") f.Timing2 = static_cast<Byte>(stored);
    else f.Timing1 = static_cast<Byte>(stored);
    Frm5Tone* d = Open();
    QVERIFY(d);
    QCOMPARE(d->Combo1[list]->currentText(), shown);
    QCOMPARE(member(Edited()), inCopy);
    QCOMPARE(member(Working()), stored);  // nothing reaches the working record before OK
    // An out-of-range pause digit leaves the pause time list disabled, as "Off" does.
    if (field == "PauseDigit") QVERIFY(!d->Combo1[9]->isEnabled());
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    QCOMPARE(member(Working()), afterOK);
  }

  void pauseDigitSwitchesThePauseTime() {
    Frm5Tone* d = Open();
    QVERIFY(d);
    // Fresh data has no pause digit, so the pause time list starts disabled.
    QVERIFY(!d->Combo1[9]->isEnabled());
    d->Combo1[10]->setFocus();
    // Key Down moves from "Off" to "B", which enables the pause time list at once.
    QTest::keyClick(d->Combo1[10], Qt::Key_Down);
    QCOMPARE(d->Combo1[10]->currentText(), QString("B"));
    QVERIFY(d->Combo1[9]->isEnabled());
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    // "B" is stored as 11.
    QCOMPARE(int(Working().PauseDigit), 11);
  }

  // ------------------------------------------------------------------ code list shown

  void rowsShowTheirSpecialCalls() {
    // Rows below are read against this own ID; codes ending in it are listed as special calls.
    Working().OwnID = "55667";
    SetCode(0, "E154321E414243");
    SetCode(1, "E655667");
    SetCode(2, "E255667");
    // E repeats the previous digit, so this code reads 1123455667, which ends in the own ID and is
    // listed as ANI with "11234".
    SetCode(3, "1E2345E6E7");
    SetCode(4, "1E234A55667");
    // A stored length of 3 cuts the shown code to "123".
    SetCode(5, "123456", 3);           // longer than its length
    // A stored length of 4 with two digits shows the code filled with E to "12EE".
    SetCode(6, "12", 4);               // shorter
    SetCode(7, "E1E2345E41");
    Working().Entries[3].ToneLen = 20;
    // Standard 20 is past the list and tone length 20 below it; the grid shows ZVEI1 and 70
    // instead.
    Working().Entries[3].Standard = 20;
    Working().Entries[4].ToneLen = 50;
    Working().Entries[4].Standard = 9;
    Working().Entries[4].Name = "NAME";
    // Code 8 copies code 4 but is marked empty, so its row shows nothing but the default standard
    // and tone length.
    Working().Entries[8] = Working().Entries[4];
    Working().Entries[8].IsEmpty = 1;
    Frm5Tone* d = Open();
    QVERIFY(d);
    auto row = [this](int r) {
      QStringList l;
      for (int c = 1; c <= 5; ++c) l << Grid()->TextMatrix(r, c);
      return l;
    };
    // A code starting with E1 is listed as a message: its digits, eight spaces, then the message
    // text.
    QCOMPARE(row(1), (QStringList{"Message", "54321" + QString(8, ' ') + "Msg: ABC", "ZVEI1",
                                  "70", ""}));
    // E6 followed by the own ID is listed as PTTID with no code shown.
    QCOMPARE(row(2), (QStringList{"PTTID", "", "ZVEI1", "70", ""}));
    // E2 followed by the own ID gets no special call and shows as stored.
    QCOMPARE(row(3), (QStringList{"", "E255667", "ZVEI1", "70", ""}));
    QCOMPARE(row(4), (QStringList{"ANI", "11234", "ZVEI1", "70", ""}));
    QCOMPARE(row(5), (QStringList{"ANI", "11234A", "EEA", "50", "NAME"}));
    QCOMPARE(row(6).mid(0, 2), (QStringList{"", "123"}));
    QCOMPARE(row(7).mid(0, 2), (QStringList{"", "12EE"}));
    QCOMPARE(row(8).mid(0, 2), (QStringList{"Message", "12345" + QString(8, ' ') + "Msg: A"}));
    QCOMPARE(row(9), (QStringList{"", "", "ZVEI1", "70", ""}));  // not in use
    // replaced values go into the edit copy
    QCOMPARE(int(Edited().Entries[3].ToneLen), 70);
    QCOMPARE(int(Edited().Entries[3].Standard), 0);
    QCOMPARE(int(Working().Entries[3].ToneLen), 20);
  }

  void longPttCodeShownInFullAndStoredUnchanged() {
    // 28 characters, four more than a PTT-ID box takes by typing.
    const std::string code = "123456789ABCDEF123456789ABCD";  // 28 characters
    Working().PTTIDBegin.Code = code;
    Working().PTTIDBegin.CodeLen = static_cast<Byte>(code.size());
    Working().PTTIDBegin.ToneLen = 5;
    // A length of 50 and standard 40 are out of range; the load clears both in the edit copy and
    // shows an empty box.
    Working().PTTIDEnd.CodeLen = 50;
    Working().PTTIDEnd.Standard = 40;
    Frm5Tone* d = Open();
    QVERIFY(d);
    QCOMPARE(d->Text4[0]->text(), QString::fromStdString(code));
    // A PTT-ID tone length of 5 is below the list and shows "70".
    QCOMPARE(d->Combo5[0]->currentText(), QString("70"));
    QCOMPARE(d->Text4[1]->text(), QString());
    QCOMPARE(int(Edited().PTTIDEnd.CodeLen), 0);
    QCOMPARE(int(Edited().PTTIDEnd.Standard), 0);
    // typing never makes the box longer than 24 characters
    ClickBox(d->Text4[0]);
    // The cursor is placed at the end, so the key would append.
    d->Text4[0]->setCursorPosition(28);
    QTest::keyClicks(d->Text4[0], "1");
    // The box still holds 28 characters after the key.
    QCOMPARE(d->Text4[0]->text().size(), 28);
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    // The long code goes back unchanged, with its length, while its tone length comes back as 70.
    QCOMPARE(Code(Working().PTTIDBegin), code);
    QCOMPARE(int(Working().PTTIDBegin.CodeLen), 28);
    QCOMPARE(int(Working().PTTIDBegin.ToneLen), 70);
  }

  // ------------------------------------------------------------------ own ID

  void ownIdChangeCarriesAniCodes() {
    Working().OwnID = "55667";
    SetCode(0, "1E2345E6E7");
    SetCode(1, "1E234A55667");
    // A trailing space after the own ID still counts as ending in it.
    SetCode(2, "E255667 ");
    SetCode(3, "E655667 ");
    // This code expands to the own ID at its end but no E precedes it, and it is left alone.
    SetCode(4, "123455667");  // ends in the own ID but is no ANI code
    Working().PTTIDEnd.Code = "E655667 ";
    Working().PTTIDEnd.CodeLen = 7;
    Frm5Tone* d = Open();
    QVERIFY(d);
    ClickBox(d->Text2);
    Type(d->Text2, "12121");
    // Leaving the box with Tab applies the new own ID to every code that ends in the old one.
    QTest::keyClick(d->Text2, Qt::Key_Tab);
    QVERIFY(!d->Text2->hasFocus());
    QVERIFY(msg_->shown.empty());
    // The edit copy holds the expanded form: the E in 1E234 becomes the repeated 1, followed by
    // the new own ID.
    QCOMPARE(Code(Edited().Entries[0]), std::string("1123412121"));
    QCOMPARE(Grid()->TextMatrix(1, 1), QString("ANI"));
    QCOMPARE(Grid()->TextMatrix(1, 2), QString("11234"));
    QCOMPARE(Code(Edited().Entries[1]), std::string("11234A12121"));
    QCOMPARE(Grid()->TextMatrix(2, 2), QString("11234A"));
    QCOMPARE(Code(Edited().Entries[2]), std::string("E212121"));
    QCOMPARE(Code(Edited().Entries[3]), std::string("E612121"));
    QCOMPARE(Grid()->TextMatrix(4, 1), QString("PTTID"));
    // Code 4 keeps its digits, since it is no ANI code; in the grid row 5 it is now listed as
    // PTTID because it ends E6 followed by a repeated digit.
    QCOMPARE(Code(Edited().Entries[4]), std::string("12345E6E7"));
    QCOMPARE(Edited().OwnID.raw(), std::string("12121 "));
    // The working record keeps the old own ID until OK.
    QCOMPARE(Working().OwnID.raw(), std::string("55667 "));
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    // OK stores the codes with repeats folded back to E, so 1123412121 becomes 1E23412121 of
    // length 10.
    QCOMPARE(Code(Working().Entries[0]), std::string("1E23412121"));
    QCOMPARE(int(Working().Entries[0].CodeLen), 10);
    QCOMPARE(Code(Working().Entries[3]), std::string("E612121"));
    // The PTT-ID end code that ended in the old own ID is rewritten too.
    QCOMPARE(Code(Working().PTTIDEnd), std::string("E612121"));
  }

  void ownIdBoxTakesDigitsOnly() {
    Frm5Tone* d = Open();
    QVERIFY(d);
    // the box has the focus, all selected, when the dialog opens
    QVERIFY(d->Text2->hasFocus());
    QCOMPARE(d->Text2->selectedText(), QString("12345"));
    d->Text2->clear();
    // Key A is dropped, so the five digits stay.
    for (Qt::Key k : {Qt::Key_1, Qt::Key_2, Qt::Key_A, Qt::Key_3, Qt::Key_4, Qt::Key_5})
      QTest::keyClick(d->Text2, k);
    QCOMPARE(d->Text2->text(), QString("12345"));
    // Ctrl+V does nothing; Shift+Insert pastes only digits
    QApplication::clipboard()->setText("9x8");
    d->Text2->clear();
    // Ctrl+V pastes nothing into this box.
    QTest::keyClick(d->Text2, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(d->Text2->text(), QString());
    QTest::keyClick(d->Text2, Qt::Key_Insert, Qt::ShiftModifier);
    // Shift+Insert pastes the clipboard with its non-digits removed: "9x8" becomes "98".
    QCOMPARE(d->Text2->text(), QString("98"));
  }

  void shortOwnIdRefusedOnLeaving() {
    SetCode(0, "11111");
    Frm5Tone* d = Open();
    QVERIFY(d);
    const FiveToneData copy = Edited();
    ClickBox(d->Text2);
    Type(d->Text2, "1234");
    // Four digits are too few: leaving the box shows message 900C once and keeps the focus there.
    QTest::keyClick(d->Text2, Qt::Key_Tab);
    QCOMPARE(int(msg_->shown.size()), 1);
    QCOMPARE(QString::fromStdString(msg_->shown[0].text), Msg900C());
    // Guards against two empty texts comparing equal.
    QVERIFY(!Msg900C().isEmpty());
    QCOMPARE(msg_->shown[0].style, int(platform::vbOKOnly));
    QVERIFY(d->Text2->hasFocus());
    // The refused own ID changes nothing in the edit copy.
    QVERIFY(Edited() == copy);

    // OK with it: one message, nothing stored, the dialog stays
    const RadioDataRecord before = WorkingRadioData;
    // OK with the short own ID shows the message once more, stores nothing and keeps the dialog
    // open.
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    QCOMPARE(int(msg_->shown.size()), 2);
    QVERIFY(d->isVisible());
    QVERIFY(d->Text2->hasFocus());
    QVERIFY(WorkingRadioData == before);

    // Cancel with it: no message
    QTest::mouseClick(d->CommandCancel, Qt::LeftButton);
    QCOMPARE(int(msg_->shown.size()), 2);
    QVERIFY(!d->isVisible());
    QVERIFY(WorkingRadioData == before);
  }

  // Clicking into the code list with a short own ID: the box refuses once and keeps the focus;
  // the click opens no editor, which would take the focus and refuse a second time.
  void shortOwnIdRefusedOnceWhenTheCodeListIsClicked() {
    // An empty own ID, as in new data, is refused like a short one.
    Working().OwnID.setEmpty();  // new data
    Frm5Tone* d = Open();
    QVERIFY(d);
    QVERIFY(d->Text2->hasFocus());
    // The click first takes the focus away from the box, which refuses and pulls the focus back.
    ClickCell(3, 2);
    QCOMPARE(int(msg_->shown.size()), 1);
    QCOMPARE(QString::fromStdString(msg_->shown[0].text), Msg900C());
    QVERIFY(d->Text2->hasFocus());
    QVERIFY(NoEditor());
    QCOMPARE(d->CurTone5Row, Integer(0));

    // with an own ID the same cell opens
    Type(d->Text2, "12345");
    ClickCell(3, 2);
    QVERIFY(EditorOver(d->Text3, 3, 2));
    QCOMPARE(int(msg_->shown.size()), 1);
  }

  void newDataWithoutOwnIdCancelsQuietly() {
    Working().OwnID.setEmpty();
    Frm5Tone* d = Open();
    QVERIFY(d);
    ClickBox(d->Text2);
    // Escape in the box with no own ID closes the dialog without the message.
    QTest::keyClick(d->Text2, Qt::Key_Escape);
    QVERIFY(!d->isVisible());
    QVERIFY(msg_->shown.empty());
  }

  void cancelKeepsOnlyTheDecodeTime() {
    SetCode(5, "12345");
    const RadioDataRecord before = WorkingRadioData;
    Frm5Tone* d = Open();
    QVERIFY(d);
    d->Combo1[11]->setFocus();
    // The decode time is the one setting Cancel keeps.
    QTest::keyClick(d->Combo1[11], Qt::Key_Down);  // 20 -> 30 ms
    d->Combo1[12]->setFocus();
    QTest::keyClick(d->Combo1[12], Qt::Key_Down);
    ClickCell(6, 2);
    // Typed "99" is stored as 9E, since E replaces a repeated digit.
    Type(d->Text3, "99");
    ClickBox(d->Text2);
    // Leaving the own-ID box commits the open code editor into the edit copy.
    Type(d->Text2, "12345");
    QTest::keyClick(d->Text2, Qt::Key_Tab);
    QCOMPARE(Code(Edited().Entries[5]), std::string("9E"));
    QTest::mouseClick(d->CommandCancel, Qt::LeftButton);
    // After Cancel the working record equals the one before, except the decode time moved one item
    // on to 3.
    QCOMPARE(int(WorkingRadioData.FiveToneDecodeTime), 3);
    RadioDataRecord expected = before;
    expected.FiveToneDecodeTime = 3;
    QVERIFY(WorkingRadioData == expected);

    // the next showing loads the same dialog afresh from the working record
    QVERIFY(!d->Loaded());
    // Load and show again read everything from the working record, so the cancelled code and delay
    // are gone.
    d->Load();
    d->show();
    QCOMPARE(Grid()->TextMatrix(6, 2), QString("12345"));
    QCOMPARE(d->Combo1[12]->currentText(), QString("200"));
    QCOMPARE(d->CurTone5Row, Integer(0));
  }

  // ------------------------------------------------------------------ PTT-ID boxes

  void pttIdBoxesTakeHexDigits() {
    Frm5Tone* d = Open();
    QVERIFY(d);
    QLineEdit* box = d->Text4[0];
    ClickBox(box);
    // Hex letters are taken and shown in capitals.
    QTest::keyClicks(box, "a1b2");
    QCOMPARE(box->text(), QString("A1B2"));
    Type(box, "1123");
    // Return moves the focus on, and leaving the box folds repeated digits into E: "1123" becomes
    // "1E23".
    QTest::keyClick(box, Qt::Key_Return);  // Enter moves on like Tab
    QVERIFY(!box->hasFocus());
    QCOMPARE(box->text(), QString("1E23"));
    ClickBox(box);
    box->clear();
    QApplication::clipboard()->setText("1a2x");
    // As in the own-ID box, Ctrl+V pastes nothing.
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), QString());
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    // Shift+Insert drops characters that are not hex digits: "1a2x" becomes "1A2".
    QCOMPARE(box->text(), QString("1A2"));
    QTest::keyClicks(box, QString(30, '7'));
    // Typing stops at 24 characters.
    QCOMPARE(box->text().size(), 24);
    d->Combo4[1]->setFocus();
    // End picks the last standard, "User Defined", stored as 15.
    QTest::keyClick(d->Combo4[1], Qt::Key_End);
    d->Combo5[1]->setFocus();
    // Home picks the first tone length, 30.
    QTest::keyClick(d->Combo5[1], Qt::Key_Home);
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    // The 21 typed sevens are stored with every second seven replaced by E.
    QCOMPARE(Code(Working().PTTIDBegin), "1A2" + std::string("7E7E7E7E7E7E7E7E7E7E7"));
    QCOMPARE(int(Working().PTTIDBegin.CodeLen), 24);
    QCOMPARE(int(Working().PTTIDEnd.Standard), 15);
    QCOMPARE(int(Working().PTTIDEnd.ToneLen), 30);
  }

  // ------------------------------------------------------------------ code list editing

  void codeEditorStoresAndEmpties() {
    Frm5Tone* d = Open();
    QVERIFY(d);
    ClickCell(1, 2);
    QVERIFY(EditorOver(d->Text3, 1, 2));
    QApplication::clipboard()->setText("77");
    // Ctrl+V pastes nothing into the code editor either.
    QTest::keyClick(d->Text3, Qt::Key_V, Qt::ControlModifier);
    // Only hex digits are taken, so "g" is dropped.
    QTest::keyClicks(d->Text3, "11g234");
    QCOMPARE(d->Text3->text(), QString("11234"));
    // Enter commits the code and moves the editor to the standard cell of the same row.
    QTest::keyClick(d->Text3, Qt::Key_Enter);
    QVERIFY(EditorOver(d->Combo2, 1, 3));
    FiveToneEntry& e = Edited().Entries[0];
    // "11234" is stored as "1E234", five characters, and the entry is marked in use.
    QCOMPARE(Code(e), std::string("1E234"));
    QCOMPARE(int(e.CodeLen), 5);
    QCOMPARE(int(e.IsEmpty), 0);
    QCOMPARE(Grid()->TextMatrix(1, 2), QString("1E234"));

    ClickCell(1, 2);
    QCOMPARE(d->Text3->text(), QString("1E234"));
    Type(d->Text3, "");
    // Moving to another cell commits the empty code: the entry becomes empty with length 0, and
    // its row shows the defaults ZVEI1 and 70.
    ClickCell(2, 2);
    QCOMPARE(int(e.IsEmpty), 1);
    QCOMPARE(int(e.CodeLen), 0);
    QCOMPARE(Grid()->TextMatrix(1, 3), QString("ZVEI1"));
    QCOMPARE(Grid()->TextMatrix(1, 4), QString("70"));
  }

  void enterMovesThroughTheRow() {
    // Code 99 is the last grid row, row 100, so Enter there wraps round to row 1.
    SetCode(99, "123");
    Working().Entries[99].Standard = 6;
    Frm5Tone* d = Open();
    QVERIFY(d);
    // code -> standard -> tone length -> code of the next row, from row 100 to row 1
    ClickCell(100, 2);
    QTest::keyClick(d->Text3, Qt::Key_Return);
    QVERIFY(EditorOver(d->Combo2, 100, 3));
    QCOMPARE(d->Combo2->currentText(), QString("CCIR1"));
    // Down moves the standard editor from CCIR1 to CCIR2, and Return commits it as 7.
    QTest::keyClick(d->Combo2, Qt::Key_Down);  // CCIR2, picked by key
    QTest::keyClick(d->Combo2, Qt::Key_Return);
    QVERIFY(EditorOver(d->Combo3, 100, 4));
    QCOMPARE(int(Edited().Entries[99].Standard), 7);
    QTest::keyClick(d->Combo3, Qt::Key_Home);
    QTest::keyClick(d->Combo3, Qt::Key_Return);
    // Enter on the tone length commits the first item, 30, and opens the code editor of row 1.
    QVERIFY(EditorOver(d->Text3, 1, 2));
    QCOMPARE(int(Edited().Entries[99].ToneLen), 30);
    QCOMPARE(Grid()->TextMatrix(100, 4), QString("30"));

    // an empty code moves down; the row keeps being empty
    QTest::keyClick(d->Text3, Qt::Key_Return);
    QVERIFY(EditorOver(d->Text3, 2, 2));

    // name: seven characters at most, no "\" or "~"; Enter ends on column 1 of the next row
    ClickCell(100, 5);
    QVERIFY(EditorOver(d->Text6, 100, 5));
    // Backslash and tilde are dropped and input stops after seven characters.
    QTest::keyClicks(d->Text6, "a\\b~cdefgh");
    QCOMPARE(d->Text6->text(), QString("abcdefg"));
    QTest::keyClick(d->Text6, Qt::Key_Enter);
    // Enter in the name editor closes it and makes column 1 of the next row current; row 100 wraps
    // to row 1.
    QCOMPARE(Grid()->Row(), 1);
    QCOMPARE(Grid()->Col(), 1);
    QVERIFY(NoEditor());
    QCOMPARE(Edited().Entries[99].Name.raw(), std::string("abcdefg"));
    QCOMPARE(Grid()->TextMatrix(100, 5), QString("abcdefg"));
  }

  void rowsWithoutCodeOpenOnlyTheirCodeCell() {
    Working().OwnID = "55667";
    // Code 1 is a PTTID call and shows no code; on grid row 2 its other cells still open, while on
    // row 1, with no code, only the code cell does.
    SetCode(1, "E655667 ");
    Frm5Tone* d = Open();
    QVERIFY(d);
    ClickCell(1, 3);
    QVERIFY(NoEditor());
    QCOMPARE(d->CurTone5Row, Integer(0));
    ClickCell(2, 4);
    QVERIFY(EditorOver(d->Combo3, 2, 4));
    // a standard committed on a row with an empty tone length gives 70
    ClickCell(2, 3);
    QVERIFY(EditorOver(d->Combo2, 2, 3));
    // An emptied tone length cell, then committing the standard, gives 70 in both grid and edit
    // copy.
    Grid()->SetTextMatrix(2, 4, QString());
    ClickCell(2, 5);
    QCOMPARE(Grid()->TextMatrix(2, 4), QString("70"));
    QCOMPARE(int(Edited().Entries[1].ToneLen), 70);
    // the fixed column takes no clicks
    ClickCell(3, 1);
    QVERIFY(EditorOver(d->Text6, 2, 5));
  }

  void specialCallIsResetByDoubleClick() {
    Working().OwnID = "55667";
    SetCode(2, "1E2345E6E7");
    Working().Entries[2].Name = "ANIROW";
    Working().Entries[2].Standard = 4;
    Frm5Tone* d = Open();
    QVERIFY(d);
    // An ANI row opens no editor on a single click on its code.
    ClickCell(3, 2);
    QVERIFY(NoEditor());
    const QPoint at = Grid()->CellRect(3, 2).center();
    // The first double click is answered Cancel, leaving the special call in place.
    msg_->answer(platform::vbCancel);
    QTest::mouseDClick(Grid()->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(int(msg_->shown.size()), 1);
    QCOMPARE(msg_->shown[0].text, std::string("Reset Special Call of this channel,OK or Not?"));
    QCOMPARE(msg_->shown[0].style, int(platform::vbOKCancel));
    QCOMPARE(Grid()->TextMatrix(3, 1), QString("ANI"));
    QVERIFY(NoEditor());

    // The second double click gets the default answer and resets the call: the row loses its label
    // and the code editor opens empty.
    QTest::mouseDClick(Grid()->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(int(msg_->shown.size()), 2);
    QCOMPARE(Grid()->TextMatrix(3, 1), QString());
    QVERIFY(EditorOver(d->Text3, 3, 2));
    QCOMPARE(d->Text3->text(), QString());
    const FiveToneEntry& e = Edited().Entries[2];
    QCOMPARE(int(e.CodeLen), 0);
    // The reset code is filled with 40 spaces and length 0, while the entry stays in use and keeps
    // its standard and name.
    QCOMPARE(e.Code.raw(), std::string(40, ' '));
    QCOMPARE(int(e.IsEmpty), 0);
    QCOMPARE(int(e.Standard), 4);
    QCOMPARE(e.Name.text(), std::string("ANIROW"));

    // elsewhere a double click asks nothing
    ClickCell(5, 2);
    // A double click on a row that is no special call shows no message.
    QTest::mouseDClick(Grid()->viewport(), Qt::LeftButton, {}, Grid()->CellRect(5, 2).center());
    QCOMPARE(int(msg_->shown.size()), 2);
  }

  void scrollingCommitsAndHidesTheEditor() {
    Frm5Tone* d = Open();
    QVERIFY(d);
    ClickCell(1, 2);
    Type(d->Text3, "123");
    const QPoint at = Grid()->CellRect(2, 2).center();
    // Delta -120 is one notch downwards, which scrolls the grid.
    QWheelEvent wheel(at, Grid()->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Grid()->viewport(), &wheel);
    QVERIFY(Grid()->verticalScrollBar()->value() > 0);
    // Scrolling commits the open code and hides its editor.
    QVERIFY(NoEditor());
    QCOMPARE(Code(Edited().Entries[0]), std::string("123"));
    // the same cell opens again only after another one was entered
    ClickCell(1, 2);
    // Clicking the same cell again opens nothing until another cell has been entered.
    QVERIFY(NoEditor());
    ClickCell(1, 3);
    QVERIFY(EditorOver(d->Combo2, 1, 3));
  }

  void leavingTheOwnIdCommitsAnOpenCode() {
    Frm5Tone* d = Open();
    QVERIFY(d);
    ClickCell(4, 2);
    Type(d->Text3, "4455");
    ClickBox(d->Text2);
    // Tab out of the own-ID box commits the open code: "4455" becomes "4E5E", the editor hides and
    // CurTone5Row returns to 0.
    QTest::keyClick(d->Text2, Qt::Key_Tab);
    QCOMPARE(Code(Edited().Entries[3]), std::string("4E5E"));
    QVERIFY(d->Text3->isHidden());
    QCOMPARE(d->CurTone5Row, Integer(0));
    QCOMPARE(Grid()->TextMatrix(4, 2), QString("4E5E"));
  }

  void okCommitsTheOpenCellAndRepointsChannels() {
    // Two channels using five-tone signalling point at codes 4 and 9.
    settingstest::Data::SetChannels({1, 2});
    ModDataDefine::WorkingChannels[0].Signalling = 3;
    ModDataDefine::WorkingChannels[0].FiveToneNo = 4;
    ModDataDefine::WorkingChannels[1].Signalling = 3;
    ModDataDefine::WorkingChannels[1].FiveToneNo = 9;
    SetCode(4, "12345");
    SetCode(9, "55");
    SetCode(20, "66");
    WorkingRadioData.Signal.Alert.IDType = 2;
    WorkingRadioData.Signal.Alert.IDGroup = 4;
    Frm5Tone* d = Open();
    QVERIFY(d);
    ClickCell(5, 2);
    // Emptying code 4 leaves codes 9 and 20 in use.
    Type(d->Text3, "");
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    QCOMPARE(int(Working().Entries[4].IsEmpty), 1);
    // A channel pointing at an emptied code is moved to the lowest code still in use, here 9; one
    // already at 9 stays.
    QCOMPARE(int(ModDataDefine::WorkingChannels[0].FiveToneNo), 9);
    QCOMPARE(int(ModDataDefine::WorkingChannels[1].FiveToneNo), 9);
    // The alert's ID group follows the same rule.
    QCOMPARE(int(WorkingRadioData.Signal.Alert.IDGroup), 9);
    QCOMPARE(redraws_, 1);

    // no code in use: code 0
    d = Open();
    for (int r : {10, 21}) {
      ClickCell(r, 2);
      // Emptying codes 9 and 20 leaves none in use.
      Type(d->Text3, "");
    }
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    // With no code in use, channels and the alert's ID group get code 0.
    QCOMPARE(int(ModDataDefine::WorkingChannels[0].FiveToneNo), 0);
    QCOMPARE(int(WorkingRadioData.Signal.Alert.IDGroup), 0);
  }

  void mid5ToneNoE() {
    // Starting at character 3, five digits are taken with E expanded to the digit before it:
    // E1E2345E41 gives 12345.
    QCOMPARE(Frm5Tone::Mid5ToneNoE("E1E2345E41", 3, 5), QString("12345"));
    // Each E repeats the digit before it, so 1E2E3 gives 11223.
    QCOMPARE(Frm5Tone::Mid5ToneNoE("1E2E3", 1, 5), QString("11223"));
    // A code shorter than the count gives what is there.
    QCOMPARE(Frm5Tone::Mid5ToneNoE("1234", 1, 5), QString("1234"));
    // A leading E has no digit before it and stays E.
    QCOMPARE(Frm5Tone::Mid5ToneNoE("E1234", 1, 5), QString("E1234"));
  }
};

QTEST_MAIN(Frm5ToneTest)
#include "Frm5ToneTest.moc"

// The function-option dialog, headless: lists and captions, showing the record, choices kept in
// the edit copy, the typed fields stored by OK, the key filters driven by real keys and paste,
// Cancel, and the hidden load the printed report uses.
#include "app/editors/settings/FrmOption.h"
#include "app/editors/settings/tests/SettingsTestData.h"
#include "app/kit/Kit.h"
#include "tests/support/LookCheck.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using settingstest::Items;

namespace {

// Shorthand for the option record inside the working radio data, which OK writes into and the
// tests read back.
OptionRecord& Working() { return ModGlobeV::WorkingRadioData.Signal.Option; }

// The dialog shown (not modal) with its window active, so the focus moves as a person sees it.
std::unique_ptr<FrmOption> Open() {
  // Load fills the lists and shows the working record before show(), the same order the tests that
  // skip show() use.
  auto d = std::make_unique<FrmOption>();
  d->Load();
  d->show();
  // A window that never becomes exposed yields null, so callers check the result with QVERIFY
  // before using it.
  if (!QTest::qWaitForWindowExposed(d.get())) return nullptr;
  // Without an active window the key clicks below would not move the focus between boxes, and the
  // focus checks in powerOnTextKeys would fail.
  QApplication::setActiveWindow(d.get());
  return d;
}

// Replaces a box's text by typing, as a person would after the box selected all.
void Retype(QLineEdit* box, const QString& text) {
  // Select-all followed by Backspace clears the box through a real key, so the box's key filter
  // sees the deletion as well as each typed character.
  box->setFocus();
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Backspace);
  // Each character goes through keyClicks one by one, so refused characters such as letters are
  // dropped exactly as they would be for a person typing.
  QTest::keyClicks(box, text);
}

}  // namespace

class FrmOptionTest : public QObject {
  Q_OBJECT
  std::unique_ptr<settingstest::Data> data_;

 private slots:
  // Each test starts from a new settingstest::Data. The checks rely on its defaults, for example
  // Settings[13] being 10 before OK.
  void init() { data_ = std::make_unique<settingstest::Data>(); }
  void cleanup() { data_.reset(); }

  // Runs on a dialog that was loaded but never shown, so only texts, counts and geometry are
  // checked, not focus.
  void listsCaptionsAndLabels() {
    FrmOption d;
    d.Load();
    QCOMPARE(d.windowTitle(), QString("Function Options"));
    QCOMPARE(Items(d.Combo1[0]), QStringList({"Frequency", "Channel No.", "Channel Name"}));
    // Twenty-one entries whose last reads "20", so the entry at index 20 carries the text "20".
    QCOMPARE(d.Combo1[1]->count(), 21);
    QCOMPARE(d.Combo1[1]->itemText(20), QString("20"));
    QCOMPARE(Items(d.Combo1[6]), QStringList({"Off", "1750Hz", "2100Hz", "1000Hz", "1450Hz"}));
    QCOMPARE(d.Combo1[7]->count(), 31);
    QCOMPARE(d.Combo1[7]->itemText(1), QString("1min"));
    QCOMPARE(d.Combo1[7]->itemText(30), QString("30min"));
    QCOMPARE(d.Combo1[29]->count(), 31);
    QCOMPARE(d.Combo1[29]->itemText(30), QString("30s"));
    QCOMPARE(d.Combo1[9]->count(), 25);
    QCOMPARE(d.Combo1[9]->itemText(1), QString("0.5h"));
    QCOMPARE(d.Combo1[9]->itemText(24), QString("12.0h"));
    QCOMPARE(Items(d.Combo1[10]), QStringList({"1.0s", "1.5s", "2.0s", "2.5s"}));
    QCOMPARE(Items(d.Combo1[11]), QStringList({"Off", "TX", "RX", "RX&TX"}));
    QCOMPARE(Items(d.Combo1[22]), QStringList({"Off", "S-3", "S-5", "S-9", "FULL"}));
    // Lists 24 to 27 share one 1-to-32 list: index 0 reads "1" and index 31 reads "32".
    for (int i = 24; i <= 27; ++i) {
      QCOMPARE(d.Combo1[i]->count(), 32);
      QCOMPARE(d.Combo1[i]->itemText(0), QString("1"));
      QCOMPARE(d.Combo1[i]->itemText(31), QString("32"));
    }
    QCOMPARE(Items(d.Combo1[28]), QStringList({"Low", "High"}));
    // the four key-function lists are one list
    QCOMPARE(d.Combo1[17]->count(), 19);
    QCOMPARE(d.Combo1[17]->itemText(0), QString("Off"));
    QCOMPARE(d.Combo1[17]->itemText(18), QString("Lone Worker"));
    // Lists 19, 20 and 21 must match list 17 entry for entry, so a change to one key-function list
    // must be made to all four.
    for (int i : {19, 20, 21}) QCOMPARE(Items(d.Combo1[i]), Items(d.Combo1[17]));

    QCOMPARE(d.Label1[29]->text(), QString("TOT Pre-Alert"));
    QCOMPARE(d.Label1[25]->text(), QString("Backlight Red"));
    QCOMPARE(d.Label1[19]->text(), QString("PB Key"));
    QVERIFY(d.Label1[18]->text().isEmpty());
    QCOMPARE(d.Check1[0]->text(), QString("Key Lock"));
    QCOMPARE(d.Check1[11]->text(), QString("X-REP"));
    QCOMPARE(d.CommandOK->text(), QString("OK"));
    QCOMPARE(d.CommandCancel->text(), QString("Cancel"));
    // every label ends 30 twips before its control, hidden ones included
    for (int i = 0; i < 30; ++i) {
      if (i == 18) continue;
      QCOMPARE(d.Label1[i]->x() + d.Label1[i]->width() + kit::Twips(30), d.Combo1[i]->x());
    }
    QCOMPARE(d.Label2->x() + d.Label2->width() + kit::Twips(30), d.Text1[0]->x());
    QCOMPARE(d.Label5[1]->x() + d.Label5[1]->width() + kit::Twips(30), d.Text4[1]->x());
    // always hidden, though they still carry their fields
    for (int i : {1, 2, 8, 12, 14}) QVERIFY(d.Combo1[i]->isHidden() && d.Label1[i]->isHidden());
    for (int k : {0, 2, 3, 4, 5}) QVERIFY(d.Check1[k]->isHidden());
    // Only boxes 0 to 5 of the power-on text are visible. Boxes 6 to 31 stay hidden but still hold
    // their characters.
    for (int i = 6; i < 32; ++i) QVERIFY(d.Text1[i]->isHidden());
    QVERIFY(d.Text3->isHidden() && d.Label4->isHidden());
  }

  // New data: every list on its first entry, the three default switches ticked, both scramblers
  // "0", no password, and the power-on text "Welcome" with its seventh character in a hidden box.
  void newDataAndTheHiddenLoadChangeNothing() {
    // Copied first so the last check can prove that the hidden load wrote nothing into the working
    // data.
    const RadioDataRecord before = ModGlobeV::WorkingRadioData;
    FrmOption d;
    d.Load();
    // Load alone must not show the dialog. The printed report depends on this, since it reads the
    // controls without a window appearing.
    QVERIFY(!d.isVisible());
    QVERIFY(d.IsLoaded);
    QCOMPARE(d.Combo1[0]->currentIndex(), 0);
    // the squelch levels have no field and show no entry
    QCOMPARE(d.Combo1[1]->currentIndex(), -1);
    QCOMPARE(d.Combo1[2]->currentText(), QString());
    QCOMPARE(d.Combo1[10]->currentText(), QString("1.0s"));
    QCOMPARE(d.Combo1[28]->currentText(), QString("Low"));
    QVERIFY(!d.Check1[8]->isChecked() && d.Check1[9]->isChecked() && d.Check1[10]->isChecked());
    QVERIFY(d.Check1[11]->isChecked());
    QCOMPARE(d.Text4[0]->text(), QString("0"));
    QCOMPARE(d.Text2->text(), QString());
    QVERIFY(d.Text2->isHidden() && d.Label3->isHidden());
    QString shown;
    for (int i = 0; i < 6; ++i) shown += d.Text1[i]->text();
    // "Welcome" has seven characters: the six visible boxes show "Welcom", and the seventh, 'e',
    // sits in hidden box 6.
    QCOMPARE(shown, QString("Welcom"));
    QCOMPARE(d.Text1[6]->text(), QString("e"));
    QVERIFY(d.Text1[6]->isHidden());
    QVERIFY(ModGlobeV::WorkingRadioData == before);
  }

  void outOfListPositionShowsFirstEntryAndIsKept() {
    // The value 99 is past the end of list 4, so the list shows entry 0. Because the list is never
    // changed, OK keeps 99 instead of storing 0.
    Working().Settings[2] = 99;
    // The long-press list offers 1.0s to 2.5s in half-second steps, and 12 is none of them.
    Working().Settings[13] = 12;  // not a long-press time: shows the first entry
    auto d = Open();
    QVERIFY(d);
    QCOMPARE(d->Combo1[4]->currentIndex(), 0);
    QCOMPARE(d->Combo1[10]->currentIndex(), 0);
    d->CommandOK->click();
    QCOMPARE(Working().Settings[2], Integer(99));
    QCOMPARE(Working().Settings[13], Integer(12));
  }

  void displayModeSubChoice() {
    // The sub-choice field holds 7 while list 0 is on its first entry, which hides list 18.
    Working().Settings[15] = 7;
    auto d = Open();
    QVERIFY(d);
    QVERIFY(!d->Combo1[18]->isVisible());
    d->Combo1[0]->setCurrentIndex(1);
    QVERIFY(d->Combo1[18]->isVisible());
    // beside list 0, wide enough for "Number and Name" and clear of the beep value's caption
    QCOMPARE(testenv::NarrowLists(d.get()).join("; "), QString());
    QVERIFY(d->Combo1[18]->geometry().right() < d->Label1[28]->geometry().left());
    // Returning list 0 to its first entry hides the sub-choice and zeroes Settings[15] in the edit
    // copy at once, before any OK.
    d->Combo1[0]->setCurrentIndex(0);
    QVERIFY(!d->Combo1[18]->isVisible());
    QCOMPARE(ModGlobeV::OptionEditCopy.Settings[15], Integer(0));
    d->CommandOK->click();
    QCOMPARE(Working().Settings[15], Integer(0));
    QCOMPARE(Working().Settings[0], Integer(0));

    // With Settings[0] at 1, the sub-choice is visible as soon as the dialog opens, not only after
    // a change.
    Working().Settings[0] = 1;
    auto again = Open();
    // This relies on Open having succeeded; again is not checked for null.
    QVERIFY(again->Combo1[18]->isVisible());
  }

  void listChoicesGoIntoTheEditCopyAtOnce() {
    auto d = Open();
    QVERIFY(d);
    // Index 2 is "2.0s" and is stored as 20, the tenths of a second, against the default 10 for
    // "1.0s".
    d->Combo1[10]->setCurrentIndex(2);
    d->Combo1[19]->setCurrentIndex(5);
    d->Combo1[23]->setCurrentIndex(4);
    // Index 31 shows "32", but the field receives the index 31, not the text.
    d->Combo1[25]->setCurrentIndex(31);
    QCOMPARE(ModGlobeV::OptionEditCopy.Settings[13], Integer(20));
    QCOMPARE(ModGlobeV::OptionEditCopy.Settings[30], Integer(5));
    QCOMPARE(ModGlobeV::OptionEditCopy.RFSquelchRight, Integer(4));
    QCOMPARE(ModGlobeV::OptionEditCopy.Settings[4], Integer(31));
    QCOMPARE(Working().Settings[13], Integer(10));  // the working record waits for OK
    d->CommandOK->click();
    QCOMPARE(Working().Settings[13], Integer(20));
    QCOMPARE(Working().Settings[30], Integer(5));
    QCOMPARE(Working().RFSquelchRight, Integer(4));
    QCOMPARE(Working().Settings[4], Integer(31));
  }

  // Each row gives the typed text, the raw scrambler value OK must store, and the text shown when
  // the dialog is reopened.
  void scramblerFrequencies_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("raw");
    QTest::addColumn<QString>("shownNextTime");
    QTest::newRow("1000 Hz") << "1000" << 2731 << "1000";
    QTest::newRow("9999 Hz") << "9999" << 27305 << "9999";
    QTest::newRow("1 Hz") << "1" << 3 << "1";
    QTest::newRow("0 Hz") << "0" << 0 << "0";
    // An empty box is stored as 0 Hz, so the box shows "0" when reopened, not an empty box.
    QTest::newRow("empty box") << "" << 0 << "0";
    // The 'a' is refused as it is typed, and the box holds at most four digits, so "12345" becomes
    // "1234" and stores 3370.
    QTest::newRow("letters and a fifth digit dropped") << "12a345" << 3370 << "1234";
  }
  void scramblerFrequencies() {
    QFETCH(QString, typed);
    QFETCH(int, raw);
    QFETCH(QString, shownNextTime);
    auto d = Open();
    QVERIFY(d);
    Retype(d->Text4[0], typed);
    d->CommandOK->click();
    QCOMPARE(Working().Scrambler1, Long(raw));
    // Only the first scrambler box is typed into. The second must remain at its new-data 0.
    QCOMPARE(Working().Scrambler2, Long(0));
    auto again = Open();
    QCOMPARE(again->Text4[0]->text(), shownNextTime);
  }

  void scramblerConversionRounding() {
    // halves go to the even result; OK keeps the low 16 bits
    QCOMPARE(FrmOption::ScramblerToHz(2731), 1000L);
    // The largest 16-bit raw value, 65535, converts to 23999 Hz, which is why "23999" is the
    // highest text that converts back without wrapping.
    QCOMPARE(FrmOption::ScramblerToHz(65535), 23999L);
    QCOMPARE(FrmOption::ScramblerToHz(5000), 1831L);  // 1831.0 exactly
    // 2500 gives 915.5 Hz, and the tie rounds to the even 916. 7500 gives 2746.5, which rounds
    // down to the even 2746.
    QCOMPARE(FrmOption::ScramblerToHz(2500), 916L);   // 915.5
    QCOMPARE(FrmOption::ScramblerToHz(7500), 2746L);  // 2746.5
    QCOMPARE(FrmOption::HzTextToScrambler("23999"), 65535L);
    // "24000" converts to 65538. Keeping only the low 16 bits leaves 65538 − 65536 = 2.
    QCOMPARE(FrmOption::HzTextToScrambler("24000"), 2L);  // 65538 wraps
    QCOMPARE(FrmOption::HzTextToScrambler("1831"), 5000L);
  }

  // The password field is seven bytes. A shorter password is followed by one NUL and then spaces
  // up to seven bytes.
  void powerOnPassword_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("shownNextTime");
    QTest::newRow("three digits") << "123" << QByteArray("123\0   ", 7) << "123";
    QTest::newRow("seven digits") << "1234567" << QByteArray("1234567") << "1234567";
    // An empty password is stored as a NUL followed by six spaces, and the box shows empty when
    // reopened.
    QTest::newRow("empty") << "" << QByteArray("\0      ", 7) << "";
    // The 'x' is refused, and the box keeps only seven digits, so the eighth digit '8' never
    // arrives.
    QTest::newRow("letters dropped, eighth digit dropped")
        << "12x345678" << QByteArray("1234567") << "1234567";
  }
  void powerOnPassword() {
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    QFETCH(QString, shownNextTime);
    auto d = Open();
    QVERIFY(d);
    QVERIFY(!d->Text2->isVisible());
    // A Space key on the switch ticks it. Ticking is what makes the password box and its caption
    // visible.
    QTest::keyClick(d->Check2, Qt::Key_Space);
    QVERIFY(d->Text2->isVisible() && d->Label3->isVisible());
    Retype(d->Text2, typed);
    QCOMPARE(d->Text2->echoMode(), QLineEdit::Password);
    // Password echo mode must hide the typed digits: none of them, including '1', may appear in
    // the displayed text.
    QVERIFY(!d->Text2->displayText().contains('1'));
    d->CommandOK->click();
    QCOMPARE(QByteArray::fromStdString(Working().PowerOnPassword.raw()), stored);
    // Settings[33] records whether the password switch is ticked when OK is clicked.
    QCOMPARE(Working().Settings[33], Integer(1));

    auto again = Open();
    QCOMPARE(again->Text2->text(), shownNextTime);
    // Reopening with the switch stored as 1 shows the password box straight away.
    QVERIFY(again->Text2->isVisible());
  }

  void passwordKeptWhenItsBoxIsHidden() {
    auto d = Open();
    QVERIFY(d);
    d->Check2->setChecked(true);
    Retype(d->Text2, "42");
    // Unticking hides the box but does not clear it. OK still stores "42" padded, and sets the
    // switch field to 0.
    d->Check2->setChecked(false);
    QVERIFY(!d->Text2->isVisible());
    d->CommandOK->click();
    QCOMPARE(QByteArray::fromStdString(Working().PowerOnPassword.raw()), QByteArray("42\0    ", 7));
    QCOMPARE(Working().Settings[33], Integer(0));
  }

  // Typed keys, paste and Enter in the power-on text boxes.
  void powerOnTextKeys() {
    auto d = Open();
    QVERIFY(d);
    // A raw pointer into the box array, so boxes can be indexed as t[0], t[1] and so on.
    QLineEdit* const* t = d->Text1.data();
    t[0]->setFocus();
    // Taking the focus selects the box's one character, so the next key replaces it rather than
    // appending.
    QCOMPARE(t[0]->selectedText(), QString("W"));
    QTest::keyClick(t[0], 'H');  // taken, and the focus moves on
    QCOMPARE(t[0]->text(), QString("H"));
    QCOMPARE(QApplication::focusWidget(), t[1]);

    // refused: nothing inserted and the focus stays
    QTest::sendKeyEvent(QTest::Click, t[1], Qt::Key_Eacute, QString::fromUtf8("é"),
                        Qt::NoModifier);
    QTest::keyClick(t[1], '\\');
    QTest::keyClick(t[1], '~');
    QCOMPARE(t[1]->text(), QString("e"));
    QCOMPARE(QApplication::focusWidget(), t[1]);
    // A paste through the context menu is filtered like typing, so the refused "ü" leaves the
    // selected 'e' in place.
    QApplication::clipboard()->setText(QString::fromUtf8("ü"));
    t[1]->selectAll();
    QVERIFY(settingstest::PasteFromMenu(t[1]));
    QCOMPARE(t[1]->text(), QString("e"));
    QApplication::clipboard()->setText("Z");
    // Both the paste shortcut and Shift+Insert do nothing in these boxes, so even the acceptable
    // "Z" is not inserted.
    QTest::keySequence(t[1], QKeySequence::Paste);  // the paste key does nothing here
    QTest::keyClick(t[1], Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(t[1]->text(), QString("e"));
    QCOMPARE(QApplication::focusWidget(), t[1]);

    t[1]->selectAll();
    QTest::keyClick(t[1], Qt::Key_Backspace);  // editing keys keep the focus
    QCOMPARE(t[1]->text(), QString());
    QCOMPARE(QApplication::focusWidget(), t[1]);
    // Enter moves the focus on without inserting anything, and box 2 keeps its 'l'.
    QTest::keyClick(t[1], Qt::Key_Return);  // Enter moves on and inserts nothing
    QCOMPARE(QApplication::focusWidget(), t[2]);
    QCOMPARE(t[2]->text(), QString("l"));

    // a character typed into a full box still moves on; the last visible box hands over to the
    // first list, passing the hidden boxes by
    t[3]->setFocus();
    // With the cursor after the one character and nothing selected, the box is full. 'x' is not
    // inserted, yet the focus still moves to box 4.
    t[3]->deselect();
    t[3]->end(false);
    QTest::keyClick(t[3], 'x');
    QCOMPARE(t[3]->text(), QString("c"));
    QCOMPARE(QApplication::focusWidget(), t[4]);
    t[5]->setFocus();
    QTest::keyClick(t[5], 'N');
    // After box 5, the focus skips hidden boxes 6 to 31 and lands on list 0.
    QCOMPARE(QApplication::focusWidget(), d->Combo1[0]);
    QTest::keyClick(d->Combo1[0], Qt::Key_Return);  // Enter in a list moves on too
    // Enter in list 0 moves the focus to list 3, skipping lists 1 and 2, which are hidden. The
    // selected entry does not change.
    QCOMPARE(QApplication::focusWidget(), d->Combo1[3]);
    QCOMPARE(d->Combo1[0]->currentIndex(), 0);

    // Box 1 was left empty and is stored as a space, which gives "H lcoNe" followed by seven
    // spaces for the remaining characters.
    d->CommandOK->click();
    // characters 7 to 14 pass through; an empty box stores a space
    QCOMPARE(QByteArray::fromStdString(Working().PowerOnText.raw()),
             QByteArray("H lcoNe       "));
  }

  void storedTextWithNulShowsAndStoresSpacesFromIt() {
    // A NUL in the stored text ends what is shown. Boxes from the third onward show empty, though
    // "CDEFGH" follows the NUL.
    Working().PowerOnText = std::string("AB\0CDEFGH", 9);
    auto d = Open();
    QVERIFY(d);
    QCOMPARE(d->Text1[1]->text(), QString("B"));
    QCOMPARE(d->Text1[2]->text(), QString());
    QCOMPARE(d->Text1[5]->text(), QString());
    // Every box from the NUL onward, the hidden ones included, is stored as a space, leaving "AB"
    // and twelve spaces.
    d->CommandOK->click();
    QCOMPARE(QByteArray::fromStdString(Working().PowerOnText.raw()),
             QByteArray("AB            "));
  }

  void xRepFollowsTheBandType() {
    // With the default band type the X-REP switch is hidden, and OK must keep the stored 1.
    ModGlobeV::WorkingRadioData.XRep = 1;
    {
      auto d = Open();
      QVERIFY(d);
      QVERIFY(!d->Check1[11]->isVisible());
      d->CommandOK->click();
      QCOMPARE(ModGlobeV::WorkingRadioData.XRep, Integer(1));
    }
    // NewData(1) builds data for another band type, under which the switch is visible and OK
    // stores its state.
    settingstest::Data::NewData(1);
    ModGlobeV::WorkingRadioData.XRep = 0;
    auto d = Open();
    QVERIFY(d->Check1[11]->isVisible());
    QTest::keyClick(d->Check1[11], Qt::Key_Space);
    d->CommandOK->click();
    QCOMPARE(ModGlobeV::WorkingRadioData.XRep, Integer(1));
  }

  void okStoresTheBeepValueAndTheFourSwitches() {
    // The value 2 fits neither state of a switch. The check after OK proves the field is passed
    // through unchanged.
    ModGlobeV::WorkingRadioData.Signal.Option.Settings[16] = 2;  // a hidden switch outside 0/1
    auto d = Open();
    QVERIFY(d);
    d->Combo1[28]->setCurrentIndex(1);
    d->Check1[8]->setChecked(true);
    d->Check1[9]->setChecked(false);
    d->Check1[10]->setChecked(false);
    d->Check1[1]->setChecked(true);
    // Switch 1 writes Settings[17] into the edit copy at once. The beep value and the three named
    // switches wait for OK.
    QCOMPARE(ModGlobeV::OptionEditCopy.Settings[17], Integer(1));  // stored at once
    QCOMPARE(ModGlobeV::WorkingRadioData.BeepTone, Integer(0));   // OK stores these
    d->CommandOK->click();
    const RadioDataRecord& w = ModGlobeV::WorkingRadioData;
    QCOMPARE(w.BeepTone, Integer(1));
    // Only switch 8 was turned on. Switches 9 and 10 were turned off, so their two fields both
    // read 0.
    QCOMPARE(w.ExtSpeaker, Integer(1));
    QCOMPARE(w.AlarmKey, Integer(0));
    QCOMPARE(w.UpDownKeyLock, Integer(0));
    QCOMPARE(w.Signal.Option.Settings[17], Integer(1));
    QCOMPARE(w.Signal.Option.Settings[16], Integer(2));  // untouched, passed through
    // OK also hides the dialog.
    QVERIFY(d->isHidden());
  }

  void cancelLeavesEverythingAsItWas() {
    // Taken before opening, so any write made by the dialog, whether while showing or on Cancel,
    // makes the final comparison fail.
    const RadioDataRecord before = ModGlobeV::WorkingRadioData;
    auto d = Open();
    QVERIFY(d);
    d->Combo1[4]->setCurrentIndex(2);
    d->Combo1[28]->setCurrentIndex(1);
    // Every visible and hidden switch from 1 to 11 is flipped. Cancel must undo all of them,
    // including those that write the edit copy at once.
    for (int k = 1; k <= 11; ++k) d->Check1[k]->setChecked(!d->Check1[k]->isChecked());
    d->Check2->setChecked(true);
    Retype(d->Text2, "999");
    Retype(d->Text4[1], "500");
    d->Text1[0]->setFocus();
    QTest::keyClick(d->Text1[0], 'Q');
    d->CommandCancel->click();
    QVERIFY(d->isHidden());
    QCOMPARE(d->result(), int(QDialog::Rejected));
    QVERIFY(ModGlobeV::WorkingRadioData == before);

    // Escape closes the same way
    auto again = Open();
    again->Combo1[4]->setCurrentIndex(1);
    // Escape is sent to a list other than the one that was changed. It must reject the dialog just
    // as Cancel does.
    QTest::keyClick(again->Combo1[5], Qt::Key_Escape);
    QVERIFY(again->isHidden());
    QVERIFY(ModGlobeV::WorkingRadioData == before);
  }
};

QTEST_MAIN(FrmOptionTest)
#include "FrmOptionTest.moc"

// The second model's option dialog, headless: the home-channel list under both display names,
// the keys, the power-on text and password, list 0's hold on lists 1 and 18, hidden controls,
// the switches, OK, Cancel and the hidden load of the printed report.
#include "model2/settings/FrmOption.h"
#include "model2/settings/tests/Model2SettingsData.h"

#include "app/kit/Kit.h"
#include "tests/support/LookCheck.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <string>

namespace Model2 {

using settingstest::Items;

namespace {

// Option returns the live option block of the working radio data. W(n) goes through
// FrmOption::Word, so the tests set and read fields by the same word numbers the dialog uses.
OptionRecord& Option() { return ModGlobeV::WorkingRadioData.Signal.Option; }
Integer& W(int n) { return FrmOption::Word(Option(), n); }

// Load runs before show, so each test sees the controls already filled when the dialog first
// appears; the unique_ptr destroys the dialog when the test's scope ends.
std::unique_ptr<FrmOption> Open() {
  auto d = std::make_unique<FrmOption>();
  d->Load();
  d->show();
  return d;
}

// Picks an item as a person does: opens the list and clicks the item, also when it is the item
// already shown.
void Choose(QComboBox* list, const QString& text) {
  // QVERIFY2 returns from this helper only, so a missing item fails the test but does not stop the
  // caller.
  const int row = list->findText(text);
  QVERIFY2(row >= 0, qPrintable(text));
  // The item is clicked in the open popup so the pick goes through the user path; setting the
  // index directly would signal nothing when the item is already current.
  list->showPopup();
  QAbstractItemView* view = list->view();
  // The popup opens and closes asynchronously, hence the polling waits before the click and before
  // the final check.
  QTRY_VERIFY(view->isVisible());
  const QRect r = view->visualRect(view->model()->index(row, 0));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
  QTRY_VERIFY(!view->isVisible());
  QCOMPARE(list->currentText(), text);
}

// The power-on text is edited one character per box, in seven boxes.
QStringList Boxes(const FrmOption& d) {
  QStringList l;
  for (int j = 0; j < 7; ++j) l << d.Text1[j]->text();
  return l;
}

}  // namespace

class FrmOptionTest : public QObject {
  Q_OBJECT
  std::unique_ptr<settingstest::Data> data_;

 private slots:
  // Each test gets a fresh settingstest::Data, destroyed in cleanup, so no test sees another
  // test's settings.
  void init() { data_ = std::make_unique<settingstest::Data>(); }
  void cleanup() { data_.reset(); }

  void homeChannelList_data() {
    QTest::addColumn<bool>("vq519");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("shown");
    // The standard name shows channel number minus one (5 as "4"); VQ-519 shows the channel number
    // itself (5 as "5"); 201 is "PA". A stored 7 (channel 8) has no item, so the first item is
    // shown.
    QTest::newRow("standard, 4") << false << 4 << QStringList{"0", "4", "PA"} << "4";
    QTest::newRow("standard, PA") << false << 200 << QStringList{"0", "4", "PA"} << "PA";
    QTest::newRow("standard, not listed") << false << 7 << QStringList{"0", "4", "PA"} << "0";
    QTest::newRow("VQ-519, 4") << true << 4 << QStringList{"1", "5", "PA"} << "5";
    QTest::newRow("VQ-519, PA") << true << 200 << QStringList{"1", "5", "PA"} << "PA";
  }
  // Valid channels 1-202 in number order; invalid ones, CALL and VFO are left out.
  void homeChannelList() {
    QFETCH(bool, vq519);
    QFETCH(int, stored);
    QFETCH(QStringList, items);
    QFETCH(QString, shown);
    // Of these channels only 1, 5 and 201 are listed: 9 is marked invalid, and 203 and 204 lie
    // above 202.
    settingstest::Data::SetChannels({201, 5, 204, 1, 9, 203}, {9});
    settingstest::Data::UseVQ519(vq519);
    W(2) = static_cast<Integer>(stored);
    auto d = Open();
    QCOMPARE(Items(d->Combo1[2]), items);
    QCOMPARE(d->Combo1[2]->currentText(), shown);
    d->CommandOK->click();
    QCOMPARE(W(2), Integer(stored));  // nothing chosen: the field stays
  }

  // Each pick is written into OptionEditCopy at once (PB gives 201, PA gives 200); the working
  // record changes only at OK.
  void choosingAChannelStoresItsNumberMinusOne() {
    settingstest::Data::SetChannels({1, 5, 201, 202});
    auto d = Open();
    QCOMPARE(Items(d->Combo1[2]), QStringList({"0", "4", "PA", "PB"}));
    Choose(d->Combo1[2], "PB");
    QCOMPARE(ModGlobeV::OptionEditCopy.OptionValues[2], Integer(201));
    Choose(d->Combo1[2], "PA");
    QCOMPARE(ModGlobeV::OptionEditCopy.OptionValues[2], Integer(200));
    Choose(d->Combo1[2], "4");
    d->CommandOK->click();
    QCOMPARE(W(2), Integer(4));

    // UseVQ519 comes before the second Open because the display name is read at load.
    settingstest::Data::UseVQ519(true);
    auto v = Open();
    QCOMPARE(v->Combo1[2]->currentText(), QString("5"));
    Choose(v->Combo1[2], "1");
    v->CommandOK->click();
    // Under VQ-519, item "1" is channel 1, so it stores 1 - 1 = 0.
    QCOMPARE(W(2), Integer(0));
  }

  void noValidChannel_data() {
    QTest::addColumn<bool>("vq519");
    QTest::addColumn<QString>("only");
    QTest::newRow("standard") << false << "0";
    QTest::newRow("VQ-519") << true << "1";
  }
  void noValidChannel() {
    QFETCH(bool, vq519);
    QFETCH(QString, only);
    // Channel 3 is invalid and 203 and 204 lie outside 1-202, so no channel is listed and only
    // channel 1's item remains.
    settingstest::Data::SetChannels({3, 203, 204}, {3});
    settingstest::Data::UseVQ519(vq519);
    W(2) = 7;
    auto d = Open();
    QCOMPARE(Items(d->Combo1[2]), QStringList{only});
    QCOMPARE(d->Combo1[2]->currentText(), only);
    Choose(d->Combo1[2], only);  // the item already shown, picked again
    d->CommandOK->click();
    // Picking the lone item again is a real choice and replaces the stored 7 with 0; in
    // homeChannelList, where nothing was chosen, the 7 was kept.
    QCOMPARE(W(2), Integer(0));
  }

  // The display name is taken at load: a radio identified later does not renumber the list.
  void displayNameTakenAtLoad() {
    settingstest::Data::SetChannels({1, 5});
    W(2) = 4;
    auto d = Open();
    // The switch comes after Open, so the list keeps the standard numbering.
    settingstest::Data::UseVQ519(true);
    QCOMPARE(Items(d->Combo1[2]), QStringList({"0", "4"}));
    Choose(d->Combo1[2], "0");
    d->CommandOK->click();
    QCOMPARE(W(2), Integer(0));
  }

  void keyLists() {
    auto d = Open();
    // Lists 24-27 are the Short keys, 28-31 the Long keys and 32-35 the FUNC keys; each group
    // offers a different subset of functions.
    const QStringList shortKeys = Items(d->Combo1[24]);
    QCOMPARE(shortKeys.size(), 15);
    QVERIFY(!shortKeys.contains("Copy") && !shortKeys.contains("Clear"));
    QCOMPARE(shortKeys.first(), QString("None"));
    QCOMPARE(shortKeys.last(), QString("Alert"));
    const QStringList longKeys = Items(d->Combo1[28]);
    QCOMPARE(longKeys.size(), 14);
    QVERIFY(!longKeys.contains("DCS/CTCSS") && !longKeys.contains("Copy"));
    const QStringList funcKeys = Items(d->Combo1[35]);
    QCOMPARE(funcKeys.size(), 16);
    QVERIFY(funcKeys.contains("Copy") && !funcKeys.contains("Alert"));
    QCOMPARE(d->Label1[24]->text(), QString("Short P1"));
    QCOMPARE(d->Label1[31]->text(), QString("Long P4"));
    QCOMPARE(d->Label1[35]->text(), QString("FUNC + P4"));
    // Combo2 holds 17 items but is never shown.
    QCOMPARE(Items(d->Combo2).size(), 17);
    QVERIFY(d->Combo2->isHidden());
  }

  // A key shows its function through the master list; one its list leaves out shows "None" and
  // keeps its value until a function is chosen.
  void keyValues() {
    W(24) = 255;  // Short P1: None
    W(25) = 5;    // Short P2: Copy, which Short keys do not offer
    W(26) = 0;    // Short P3: V/M
    W(33) = 2;    // FUNC + P2: DCS/CTCSS
    W(34) = 15;   // FUNC + P3: Alert, which FUNC keys do not offer
    W(35) = 40;   // beyond the master list
    // Keys whose value their list does not offer (25, 34, 35) show "None" but keep their stored
    // numbers through OK, as the checks at the end show.
    auto d = Open();
    QCOMPARE(d->Combo1[24]->currentText(), QString("None"));
    QCOMPARE(d->Combo1[25]->currentText(), QString("None"));
    QCOMPARE(d->Combo1[26]->currentText(), QString("V/M"));
    QCOMPARE(d->Combo1[33]->currentText(), QString("DCS/CTCSS"));
    QCOMPARE(d->Combo1[34]->currentText(), QString("None"));
    QCOMPARE(d->Combo1[35]->currentText(), QString("None"));
    Choose(d->Combo1[24], "Alert");
    Choose(d->Combo1[26], "None");
    Choose(d->Combo1[33], "Copy");
    d->CommandOK->click();
    // Picks store function numbers: Alert gives 15, None gives 255 and Copy gives 5, whatever the
    // position of the item in the key's own shorter list.
    QCOMPARE(W(24), Integer(15));
    QCOMPARE(W(25), Integer(5));
    QCOMPARE(W(26), Integer(255));
    QCOMPARE(W(33), Integer(5));
    QCOMPARE(W(34), Integer(15));
    QCOMPARE(W(35), Integer(40));
  }

  void powerOnTextAndPassword_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QByteArray>("textStored");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QString>("shownPassword");
    QTest::addColumn<QByteArray>("passwordStored");
    // The NUL is built as a one-byte array because a literal containing \0 would be cut there by
    // the QByteArray constructor.
    const QByteArray nul(1, '\0');
    // Worked rows: "A B" then a NUL fills boxes A, empty, B and is stored back as "A B    ", the
    // NUL and what follows becoming blanks. A blank password is shown empty and stored back as a
    // NUL followed by five blanks.
    QTest::newRow("AB, 123") << QByteArray("AB     ") << QStringList{"A", "B", "", "", "", "", ""}
                             << QByteArray("AB     ") << QByteArray("123") + nul + "  " << "123"
                             << QByteArray("123") + nul + "  ";
    QTest::newRow("A B, empty") << QByteArray("A B") + nul + "   "
                                << QStringList{"A", "", "B", "", "", "", ""}
                                << QByteArray("A B    ") << nul + "     " << ""
                                << nul + "     ";
    QTest::newRow("full, 123456") << QByteArray("Welcome") << QStringList{"W", "e", "l", "c", "o",
                                                                          "m", "e"}
                                  << QByteArray("Welcome") << QByteArray("123456") << "123456"
                                  << QByteArray("123456");
    QTest::newRow("blank, blank") << QByteArray("       ") << QStringList(7, "")
                                  << QByteArray("       ") << QByteArray("      ") << ""
                                  << nul + "     ";
  }
  void powerOnTextAndPassword() {
    QFETCH(QByteArray, text);
    QFETCH(QStringList, boxes);
    QFETCH(QByteArray, textStored);
    QFETCH(QByteArray, password);
    QFETCH(QString, shownPassword);
    QFETCH(QByteArray, passwordStored);
    // toStdString keeps the embedded NULs, so the record receives the exact raw bytes.
    Option().PowerOnText = text.toStdString();
    Option().PowerOnPassword = password.toStdString();
    Option().PowerOnPasswordOn = 1;
    auto d = Open();
    QCOMPARE(Boxes(*d), boxes);
    QCOMPARE(d->Text2->text(), shownPassword);
    QCOMPARE(d->Text2->echoMode(), QLineEdit::Password);
    d->CommandOK->click();
    // raw() returns the stored bytes with their padding, so the byte-for-byte comparison also
    // checks the blanks and NULs.
    QCOMPARE(QByteArray::fromStdString(Option().PowerOnText.raw()), textStored);
    QCOMPARE(QByteArray::fromStdString(Option().PowerOnPassword.raw()), passwordStored);
  }

  // Typing through the real boxes: a character moves on to the next box; the password box takes
  // six digits; both refuse the paste key.
  void typingIntoTheBoxes() {
    Option().PowerOnText = "";
    Option().PowerOnPasswordOn = 1;
    Option().PowerOnPassword.setEmpty();
    auto d = Open();
    // The window is activated so setFocus and the typed keys take effect; the focus move after "H"
    // may come later, hence QTRY_VERIFY.
    d->activateWindow();
    d->Text1[0]->setFocus();
    QTest::keyClicks(d->Text1[0], "H");
    QTRY_VERIFY(d->Text1[1]->hasFocus());
    QTest::keyClicks(d->Text1[1], "\\");  // refused: the focus stays
    QVERIFY(d->Text1[1]->hasFocus());
    QTest::keyClicks(d->Text1[1], "i");
    QApplication::clipboard()->setText("999");
    d->Text2->setFocus();
    // Letters are refused and digits beyond six are dropped, so "1a2b34567" leaves "123456"; the
    // pasted "999" does not change it.
    QTest::keyClicks(d->Text2, "1a2b34567");
    QTest::keySequence(d->Text2, QKeySequence::Paste);
    QCOMPARE(d->Text2->text(), QString("123456"));
    d->CommandOK->click();
    // "Hi" is padded with blanks to the seven-byte field.
    QCOMPARE(QByteArray::fromStdString(Option().PowerOnText.raw()), QByteArray("Hi     "));
    QCOMPARE(QByteArray::fromStdString(Option().PowerOnPassword.raw()), QByteArray("123456"));
  }

  void passwordSwitch() {
    Option().PowerOnPasswordOn = 0;
    Option().PowerOnPassword = std::string("42") + '\0' + "   ";
    auto d = Open();
    QVERIFY(d->Text2->isHidden() && d->Label3->isHidden());
    QCOMPARE(d->Text2->text(), QString("42"));  // filled all the same
    // The click lands near the left edge, on the box itself, rather than at the widget's centre.
    QTest::mouseClick(d->Check2, Qt::LeftButton, {}, QPoint(5, d->Check2->height() / 2));
    QVERIFY(d->Text2->isVisible() && d->Label3->isVisible());
    // Ticking the switch shows the password controls at once but writes nothing until OK.
    QCOMPARE(Option().PowerOnPasswordOn, Integer(0));  // stored by OK only
    d->CommandOK->click();
    QCOMPARE(Option().PowerOnPasswordOn, Integer(1));
  }

  // Every list of the column is wide enough for its longest item; list 18, shown beside list 0
  // under the channel-number display, stays clear of it and of the key lists' labels.
  void listsShowTheirLongestItem() {
    W(0) = 0;
    auto d = Open();
    QCOMPARE(testenv::NarrowLists(d.get()).join("; "), QString());
    // Mode 1 is the channel-number display, the only mode that shows list 18; the reassignment
    // builds the new dialog before the old one is destroyed.
    W(0) = 1;
    d = Open();
    QVERIFY(d->Combo1[18]->isVisible());
    QVERIFY(d->Combo1[0]->geometry().right() < d->Combo1[18]->geometry().left());
    QVERIFY(d->Combo1[18]->geometry().right() < d->Label1[24]->geometry().left());
  }

  // List 0 holds list 1 and list 18; the forced selections are stored as chosen ones.
  void displayModeHoldsListsOneAndEighteen() {
    // List 0 is word 0, list 1 is word 1 and list 18 is word 5.
    W(0) = 0;
    W(1) = 0;
    W(5) = 1;
    auto d = Open();
    QVERIFY(d->Combo1[1]->isEnabled() && d->Combo1[18]->isHidden());
    // Item 1 (channel number) forces list 1 to index 1 and disables it. List 18 appears but keeps
    // its loaded index 1, and its label stays hidden.
    Choose(d->Combo1[0], d->Combo1[0]->itemText(1));
    QCOMPARE(d->Combo1[1]->currentIndex(), 1);
    QVERIFY(!d->Combo1[1]->isEnabled());
    QVERIFY(d->Combo1[18]->isVisible());
    QCOMPARE(d->Combo1[18]->currentIndex(), 1);  // not forced under this mode
    QVERIFY(d->Label1[18]->isHidden());
    // Item 0 resets list 1 to 0 and enables it, and sets list 18 to 0 and hides it; item 2 forces
    // list 1 to 1 but leaves it enabled. OK therefore stores 2, 1 and 0.
    Choose(d->Combo1[0], d->Combo1[0]->itemText(0));
    QCOMPARE(d->Combo1[1]->currentIndex(), 0);
    QVERIFY(d->Combo1[1]->isEnabled());
    QCOMPARE(d->Combo1[18]->currentIndex(), 0);
    QVERIFY(d->Combo1[18]->isHidden());
    Choose(d->Combo1[0], d->Combo1[0]->itemText(2));
    QCOMPARE(d->Combo1[1]->currentIndex(), 1);
    QVERIFY(d->Combo1[1]->isEnabled());
    d->CommandOK->click();
    QCOMPARE(W(0), Integer(2));
    QCOMPARE(W(1), Integer(1));
    QCOMPARE(W(5), Integer(0));
  }

  void displayModeAtLoad_data() {
    QTest::addColumn<bool>("vq519");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("listOneEnabled");
    QTest::addColumn<bool>("listEighteenShown");
    // Mode 7 matches no item and behaves like mode 2. Under VQ-519, lists 0 and 1 and label 0 are
    // hidden, and list 18 stays hidden even in mode 1.
    QTest::newRow("channel number") << false << 1 << false << true;
    QTest::newRow("name") << false << 2 << true << false;
    QTest::newRow("outside the list") << false << 7 << true << false;
    QTest::newRow("VQ-519, channel number") << true << 1 << false << false;
  }
  void displayModeAtLoad() {
    QFETCH(bool, vq519);
    QFETCH(int, mode);
    QFETCH(bool, listOneEnabled);
    QFETCH(bool, listEighteenShown);
    settingstest::Data::UseVQ519(vq519);
    W(0) = static_cast<Integer>(mode);
    W(1) = 5;  // outside its two items
    W(5) = 1;
    auto d = Open();
    QCOMPARE(d->Combo1[0]->isVisible(), !vq519);
    QCOMPARE(d->Combo1[1]->isVisible(), !vq519);
    QCOMPARE(d->Label1[0]->isVisible(), !vq519);
    QCOMPARE(d->Combo1[1]->isEnabled(), listOneEnabled);
    QCOMPARE(d->Combo1[18]->isVisible(), listEighteenShown);
    // Load forces nothing: the out-of-range 5 shows index 0, the 1 in word 5 shows index 1, and OK
    // writes back the loaded words unchanged.
    QCOMPARE(d->Combo1[1]->currentIndex(), 0);
    QCOMPARE(d->Combo1[18]->currentIndex(), 1);
    d->CommandOK->click();
    QCOMPARE(W(0), Integer(mode));  // stored as they were: nothing was chosen
    QCOMPARE(W(1), Integer(5));
    QCOMPARE(W(5), Integer(1));
  }

  // Hidden lists and the hidden switch show their fields; with word 23 they come back unchanged.
  void hiddenControlsPassTheirFieldsThrough() {
    // Each pair is list index, then the word it shows. All these words start at 1, then W(3) = 17
    // overrides list 3's word; word 15 drives the hidden switch Check1[0].
    const std::pair<int, int> hidden[] = {{3, 3},  {4, 20}, {6, 21}, {7, 6},
                                          {8, 7},  {13, 22}, {14, 12}};
    for (const auto& [list, word] : hidden) W(word) = 1;
    W(3) = 17;
    W(23) = 1234;
    W(15) = 1;
    // The whole option block is snapshotted, so OK must leave every word equal, including the 1234
    // in word 23.
    const OptionRecord before = Option();
    auto d = Open();
    for (const auto& [list, word] : hidden) QVERIFY(d->Combo1[list]->isHidden());
    for (int i = 19; i <= 23; ++i) {
      QVERIFY(d->Combo1[i]->isHidden() && d->Label1[i]->isHidden());
      // Lists 19-23 are hidden and hold no items.
      QCOMPARE(d->Combo1[i]->count(), 0);
    }
    QCOMPARE(d->Combo1[3]->currentText(), QString("17"));
    QCOMPARE(d->Combo1[3]->count(), 21);
    QCOMPARE(d->Combo1[4]->count(), 26);
    QCOMPARE(Items(d->Combo1[7]), QStringList({"0s", "1s", "2s", "3s", "Always"}));
    QCOMPARE(d->Combo1[7]->currentText(), QString("1s"));
    // Word 7 = 1 is shown as "2" in list 8.
    QCOMPARE(d->Combo1[8]->currentText(), QString("2"));
    QCOMPARE(Items(d->Combo1[9]), QStringList({"1750Hz", "2100Hz", "1000Hz", "1450Hz"}));
    QVERIFY(d->Check1[0]->isHidden() && d->Check1[0]->isChecked());
    // Only the first seven text boxes are used; boxes 7-31 are hidden.
    for (int j = 7; j < 32; ++j) QVERIFY(d->Text1[j]->isHidden());
    d->CommandOK->click();
    QVERIFY(Option() == before);
  }

  // The first four switches go into the copy at once, the key-lock bytes at OK; Cancel drops
  // all of it.
  void switchesOkAndCancel() {
    // UpDownKeyLock starts at 7, which does not tick Check1[6]; OK then writes 0 for the unticked
    // switch, as the last check shows.
    ModGlobeV::WorkingRadioData.KeyLock = 0;
    ModGlobeV::WorkingRadioData.AlarmKey = 1;
    ModGlobeV::WorkingRadioData.UpDownKeyLock = 7;
    W(16) = 0;
    const RadioDataRecord before = ModGlobeV::WorkingRadioData;
    int trees = 0;
    {
      auto d = Open();
      // The hook is replaced after Open, so only calls made from Cancel or OK are counted.
      d->LoadShowTree = [&trees] { ++trees; };
      QVERIFY(d->Check1[1]->parentWidget() == d->Frame1 && d->Check1[6]->parentWidget() == d->Frame1);
      QVERIFY(!d->Check1[6]->isChecked());  // 7 is not ticked
      d->Check1[1]->click();
      // Check1[1] writes word 16 into OptionEditCopy immediately, while the KeyLock byte stays 0
      // until OK.
      QCOMPARE(ModGlobeV::OptionEditCopy.OptionValues[16], Integer(1));
      d->Check1[4]->click();
      QCOMPARE(ModGlobeV::WorkingRadioData.KeyLock, Byte(0));
      Choose(d->Combo1[10], d->Combo1[10]->itemText(3));
      d->CommandCancel->click();
      QVERIFY(ModGlobeV::WorkingRadioData == before);
      // Cancel restores the working data as a whole and does not call the tree hook.
      QCOMPARE(trees, 0);
    }
    auto d = Open();
    d->LoadShowTree = [&trees] { ++trees; };
    d->Check1[1]->click();
    d->Check1[4]->click();
    d->Check1[5]->click();
    Choose(d->Combo1[10], d->Combo1[10]->itemText(3));
    d->CommandOK->click();
    QCOMPARE(trees, 1);
    QCOMPARE(W(16), Integer(1));
    // List 10 stores its index in word 9, so item 3 gives 3.
    QCOMPARE(W(9), Integer(3));
    QCOMPARE(ModGlobeV::WorkingRadioData.KeyLock, Byte(1));
    // Check1[5] clears AlarmKey from 1 to 0.
    QCOMPARE(ModGlobeV::WorkingRadioData.AlarmKey, Byte(0));
    QCOMPARE(ModGlobeV::WorkingRadioData.UpDownKeyLock, Byte(0));
  }

  void captionsAndLists() {
    auto d = Open();
    // Window titles and captions come from kit::LangText by number; Label1[1] and Check1[4] use
    // literal texts instead.
    QCOMPARE(d->windowTitle(), kit::LangText(1701));
    // the second program's own texts
    QCOMPARE(d->Label1[1]->text(), QString("Work Mode"));
    QCOMPARE(d->Check1[4]->text(), QString("Key Lock"));
    QCOMPARE(d->Label1[15]->text(), kit::LangText(1700));
    QCOMPARE(d->Label1[16]->text(), kit::LangText(1718));
    QCOMPARE(d->Label2->text(), kit::LangText(1739));
    QCOMPARE(d->Check2->text(), kit::LangText(1737));
    QCOMPARE(d->Check1[6]->text(), kit::LangText(1736));
    QCOMPARE(d->CommandOK->text(), kit::LangText(101));
    QCOMPARE(d->Combo1[10]->count(), 31);
    // List 10 runs from 0 to 30, each item followed by the unit text 1782.
    QCOMPARE(d->Combo1[10]->itemText(30), QString("30") + kit::LangText(1782));
    QCOMPARE(Items(d->Combo1[16]),
             QStringList({kit::LangText(1755), kit::LangText(3010), kit::LangText(3011)}));
    QCOMPARE(Items(d->Combo1[15]).last(), kit::LangText(1755));
    for (int i : {0, 2, 5, 9, 17, 24, 35})
      QCOMPARE(d->Label1[i]->x() + d->Label1[i]->width() + kit::Twips(30), d->Combo1[i]->x());
    // every visible caption and list entry has a text
    for (int i = 0; i < 36; ++i) {
      // Hidden lists are skipped, since lists 19-23 are hidden and have no items.
      if (d->Combo1[i]->isHidden()) continue;
      QVERIFY2(!d->Label1[i]->text().isEmpty(), qPrintable(QString::number(i)));
      for (const QString& item : Items(d->Combo1[i])) QVERIFY(!item.isEmpty());
    }
  }

  // Enter in a list moves on as Tab does.
  void enterMovesOn() {
    auto d = Open();
    d->activateWindow();
    d->Combo1[2]->setFocus();
    QTest::keyClick(d->Combo1[2], Qt::Key_Return);
    // Lists 3 and 4 are hidden, so Enter on list 2 moves focus on to list 5.
    QTRY_VERIFY(d->Combo1[5]->hasFocus());
  }

  // The printed report's hidden load fills every control and stores nothing.
  void hiddenLoadChangesNothing() {
    settingstest::Data::SetChannels({1, 5});
    W(2) = 4;
    W(0) = 1;
    Option().PowerOnText = "Hi";
    const RadioDataRecord before = ModGlobeV::WorkingRadioData;
    // The dialog is loaded but never shown, as the printed report does.
    FrmOption d;
    d.Load();
    QVERIFY(!d.isVisible());
    QCOMPARE(d.Combo1[2]->currentText(), QString("4"));
    // Box 1 holds the second character of "Hi".
    QCOMPARE(d.Text1[1]->text(), QString("i"));
    // isVisibleTo checks list 18 against its unshown dialog, so mode 1 must still reveal it
    // without showing the window.
    QVERIFY(d.Combo1[18]->isVisibleTo(&d));
    QVERIFY(ModGlobeV::WorkingRadioData == before);
  }
};

}  // namespace Model2

// QTEST_MAIN supplies main(); the moc include is required for the Q_OBJECT class declared in this
// file.
QTEST_MAIN(Model2::FrmOptionTest)
#include "FrmOptionTest.moc"

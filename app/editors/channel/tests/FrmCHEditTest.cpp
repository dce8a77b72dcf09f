// The channel editor on real widgets, offscreen, band type 0, with scripted message boxes: what
// it shows for each list kind, the rules between its choices, the keys of its boxes, and what OK
// stores.
#include "app/editors/channel/FrmCHEdit.h"
#include "app/editors/channel/tests/ChannelEditorTestSupport.h"
#include "app/kit/FlexGrid.h"
#include "app/shell/ModMainApp.h"
#include "app/shell/frmMain.h"
#include "app/kit/Kit.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModFreDataFun.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModHyperChannel.h"
#include "common/model/ModMain.h"
#include "common/model/ModPreFile.h"
#include "common/model/ModSelfKillStun.h"
#include "platform/MsgBox.h"
#include "tests/support/LookCheck.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <array>
#include <memory>
#include <vector>

using chedit_test::Items;
using chedit_test::Retype;
using testenv::ScriptedMsgBox;
using testenv::TempProgramDir;

// Qt test object run by QTEST_MAIN: every private slot is one test, with init before and cleanup
// after each, and the fields below hold the fixtures that init and Open rebuild.
class FrmCHEditTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TempProgramDir> dir_;
  // Records each message box the code under test raises in shown, with its text and style, so
  // tests check the boxes without anyone clicking them.
  std::unique_ptr<ScriptedMsgBox> msg_;


  // The dialog under test; each Open replaces it, which destroys the one before, so every Open
  // starts from fresh widgets.
  std::unique_ptr<FrmCHEdit> d_;
  // One entry {g, r, c} per ReShowGrid call of the current dialog; adding channel 7 to the normal
  // list, for example, records exactly {0, 7, 0}.
  std::vector<std::array<int, 3>> redraws_;

  // Normal channels with these numbers, in this order, at 145 MHz.
  static void SetNormal(std::initializer_list<int> numbers) {
    // Setting the count to 0 first drops whatever channels init left, so the list holds only the
    // given numbers; AddChannelRecord appends, so SetNormal({1, 2, 9}) puts 1, 2 and 9 in slots 0,
    // 1 and 2.
    ModGlobeV::WorkingRadioData.ChannelCount = 0;
    for (int no : numbers) ModDataDefine::AddChannelRecord(no, "145", 0, 0);
  }
  // Searches only the first ChannelCount slots and returns the earliest record with that number,
  // or nullptr; with repeated numbers, as in the full-table test, the first copy wins.
  static ChannelRecord* Normal(int no) {
    for (int i = 0; i < ModGlobeV::WorkingRadioData.ChannelCount; ++i)
      if (ModDataDefine::WorkingChannels[i].ChannelNo == no) return &ModDataDefine::WorkingChannels[i];
    return nullptr;
  }
  // Channel numbers in slot order, so tests can see where an added channel lands and which one a
  // delete removed.
  static QList<int> NormalNumbers() {
    QList<int> out;
    for (int i = 0; i < ModGlobeV::WorkingRadioData.ChannelCount; ++i)
      out << ModDataDefine::WorkingChannels[i].ChannelNo;
    return out;
  }

  // Opens the dialog on channel no of the list kind in force, shown and active.
  void Open(int no) {
    // The dialog takes the channel to show from EditChannelNo, so it has to be set before Load.
    ModGlobeV::EditChannelNo = no;
    // Cleared here so the redraw count a test checks belongs to this dialog only.
    redraws_.clear();
    d_ = std::make_unique<FrmCHEdit>();
    // Replaces the grid redraw hook with a recorder, so no main window is needed.
    d_->ReShowGrid = [this](int g, int r, int c) { redraws_.push_back({g, r, c}); };
    d_->Load();
    d_->show();
    // Activating the dialog and waiting for it lets key clicks and focus checks reach its widgets.
    QApplication::setActiveWindow(d_.get());
    QVERIFY(QTest::qWaitForWindowActive(d_.get()));
  }


  // Clicks a check box on its indicator.
  static void Tick(QCheckBox* box) {
    // Clicks 6 pixels from the left edge, halfway down, where the indicator sits, so the toggle
    // goes through the same mouse path a user's click takes.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
  }

  // Presses OK with the mouse, so the button's click handling runs just as it does for a user.
  void ClickOK() { QTest::mouseClick(d_->CommandOK, Qt::LeftButton); }

  // Widgets that take input and are enabled, in the support helper's order; compared as a list to
  // show exactly which boxes are usable.
  QList<QWidget*> EnabledInputs() const { return chedit_test::EnabledInputs(d_.get()); }

 private slots:
  // Runs once before all tests.
  void initTestCase() { platform::SetAppTitle("VQ_471"); }

  void init() {
    // Each test gets its own temporary program directory and a fresh scripted message box.
    dir_ = std::make_unique<TempProgramDir>(true);
    msg_ = std::make_unique<ScriptedMsgBox>();
    ModGlobeV::LangIndex = 1;
    // Band type 0 is set in ModMain and applied through ModPreFile before the data is initialised,
    // so the frequency expectations of every test hold.
    ModMain::BandType = 0;
    ModPreFile::ApplyBandType(0);
    ModGlobeV::ChannelListKind = 0;
    // Default records before InitRadioData, so nothing a previous test stored carries over.
    ModGlobeV::WorkingRadioData = RadioDataRecord{};
    ModDataDefine::WorkingChannels = ChannelTable{};
    ModGlobeV::SkipFirstRunInit = true;
    ModDataDefine::InitRadioData();
    // Boxes raised during setup are dropped; many tests end by checking that no box was shown.
    msg_->shown.clear();
  }

  void cleanup() {
    // Tears down in the reverse order of init and returns the shared list kind and first-run flag
    // to the values the other tests expect.
    msg_.reset();
    dir_.reset();
    ModGlobeV::ChannelListKind = 0;
    ModGlobeV::SkipFirstRunInit = false;
  }

  // Printing loads the dialog without showing it and reads captions and list entries; the load
  // changes no data, not even the channel number it settles on.
  void hiddenLoadGivesCaptionsAndListsAndKeepsTheData() {
    // Limit list, number 11; EditChannel is filled with an unrelated empty channel 42 so the end
    // of the test can show that Load left it alone.
    ModGlobeV::ChannelListKind = 1;
    ModGlobeV::EditChannelNo = 11;
    ModGlobeV::EditChannel = ModFreDataFun::NewEmptyChannel(42);
    // Snapshots taken before loading, compared field for field at the end.
    const RadioDataRecord data = ModGlobeV::WorkingRadioData;
    const ChannelTable channels = ModDataDefine::WorkingChannels;
    const ChannelRecord shown = ModGlobeV::EditChannel;

    FrmCHEdit d;
    d.Load();
    QVERIFY(d.Loaded());
    QVERIFY(!d.isVisible());
    // Not just the dialog: no top-level window may be visible, so loading raises no box or other
    // window.
    for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY(!w->isVisible());

    QCOMPARE(d.windowTitle(), QString("Channel Edit"));
    QCOMPARE(d.Label1[2]->text(), QString("Name"));
    QCOMPARE(d.Check1->text(), QString("Tx Inhibit"));
    QCOMPARE(d.Check5->text(), QString("Compander"));
    QCOMPARE(d.Check4[0]->text(), QString("Reverse"));
    QCOMPARE(d.Check4[1]->text(), QString("Talk Around"));
    QCOMPARE(d.Label2[3]->text(), d.Check4[1]->text());
    QCOMPARE(d.Label2[5]->text(), QString("CTCSS/DCS Decode"));
    QCOMPARE(d.Label2[16]->text(), QString("Scan"));
    QCOMPARE(d.Label2[15]->text(), d.Label2[8]->text());
    QCOMPARE(d.CommandOK->text(), QString("OK"));
    QCOMPARE(Items(d.Combo2), QStringList({"Simplex", "-", "+"}));
    QCOMPARE(Items(d.Combo1[0]).size(), 10);
    QCOMPARE(Items(d.Combo1[2]), QStringList({"High", "Mid1", "Mid2", "Low"}));
    QCOMPARE(Items(d.Combo1[4]), QStringList({"Off", "DTMF", "2Tone", "5Tone"}));
    QCOMPARE(Items(d.Combo1[6]).size(), 12);
    QCOMPARE(d.Combo1[6]->itemText(10), QString("Custom1"));
    QCOMPARE(d.Combo1[6]->itemText(11), QString("Custom2"));
    QCOMPARE(Items(d.Combo1[11]), QStringList({"Carrier", "CTCSS/DCS", "Signalling",
                                               "CTCSS/DCS and Signalling",
                                               "CTCSS/DCS or Signalling"}));
    QCOMPARE(Items(d.Combo1[16]), QStringList({"Off", "Skip", "P Scan"}));
    QCOMPARE(Items(d.Combo1[12]).size(), 10);
    // Both tone lists run from 62.5 to a final "Custom", 52 entries.
    for (int k : {0, 1}) {
      QCOMPARE(d.Combo3[k]->count(), 52);
      QCOMPARE(d.Combo3[k]->itemText(0), QString("62.5"));
      QCOMPARE(d.Combo3[k]->itemText(51), QString("Custom"));
    }
    // Both code lists show each index as three octal digits, 512 entries: index 8 is "010", 83 is
    // "123", 511 is "777".
    for (int k : {2, 3}) {
      QCOMPARE(d.Combo3[k]->count(), 512);
      QCOMPARE(d.Combo3[k]->itemText(8), QString("010"));
      QCOMPARE(d.Combo3[k]->itemText(83), QString("123"));
      QCOMPARE(d.Combo3[k]->itemText(511), QString("777"));
    }
    QCOMPARE(Items(d.Combo4[0]).size(), 16);
    QCOMPARE(d.Combo4[0]->itemText(15), QString("M16"));
    // the alternative lists lie on one another
    QCOMPARE(d.Combo3[2]->geometry(), d.Combo3[0]->geometry());
    QCOMPARE(d.Combo3[3]->geometry(), d.Combo3[1]->geometry());
    QCOMPARE(d.Combo4[2]->pos(), d.Combo4[0]->pos());
    // labels end 100 twips before their control
    QCOMPARE(d.Label1[0]->geometry().right() + 1, d.Text1[0]->x() - kit::Twips(100));
    QCOMPARE(d.Label2[13]->geometry().right() + 1, d.Combo1[13]->x() - kit::Twips(100));

    // limit number 11 is limit channel 1, but only for the dialog
    QCOMPARE(d.EditNo(), 1);
    QCOMPARE(ModGlobeV::EditChannelNo, 11);
    QVERIFY(ModGlobeV::EditChannel == shown);
    QVERIFY(ModGlobeV::WorkingRadioData == data);
    QVERIFY(ModDataDefine::WorkingChannels == channels);
    QVERIFY(msg_->shown.empty());
  }

  // ---------------------------------------------------------------- showing a channel

  // A number without a channel shows an empty one with only the receive box usable; typing a
  // frequency and OK adds the channel at the end of the list.
  void emptyChannelIsAddedAtTheEnd() {
    // 7 lies between existing numbers but has no channel.
    SetNormal({1, 2, 9});
    Open(7);
    QCOMPARE(d_->Text1[0]->text(), QString());
    QCOMPARE(d_->Text1[10]->text(), QString());
    for (int i = 2; i <= 7; ++i) QVERIFY(d_->Text1[i]->text().isEmpty());
    QCOMPARE(d_->Text3->text(), QString(".0"));
    QCOMPARE(d_->Combo1[16]->currentText(), QString("Skip"));
    QCOMPARE(d_->Combo1[0]->currentText(), QString("5K"));
    // All tone and code lists are hidden for a channel with nothing in it.
    for (QComboBox* c : d_->Combo3) QVERIFY(!c->isVisible());
    for (QComboBox* c : d_->Combo4) QVERIFY(!c->isVisible());
    // Only the receive box is enabled; typing a frequency enables transmit, step and tone boxes.
    QCOMPARE(EnabledInputs(), QList<QWidget*>{d_->Text1[0]});
    QVERIFY(d_->CommandOK->isEnabled() && d_->CommandCancel->isEnabled());
    QCOMPARE(ModGlobeV::EditChannelNo, 7);

    Retype(d_->Text1[0], "145");
    QVERIFY(d_->Text1[10]->isEnabled() && d_->Combo1[0]->isEnabled() && d_->Text3->isEnabled());
    ClickOK();
    QCOMPARE(d_->result(), int(QDialog::Accepted));
    QVERIFY(!d_->isVisible());
    // Appended after 9, not placed in number order.
    QCOMPARE(NormalNumbers(), QList<int>({1, 2, 9, 7}));
    const ChannelRecord& c = *Normal(7);
    // Frequencies are nine digits in units of 10 Hz: 145 MHz is 14,500,000 tens, "014500000".
    QCOMPARE(c.RxFreq.raw(), std::string("014500000"));
    QCOMPARE(c.Direction, Integer(0));
    QCOMPARE(c.Offset.raw(), std::string("000000000"));
    QCOMPARE(c.Valid, Integer(1));
    QCOMPARE(c.Step, Integer(1));
    QCOMPARE(c.ScanSkip, Integer(1));
    // The custom tone is stored as ten times the tone: the default 151.1 gives 1511, as
    // customToneAndName shows with 62.5 giving 625.
    QCOMPARE(c.CustomCTCSS, Integer(1511));
    // Six blanks, one for each name box Text1[2] to Text1[7].
    QCOMPARE(c.Name.raw(), std::string("      "));
    QCOMPARE(redraws_.size(), size_t(1));
    // One redraw of grid 0, row 7, column 0.
    QCOMPARE(redraws_[0], (std::array<int, 3>{0, 7, 0}));
    QVERIFY(msg_->shown.empty());
  }

  // Offset 0.6 MHz on 145.5 MHz: minus gives 144.9, plus gives 146.1; direction 7 shows as
  // simplex; a receive frequency of 230 MHz shows no transmit frequency at all.
  void transmitTextFollowsOffsetAndDirection_data() {
    QTest::addColumn<QString>("rx");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("tx");
    QTest::newRow("simplex") << "014550000" << 0 << "145.50000";
    QTest::newRow("minus") << "014550000" << 1 << "144.90000";
    QTest::newRow("plus") << "014550000" << 2 << "146.10000";
    QTest::newRow("direction outside the list") << "014550000" << 7 << "145.50000";
    QTest::newRow("receive-only slot") << "023000000" << 2 << "";
  }
  void transmitTextFollowsOffsetAndDirection() {
    QFETCH(QString, rx);
    QFETCH(int, direction);
    QFETCH(QString, tx);
    SetNormal({5});
    ChannelRecord& c = *Normal(5);
    // "000060000" is 60,000 tens of Hz, which the offset box shows as 0.60000 MHz.
    c.RxFreq = rx.toStdString();
    c.Offset = "000060000";
    c.Direction = static_cast<Integer>(direction);
    // A two-letter name fills the first two name boxes, one character each, and leaves the rest
    // empty.
    c.Name = "AB";
    Open(5);
    QCOMPARE(d_->Text1[10]->text(), tx);
    QCOMPARE(d_->Text1[1]->text(), QString("0.60000"));
    // Directions 0 to 2 select their own list entry; anything above falls back to index 0.
    QCOMPARE(d_->Combo2->currentIndex(), direction <= 2 ? direction : 0);
    QCOMPARE(d_->Text1[2]->text(), QString("A"));
    QCOMPARE(d_->Text1[3]->text(), QString("B"));
    QCOMPARE(d_->Text1[4]->text(), QString());
    QCOMPARE(d_->Text3->text(), QString("151.1"));
  }

  // The transmit frequency is stored as direction and offset.
  void transmitStoredAsDirectionAndOffset_data() {
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("tx");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("offset");
    QTest::newRow("other slot: own slot's low edge") << "145" << "435" << 1 << "000900000";
    QTest::newRow("plus") << "145" << "145.6" << 2 << "000060000";
    QTest::newRow("minus") << "145" << "144.4" << 1 << "000060000";
    QTest::newRow("empty: simplex") << "145" << "" << 0 << "000000000";
    QTest::newRow("receive-only slot") << "230" << "" << 1 << "000000000";
  }
  void transmitStoredAsDirectionAndOffset() {
    QFETCH(QString, rx);
    QFETCH(QString, tx);
    QFETCH(int, direction);
    QFETCH(QString, offset);
    SetNormal({3});
    Open(3);
    Retype(d_->Text1[0], rx);
    Retype(d_->Text1[10], tx);
    ClickOK();
    QVERIFY(!d_->isVisible());
    QCOMPARE(Normal(3)->Direction, Integer(direction));
    QCOMPARE(QString::fromStdString(Normal(3)->Offset.raw()), offset);
    QVERIFY(msg_->shown.empty());
  }

  // OK with the receive box cleared deletes the channel as its list does.
  void clearedReceiveFrequencyDeletes_data() {
    // The same delete in the normal list, the limit list and a hyper set.
    QTest::addColumn<int>("kind");
    QTest::newRow("normal") << 0;
    QTest::newRow("limit") << 1;
    QTest::newRow("hyper set 1") << 2;
  }
  void clearedReceiveFrequencyDeletes() {
    QFETCH(int, kind);
    auto& data = ModGlobeV::WorkingRadioData;
    SetNormal({1, 2, 3});
    // Channel 2 is copied into limit slot 3 as number 4 and channel 3 into a hyper set, so every
    // kind has a channel at 145 MHz to delete.
    ChannelRecord limit = *Normal(2);
    limit.ChannelNo = 4;
    data.LimitChannels[3] = limit;
    ChannelRecord hyper = *Normal(3);
    hyper.ChannelNo = 3;
    ModSelfKillStun::WriteHyperChannel(3, 0, hyper);
    // Snapshot taken after the hyper write, so the hyper case compares against data that already
    // holds that channel.
    const RadioDataRecord before = data;
    ModGlobeV::ChannelListKind = kind;
    // The number that reaches the prepared channel in each kind: 2 normal, 4 limit, 3 hyper.
    Open(kind == 0 ? 2 : kind == 1 ? 4 : 3);
    QCOMPARE(d_->Text1[0]->text(), QString("145.00000"));
    Retype(d_->Text1[0], "");
    // An empty receive box disables modulation, tone and transmit inhibit, but OK stays enabled,
    // since OK is what deletes.
    QVERIFY(!d_->Combo1[15]->isEnabled() && !d_->Text3->isEnabled() && !d_->Check1->isEnabled());
    QVERIFY(d_->CommandOK->isEnabled());
    ClickOK();
    QVERIFY(!d_->isVisible());
    // The normal list drops the entry, the limit slot keeps its record with only Valid cleared,
    // and the hyper sets end equal to the snapshot.
    if (kind == 0) {
      QCOMPARE(NormalNumbers(), QList<int>({1, 3}));
    } else if (kind == 1) {
      ChannelRecord expected = limit;
      expected.Valid = 0;
      QVERIFY(data.LimitChannels[3] == expected);
    } else {
      QVERIFY(data.HyperSets == before.HyperSets);
    }
    QCOMPARE(redraws_.size(), size_t(1));
  }

  // An empty tone or one above the range stores the default 1511; in range, ten times the tone is
  // stored: 62.5 gives 625 and 254.1 gives 2541.
  void customToneAndName_data() {
    QTest::addColumn<QString>("tone");
    QTest::addColumn<int>("stored");
    QTest::newRow("empty") << "" << 1511;
    QTest::newRow("above the range") << "300" << 1511;
    QTest::newRow("lowest") << "62.5" << 625;
    QTest::newRow("highest") << "254.1" << 2541;
  }
  void customToneAndName() {
    QFETCH(QString, tone);
    QFETCH(int, stored);
    SetNormal({6});
    Open(6);
    // name characters typed from box to box: "A", none, "B"
    d_->Text1[2]->setFocus();
    QTest::keyClick(d_->Text1[2], 'A');
    QCOMPARE(d_->Text1[2]->text(), QString("A"));
    QCOMPARE(QApplication::focusWidget(), d_->Text1[3]);
    QTest::keyClick(d_->Text1[3], Qt::Key_Tab);
    QTest::keyClick(d_->Text1[4], 'B');
    QCOMPARE(QApplication::focusWidget(), d_->Text1[5]);
    Retype(d_->Text3, tone);
    ClickOK();
    QCOMPARE(Normal(6)->CustomCTCSS, Integer(stored));
    QCOMPARE(Normal(6)->Name.raw(), std::string("A B   "));
  }

  // Leaving the tone box writes the tone with one decimal, or the default.
  void customToneNormalisedOnLeaving() {
    SetNormal({6});
    Open(6);
    for (const auto& [typed, shown] : {std::pair{"100", "100.0"}, std::pair{"62.5", "62.5"},
                                       std::pair{"50", "151.1"}, std::pair{"", "151.1"}}) {
      Retype(d_->Text3, typed);
      QTest::keyClick(d_->Text3, Qt::Key_Tab);
      QCOMPARE(d_->Text3->text(), QString(shown));
    }
  }

  // ---------------------------------------------------------------- dependent choices

  void squelchModesFollowToneSignallingAndReverse() {
    // Receive tone on, transmit tone off, no signalling: the squelch list offers carrier and tone
    // only.
    SetNormal({8});
    ChannelRecord& c = *Normal(8);
    c.RxToneType = 1;
    c.TxToneType = 0;
    c.Signalling = 0;
    Open(8);
    QCOMPARE(Items(d_->Combo1[9]), QStringList({"Carrier", "CTCSS/DCS"}));
    d_->Combo1[9]->setFocus();
    QTest::keyClick(d_->Combo1[9], Qt::Key_Down);
    QCOMPARE(d_->Combo1[9]->currentText(), QString("CTCSS/DCS"));

    // With reverse the transmit tone decides, and it is off, so only Carrier is left and is
    // selected.
    Tick(d_->Check4[0]);  // reverse: the transmit side decides
    QVERIFY(d_->Check4[0]->isChecked());
    QCOMPARE(Items(d_->Combo1[9]), QStringList({"Carrier"}));
    QCOMPARE(d_->Combo1[9]->currentText(), QString("Carrier"));
    Tick(d_->Check4[0]);
    // Unticking brings the tone entry back but keeps Carrier selected.
    QCOMPARE(Items(d_->Combo1[9]), QStringList({"Carrier", "CTCSS/DCS"}));
    QCOMPARE(d_->Combo1[9]->currentText(), QString("Carrier"));

    // reverse and talk-around exclude each other
    Tick(d_->Check4[1]);
    Tick(d_->Check4[0]);
    QVERIFY(d_->Check4[0]->isChecked() && !d_->Check4[1]->isChecked());
    Tick(d_->Check4[1]);
    QVERIFY(!d_->Check4[0]->isChecked() && d_->Check4[1]->isChecked());

    // signalling: "Signalling" without a tone, all five with one
    d_->Combo1[4]->setFocus();
    // One step down from Off selects DTMF, which shows the code list Combo4[0] at its first entry
    // M1.
    QTest::keyClick(d_->Combo1[4], Qt::Key_Down);
    QCOMPARE(d_->Combo1[4]->currentText(), QString("DTMF"));
    QVERIFY(d_->Combo4[0]->isVisible() && d_->Combo4[0]->currentText() == "M1");
    QCOMPARE(Items(d_->Combo1[9]).size(), 5);
    d_->Combo1[5]->setFocus();
    // One step up turns the receive tone off, which hides its tone list and leaves carrier and
    // signalling.
    QTest::keyClick(d_->Combo1[5], Qt::Key_Up);  // receive tone off
    QCOMPARE(Items(d_->Combo1[9]), QStringList({"Carrier", "Signalling"}));
    QVERIFY(!d_->Combo3[0]->isVisible());
  }

  // With a tone and signalling all five squelch modes are offered; every shown list, the squelch
  // list with "CTCSS/DCS and Signalling" among them, shows its longest entry whole in both
  // languages.
  void listsShowTheirLongestEntries() {
    // Run in languages 1 and 2; each pass builds a new dialog, and language 1 is restored for the
    // tests that follow.
    for (int lang : {1, 2}) {
      ModMain::SetLanguage(lang);
      SetNormal({8});
      ChannelRecord& c = *Normal(8);
      c.RxToneType = 1;
      c.Signalling = 1;
      Open(8);
      QCOMPARE(Items(d_->Combo1[9]).size(), 5);
      // NarrowLists names every shown list too narrow for its longest entry; an empty join means
      // there are none.
      QCOMPARE(testenv::NarrowLists(d_.get()).join("; "), QString());
      // the wider squelch list stays clear of what stands right of the input column
      for (QWidget* w : {static_cast<QWidget*>(d_->Label4), static_cast<QWidget*>(d_->Text3),
                         static_cast<QWidget*>(d_->CommandOK)})
        QVERIFY(!d_->Combo1[9]->geometry().intersects(w->geometry()));
      // Destroys the dialog before the language changes, so the next pass lays out fresh widgets.
      d_.reset();
    }
    ModMain::SetLanguage(1);
  }

  void showingOrderDecidesTheSquelchAndTheTicks() {
    SetNormal({8, 9});
    ChannelRecord& a = *Normal(8);
    a.Reverse = 1;
    a.TalkAround = 1;
    // Channel 8 has both reverse and talk-around set, which the dialog never shows together;
    // channel 9 stores squelch 1.
    ChannelRecord& b = *Normal(9);  // reverse with a transmit tone only, squelch "CTCSS/DCS"
    b.Reverse = 1;
    b.RxToneType = 0;
    b.TxToneType = 1;
    b.Squelch = 1;
    Open(8);
    // Only talk-around comes up ticked when both are stored.
    QVERIFY(!d_->Check4[0]->isChecked() && d_->Check4[1]->isChecked());
    Open(9);
    QVERIFY(d_->Check4[0]->isChecked());
    QCOMPARE(Items(d_->Combo1[9]), QStringList({"Carrier", "CTCSS/DCS"}));
    // Squelch 1 comes back as Carrier even though the tone entry is offered, and OK then stores 0.
    QCOMPARE(d_->Combo1[9]->currentText(), QString("Carrier"));
    ClickOK();
    QCOMPARE(Normal(9)->Squelch, Integer(0));
  }

  void toneAndCodeLists() {
    auto& signal = ModGlobeV::WorkingRadioData.Signal;
    // All two-tone and five-tone entries are marked empty except two-tone entries 3 and 5.
    for (auto& e : signal.TwoTone.Entries) e.IsEmpty = 1;
    for (auto& e : signal.FiveTone.Entries) e.IsEmpty = 1;
    signal.TwoTone.Entries[3].IsEmpty = 0;
    signal.TwoTone.Entries[5].IsEmpty = 0;
    SetNormal({10, 11, 12});
    ChannelRecord& a = *Normal(10);  // two-tone code not in use, receive DCS 123 inverted
    a.Signalling = 2;
    // Code 7 points at an empty entry, so the list offers only 3 and 5, selects 3, and OK stores
    // 3.
    a.TwoToneNo = 7;
    a.RxToneType = 2;
    // Code index 83, shown as "123", with invert ticked; transmit index 51 is the last tone entry,
    // "Custom".
    a.RxDCS = 83;
    a.RxDCSInvert = 1;
    a.TxToneType = 1;
    a.TxCTCSS = 51;
    ChannelRecord& b = *Normal(11);  // five-tone with none in use
    b.Signalling = 3;
    b.FiveToneNo = 4;
    ChannelRecord& c = *Normal(12);  // no signalling: the hidden code lists store 0
    c.TwoToneNo = 5;
    c.FiveToneNo = 9;

    Open(10);
    QVERIFY(d_->Combo4[1]->isVisible());
    QCOMPARE(Items(d_->Combo4[1]), QStringList({"3", "5"}));
    QCOMPARE(d_->Combo4[1]->currentText(), QString("3"));
    QVERIFY(d_->Combo3[2]->isVisible() && !d_->Combo3[0]->isVisible());
    QCOMPARE(d_->Combo3[2]->currentText(), QString("123"));
    QVERIFY(d_->Check2[0]->isVisible() && d_->Check2[0]->isChecked());
    QCOMPARE(d_->Combo3[1]->currentText(), QString("Custom"));
    // CTCSS and back to DCS: "000", not inverted
    d_->Combo1[5]->setFocus();
    QTest::keyClick(d_->Combo1[5], Qt::Key_Up);
    QVERIFY(d_->Combo3[0]->isVisible() && d_->Combo3[0]->currentText() == "62.5");
    QTest::keyClick(d_->Combo1[5], Qt::Key_Down);
    QCOMPARE(d_->Combo3[2]->currentText(), QString("000"));
    QVERIFY(!d_->Check2[0]->isChecked() && d_->Check2[0]->isEnabled());
    ClickOK();
    QCOMPARE(Normal(10)->TwoToneNo, Integer(3));
    QCOMPARE(Normal(10)->RxToneType, Integer(2));
    QCOMPARE(Normal(10)->RxDCS, Integer(0));
    // Both receive values end at 0 after the switch, while the transmit tone is kept at 51.
    QCOMPARE(Normal(10)->RxCTCSS, Integer(0));
    QCOMPARE(Normal(10)->TxCTCSS, Integer(51));

    // Five-tone signalling with no entry in use: a visible, enabled, empty list whose current
    // index is -1, and OK stores 0.
    Open(11);
    QVERIFY(d_->Combo4[2]->isVisible() && d_->Combo4[2]->isEnabled());
    QCOMPARE(d_->Combo4[2]->count(), 0);
    QCOMPARE(d_->Combo4[2]->currentIndex(), -1);
    ClickOK();
    QCOMPARE(Normal(11)->FiveToneNo, Integer(0));

    // Without signalling the stored code numbers 5 and 9 are dropped, and both become 0.
    Open(12);
    ClickOK();
    QCOMPARE(Normal(12)->TwoToneNo, Integer(0));
    QCOMPARE(Normal(12)->FiveToneNo, Integer(0));
  }

  void ptIdListsExcludeEachOther() {
    SetNormal({1});
    Open(1);
    // Choosing in list 7 resets list 8 to 0; list 8 never takes focus.
    d_->Combo1[8]->setCurrentIndex(2);
    d_->Combo1[7]->setFocus();
    QTest::keyClick(d_->Combo1[7], Qt::Key_Down);
    QCOMPARE(d_->Combo1[7]->currentIndex(), 1);
    QCOMPARE(d_->Combo1[8]->currentIndex(), 0);
    QCOMPARE(d_->Combo1[8]->focusPolicy(), Qt::NoFocus);
  }

  // ---------------------------------------------------------------- enabling and keys

  void amOnlyFrom100ToBelow200_data() {
    QTest::addColumn<QString>("rx");
    QTest::addColumn<bool>("amAllowed");
    QTest::newRow("99.99") << "99.99" << false;
    QTest::newRow("100") << "100" << true;
    QTest::newRow("199.99999") << "199.99999" << true;
    QTest::newRow("200") << "200" << false;
    QTest::newRow("not a number") << "." << false;
  }
  void amOnlyFrom100ToBelow200() {
    QFETCH(QString, rx);
    QFETCH(bool, amAllowed);
    SetNormal({2});
    // The only channel, number 2, at 150 MHz with AM; while AM is selected Check7 is disabled.
    ChannelRecord& c = ModDataDefine::WorkingChannels[0];
    c.RxFreq = "015000000";
    c.FMAM = 1;
    Open(2);
    QCOMPARE(d_->Combo1[15]->currentText(), QString("AM"));
    QVERIFY(d_->Combo1[15]->isEnabled() && !d_->Check7->isEnabled());
    // the first digit typed is below 100 MHz already: FM
    Retype(d_->Text1[0], rx);
    QCOMPARE(d_->Text1[0]->text(), rx);
    QCOMPARE(d_->Combo1[15]->currentText(), QString("FM"));
    QCOMPARE(d_->Combo1[15]->isEnabled(), amAllowed);
    QVERIFY(d_->Check7->isEnabled());
    if (amAllowed) {
      d_->Combo1[15]->setFocus();
      QTest::keyClick(d_->Combo1[15], Qt::Key_Down);
      QCOMPARE(d_->Combo1[15]->currentText(), QString("AM"));
      QVERIFY(!d_->Check7->isEnabled());
      ClickOK();
      QCOMPARE(Normal(2)->FMAM, Integer(1));
    }
  }

  void keysOfTheBoxes() {
    SetNormal({1});
    Open(1);
    // The clipboard holds a non-ASCII letter and "~", neither of which the name boxes accept.
    QApplication::clipboard()->setText(QString::fromUtf8("é~"));
    // name boxes: a character moves on, "\" and "~" do nothing, paste brings nothing
    d_->Text1[2]->setFocus();
    QTest::keyClick(d_->Text1[2], 'K');
    QCOMPARE(d_->Text1[2]->text(), QString("K"));
    QCOMPARE(QApplication::focusWidget(), d_->Text1[3]);
    QTest::keyClick(d_->Text1[3], '\\');
    QTest::keyClick(d_->Text1[3], '~');
    // Ctrl+V, Shift+Insert and a drop each leave the name box empty, and focus stays put since no
    // character went in.
    QTest::keySequence(d_->Text1[3], QKeySequence::Paste);
    QTest::keyClick(d_->Text1[3], Qt::Key_Insert, Qt::ShiftModifier);
    QMimeData mime;
    mime.setText(QString::fromUtf8("é~"));
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(d_->Text1[3], &drop);
    QCOMPARE(d_->Text1[3]->text(), QString());
    QCOMPARE(QApplication::focusWidget(), d_->Text1[3]);
    QTest::keyClick(d_->Text1[3], ' ');  // a blank is a name character
    QCOMPARE(d_->Text1[3]->text(), QString(" "));
    QCOMPARE(QApplication::focusWidget(), d_->Text1[4]);

    // receive box: digits and "." only, no paste; transmit box: any printable character
    QApplication::clipboard()->setText("146");
    // Minus, comma and letters are dropped from the receive box, leaving "14", and pasting "146"
    // adds nothing.
    Retype(d_->Text1[0], "1-,a4");
    QCOMPARE(d_->Text1[0]->text(), QString("14"));
    QTest::keySequence(d_->Text1[0], QKeySequence::Paste);
    QCOMPARE(d_->Text1[0]->text(), QString("14"));
    Retype(d_->Text1[10], "-,a");
    QCOMPARE(d_->Text1[10]->text(), QString("-,a"));
    // The transmit box takes printable ASCII such as "-,a" but not "é".
    QTest::sendKeyEvent(QTest::Click, d_->Text1[10], Qt::Key_Eacute, QString::fromUtf8("é"),
                        Qt::NoModifier);
    QCOMPARE(d_->Text1[10]->text(), QString("-,a"));

    // no context menu in the receive box; the standard one in the tone box
    for (QLineEdit* box : {d_->Text1[0], d_->Text1[2], d_->Text3}) {
      QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
      QApplication::sendEvent(box, &menu);
      QWidget* popup = QApplication::activePopupWidget();
      QCOMPARE(popup != nullptr, box == d_->Text3);
      if (popup) popup->close();
    }

    // Enter moves on like Tab and clicks no button
    d_->Text1[0]->setFocus();
    // Return moves focus as Tab would: it ticks no box and does not press OK, so the dialog stays
    // open.
    QTest::keyClick(d_->Text1[0], Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), d_->Text1[10]);
    d_->Combo1[0]->setFocus();
    QTest::keyClick(d_->Combo1[0], Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), d_->Combo1[1]);
    d_->Check1->setFocus();
    QTest::keyClick(d_->Check1, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), d_->Check5);
    QVERIFY(!d_->Check1->isChecked());
    d_->CommandOK->setFocus();
    QTest::keyClick(d_->CommandOK, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), d_->CommandCancel);
    QVERIFY(d_->isVisible());
    // after Cancel the tab order skips everything nobody sees and ends in the reverse box
    QTest::keyClick(d_->CommandCancel, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), d_->Check4[0]);
    QTest::keyClick(d_->Check4[0], Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), d_->Text1[0]);
  }

  // ---------------------------------------------------------------- OK and Cancel

  void channelNumberOutsideItsList_data() {
    // Two numbers that the normal list rejects.
    QTest::addColumn<int>("no");
    QTest::newRow("0") << 0;
    QTest::newRow("759") << 759;
  }
  void channelNumberOutsideItsList() {
    QFETCH(int, no);
    SetNormal({1});
    const ChannelTable channels = ModDataDefine::WorkingChannels;
    Open(no);
    Retype(d_->Text1[0], "145");
    ClickOK();
    // One OK-only box with the ID error; the dialog stays open with focus in the receive box, and
    // the table, the count and the redraws stay unchanged.
    QCOMPARE(msg_->shown.size(), size_t(1));
    QCOMPARE(msg_->shown[0].text, std::string("Channel ID Error!"));
    QCOMPARE(msg_->shown[0].style, int(platform::vbOKOnly));
    QVERIFY(d_->isVisible());
    QCOMPARE(QApplication::focusWidget(), d_->Text1[0]);
    // Checked after the rejected OK: the tone box was already corrected to the default and the
    // second text box set to "00000".
    QCOMPARE(d_->Text3->text(), QString("151.1"));  // corrected before the check
    QCOMPARE(d_->Text2->text(), QString("00000"));
    QCOMPARE(ModGlobeV::WorkingRadioData.ChannelCount, Integer(1));
    QVERIFY(ModDataDefine::WorkingChannels == channels);
    QVERIFY(redraws_.empty());
  }

  void limitAndHyperNumbersComeIntoTheirLists() {
    auto& data = ModGlobeV::WorkingRadioData;
    // Limit slot 0 holds a valid channel 1 at 150 MHz.
    ChannelRecord limit = ModFreDataFun::NewEmptyChannel(1);
    limit.Valid = 1;
    limit.RxFreq = "015000000";
    data.LimitChannels[0] = limit;
    ModGlobeV::ChannelListKind = 1;
    // Limit number 11 is edited as channel 1 and stored back in slot 0, with the redraw reported
    // for row 1.
    Open(11);
    QCOMPARE(ModGlobeV::EditChannelNo, 1);
    QCOMPARE(d_->Text1[0]->text(), QString("150.00000"));
    Retype(d_->Text1[0], "151");
    ClickOK();
    QCOMPARE(data.LimitChannels[0].RxFreq.raw(), std::string("015100000"));
    QCOMPARE(redraws_[0], (std::array<int, 3>{0, 1, 0}));

    // Hyper list kind 3: number 13 maps to 1 the same way, and the name boxes are hidden because
    // this list has no names.
    ModGlobeV::ChannelListKind = 3;
    ChannelRecord hyper = ModHyperChannel::ReadHyperChannel(1, 1);
    hyper.Valid = 1;
    hyper.RxFreq = "014000000";
    ModSelfKillStun::WriteHyperChannel(1, 1, hyper);
    Open(13);
    QCOMPARE(ModGlobeV::EditChannelNo, 1);
    QCOMPARE(d_->Text1[0]->text(), QString("140.00000"));
    QVERIFY(d_->Label1[2]->isHidden());
    for (int i = 2; i <= 7; ++i) QVERIFY(d_->Text1[i]->isHidden());
    Retype(d_->Text1[0], "141");
    ClickOK();
    QCOMPARE(ModHyperChannel::ReadHyperChannel(1, 1).RxFreq.raw(), std::string("014100000"));
  }

  void valuesOutsideTheirListsAndAFullTable() {
    SetNormal({4});
    ChannelRecord& c = *Normal(4);
    // Step, power and reverse values outside their lists show as the first entry or unticked, and
    // OK stores 0 for each.
    c.Step = 12;
    c.TxPower = 5;
    c.Reverse = 2;
    Open(4);
    QCOMPARE(d_->Combo1[0]->currentText(), QString("2.5K"));
    QCOMPARE(d_->Combo1[2]->currentIndex(), 0);
    QVERIFY(!d_->Check4[0]->isChecked());
    QCOMPARE(ModGlobeV::EditChannel.TxPower, Integer(0));
    // Only EditChannel, the display copy, is corrected on load; the stored record keeps 5 until
    // OK.
    QCOMPARE(c.TxPower, Integer(5));  // only the display copy is corrected
    ClickOK();
    QCOMPARE(Normal(4)->Step, Integer(0));
    QCOMPARE(Normal(4)->TxPower, Integer(0));
    QCOMPARE(Normal(4)->Reverse, Integer(0));

    // a full table whose numbers repeat takes no further channel
    for (auto& ch : ModDataDefine::WorkingChannels) ch = *Normal(4);
    ModGlobeV::WorkingRadioData.ChannelCount = MaxChannels;
    const ChannelTable channels = ModDataDefine::WorkingChannels;
    msg_->shown.clear();
    Open(5);
    Retype(d_->Text1[0], "146");
    ClickOK();
    QCOMPARE(msg_->shown.size(), size_t(1));
    QCOMPARE(msg_->shown[0].text, std::string("Channel ID Error!"));
    QVERIFY(d_->isVisible());
    QVERIFY(ModDataDefine::WorkingChannels == channels);
    QCOMPARE(ModGlobeV::WorkingRadioData.ChannelCount, Integer(MaxChannels));
  }

  // Neither Cancel after clearing and ticking nor Escape after retyping stores anything or redraws
  // the grid.
  void cancelStoresNothing() {
    SetNormal({1, 2});
    const RadioDataRecord data = ModGlobeV::WorkingRadioData;
    const ChannelTable channels = ModDataDefine::WorkingChannels;
    Open(2);
    Retype(d_->Text1[0], "");
    Tick(d_->Check1);
    QTest::mouseClick(d_->CommandCancel, Qt::LeftButton);
    QCOMPARE(d_->result(), int(QDialog::Rejected));
    QVERIFY(!d_->isVisible());
    Open(1);
    Retype(d_->Text1[0], "150");
    QTest::keyClick(d_->Text1[0], Qt::Key_Escape);
    QVERIFY(!d_->isVisible());
    QVERIFY(ModGlobeV::WorkingRadioData == data);
    QVERIFY(ModDataDefine::WorkingChannels == channels);
    QVERIFY(redraws_.empty());
  }

  // ---------------------------------------------------------------- from the channel list

  // Enter or a double click on a row's ">>" cell opens the editor modal on that row's channel;
  // OK redraws the row.
  void channelListOpensTheEditor() {
    // User settings go to a temporary directory, and the ini written first lets ModMain::Main
    // start the main window directly.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    dir_->write("language/mysetup.ini",
                "[language]\nIsFirstRun=0\ncomPort=1\nHandshaking=0\nStopBit=1\nFactoryFres=0\n");
    QVERIFY(ModMain::Main());
    frmMain* w = frmMain::Instance();
    QVERIFY(w);
    // Restores the working data from the saved data on any exit, so closing raises no save prompt,
    // then flushes deferred deletes so the window is gone before the next test.
    struct CloseMain {
      frmMain* w;
      ~CloseMain() {
        ModGlobeV::WorkingRadioData = ModGlobeV::SavedRadioData;  // no save prompt on close
        ModDataDefine::WorkingChannels = ModDataDefine::SavedChannels;
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      }
    } closeMain{w};
    QApplication::setActiveWindow(w);
    FlexGrid* g = w->MSFlexGrid1[0];
    // The editor column, whose cells read ">>", is the second-to-last column.
    const int editorCol = g->Cols() - 2;
    QCOMPARE(g->TextMatrix(5, editorCol), QString(">>"));

    // Answers the editor once it is open: types a receive frequency and presses OK.
    int opened = 0;
    // The editor opens modally inside the key or mouse event, so a 10 ms timer running in its
    // modal loop finds it, types the frequency and presses OK; opened counts each editor the timer
    // handled.
    auto typeAndOK = [&](const QString& rx) {
      auto* poll = new QTimer(w);
      poll->setInterval(10);
      connect(poll, &QTimer::timeout, [&opened, poll, rx] {
        auto* d = qobject_cast<FrmCHEdit*>(QApplication::activeModalWidget());
        if (!d) return;
        poll->stop();
        poll->deleteLater();
        ++opened;
        QApplication::setActiveWindow(d);
        if (QTest::qWaitForWindowActive(d)) {
          Retype(d->Text1[0], rx);
          QTest::mouseClick(d->CommandOK, Qt::LeftButton);
        }
        // Rejects an editor still open, for example when activation failed, so the modal call
        // always returns.
        if (d->isVisible()) d->reject();  // never leave the test waiting
      });
      poll->start();
    };
    typeAndOK("147");
    g->SetCurrentCell(5, editorCol);
    g->setFocus();
    // Return on row 5's ">>" cell opens channel 5, which OK then adds at 147 MHz and redraws in
    // column 1.
    QTest::keyClick(g, Qt::Key_Return);
    QCOMPARE(opened, 1);
    QCOMPARE(ModGlobeV::EditChannelNo, 5);
    QVERIFY(Normal(5));
    QCOMPARE(Normal(5)->RxFreq.raw(), std::string("014700000"));
    QCOMPARE(g->TextMatrix(5, 1), QString("147.00000"));

    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    typeAndOK("148");
    // Model rows are one lower than grid rows, so grid row 6 is model row 5.
    g->scrollTo(g->model()->index(6 - 1, editorCol));
    const QRect cell = g->CellRect(6, editorCol);
    QVERIFY(cell.isValid());
    // a double click: press, release, then the double-click press
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QCOMPARE(opened, 2);
    QCOMPARE(g->TextMatrix(6, 1), QString("148.00000"));
  }
};

// Creates the QApplication and runs every private slot; the moc include is required because
// Q_OBJECT is declared in this .cpp.
QTEST_MAIN(FrmCHEditTest)
#include "FrmCHEditTest.moc"

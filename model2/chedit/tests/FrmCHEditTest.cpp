// The second program's channel editor on real widgets, offscreen, with the second program's
// language files and scripted message boxes: its lists for the band and the radio's features, how
// a stored channel is shown, the rules between its choices, the keys of its boxes, and what OK
// stores.
#include "app/editors/channel/tests/ChannelEditorTestSupport.h"
#include "app/kit/Kit.h"
#include "model2/chedit/FrmCHEdit.h"
#include "model2/data/ModDataDefine.h"
#include "model2/data/ModFreDataFun.h"
#include "model2/data/ModGlobeV.h"
#include "model2/data/ModMain.h"
#include "model2/data/ModPreFile.h"
#include "model2/data/ModShowFreFun.h"
#include "platform/MsgBox.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace Model2 {

namespace {

using chedit_test::Items;
using chedit_test::Retype;

// Looks a channel up by its channel number, not by its place in the table. A null result means no
// channel holds that number, which emptiedReceiveBox relies on after a delete.
ChannelRecord* Channel(int no) { return ModDataDefine::WorkingStore().Get(no); }

// Channels with these numbers, in this order, at 145 MHz with the defaults otherwise.
void SetChannels(std::initializer_list<int> numbers) {
  // i is the next table position to fill and, after the loop, the count. Numbers go in from
  // position 0 in the order given, so SetChannels({1, 6, 9}) puts channel 6 at position 1, where
  // okBuildsTheChannel later finds it to show OK edited it in place.
  int i = 0;
  for (int n : numbers) {
    // Writes straight into the table. Positions past the last one filled are left as they were,
    // and ChannelCount below says how many entries count.
    ChannelRecord& c = ModDataDefine::WorkingChannels[i++];
    c = ModDataDefine::DefaultChannel(n);
    // Nine digits read as MHz with four integer places: "014500000" shows as 145.00000. A zero
    // offset with direction 0 makes the transmit frequency equal the receive one.
    c.RxFreq = "014500000";
    c.Offset = "000000000";
    c.Direction = 0;
  }
  ModGlobeV::WorkingRadioData.ChannelCount = static_cast<Integer>(i);
}

}  // namespace

// Each private slot runs between init and cleanup, so every case gets its own temporary program
// directory, message-box script and band data.
class FrmCHEditTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testenv::TempProgramDir> dir_;
  // Records every message box raised, with its text and style, in `shown`; Warnings and the
  // refusal checks read it back.
  std::unique_ptr<testenv::ScriptedMsgBox> msg_;
  // Reset first in cleanup, so the dialog goes before the message-box script and directory it may
  // still use.
  std::unique_ptr<FrmCHEdit> d_;
  // The three arguments of each ReShowGrid call, in order. OK passes (0, row, 0); Cancel and
  // refusals leave this empty.
  std::vector<std::array<int, 3>> redraws_;

  // New data of a band code, without its band default file.
  void UseBand(int code) {
    // The record and table are reset before InitRadioData so it fills the defaults of this band
    // code alone. Messages it raises are then cleared, so each case sees only its own warnings.
    ModMain::BandType = static_cast<Integer>(code);
    ModMain::BandText = ModPreFile::GetBandText(code);
    ModMain::ParseBandLimits();
    ModGlobeV::WorkingRadioData = RadioDataRecord{};
    ModDataDefine::WorkingChannels = ChannelTable{};
    ModGlobeV::SkipFirstRunInit = true;
    ModDataDefine::InitRadioData();
    msg_->shown.clear();
  }

  // Opens the dialog on a row, shown and active.
  void Open(int row) {
    // Open builds a fresh dialog each time, so a second Open in one case shows the store as the
    // previous OK left it. redraws_ is cleared so the counts belong to this dialog alone.
    ModGlobeV::EditChannelNo = row;
    redraws_.clear();
    d_ = std::make_unique<FrmCHEdit>();
    d_->ReShowGrid = [this](int g, int r, int c) { redraws_.push_back({g, r, c}); };
    // Load fills captions, lists and the channel; show then publishes the display copy
    // (PublishShown), which a hidden load never does.
    d_->Load();
    d_->show();
    // The window must be active for key clicks and focus checks to reach its controls; the wait
    // fails the case otherwise.
    QApplication::setActiveWindow(d_.get());
    QVERIFY(QTest::qWaitForWindowActive(d_.get()));
  }


  // Goes through the real button, so CommandOK_Click runs exactly as on a user's click, including
  // its message boxes and accept.
  void ClickOK() { QTest::mouseClick(d_->CommandOK, Qt::LeftButton); }

  QList<QWidget*> EnabledInputs() const { return chedit_test::EnabledInputs(d_.get()); }

  QStringList Warnings() const {
    QStringList out;
    // Only the texts, in the order shown; callers compare the whole list, so an extra warning
    // fails them.
    for (const auto& m : msg_->shown) out << QString::fromStdString(m.text);
    return out;
  }

 private slots:
  void initTestCase() { platform::SetAppTitle("VQ_MB72"); }

  // init must create msg_ before UseBand, because UseBand clears its record.
  void init() {
    dir_ = std::make_unique<testenv::TempProgramDir>(true, "model2");
    msg_ = std::make_unique<testenv::ScriptedMsgBox>();
    // Language 1 gives the English captions that hiddenLoad checks, such as "Channel Edit".
    ModGlobeV::LangIndex = 1;
    ModMain::InitMessageTexts();
    UseBand(3);
    // InitLists reads flags[0] as five-tone, flags[1] as two-tone and flags[2] as DTMF, so this
    // offers every signalling kind: Off, DTMF, 2Tone, 5Tone.
    ModGlobeV::FeatureFlags = {1, 1, 1, 0};
  }

  void cleanup() {
    d_.reset();
    msg_.reset();
    dir_.reset();
    // Reset here because UseBand sets it in every case.
    ModGlobeV::SkipFirstRunInit = false;
  }

  // Printing loads the dialog without showing it and reads captions and list entries; the load
  // changes no data.
  void hiddenLoadGivesCaptionsAndListsAndKeepsTheData() {
    // Row 1 is a memory channel and 204 the VFO row (see emptiedReceiveBox's data).
    SetChannels({1, 204});
    ChannelRecord& c = *Channel(1);
    // Power 3 is outside the three-level list; ShowChannel turns it into 2, but only in the
    // dialog's copy.
    c.TxPower = 3;
    ModGlobeV::EditChannelNo = 1;
    // A channel of another number, so the check at the end proves the hidden load left the
    // published channel alone.
    ModGlobeV::EditChannel = ModFreDataFun::NewEmptyChannel(42);
    const RadioDataRecord data = ModGlobeV::WorkingRadioData;
    const ChannelTable channels = ModDataDefine::WorkingChannels;
    const ChannelRecord edit = ModGlobeV::EditChannel;

    FrmCHEdit d;
    d.Load();
    QVERIFY(d.Loaded());
    QVERIFY(!d.isVisible());
    // The dialog size comes from BuildCommonControls(7695, 5175), converted from twips.
    QCOMPARE(d.size(), QSize(kit::Twips(7695), kit::Twips(5175)));
    QCOMPARE(d.font().family(), QString("Arial"));

    QCOMPARE(d.windowTitle(), QString("Channel Edit"));
    QCOMPARE(d.Label1[0]->text(), QString("Rx Freq"));
    QCOMPARE(d.Label1[3]->text(), QString("Tx Freq"));
    QCOMPARE(d.Label2[5]->text(), QString("CTCSS/DCS Decode"));
    QCOMPARE(d.Label2[6]->text(), QString("Scrambler"));
    QCOMPARE(d.Label2[7]->text(), QString("PTT-ID"));
    QCOMPARE(d.Label2[8]->text(), QString("5Tone PTT-ID"));
    QCOMPARE(d.Label2[9]->text(), QString("Squelch Mode"));
    QCOMPARE(d.Label2[13]->text(), QString("Busy Lock"));
    QCOMPARE(d.Check5->text(), QString("Compander"));
    QCOMPARE(d.Check6->text(), QString("Scan Skip"));
    QCOMPARE(d.Check7->text(), QString("PTTID Decode"));
    QCOMPARE(d.CommandCancel->text(), QString("Cancel"));

    QCOMPARE(Items(d.Combo1[1]), QStringList({"25KHz", "20KHz", "12.5KHz"}));
    QCOMPARE(Items(d.Combo1[2]), QStringList({"High", "Mid", "Low"}));
    QCOMPARE(Items(d.Combo1[4]), QStringList({"Off", "DTMF", "2Tone", "5Tone"}));
    QCOMPARE(Items(d.Combo1[5]), QStringList({"Off", "CTCSS", "DCS"}));
    QCOMPARE(Items(d.Combo1[6]), QStringList({"Off", "On"}));
    for (int k : {7, 8}) QCOMPARE(Items(d.Combo1[k]), QStringList({"Off", "BOT", "EOT", "Both"}));
    // The hidden full list holds all five squelch modes; Combo1[9] offers only those the tones and
    // signalling allow.
    QCOMPARE(Items(d.Combo1[11]), QStringList({"Carrier", "CTCSS/DCS", "Signalling",
                                               "CTCSS/DCS and Signalling", "CTCSS/DCS or Signalling"}));
    // Ten entries for the stored values 0-2 and 4-10; value 3 has no entry.
    QCOMPARE(Items(d.Combo1[12]), QStringList({"Simplex", "Minus", "Plus", "Split 1", "Split 2",
                                               "Split 3", "Split 4", "Split 5", "Split 6", "Split 7"}));
    QCOMPARE(Items(d.Combo1[13]), QStringList({"Off", "Repeater", "Busy"}));
    QCOMPARE(Items(d.Combo2), QStringList({"Simplex", "-", "+"}));
    // Combo3[0] and [1] are the 51 CTCSS tones, Combo3[2] and [3] the 512 DCS codes.
    for (int k : {0, 1}) {
      QCOMPARE(d.Combo3[k]->count(), 51);
      QCOMPARE(d.Combo3[k]->itemText(0), QString("62.5"));
      QCOMPARE(d.Combo3[k]->itemText(50), QString("254.1"));
    }
    for (int k : {2, 3}) {
      QCOMPARE(d.Combo3[k]->count(), 512);
      QCOMPARE(d.Combo3[k]->itemText(19), QString("023"));
      QCOMPARE(d.Combo3[k]->itemText(511), QString("777"));
    }
    // The DTMF code list is the 16 memories, named M1 to M16.
    QCOMPARE(d.Combo4[0]->count(), 16);
    QCOMPARE(d.Combo4[0]->itemText(0), QString("M1"));
    QCOMPARE(d.Combo4[0]->itemText(15), QString("M16"));

    // the alternative lists share their places; labels end 100 twips before their controls
    QCOMPARE(d.Combo3[2]->geometry(), d.Combo3[0]->geometry());
    QCOMPARE(d.Combo3[3]->geometry(), d.Combo3[1]->geometry());
    QCOMPARE(d.Combo4[1]->geometry(), d.Combo4[0]->geometry());
    QCOMPARE(d.Combo4[2]->geometry(), d.Combo4[0]->geometry());
    for (auto [label, control] : {std::pair<QLabel*, QWidget*>{d.Label1[0], d.Text1[0]},
                                  {d.Label1[2], d.Text1[2]}, {d.Label1[3], d.Text1[10]},
                                  {d.Label2[9], d.Combo1[9]}, {d.Label2[13], d.Combo1[13]}}) {
      // AlignLabel with kLabelGap 100: the label's right edge plus one pixel lands 100 twips left
      // of its control, and the two centres differ by 2 pixels at most.
      QCOMPARE(label->geometry().right() + 1, control->x() - kit::Twips(100));
      QVERIFY(qAbs(label->geometry().center().y() - control->geometry().center().y()) <= 2);
    }
    // Name boxes start at 2160 twips and are 240 apart, so Text1[8], the seventh box (k = 6), sits
    // at 2160 + 1440.
    QCOMPARE(d.Text1[8]->x(), kit::Twips(2160 + 240 * 6));

    // the channel shown: power 3 is the third level, in the dialog's copy only
    QCOMPARE(d.Text1[0]->text(), QString("145.00000"));
    // Stored power 3 selects the third level, index 2.
    QCOMPARE(d.Combo1[2]->currentIndex(), 2);
    QCOMPARE(d.EditChannel().TxPower, Integer(2));
    QVERIFY(ModGlobeV::WorkingRadioData == data);
    QVERIFY(ModDataDefine::WorkingChannels == channels);
    QVERIFY(ModGlobeV::EditChannel == edit);
    QVERIFY(msg_->shown.empty());
  }

  // Bands 3 and 48 start at 2.5K with ten steps, bands 0 and 16 at 5K with nine; every list ends
  // at 50K.
  void stepListFollowsTheBand_data() {
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("count");
    QTest::newRow("3") << 3 << "2.5K" << 10;
    QTest::newRow("48") << 48 << "2.5K" << 10;
    QTest::newRow("0") << 0 << "5K" << 9;
    QTest::newRow("16") << 16 << "5K" << 9;
  }
  void stepListFollowsTheBand() {
    QFETCH(int, band);
    QFETCH(QString, first);
    QFETCH(int, count);
    UseBand(band);
    Open(5);
    QCOMPARE(d_->Combo1[0]->count(), count);
    QCOMPARE(d_->Combo1[0]->itemText(0), first);
    QCOMPARE(d_->Combo1[0]->itemText(count - 1), QString("50K"));
    // The empty record's step 5 shows as 12.5K in the ten-entry list and as 20K in the nine-entry
    // one, so the shown step depends on the band.
    QCOMPARE(d_->Combo1[0]->currentText(), QString(count == 10 ? "12.5K" : "20K"));
  }

  // ---------------------------------------------------------------- showing a channel

  // A row without a channel shows the empty record with only the receive box usable (on band 16
  // not even that for channels 1-80); typing a receive frequency enables the rest.
  void emptyRowOpened_data() {
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("receiveUsable");
    // Row 202 is PB, outside the memory channels 1-200.
    QTest::newRow("band 3, channel 7") << 3 << 7 << true;
    QTest::newRow("band 3, PB") << 3 << 202 << true;
    // Band 16 fixes the frequencies of channels 1-80 (kBandFixedChannels, kLastFixedChannel), so
    // on row 80 even the receive box is disabled; row 81 is the first free one.
    QTest::newRow("band 16, channel 80") << 16 << 80 << false;
    QTest::newRow("band 16, channel 81") << 16 << 81 << true;
  }
  void emptyRowOpened() {
    QFETCH(int, band);
    QFETCH(int, row);
    QFETCH(bool, receiveUsable);
    UseBand(band);
    SetChannels({1});
    Open(row);
    for (int i : {0, 10, 2, 3, 4, 5, 6, 7, 8}) QCOMPARE(d_->Text1[i]->text(), QString());
    QCOMPARE(d_->Combo1[0]->currentIndex(), 5);
    QCOMPARE(d_->Combo1[2]->currentIndex(), 0);
    for (int i : {4, 5, 10, 9, 13}) QCOMPARE(d_->Combo1[i]->currentIndex(), 0);
    for (QCheckBox* c : {d_->Check1, d_->Check6, d_->Check4[0], d_->Check4[1]}) QVERIFY(!c->isChecked());
    for (QWidget* w : {static_cast<QWidget*>(d_->Combo3[0]), static_cast<QWidget*>(d_->Combo3[2]),
                       static_cast<QWidget*>(d_->Combo4[0]), static_cast<QWidget*>(d_->Check2[0])})
      QVERIFY(!w->isVisible());
    // With no receive frequency, SetChannelInputs(false) leaves only the receive box enabled, and
    // not even that on a fixed channel.
    QCOMPARE(EnabledInputs(), receiveUsable ? QList<QWidget*>{d_->Text1[0]} : QList<QWidget*>{});
    // The empty record's PTT-ID code shows as five zeros, the form OK stores.
    QCOMPARE(d_->Text2->text(), QString("00000"));
    if (!receiveUsable) return;

    // A receive frequency enables the inputs through the receive box's change handling.
    Retype(d_->Text1[0], "145");
    for (QWidget* w : {static_cast<QWidget*>(d_->Text1[10]), static_cast<QWidget*>(d_->Text1[8]),
                       static_cast<QWidget*>(d_->Combo1[9]), static_cast<QWidget*>(d_->Check6),
                       static_cast<QWidget*>(d_->Check4[1])})
      QVERIFY(w->isEnabled());
    // The PTT-ID code and its decoding are enabled only on memory channels, rows 200 and below.
    QCOMPARE(d_->Text2->isEnabled(), row <= 200);
    QCOMPARE(d_->Check7->isEnabled(), row <= 200);
    // Emptying the receive box disables everything but that box again.
    Retype(d_->Text1[0], "");
    QCOMPARE(EnabledInputs(), QList<QWidget*>{d_->Text1[0]});
  }

  // A new channel is appended; with the transmit box left empty its transmit frequency is the
  // band's low edge, after the warning.
  void newChannelIsAppended() {
    // Row 7 is free between channels 1 and 9; the new channel is appended at position 2, not
    // sorted in.
    SetChannels({1, 9});
    Open(7);
    Retype(d_->Text1[0], "145");
    ClickOK();
    QVERIFY(!d_->isVisible());
    // The empty transmit box is corrected to the band's low edge with this warning. That edge lies
    // below 145 MHz, so the direction becomes 1 (minus) and the offset 145 MHz minus TxLowLimit.
    QCOMPARE(Warnings(), QStringList({"The frequency is out of range. It has been set to the nearest band edge."}));
    QCOMPARE(ModGlobeV::WorkingRadioData.ChannelCount, Integer(3));
    const ChannelRecord& c = ModDataDefine::WorkingChannels[2];
    QCOMPARE(c.ChannelNo, Integer(7));
    QCOMPARE(c.Valid, Integer(1));
    QCOMPARE(c.RxFreq.raw(), std::string("014500000"));
    QCOMPARE(c.Step, Integer(5));
    QCOMPARE(c.Direction, Integer(1));
    QCOMPARE(c.Offset.raw(), ModShowFreFun::FreqTextToDigits(freq::FormatMHz(MHz(145) - ModGlobeV::TxLowLimit, 3, 5)));
    // Seven empty name boxes store seven spaces.
    QCOMPARE(c.Name.raw(), std::string(7, ' '));
    QCOMPARE(c.PTTIDCode.raw(), std::string("00000"));
    // A member the dialog never sets keeps the zero of the record AddNewUFreData starts from.
    QCOMPARE(c.Spare7, Integer(0));
    QCOMPARE(redraws_, (std::vector<std::array<int, 3>>{{0, 7, 0}}));
  }

  void signallingListFollowsTheFeatures() {
    SetChannels({4});
    Channel(4)->Signalling = 3;
    Channel(4)->FiveToneNo = 0;
    // flags[1] is 0, so the signalling list drops 2Tone and stored signalling 3 (five-tone) shows
    // at index 2.
    ModGlobeV::FeatureFlags = {1, 0, 1, 0};  // five-tone and DTMF, no two-tone
    Open(4);
    QCOMPARE(Items(d_->Combo1[4]), QStringList({"Off", "DTMF", "5Tone"}));
    QCOMPARE(d_->Combo1[4]->currentIndex(), 2);
    // Only the code list of the signalling chosen is shown; Combo4[2] holds the five-tone codes.
    QVERIFY(d_->Combo4[2]->isVisible());
    QVERIFY(!d_->Combo4[0]->isVisible() && !d_->Combo4[1]->isVisible());
    for (QWidget* w : {static_cast<QWidget*>(d_->Combo1[7]), static_cast<QWidget*>(d_->Label2[7]),
                       static_cast<QWidget*>(d_->Combo1[8]), static_cast<QWidget*>(d_->Label2[8])})
      QVERIFY(w->isVisible());

    // without any feature: only "off", no PTT-ID lists; the stored two-tone code still shows,
    // and OK stores signalling off
    Channel(4)->Signalling = 2;
    Channel(4)->TwoToneNo = 0;
    ModGlobeV::FeatureFlags = {0, 0, 0, 0};
    Open(4);
    QCOMPARE(Items(d_->Combo1[4]), QStringList({"Off"}));
    QVERIFY(d_->Combo4[1]->isVisible());
    QCOMPARE(d_->Combo4[1]->currentText(), QString("0"));
    for (QWidget* w : {static_cast<QWidget*>(d_->Combo1[7]), static_cast<QWidget*>(d_->Label2[7]),
                       static_cast<QWidget*>(d_->Combo1[8]), static_cast<QWidget*>(d_->Label2[8])})
      QVERIFY(!w->isVisible());
    ClickOK();
    QCOMPARE(Channel(4)->Signalling, Integer(0));
  }

  void codeListHoldsTheCodesInUse() {
    SetChannels({4});
    // Only two-tone entries 3 and 7 are in use, so the code list holds just their numbers.
    auto& entries = ModGlobeV::WorkingRadioData.Signal.TwoTone.Entries;
    for (auto& e : entries) e.IsEmpty = 1;
    entries[3].IsEmpty = 0;
    entries[7].IsEmpty = 0;
    ChannelRecord& c = *Channel(4);
    c.Signalling = 2;
    // Code 5 is not in use, so the list shows its first entry, "3".
    c.TwoToneNo = 5;
    // With talk-around also ticked, reverse shows unticked, and OK below stores Reverse 0 while
    // keeping TalkAround 1.
    c.Reverse = 1;
    c.TalkAround = 1;
    Open(4);
    QCOMPARE(Items(d_->Combo4[1]), QStringList({"3", "7"}));
    QCOMPARE(d_->Combo4[1]->currentText(), QString("3"));
    QVERIFY(!d_->Check4[0]->isChecked());
    QVERIFY(d_->Check4[1]->isChecked());

    // choosing the code by key stores its number
    d_->Combo4[1]->setFocus();
    // Down moves from "3" to "7", and OK stores the code number 7, not the list index 1.
    QTest::keyClick(d_->Combo4[1], Qt::Key_Down);
    ClickOK();
    QCOMPARE(Channel(4)->TwoToneNo, Integer(7));
    QCOMPARE(Channel(4)->Reverse, Integer(0));
    QCOMPARE(Channel(4)->TalkAround, Integer(1));

    // no code in use: an empty list without a selection
    for (auto& e : entries) e.IsEmpty = 1;
    Open(4);
    QCOMPARE(d_->Combo4[1]->count(), 0);
    QCOMPARE(d_->Combo4[1]->currentIndex(), -1);
  }

  void additionalDisplay_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    // ShowChannel maps 0-2 to entries 0-2 and 4-10 to entries 3-9; 3 and 11 have no entry and show
    // entry 0.
    QTest::newRow("2") << 2 << 2;
    QTest::newRow("3") << 3 << 0;
    QTest::newRow("4") << 4 << 3;
    QTest::newRow("10") << 10 << 9;
    QTest::newRow("11") << 11 << 0;
  }
  void additionalDisplay() {
    QFETCH(int, stored);
    QFETCH(int, shown);
    SetChannels({4});
    Channel(4)->ExtraDisplay = static_cast<Integer>(stored);
    Open(4);
    QCOMPARE(d_->Combo1[12]->currentIndex(), shown);
    ClickOK();
    // ReadControls stores entries 0-2 as 0-2 and from 3 up as entry plus 1, so 4 returns as 4 but
    // 3 and 11 come back as 0.
    QCOMPARE(Channel(4)->ExtraDisplay, Integer(shown < 3 ? shown : shown + 1));
  }

  // The squelch modes follow the tones and the signalling; the stored mode survives the display
  // even where the receive side alone would not offer it.
  void squelchModes() {
    SetChannels({4});
    ChannelRecord& c = *Channel(4);
    c.Squelch = 1;
    c.RxToneType = 0;
    c.TxToneType = 1;
    // With reverse ticked, the squelch list follows the transmit tone (CTCSS), so stored mode 1,
    // CTCSS/DCS, is offered and kept.
    c.Reverse = 1;
    Open(4);
    QCOMPARE(Items(d_->Combo1[9]), QStringList({"Carrier", "CTCSS/DCS"}));
    QCOMPARE(d_->Combo1[9]->currentIndex(), 1);
    ClickOK();
    QCOMPARE(Channel(4)->Squelch, Integer(1));

    // unticking reverse decides by the receive side: the mode is no longer offered
    Open(4);
    // x = 6 hits the check mark, so the click unticks reverse; the receive side has no tone,
    // leaving only Carrier.
    QTest::mouseClick(d_->Check4[0], Qt::LeftButton, Qt::NoModifier, QPoint(6, d_->Check4[0]->height() / 2));
    QCOMPARE(Items(d_->Combo1[9]), QStringList({"Carrier"}));
    // a signalling and a tone offer all five
    d_->Combo1[5]->setFocus();
    // Down moves the receive tone type from Off to CTCSS, which shows the CTCSS list Combo3[0].
    QTest::keyClick(d_->Combo1[5], Qt::Key_Down);
    QVERIFY(d_->Combo3[0]->isVisible());
    d_->Combo1[4]->setFocus();
    // Down picks DTMF signalling; a tone plus a signalling offer all five modes and show the DTMF
    // code list.
    QTest::keyClick(d_->Combo1[4], Qt::Key_Down);
    QCOMPARE(d_->Combo1[9]->count(), 5);
    QVERIFY(d_->Combo4[0]->isVisible());
    d_->Combo1[9]->setFocus();
    // End picks the last mode, stored as 4.
    QTest::keyClick(d_->Combo1[9], Qt::Key_End);
    ClickOK();
    QCOMPARE(Channel(4)->Squelch, Integer(4));
    QCOMPARE(Channel(4)->Signalling, Integer(1));
    QCOMPARE(Channel(4)->RxToneType, Integer(1));
  }

  void pttIdKindsExcludeEachOther() {
    SetChannels({4});
    // Both PTT-ID kinds are stored on. The display keeps five-tone BOT and shows DTMF as off.
    Channel(4)->DTMFPTTID = 2;
    Channel(4)->FiveTonePTTID = 1;
    Open(4);
    QCOMPARE(d_->Combo1[7]->currentIndex(), 0);
    QCOMPARE(d_->Combo1[8]->currentIndex(), 1);
    d_->Combo1[7]->setFocus();
    // Choosing a DTMF PTT-ID turns the five-tone one off, and OK stores that pair.
    QTest::keyClick(d_->Combo1[7], Qt::Key_Down);
    QCOMPARE(d_->Combo1[7]->currentIndex(), 1);
    QCOMPARE(d_->Combo1[8]->currentIndex(), 0);
    ClickOK();
    QCOMPARE(Channel(4)->DTMFPTTID, Integer(1));
    QCOMPARE(Channel(4)->FiveTonePTTID, Integer(0));
  }

  void transmitTextFollowsOffsetAndDirection_data() {
    QTest::addColumn<QString>("rx");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("rxText");
    QTest::addColumn<QString>("txText");
    // The offset "000060000" is 0.6 MHz: 145.5 - 0.6 = 144.9 and 145.5 + 0.6 = 146.1.
    QTest::newRow("minus") << "014550000" << 1 << "145.50000" << "144.90000";
    QTest::newRow("plus") << "014550000" << 2 << "145.50000" << "146.10000";
    QTest::newRow("none") << "014550000" << 0 << "145.50000" << "145.50000";
    // The receive box keeps the leading zero, "066.00000"; FormatMHz(…, 1, 5) writes the transmit
    // text with one integer place at least, "66.00000".
    QTest::newRow("66 MHz") << "006600000" << 0 << "066.00000" << "66.00000";
    // An unset receive frequency leaves both boxes empty, since a transmit frequency needs a
    // receive one.
    QTest::newRow("no receive") << "FFFFFFFFF" << 1 << "" << "";
    // A direction outside 0-2 shows the transmit frequency equal to the receive one, without a
    // message box.
    QTest::newRow("direction outside") << "014550000" << 7 << "145.50000" << "145.50000";
  }
  void transmitTextFollowsOffsetAndDirection() {
    QFETCH(QString, rx);
    QFETCH(int, direction);
    QFETCH(QString, rxText);
    QFETCH(QString, txText);
    SetChannels({4});
    Channel(4)->RxFreq = rx.toStdString();
    Channel(4)->Offset = "000060000";
    Channel(4)->Direction = static_cast<Integer>(direction);
    Open(4);
    QCOMPARE(d_->Text1[0]->text(), rxText);
    QCOMPARE(d_->Text1[10]->text(), txText);
    QVERIFY(msg_->shown.empty());
  }

  // ---------------------------------------------------------------- OK

  // OK completes the PTT-ID code, takes direction and offset from the two frequencies, joins the
  // name boxes, and passes the members the dialog does not show through unchanged.
  void okBuildsTheChannel_data() {
    QTest::addColumn<QString>("tx");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("offset");
    // Transmit 140 below receive 145 gives direction 1 with a 5 MHz offset; 145.6 above gives 2
    // with 0.6 MHz; equal gives 0 and no offset.
    QTest::newRow("below") << "140" << 1 << "000500000";
    QTest::newRow("above") << "145.6" << 2 << "000060000";
    QTest::newRow("equal") << "145" << 0 << "000000000";
  }
  void okBuildsTheChannel() {
    QFETCH(QString, tx);
    QFETCH(int, direction);
    QFETCH(QString, offset);
    SetChannels({1, 6, 9});
    ChannelRecord& c = *Channel(6);
    // "12" is padded to "12000" by CompletePttIdCode when OK is clicked.
    c.PTTIDCode = "12";
    c.Name = "OLDNAME";
    c.Scrambler = 1;
    // Check value 2 shows greyed and is kept; ScanSkip 5 shows ticked and is stored as 1;
    // TxProhibit -1 shows unticked and is stored as 0.
    c.Compander = 2;
    c.PTTIDDecode = 1;
    c.TxDCSHigh = 3;
    c.Spare1 = 1;
    c.Spare7 = 9;
    c.ScanSkip = 5;
    c.TxProhibit = -1;
    const ChannelRecord before = c;
    Open(6);
    QCOMPARE(d_->Check5->checkState(), Qt::PartiallyChecked);
    QVERIFY(d_->Check6->isChecked());
    Retype(d_->Text1[10], tx);
    // After 'A' focus moves to Text1[3], and Tab moves on to Text1[4], so the second box stays
    // empty and is stored as a space: "A B    ".
    for (int i = 2; i <= 8; ++i) Retype(d_->Text1[i], "");
    d_->Text1[2]->setFocus();
    QTest::keyClick(d_->Text1[2], 'A');
    QTest::keyClick(d_->Text1[3], Qt::Key_Tab);
    QTest::keyClick(d_->Text1[4], 'B');
    ClickOK();
    QVERIFY(!d_->isVisible());
    QVERIFY(msg_->shown.empty());
    QCOMPARE(d_->Text2->text(), QString("12000"));
    QCOMPARE(ModDataDefine::WorkingChannels[1].ChannelNo, Integer(6));  // in place
    ChannelRecord after = *Channel(6);
    QCOMPARE(after.PTTIDCode.raw(), std::string("12000"));
    QCOMPARE(after.Direction, Integer(direction));
    QCOMPARE(QString::fromStdString(after.Offset.raw()), offset);
    QCOMPARE(after.Name.raw(), std::string("A B    "));
    QCOMPARE(after.ScanSkip, Integer(1));
    QCOMPARE(after.TxProhibit, Integer(0));
    // tones of a type that is off come from lists without a selection
    QCOMPARE(after.RxCTCSS, Integer(0));
    QCOMPARE(after.TxCTCSS, Integer(0));
    // everything else as it was
    after.PTTIDCode = before.PTTIDCode;
    after.Direction = before.Direction;
    after.Offset = before.Offset;
    after.Name = before.Name;
    after.ScanSkip = before.ScanSkip;
    after.TxProhibit = before.TxProhibit;
    after.RxCTCSS = before.RxCTCSS;
    after.TxCTCSS = before.TxCTCSS;
    QVERIFY(after == before);
    QCOMPARE(redraws_, (std::vector<std::array<int, 3>>{{0, 6, 0}}));
  }

  // A receive text that is not a number is corrected to the low band edge with its warning; the
  // channel stays.
  void receiveTextThatIsNoNumber() {
    SetChannels({7});
    Open(7);
    // The receive box accepts the text as typed; it is checked and corrected only on OK.
    Retype(d_->Text1[0], "145..5");
    QCOMPARE(d_->Text1[0]->text(), QString("145..5"));
    ClickOK();
    QCOMPARE(Warnings(), QStringList({"The frequency is out of range. It has been set to the nearest band edge."}));
    QVERIFY(Channel(7));
    // FormatRxFreq replaces the text with the receive low edge, and ReadControls writes that text
    // back into the box, so the box shows what was stored.
    QCOMPARE(Channel(7)->RxFreq.raw(), ModShowFreFun::FreqTextToDigits(freq::FormatMHz(ModGlobeV::RxLowLimit, 3, 5)));
    QCOMPARE(d_->Text1[0]->text(), QString::fromStdString(freq::FormatMHz(ModGlobeV::RxLowLimit, 3, 5)));
  }

  void emptiedReceiveBox_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("refusal");
    // VFO (204) and CALL (203) must keep a channel; PA (201) and channel 5 are deleted.
    QTest::newRow("VFO") << 204 << "VFO can't be null!";
    QTest::newRow("CALL") << 203 << "CALL can't be null!";
    QTest::newRow("PA") << 201 << "";
    QTest::newRow("channel 5") << 5 << "";
  }
  void emptiedReceiveBox() {
    QFETCH(int, row);
    QFETCH(QString, refusal);
    SetChannels({5, 201, 203, 204});
    Channel(row)->PTTIDCode = "7";
    const ChannelTable channels = ModDataDefine::WorkingChannels;
    Open(row);
    Retype(d_->Text1[0], "");
    ClickOK();
    // The PTT-ID code is completed before the receive box is checked, so even a refused OK pads
    // it.
    QCOMPARE(d_->Text2->text(), QString("70000"));
    if (!refusal.isEmpty()) {
      QCOMPARE(msg_->shown.size(), size_t(1));
      QCOMPARE(QString::fromStdString(msg_->shown[0].text), refusal);
      QCOMPARE(msg_->shown[0].style, int(platform::vbOKOnly));
      // A refusal keeps the dialog open, puts focus back on the receive box, and changes and
      // redraws nothing.
      QVERIFY(d_->isVisible());
      QCOMPARE(QApplication::focusWidget(), d_->Text1[0]);
      QVERIFY(ModDataDefine::WorkingChannels == channels);
      QVERIFY(redraws_.empty());
      return;
    }
    QVERIFY(!d_->isVisible());
    QVERIFY(!Channel(row));
    // Four channels less the deleted one.
    QCOMPARE(ModGlobeV::WorkingRadioData.ChannelCount, Integer(3));
    QCOMPARE(redraws_, (std::vector<std::array<int, 3>>{{0, row, 0}}));
  }

  // OK re-points the settings' references to channels that exist.
  void okRepointsChannelReferences() {
    SetChannels({3, 5});
    auto& signal = ModGlobeV::WorkingRadioData.Signal;
    signal.Scan.ChannelRef2 = 5;
    // After channel 5 is deleted, both references move to channel 3: ChannelRef2 becomes 3 and
    // EmgChannel, counted as its line notes, becomes 2.
    signal.Alert.EmgChannel = 4;  // channel 5
    Open(5);
    Retype(d_->Text1[0], "");
    ClickOK();
    QCOMPARE(int(signal.Scan.ChannelRef2), 3);
    QCOMPARE(int(signal.Alert.EmgChannel), 2);
  }

  // Values outside their lists show the first entry and OK stores it; a check value above 2 is
  // ticked and stored as 1, and 2 shows greyed.
  void valuesOutsideTheirLists() {
    SetChannels({4});
    ChannelRecord& c = *Channel(4);
    // Step 12, bandwidth -1, tone type 5 and busy lock 9 lie outside their lists, so each shows
    // the first entry and OK stores 0.
    c.Step = 12;
    c.Bandwidth = -1;
    c.RxToneType = 5;
    c.BusyLock = 9;
    // Reverse 3 shows ticked and is stored as 1; TxProhibit 2 shows greyed.
    c.Reverse = 3;
    c.TxProhibit = 2;
    Open(4);
    // a greyed box that a person clicks has two states from then on
    QCOMPARE(d_->Check1->checkState(), Qt::PartiallyChecked);
    // After the first click the box cycles through ticked and unticked only and never greys again;
    // the final tick stores 1.
    for (Qt::CheckState next : {Qt::Checked, Qt::Unchecked, Qt::Checked}) {
      QTest::mouseClick(d_->Check1, Qt::LeftButton, Qt::NoModifier, QPoint(6, d_->Check1->height() / 2));
      QCOMPARE(d_->Check1->checkState(), next);
    }
    QCOMPARE(d_->Combo1[0]->currentIndex(), 0);
    QCOMPARE(d_->Combo1[1]->currentIndex(), 0);
    QCOMPARE(d_->Combo1[5]->currentIndex(), 0);
    QCOMPARE(d_->Combo1[13]->currentIndex(), 0);
    QVERIFY(d_->Check4[0]->isChecked());
    ClickOK();
    QCOMPARE(Channel(4)->Step, Integer(0));
    QCOMPARE(Channel(4)->Bandwidth, Integer(0));
    QCOMPARE(Channel(4)->RxToneType, Integer(0));
    QCOMPARE(Channel(4)->BusyLock, Integer(0));
    QCOMPARE(Channel(4)->Reverse, Integer(1));
    QCOMPARE(Channel(4)->TxProhibit, Integer(1));
  }

  void cancelStoresNothing() {
    SetChannels({1, 2});
    const RadioDataRecord data = ModGlobeV::WorkingRadioData;
    const ChannelTable channels = ModDataDefine::WorkingChannels;
    Open(2);
    Retype(d_->Text1[0], "");
    // Cancel and Escape both reject the dialog and leave the data and the grid untouched.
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

  // ---------------------------------------------------------------- keys

  void keysOfTheBoxes() {
    SetChannels({1});
    Open(1);
    // name boxes: a character moves on, "\" and "~" do nothing, pasted or dropped text passes
    // the same filter
    QApplication::clipboard()->setText(QString::fromUtf8("é~"));
    d_->Text1[2]->setFocus();
    QTest::keyClick(d_->Text1[2], 'K');
    QCOMPARE(d_->Text1[2]->text(), QString("K"));
    // One character fills a name box, and focus moves to the next one.
    QCOMPARE(QApplication::focusWidget(), d_->Text1[3]);
    Retype(d_->Text1[8], "");
    d_->Text1[8]->setFocus();
    QTest::keyClick(d_->Text1[8], '\\');
    QTest::keyClick(d_->Text1[8], '~');
    // The paste key, the context menu's paste and a drop all pass through the same filter.
    QTest::keySequence(d_->Text1[8], QKeySequence::Paste);
    {
      QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(2, 2),
                                  d_->Text1[8]->mapToGlobal(QPoint(2, 2)));
      QApplication::sendEvent(d_->Text1[8], &menuEvent);
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      QVERIFY(menu);
      QAction* paste = menu->findChild<QAction*>("edit-paste");
      QVERIFY(paste);
      paste->trigger();
      menu->close();
    }
    QMimeData mime;
    mime.setText(QString::fromUtf8("é~"));
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(d_->Text1[8], &drop);
    QCOMPARE(d_->Text1[8]->text(), QString());
    // Nothing was accepted, so focus stays on the last name box.
    QCOMPARE(QApplication::focusWidget(), d_->Text1[8]);
    QTest::keyClick(d_->Text1[8], 'z');
    QCOMPARE(d_->Text1[8]->text(), QString("z"));

    // receive box: digits and "." only, nine at most, no paste key; transmit box: any printable
    // character
    QApplication::clipboard()->setText("146");
    // Only digits and "." are kept and the text stops at nine characters: "14.555555".
    Retype(d_->Text1[0], "1-,a4.55555555");
    QCOMPARE(d_->Text1[0]->text(), QString("14.555555"));
    QTest::keySequence(d_->Text1[0], QKeySequence::Paste);
    QCOMPARE(d_->Text1[0]->text(), QString("14.555555"));
    Retype(d_->Text1[10], "-,a");
    QCOMPARE(d_->Text1[10]->text(), QString("-,a"));
    // The transmit box takes "-", "," and "a" but not "é".
    QTest::sendKeyEvent(QTest::Click, d_->Text1[10], Qt::Key_Eacute, QString::fromUtf8("é"),
                        Qt::NoModifier);
    QCOMPARE(d_->Text1[10]->text(), QString("-,a"));

    // no context menu in the receive box and the first name box
    for (QLineEdit* box : {d_->Text1[0], d_->Text1[2], d_->Text1[3]}) {
      QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
      QApplication::sendEvent(box, &menu);
      QWidget* popup = QApplication::activePopupWidget();
      // Only Text1[3] opens a context menu; the receive box and the first name box have none.
      QCOMPARE(popup != nullptr, box == d_->Text1[3]);
      if (popup) popup->close();
    }

    // Enter moves on like Tab and clicks no button
    d_->Text1[0]->setFocus();
    // Return and keypad Enter move focus like Tab, leave a check box unchanged, and click no
    // button, so the dialog stays open.
    QTest::keyClick(d_->Text1[0], Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), d_->Text1[10]);
    d_->Combo1[0]->setFocus();
    QTest::keyClick(d_->Combo1[0], Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(QApplication::focusWidget(), d_->Combo1[1]);
    d_->Check1->setFocus();
    QTest::keyClick(d_->Check1, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), d_->Check6);
    QVERIFY(!d_->Check1->isChecked());
    d_->CommandOK->setFocus();
    QTest::keyClick(d_->CommandOK, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), d_->CommandCancel);
    QVERIFY(d_->isVisible());
    // the tab order skips everything nobody sees
    QTest::keyClick(d_->CommandCancel, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), d_->Text1[0]);
  }
};

}  // namespace Model2

// QTEST_MAIN supplies main(): it creates the application object the widgets need and runs every
// private slot, each between init and cleanup.
QTEST_MAIN(Model2::FrmCHEditTest)
#include "FrmCHEditTest.moc"

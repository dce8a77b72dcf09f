// The second model's alarm and scan dialogs, headless: the shared dialogs on this model's
// records, with the channel lists numbered by the display model name, the hidden lone-worker
// frame, the scan show's corrections and what OK and Cancel store.
#include "model2/settings/FrmAlert.h"
#include "model2/settings/FrmScan.h"
#include "model2/settings/tests/Model2SettingsData.h"

#include "common/model/ModPubFun.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace Model2 {

using settingstest::Items;

namespace {

// The alert part of the working record; tests set it before a dialog loads and read it after OK or
// Cancel to see what was stored.
AlertRecord& Alert() { return ModGlobeV::WorkingRadioData.Signal.Alert; }
ScanRecord& Scan() { return ModGlobeV::WorkingRadioData.Signal.Scan; }

// Builds a dialog, loads it, then shows it, so that tests see the corrections a shown dialog
// writes; the hidden-load test calls Load alone instead.
template <class Dialog>
std::unique_ptr<Dialog> Open() {
  auto d = std::make_unique<Dialog>();
  d->Load();
  d->show();
  return d;
}

// Fills one DTMF memory and sets its length from the text, so the memory counts as coded: Code(4,
// "4E6F") gives CodeLen 4 and makes "M5" appear in the ID list.
void Code(int memory, const char* code) {
  DTMFCode& m = ModGlobeV::WorkingRadioData.Signal.DTMF.Memories[static_cast<std::size_t>(memory)];
  m.Code = code;
  m.CodeLen = static_cast<Integer>(std::string(code).size());
}

}  // namespace

// init and cleanup rebuild the settings data for each test, so no record value carries over from
// one test to the next.
class FrmAlertScanTest : public QObject {
  Q_OBJECT
  std::unique_ptr<settingstest::Data> data_;

 private slots:
  void init() { data_ = std::make_unique<settingstest::Data>(); }
  void cleanup() { data_.reset(); }

  // Channel 3 is listed as "2" on the standard model and as "3" on VQ-519; the stored EmgChannel 6
  // (channel 7) shows as "6" or "7". The duplicate 3 is listed once and 201 is left out.
  void emergencyChannelList_data() {
    QTest::addColumn<bool>("vq519");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("shown");
    QTest::newRow("standard") << false << QStringList{"2", "6"} << "6";
    QTest::newRow("VQ-519") << true << QStringList{"3", "7"} << "7";
  }
  // The used memory channels 1-200, valid or not, once each, in number order.
  void emergencyChannelList() {
    QFETCH(bool, vq519);
    QFETCH(QStringList, items);
    QFETCH(QString, shown);
    settingstest::Data::SetChannels({7, 3, 3, 201}, {7});
    settingstest::Data::UseVQ519(vq519);
    Alert().EmgChannel = 6;
    Alert().ChannelSelect = 0;
    auto d = Open<FrmAlert>();
    QCOMPARE(Items(d->Combo1[8]), items);
    QCOMPARE(d->Combo1[8]->currentText(), shown);
    QVERIFY(d->Combo1[8]->isEnabled());
    // The record is cleared before OK, so the 6 checked afterwards must come from the list.
    Alert().EmgChannel = 0;
    d->CommandOK->click();
    QCOMPARE(Alert().EmgChannel, Byte(6));
    // a channel not listed shows the first one, which OK stores
    Alert().EmgChannel = 250;
    auto e = Open<FrmAlert>();
    QCOMPARE(e->Combo1[8]->currentText(), items.first());
    e->CommandOK->click();
    QCOMPARE(Alert().EmgChannel, Byte(2));
  }

  // No channel falls in 1-200, so the list is empty and OK stores 0.
  void noMemoryChannelStoresZero() {
    settingstest::Data::SetChannels({204, 203, 0});
    settingstest::Data::UseVQ519(true);
    Alert().EmgChannel = 9;
    auto d = Open<FrmAlert>();
    QCOMPARE(d->Combo1[8]->count(), 0);
    d->CommandOK->click();
    QCOMPARE(Alert().EmgChannel, Byte(0));
  }

  // Group 4 is coded and shows "M5". Group 0 is not coded, so the first coded memory, "M2", is
  // shown and OK stores 1.
  void dtmfEmergencyId_data() {
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("stored");
    QTest::newRow("M5") << 4 << "M5" << 4;
    QTest::newRow("not coded") << 0 << "M2" << 1;
  }
  void dtmfEmergencyId() {
    QFETCH(int, group);
    QFETCH(QString, shown);
    QFETCH(int, stored);
    Code(1, "123");
    Code(4, "4E6F");
    // IDType 1 gives the DTMF memory names. IDType 2, below, gives the numbers of the five-tone
    // entries.
    Alert().Mode = 1;
    Alert().IDType = 1;
    Alert().IDGroup = static_cast<Byte>(group);
    auto d = Open<FrmAlert>();
    QCOMPARE(Items(d->Combo1[2]), QStringList({"M2", "M5"}));
    QCOMPARE(d->Combo1[2]->currentText(), shown);
    d->CommandOK->click();
    QCOMPARE(Alert().IDGroup, Byte(stored));
  }

  void fiveToneEmergencyId() {
    auto& entries = ModGlobeV::WorkingRadioData.Signal.FiveTone.Entries;
    // Every entry is marked empty except 3 and 42, so those two numbers form the whole list.
    for (auto& e : entries) e.IsEmpty = 1;
    entries[3].IsEmpty = 0;
    entries[42].IsEmpty = 0;
    Alert().IDType = 2;
    Alert().IDGroup = 42;
    auto d = Open<FrmAlert>();
    QCOMPARE(Items(d->Combo1[2]), QStringList({"3", "42"}));
    QCOMPARE(d->Combo1[2]->currentText(), QString("42"));
    // Choosing the first ID type empties the ID list. OK then stores 0 for both the type and the
    // group.
    d->Combo1[1]->setCurrentIndex(0);
    QCOMPARE(d->Combo1[2]->count(), 0);
    d->CommandOK->click();
    QCOMPARE(Alert().IDType, Byte(0));
    QCOMPARE(Alert().IDGroup, Byte(0));
  }

  // The lone-worker frame is hidden; its controls show the record and OK stores what they show.
  void loneWorkerFrameHidden() {
    Alert().AutoDetect = 7;
    Alert().PreAlert = 30;
    Alert().LoneWorkerTime = 2;  // below the list: the first item, 5
    auto d = Open<FrmAlert>();
    // The frame is hidden, but its controls are still loaded. AutoDetect 7 shows unticked and is
    // stored as 0, and PreAlert 30 is kept.
    QVERIFY(d->Frame1->isHidden());
    QVERIFY(!d->Check1->isChecked());
    QCOMPARE(d->Combo2[0]->currentText(), QString("30"));
    QCOMPARE(d->Combo2[1]->currentText(), QString("5"));
    d->CommandOK->click();
    QCOMPARE(Alert().AutoDetect, Byte(0));
    QCOMPARE(Alert().PreAlert, Byte(30));
    QCOMPARE(Alert().LoneWorkerTime, Byte(5));
  }

  void alertCancelAndHiddenLoadStoreNothing() {
    settingstest::Data::SetChannels({7, 3});
    Alert().AlarmTime = 0;
    Alert().AutoDetect = 5;
    // A snapshot of the whole record. It is compared after the hidden Load, and again after Cancel
    // with two lists changed.
    const RadioDataRecord before = ModGlobeV::WorkingRadioData;
    {
      // The dialog lives in a scope, so it is destroyed before the shown one opens. AlarmTime 0
      // shows "1".
      FrmAlert hidden;
      hidden.Load();
      QCOMPARE(hidden.Combo1[3]->currentText(), QString("1"));
      QVERIFY(ModGlobeV::WorkingRadioData == before);
    }
    auto d = Open<FrmAlert>();
    d->Combo1[0]->setCurrentIndex(2);
    d->Combo1[8]->setCurrentIndex(1);
    d->CommandCancel->click();
    QVERIFY(ModGlobeV::WorkingRadioData == before);
  }

  // For channels {12, 1, 5, 5, 203}, channel 5 lists as "4" on the standard model and "5" on
  // VQ-519. The scan dialog stores the channel number itself, so ChannelRef2 stays 5 and the first
  // item, channel 1, stores 1.
  void priorityChannelLists_data() {
    QTest::addColumn<bool>("vq519");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("shown");
    QTest::newRow("standard") << false << QStringList{"0", "4", "11"} << "4";
    QTest::newRow("VQ-519") << true << QStringList{"1", "5", "12"} << "5";
  }
  void priorityChannelLists() {
    QFETCH(bool, vq519);
    QFETCH(QStringList, items);
    QFETCH(QString, shown);
    settingstest::Data::SetChannels({12, 1, 5, 5, 203}, {12});
    settingstest::Data::UseVQ519(vq519);
    Scan().Mode = 1;
    Scan().PriorityMode = 3;
    Scan().ChannelRef2 = 5;  // priority channel 1
    Scan().ChannelRef4 = 0;  // none: the first channel is shown
    // These marker values must survive OK untouched.
    Scan().ChannelRef1 = 0xA5;
    Scan().ChannelRef3 = 0x5A;
    auto d = Open<FrmScan>();
    QCOMPARE(Items(d->Combo1[2]), items);
    QCOMPARE(Items(d->Combo1[4]), items);
    QCOMPARE(d->Combo1[2]->currentText(), shown);
    QCOMPARE(d->Combo1[4]->currentText(), items.first());
    // Cleared so that the 5 seen after OK can only come from the list.
    Scan().ChannelRef2 = 0;
    d->CommandOK->click();
    QCOMPARE(Scan().ChannelRef2, Byte(5));
    QCOMPARE(Scan().ChannelRef4, Byte(1));
    QCOMPARE(Scan().ChannelRef1, Byte(0xA5));  // not the dialog's
    QCOMPARE(Scan().ChannelRef3, Byte(0x5A));
  }

  // Only channels above 200 exist. The lists are empty with no current index, and OK stores 0 to
  // both references.
  void noMemoryChannelStoresNoPriority() {
    settingstest::Data::SetChannels({203, 204});
    Scan().ChannelRef2 = 7;
    Scan().ChannelRef4 = 9;
    auto d = Open<FrmScan>();
    QCOMPARE(d->Combo1[2]->count(), 0);
    QCOMPARE(d->Combo1[2]->currentIndex(), -1);
    d->CommandOK->click();
    QCOMPARE(Scan().ChannelRef2, Byte(0));
    QCOMPARE(Scan().ChannelRef4, Byte(0));
  }

  // Showing stores the revert entry it shows and the beep correction; Cancel keeps them.
  void showCorrectsRevertAndBeep() {
    // Priority mode 0 does not offer revert entry 6, so showing the dialog writes entry 0. Beep 3
    // is written as 0 and shown unticked. Because these values are written at show time, Cancel
    // keeps them.
    Scan().PriorityMode = 0;
    Scan().Revert = 6;
    Scan().Beep = 3;
    {
      auto d = Open<FrmScan>();
      QCOMPARE(d->Combo1[6]->currentIndex(), 0);
      QCOMPARE(d->Combo1[6]->currentText(), d->Combo2->itemText(0));
      QVERIFY(!d->Check1->isChecked());
      QCOMPARE(Scan().Revert, Byte(0));
      QCOMPARE(Scan().Beep, Byte(0));
      d->CommandCancel->click();
    }
    QCOMPARE(Scan().Revert, Byte(0));
    QCOMPARE(Scan().Beep, Byte(0));
    // an entry the mode offers stays
    Scan().PriorityMode = 3;
    Scan().Revert = 7;
    auto d = Open<FrmScan>();
    QCOMPARE(d->Combo1[6]->currentText(), d->Combo2->itemText(7));
    QCOMPARE(Scan().Revert, Byte(7));
  }

  // Each wait step is 25: stored 2 shows "50" and 255 shows "6375". Stored 0 is not in the list,
  // so the first item is shown and OK stores 2.
  void waitTimeAndMode_data() {
    QTest::addColumn<int>("wait");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("stored");
    QTest::newRow("0") << 0 << "50" << 2;
    QTest::newRow("255") << 255 << "6375" << 255;
  }
  // Values outside their lists show the first item; the working record keeps them until OK.
  void waitTimeAndMode() {
    QFETCH(int, wait);
    QFETCH(QString, shown);
    QFETCH(int, stored);
    Scan().WaitTime = static_cast<Byte>(wait);
    // Mode 4 is outside the list, so the first mode is shown and every other list and the tick box
    // are disabled. The record keeps 4 until OK stores 0.
    Scan().Mode = 4;
    auto d = Open<FrmScan>();
    QCOMPARE(d->Combo1[12]->currentText(), shown);
    QCOMPARE(d->Combo1[0]->currentIndex(), 0);
    for (int i = 1; i <= 12; ++i) QVERIFY(!d->Combo1[i]->isEnabled());
    QVERIFY(!d->Check1->isEnabled());
    QCOMPARE(Scan().Mode, Byte(4));
    QCOMPARE(Scan().WaitTime, Byte(wait));
    d->CommandOK->click();
    QCOMPARE(Scan().Mode, Byte(0));
    QCOMPARE(Scan().WaitTime, Byte(stored));
  }

  // The display name is taken when the dialog loads, not when it is made.
  void displayNameTakenAtLoad() {
    // Both dialogs are built before VQ-519 is chosen. Their lists still show "1" and "12", the
    // VQ-519 numbers, not the standard "0" and "11".
    settingstest::Data::SetChannels({12, 1});
    FrmScan scan;
    FrmAlert alert;
    settingstest::Data::UseVQ519(true);
    scan.Load();
    alert.Load();
    QCOMPARE(Items(scan.Combo1[2]), QStringList({"1", "12"}));
    QCOMPARE(Items(alert.Combo1[8]), QStringList({"1", "12"}));
  }
};

}  // namespace Model2

// QTEST_MAIN runs every private slot in order, with init before each test and cleanup after it.
QTEST_MAIN(Model2::FrmAlertScanTest)
#include "FrmAlertScanTest.moc"

// The emergency-alarm dialog, headless: its lists, the emergency-ID list by ID type, values
// outside their lists, the enable rules, OK, Cancel and the hidden load of the printed report.
#include "app/editors/settings/FrmAlert.h"
#include "app/editors/settings/tests/SettingsTestData.h"
#include "app/kit/Kit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

using settingstest::Items;

namespace {

// Each test sets fields on this global alert record before opening the dialog and reads them after
// OK or Cancel. init builds a fresh settingstest::Data before every test.
AlertRecord& Working() { return ModGlobeV::WorkingRadioData.Signal.Alert; }

// Load then show, without the modal loop, so the test can drive the widgets directly. The returned
// pointer owns the dialog, which is destroyed at the end of its scope.
std::unique_ptr<FrmAlert> Open() {
  auto d = std::make_unique<FrmAlert>();
  d->Load();
  d->show();
  return d;
}

// Stores a code in the DTMF memory at the 0-based index memory, with CodeLen taken from the code's
// byte length. An empty code gives length 0; the tests use this to make a memory unprogrammed,
// which drops it from the emergency-ID list.
void Program(int memory, const char* code) {
  auto& m = ModGlobeV::WorkingRadioData.Signal.DTMF.Memories[static_cast<std::size_t>(memory)];
  m.Code = code;
  m.CodeLen = static_cast<Integer>(std::string(code).size());
}

}  // namespace

class FrmAlertTest : public QObject {
  Q_OBJECT
  std::unique_ptr<settingstest::Data> data_;

 private slots:
  void init() {
    data_ = std::make_unique<settingstest::Data>();
    // With channels {10, 2, 10}, the emergency-channel list below shows "2" and "10", each once
    // and in ascending order.
    settingstest::Data::SetChannels({10, 2, 10});
  }
  void cleanup() { data_.reset(); }

  // The printed report's load: captions, lists and shown values, and no record changed, not even
  // by the corrections showing makes in the dialog's own copy.
  void hiddenLoadShowsAndChangesNothing() {
    // AutoDetect 2 cannot be shown by the check box. EmgChannel 9 is shown as "10", one above the
    // stored value.
    Working().AutoDetect = 2;
    Working().EmgChannel = 9;
    const RadioDataRecord before = ModGlobeV::WorkingRadioData;
    FrmAlert d;
    d.Load();
    // Load alone builds and fills the dialog but does not show it.
    QVERIFY(!d.isVisible());
    QCOMPARE(d.windowTitle(), QString("Emergency Alarm"));
    QCOMPARE(d.Label1[8]->text(), QString("Emergency Channel"));
    QCOMPARE(d.Frame1->title(), QString("Lone Worker"));
    QCOMPARE(d.Label2[1]->text(), QString("Lone Worker Time (s)"));
    QCOMPARE(Items(d.Combo1[1]), QStringList({"None", "DTMF", "5Tone"}));
    QCOMPARE(d.Combo1[3]->count(), 255);
    QCOMPARE(d.Combo1[9]->count(), 256);
    QCOMPARE(d.Combo1[9]->itemText(0), QString("Continuous"));
    // Combo2[0] starts at 1, so index 253 holds "254".
    QCOMPARE(d.Combo2[0]->itemText(253), QString("254"));
    // Combo2[1] starts at 5. Index 10 later stores 15.
    QCOMPARE(d.Combo2[1]->itemText(0), QString("5"));
    QCOMPARE(d.Combo1[7]->count(), 0);
    QVERIFY(d.Combo1[7]->isHidden() && d.Label1[7]->isHidden());
    QCOMPARE(Items(d.Combo1[8]), QStringList({"2", "10"}));
    QCOMPARE(d.Combo1[8]->currentText(), QString("10"));
    QVERIFY(!d.Check1->isChecked());
    // Showing the value corrects only the dialog's own AlertCopy, here from 2 to 0. The working
    // record keeps 2, as the final comparison checks.
    QCOMPARE(d.AlertCopy.AutoDetect, Byte(0));
    // Each visible label/list pair is laid out with the list starting 100 twips right of its
    // label's right edge. Index 7 is left out because it is hidden.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 8, 9})
      QCOMPARE(d.Label1[i]->x() + d.Label1[i]->width() + kit::Twips(100), d.Combo1[i]->x());
    QVERIFY(ModGlobeV::WorkingRadioData == before);
  }

  void dtmfEmergencyId() {
    // Memories 1 and 3 are the only programmed ones, listed as "M2" and "M4". IDGroup 3 selects
    // "M4".
    Program(1, "12");
    Program(3, "1234");
    Working().Mode = 1;
    Working().IDType = 1;
    Working().IDGroup = 3;
    {
      auto d = Open();
      QCOMPARE(Items(d->Combo1[2]), QStringList({"M2", "M4"}));
      QCOMPARE(d->Combo1[2]->currentText(), QString("M4"));
      // another type and back: the stored ID again, not the last one chosen
      d->Combo1[2]->setCurrentIndex(0);
      d->Combo1[1]->setCurrentIndex(0);
      QCOMPARE(d->Combo1[2]->count(), 0);
      d->Combo1[1]->setCurrentIndex(1);
      QCOMPARE(d->Combo1[2]->currentText(), QString("M4"));
      d->CommandOK->click();
      QCOMPARE(Working().IDGroup, Byte(3));
      QCOMPARE(Working().IDType, Byte(1));
    }
    // M4 emptied: the first programmed memory is shown and stored
    Program(3, "");
    auto d = Open();
    QCOMPARE(d->Combo1[2]->currentText(), QString("M2"));
    d->CommandOK->click();
    QCOMPARE(Working().IDGroup, Byte(1));
  }

  void fiveToneEmergencyId() {
    // With every five-tone entry empty, the list holds only "0". OK then stores 0 over the old 42.
    auto& entries = ModGlobeV::WorkingRadioData.Signal.FiveTone.Entries;
    for (auto& e : entries) e.IsEmpty = 1;
    Working().Mode = 2;
    Working().IDType = 2;
    Working().IDGroup = 42;
    {
      auto d = Open();
      QCOMPARE(Items(d->Combo1[2]), QStringList({"0"}));
      d->CommandOK->click();
      QCOMPARE(Working().IDGroup, Byte(0));
    }
    // Entries 7 and 42 are listed by their index, and IDGroup 42 is selected.
    entries[7].IsEmpty = 0;
    entries[42].IsEmpty = 0;
    Working().IDGroup = 42;
    auto d = Open();
    QCOMPARE(Items(d->Combo1[2]), QStringList({"7", "42"}));
    QCOMPARE(d->Combo1[2]->currentText(), QString("42"));
    d->Combo1[1]->setCurrentIndex(0);  // no ID: the list empties and OK stores 0
    d->CommandOK->click();
    QCOMPARE(Working().IDGroup, Byte(0));
    QCOMPARE(Working().IDType, Byte(0));
  }

  // Every time here lies below its list's first entry. LoneWorkerTime 3 is below 5, and AutoDetect
  // 2 has no check box state.
  void valuesOutsideTheirLists() {
    Working().AlarmTime = 0;
    Working().TxTime = 0;
    Working().RxTime = 0;
    Working().PreAlert = 0;
    Working().LoneWorkerTime = 3;
    Working().AutoDetect = 2;
    {
      auto d = Open();
      QCOMPARE(d->Combo1[3]->currentText(), QString("1"));
      QCOMPARE(d->Combo1[5]->currentText(), QString("1"));
      QCOMPARE(d->Combo2[0]->currentText(), QString("1"));
      QCOMPARE(d->Combo2[1]->currentText(), QString("5"));
      QVERIFY(!d->Check1->isChecked());
      // The two Combo2 lists stay disabled while Check1 is unchecked.
      QVERIFY(!d->Combo2[0]->isEnabled() && !d->Combo2[1]->isEnabled());
      QCOMPARE(Working().AutoDetect, Byte(2));  // nothing written before OK
      d->CommandOK->click();
    }
    // OK writes the shown values back, so each out-of-range value is corrected: 0 becomes 1, 3
    // becomes 5, and AutoDetect 2 becomes 0.
    QCOMPARE(Working().AlarmTime, Byte(1));
    QCOMPARE(Working().TxTime, Byte(1));
    QCOMPARE(Working().RxTime, Byte(1));
    QCOMPARE(Working().PreAlert, Byte(1));
    QCOMPARE(Working().LoneWorkerTime, Byte(5));
    QCOMPARE(Working().AutoDetect, Byte(0));

    // A value above the list's last entry, 254, also falls back to the first entry, "1".
    Working().PreAlert = 255;
    auto d = Open();
    QCOMPARE(d->Combo2[0]->currentText(), QString("1"));
  }

  // With Mode 0, Combo1[3] is enabled and lists 1, 2, 4 and 5 are disabled. Mode index 3 reverses
  // this. ChannelSelect 1 keeps the channel list disabled.
  void enableRulesAndStoringDisabledLists() {
    Working().Mode = 0;
    Working().ChannelSelect = 1;
    Working().EmgChannel = 1;  // channel 2
    auto d = Open();
    QVERIFY(d->Combo1[3]->isEnabled());
    for (int i : {1, 2, 4, 5}) QVERIFY(!d->Combo1[i]->isEnabled());
    QVERIFY(!d->Combo1[8]->isEnabled());
    d->Combo1[0]->setCurrentIndex(3);
    QVERIFY(!d->Combo1[3]->isEnabled());
    for (int i : {1, 2, 4, 5}) QVERIFY(d->Combo1[i]->isEnabled());
    d->Combo1[6]->setCurrentIndex(0);
    QVERIFY(d->Combo1[8]->isEnabled() && d->Combo1[7]->isEnabled());
    // Index 1 is channel "10", which is stored as 9 even after the list is disabled again.
    d->Combo1[8]->setCurrentIndex(1);
    d->Combo1[6]->setCurrentIndex(1);
    QVERIFY(!d->Combo1[8]->isEnabled());
    // The space key toggles Check1 and enables both Combo2 lists.
    QTest::keyClick(d->Check1, Qt::Key_Space);
    QVERIFY(d->Combo2[0]->isEnabled() && d->Combo2[1]->isEnabled());
    d->Combo2[1]->setCurrentIndex(10);
    d->Combo1[9]->setCurrentIndex(3);
    d->CommandOK->click();
    QCOMPARE(Working().Mode, Byte(3));
    QCOMPARE(Working().ChannelSelect, Byte(1));
    QCOMPARE(Working().EmgChannel, Integer(9));  // disabled, still stored
    QCOMPARE(Working().AutoDetect, Byte(1));
    QCOMPARE(Working().LoneWorkerTime, Byte(15));
    QCOMPARE(Working().Cycle, Byte(3));
  }

  void noUsedChannelStoresZero() {
    // With no channels the list is empty with no current index, and OK stores 0 in place of 30.
    settingstest::Data::SetChannels({});
    Working().EmgChannel = 30;
    auto d = Open();
    QCOMPARE(d->Combo1[8]->count(), 0);
    QCOMPARE(d->Combo1[8]->currentIndex(), -1);
    d->CommandOK->click();
    QCOMPARE(Working().EmgChannel, Integer(0));
  }

  void cancelWritesNothing() {
    Working().AutoDetect = 3;
    const RadioDataRecord before = ModGlobeV::WorkingRadioData;
    auto d = Open();
    // These changes touch only the dialog. Cancel hides it and the whole working record compares
    // equal to the snapshot.
    d->Combo1[0]->setCurrentIndex(2);
    d->Combo1[3]->setCurrentIndex(20);
    d->Check1->setChecked(true);
    d->CommandCancel->click();
    QVERIFY(d->isHidden());
    QVERIFY(ModGlobeV::WorkingRadioData == before);
  }
};

// Generates the main function, which creates the QApplication the widgets need and runs each slot
// with init and cleanup around it.
QTEST_MAIN(FrmAlertTest)
#include "FrmAlertTest.moc"

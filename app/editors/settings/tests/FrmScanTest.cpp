// The scan dialog, headless: its lists, the correction written while showing, values outside
// their lists, the revert list by priority mode, the priority-channel lists, the enable rules,
// OK and Cancel.
#include "app/editors/settings/FrmScan.h"
#include "app/editors/settings/tests/SettingsTestData.h"
#include "app/kit/Kit.h"
#include "common/model/ModPubFun.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

using settingstest::Items;

namespace {

// Shorthand for the scan record in the working radio data.
ScanRecord& Working() { return ModGlobeV::WorkingRadioData.Signal.Scan; }

// This Open neither waits for exposure nor activates the window. These tests drive lists and check
// boxes directly, so focus is never needed.
std::unique_ptr<FrmScan> Open() {
  auto d = std::make_unique<FrmScan>();
  d->Load();
  d->show();
  return d;
}

// The master index of each revert entry offered.
QList<int> Offered(const FrmScan& d) {
  // Combo2 is the hidden master list of revert entries. Each offered entry's text is looked up
  // there, and -1 marks a text the master list lacks.
  QList<int> l;
  for (int i = 0; i < d.Combo1[6]->count(); ++i)
    l << ModPubFun::GetComboIndex(*d.Combo2, d.Combo1[6]->itemText(i), -1);
  return l;
}

// The master index of the revert entry shown. An empty list or an unknown text gives -1.
int ShownRevert(const FrmScan& d) {
  return ModPubFun::GetComboIndex(*d.Combo2, d.Combo1[6]->currentText(), -1);
}

// Thirteen flags in order: lists 1 to 12, then the beep box.
QList<bool> Enabled(const FrmScan& d) {
  QList<bool> l;
  for (int i = 1; i <= 12; ++i) l << d.Combo1[i]->isEnabled();
  l << d.Check1->isEnabled();
  return l;
}

}  // namespace

class FrmScanTest : public QObject {
  Q_OBJECT
  std::unique_ptr<settingstest::Data> data_;

 private slots:
  void init() {
    // The channel list repeats 10 and lists 10 before 2, so the priority lists must both remove
    // the duplicate and sort.
    data_ = std::make_unique<settingstest::Data>();
    settingstest::Data::SetChannels({10, 2, 10});
  }
  void cleanup() { data_.reset(); }

  void listsAndCaptions() {
    auto d = Open();
    QCOMPARE(d->windowTitle(), QString("Scan"));
    QCOMPARE(Items(d->Combo1[1]), QStringList({"Off", "Priority CH1", "Priority CH2",
                                               "Priority CH1 + Priority CH2"}));
    QCOMPARE(Items(d->Combo2),
             QStringList({"Selected Channel", "Selected Channel + Talkback", "Priority CH1",
                          "Priority CH2", "Last Busy Channel", "Last Used Channel",
                          "Priority CH1 + Talkback", "Priority CH2 + Talkback"}));
    // Forty-six entries from "0.5" to "5.0" in steps of 0.1.
    QCOMPARE(d->Combo1[7]->count(), 46);
    QCOMPARE(d->Combo1[7]->itemText(0), QString("0.5"));
    QCOMPARE(d->Combo1[7]->itemText(45), QString("5.0"));
    QCOMPARE(d->Combo1[9]->count(), 50);
    QCOMPARE(d->Combo1[10]->itemText(0), QString("0.1"));
    // The last of the 254 entries reads "6375".
    QCOMPARE(d->Combo1[12]->count(), 254);
    QCOMPARE(d->Combo1[12]->itemText(253), QString("6375"));
    QCOMPARE(Items(d->Combo1[11]), QStringList({"None", "Carrier", "Tone", "Carrier and Tone"}));
    // Lists 3 and 5 are empty and hidden. Only their neighbours 2 and 4 hold the priority
    // channels.
    QVERIFY(d->Combo1[3]->count() == 0 && d->Combo1[5]->count() == 0);
    for (int i : {3, 5, 11, 12}) QVERIFY(d->Combo1[i]->isHidden() && d->Label1[i]->isHidden());
    QVERIFY(d->Combo2->isHidden());
    QCOMPARE(d->Label1[3]->text(), QString("-"));
    QCOMPARE(d->Check1->text(), QString("Scan Entry Beep"));
    // The labels that can be seen end 100 twips before their lists, unlike the 30 used in the
    // option dialog.
    for (int i : {0, 1, 2, 4, 6, 7, 12})
      QCOMPARE(d->Label1[i]->x() + d->Label1[i]->width() + kit::Twips(100), d->Combo1[i]->x());
  }

  // The used channel numbers, once each and ascending, in both priority lists.
  void priorityChannelLists() {
    // Priority fields are stored zero-based: 9 is channel 10.
    Working().Priority1 = 9;   // channel 10
    // Channel 41 is not used, so the lowest used channel, 2, is shown. OK then stores its
    // zero-based 1.
    Working().Priority2 = 40;  // not a used channel: the lowest one is shown
    // Scan on with priority mode 3 makes both priority lists active.
    Working().Mode = 1;
    Working().PriorityMode = 3;
    auto d = Open();
    QCOMPARE(Items(d->Combo1[2]), QStringList({"2", "10"}));
    QCOMPARE(Items(d->Combo1[4]), QStringList({"2", "10"}));
    QCOMPARE(d->Combo1[2]->currentText(), QString("10"));
    QCOMPARE(d->Combo1[4]->currentText(), QString("2"));
    d->CommandOK->click();
    QCOMPARE(Working().Priority1, Integer(9));
    QCOMPARE(Working().Priority2, Integer(1));
  }

  void noUsedChannelStoresZero() {
    // With no used channels both lists are empty and select nothing, and OK stores 0 in both
    // fields.
    settingstest::Data::SetChannels({});
    Working().Priority1 = 5;
    Working().Priority2 = 7;
    auto d = Open();
    QCOMPARE(d->Combo1[2]->count(), 0);
    QCOMPARE(d->Combo1[2]->currentIndex(), -1);
    d->CommandOK->click();
    QCOMPARE(Working().Priority1, Integer(0));
    QCOMPARE(Working().Priority2, Integer(0));
  }

  // Showing writes the beep correction at once; other values outside their lists are only
  // shown as the first entry, and OK stores what is shown.
  void showingCorrectsOnlyTheBeep() {
    // Beep 2 is neither on nor off, so showing writes 0 into the working record straight away, and
    // Cancel does not undo it.
    Working().Beep = 2;
    // WaitTime 0 and ResumeA 50 are outside their lists. Lists 12 and 7 show their first entries,
    // "50" and "0.5", but the working record is unchanged until OK.
    Working().WaitTime = 0;
    Working().ResumeA = 50;
    {
      auto d = Open();
      QVERIFY(!d->Check1->isChecked());
      QCOMPARE(d->Combo1[12]->currentText(), QString("50"));
      QCOMPARE(d->Combo1[7]->currentText(), QString("0.5"));
      QCOMPARE(Working().Beep, Byte(0));
      QCOMPARE(Working().WaitTime, Byte(0));
      d->CommandCancel->click();
    }
    QCOMPARE(Working().Beep, Byte(0));
    QCOMPARE(Working().WaitTime, Byte(0));
    QCOMPARE(Working().ResumeA, Byte(50));
    auto d = Open();
    d->CommandOK->click();
    // OK stores what the lists show: the first entry of list 12 as 2 and the first entry of list 7
    // as 0.
    QCOMPARE(Working().WaitTime, Byte(2));
    QCOMPARE(Working().ResumeA, Byte(0));
  }

  void revertListFollowsThePriorityMode() {
    Working().Mode = 1;
    Working().PriorityMode = 1;
    Working().Revert = 2;
    auto d = Open();
    // Under priority mode 1, master entries 3 and 7 are not offered.
    QCOMPARE(Offered(*d), QList<int>({0, 1, 2, 4, 5, 6}));
    QCOMPARE(ShownRevert(*d), 2);
    d->Combo1[1]->setCurrentIndex(0);
    // Mode 0 offers no priority entry. Revert 2 disappears, so entry 0 is shown and written into
    // the copy.
    QCOMPARE(Offered(*d), QList<int>({0, 1, 4, 5}));
    QCOMPARE(ShownRevert(*d), 0);
    QCOMPARE(d->ScanCopy.Revert, Byte(0));
    d->Combo1[1]->setCurrentIndex(1);
    // The dialog does not remember the 2 that was dropped: going back to mode 1 keeps 0.
    QCOMPARE(ShownRevert(*d), 0);  // not back to 2
    d->Combo1[1]->setCurrentIndex(3);
    QCOMPARE(Offered(*d), QList<int>({0, 1, 2, 3, 4, 5, 6, 7}));
    d->Combo1[6]->setCurrentIndex(7);
    QCOMPARE(d->ScanCopy.Revert, Byte(7));
    d->Combo1[1]->setCurrentIndex(2);  // 7 is offered under mode 2
    QCOMPARE(ShownRevert(*d), 7);
    d->Combo1[6]->setCurrentIndex(1);
    d->CommandOK->click();
    QCOMPARE(Working().Revert, Byte(1));
    QCOMPARE(Working().PriorityMode, Byte(2));
  }

  // A stored entry the stored mode does not offer shows the first offered one; the copy keeps
  // the stored value until OK.
  void revertNotOfferedByTheStoredMode() {
    Working().PriorityMode = 0;
    Working().Revert = 6;
    auto d = Open();
    // Master entry 6 is not offered under mode 0, so entry 0 is shown.
    QCOMPARE(ShownRevert(*d), 0);
    // At load the copy keeps the stored 6 even though 0 is shown. It changes only when the offered
    // list is rebuilt by a mode change or by OK.
    QCOMPARE(d->ScanCopy.Revert, Byte(6));
    QCOMPARE(Working().Revert, Byte(6));
    d->CommandOK->click();
    QCOMPARE(Working().Revert, Byte(0));
  }

  void enableRules() {
    Working().Mode = 0;
    auto d = Open();
    // With scan off, every list and the beep box are disabled.
    QCOMPARE(Enabled(*d), QList<bool>(13, false));
    d->Combo1[0]->setCurrentIndex(1);
    // lists 1 to 12, then the beep box
    QCOMPARE(Enabled(*d), QList<bool>({true, false, false, false, false, true, true, true, true,
                                       true, true, true, true}));
    d->Combo1[1]->setCurrentIndex(1);
    // mid(1, 4) takes lists 2 to 5. Mode 1 enables the first priority pair, 2 and 3; mode 2
    // enables 4 and 5; mode 3 enables all four.
    QCOMPARE(Enabled(*d).mid(1, 4), QList<bool>({true, true, false, false}));
    d->Combo1[1]->setCurrentIndex(2);
    QCOMPARE(Enabled(*d).mid(1, 4), QList<bool>({false, false, true, true}));
    d->Combo1[1]->setCurrentIndex(3);
    QCOMPARE(Enabled(*d).mid(1, 4), QList<bool>({true, true, true, true}));
    // scan off: everything disabled, and OK still stores what is shown
    d->Combo1[7]->setCurrentIndex(4);
    QTest::keyClick(d->Check1, Qt::Key_Space);
    d->Combo1[0]->setCurrentIndex(0);
    QCOMPARE(Enabled(*d), QList<bool>(13, false));
    d->CommandOK->click();
    QCOMPARE(Working().Mode, Byte(0));
    QCOMPARE(Working().PriorityMode, Byte(3));
    QCOMPARE(Working().ResumeA, Byte(4));
    QCOMPARE(Working().Beep, Byte(1));
  }

  void cancelKeepsOnlyWhatShowingWrote() {
    // Beep 1 is a valid value, so showing corrects nothing, and the record taken next must survive
    // Cancel unchanged.
    Working().Beep = 1;
    const RadioDataRecord before = ModGlobeV::WorkingRadioData;
    auto d = Open();
    d->Combo1[0]->setCurrentIndex(1);
    d->Combo1[9]->setCurrentIndex(7);
    d->Check1->setChecked(false);
    d->CommandCancel->click();
    QVERIFY(ModGlobeV::WorkingRadioData == before);
  }
};

QTEST_MAIN(FrmScanTest)
#include "FrmScanTest.moc"

// Seeded random option, alarm and scan records and channel tables through the second model's
// dialogs: the hidden load and Cancel change nothing (the scan show only its two corrections),
// nothing crashes, and after OK every edited control shows again what it showed at OK.
#include "model2/settings/FrmAlert.h"
#include "model2/settings/FrmOption.h"
#include "model2/settings/FrmScan.h"
#include "model2/settings/tests/Model2SettingsData.h"

#include "common/model/ModPubFun.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QtTest>

#include <map>
#include <memory>
#include <string>

namespace Model2 {

namespace {

// Each test runs this many rounds, each with its own seed (1000, 2000 or 3000 plus the round), so
// a failing round reproduces the same values on every run.
constexpr int kRounds = 120;

// What a control shows: a list its text, a check box 0/1, a text box its text without blanks
// (a blank character and an empty box look alike).
QString Shown(QWidget* w) {
  // A widget of any other type gives an empty string; a null pointer from a failed findChild does
  // too, since qobject_cast of null is null.
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
  if (auto* b = qobject_cast<QCheckBox*>(w)) return b->isChecked() ? "1" : "0";
  // For example, a box holding "AB " at OK and "AB" after reloading counts as unchanged.
  if (auto* t = qobject_cast<QLineEdit*>(w)) return t->text().trimmed();
  return {};
}

class Random {
 public:
  explicit Random(quint32 seed) : rng_(seed) {}
  // bounded excludes its upper bound, so the +1 makes both ends reachable: Int(0, 5) yields one of
  // six values.
  int Int(int low, int high) { return static_cast<int>(rng_.bounded(low, high + 1)); }
  // Int(1, 100) <= percent is true for exactly percent of the 100 possible values, so Chance(30)
  // holds 30 times in 100.
  bool Chance(int percent) { return Int(1, 100) <= percent; }
  // Mostly small values, some at the edges of their type.
  int Value() {
    // Six equally likely cases: one in six gives -3 to -1, one in six exactly 255, one in six 200
    // to 300, and the other half 0 to 40.
    switch (Int(0, 5)) {
      case 0: return Int(-3, -1);
      case 1: return 255;
      case 2: return Int(200, 300);
      default: return Int(0, 40);
    }
  }
  Byte AnyByte() { return static_cast<Byte>(Int(0, 255)); }
  std::string Bytes(int n) {
    std::string s;
    // Each character is a blank 30% of the time, otherwise any byte value 0 to 255, including zero
    // and values outside ASCII.
    for (int i = 0; i < n; ++i) s += static_cast<char>(Chance(30) ? ' ' : Int(0, 255));
    return s;
  }

  // A channel table of random numbers, validity and count, and a random display name.
  void Channels() {
    auto& table = ModDataDefine::WorkingChannels;
    for (auto& c : table) {
      // 80% of numbers fall in 1 to 204; the rest come from -3 to 260 and may lie outside that
      // range on either side.
      c.ChannelNo = static_cast<Integer>(Chance(80) ? Int(1, 204) : Int(-3, 260));
      // Valid takes 2 as well as 0 and 1, so values that are neither flag also occur.
      c.Valid = static_cast<Integer>(Int(0, 2));
    }
    // The count is 0 to 204 in 90% of rounds, otherwise -5 to 400, which can be negative or above
    // 204.
    ModGlobeV::WorkingRadioData.ChannelCount =
        static_cast<Integer>(Chance(90) ? Int(0, 204) : Int(-5, 400));
    // 40% of rounds use the "VQ-519" display name, so both model names pass through the dialogs.
    settingstest::Data::UseVQ519(Chance(40));
  }
  void Signalling() {
    auto& s = ModGlobeV::WorkingRadioData.Signal;
    // Code lengths are 0 in 60% of memories, otherwise drawn from Value(), so they can be negative
    // or above 255.
    for (auto& m : s.DTMF.Memories) m.CodeLen = static_cast<Integer>(Chance(60) ? 0 : Value());
    // IsEmpty is 1 in 70% of entries, otherwise 0, 1 or 2.
    for (auto& e : s.FiveTone.Entries) e.IsEmpty = static_cast<Integer>(Chance(70) ? 1 : Int(0, 2));
  }

  // Picks a random item in a random list of the given ones, as a person could: a list that is
  // hidden, disabled or empty is left alone (-1).
  template <std::size_t N>
  int EditList(const std::array<QComboBox*, N>& lists) {
    const int i = Int(0, static_cast<int>(N) - 1);
    QComboBox* list = lists[static_cast<std::size_t>(i)];
    // -1 tells the caller that nothing changed, so it does not record that list as edited.
    if (list->isHidden() || !list->isEnabled() || list->count() == 0) return -1;
    // setCurrentIndex emits currentIndexChanged when the index actually changes, so the dialog's
    // handlers run as they would for a user's pick.
    list->setCurrentIndex(Int(0, list->count() - 1));
    return i;
  }

 private:
  // Seeded in the constructor, so the same seed repeats the same sequence of draws.
  QRandomGenerator rng_;
};

}  // namespace

class SettingsRandomTest : public QObject {
  Q_OBJECT
  std::unique_ptr<settingstest::Data> data_;

 private slots:
  // QtTest calls init before and cleanup after each test function, so every test starts with fresh
  // band-3 data in a new folder; rounds within one test share it and overwrite only the fields
  // they randomise.
  void init() { data_ = std::make_unique<settingstest::Data>(); }
  void cleanup() { data_.reset(); }

  void optionRecords() {
    for (int round = 0; round < kRounds; ++round) {
      Random r(static_cast<quint32>(1000 + round));
      r.Channels();
      OptionRecord& o = ModGlobeV::WorkingRadioData.Signal.Option;
      // All 36 words of the option record, reached through FrmOption::Word, get values from
      // Value(), including negatives and values above 255.
      for (int n = 0; n < 36; ++n) FrmOption::Word(o, n) = static_cast<Integer>(r.Value());
      o.PowerOnText = r.Bytes(7);
      o.PowerOnPassword = r.Bytes(6);
      o.PowerOnPasswordOn = static_cast<Integer>(r.Int(-1, 2));
      ModGlobeV::WorkingRadioData.KeyLock = r.AnyByte();
      ModGlobeV::WorkingRadioData.AlarmKey = r.AnyByte();
      ModGlobeV::WorkingRadioData.UpDownKeyLock = r.AnyByte();
      // Copied after every random field is set; the hidden load and the Cancel path must each
      // leave the whole record equal to this copy.
      const RadioDataRecord before = ModGlobeV::WorkingRadioData;
      const QByteArray what = "option round " + QByteArray::number(round);

      {
        // Loaded but never shown; it must not write to the record. The second dialog is shown,
        // edited and then cancelled.
        FrmOption hidden;
        hidden.Load();
        QVERIFY2(ModGlobeV::WorkingRadioData == before, what);
        FrmOption d;
        d.Load();
        d.show();
        for (int k = 0; k < 6; ++k) r.EditList(d.Combo1);
        // Int(1, 6) clicks one of check boxes 1 to 6.
        d.Check1[r.Int(1, 6)]->click();
        d.CommandCancel->click();
        QVERIFY2(ModGlobeV::WorkingRadioData == before, what);
      }

      // Both dialogs above were destroyed at the end of the block, so this one loads from the
      // record they left unchanged.
      FrmOption d;
      d.Load();
      d.show();
      std::map<QString, QWidget*> edited;
      for (int k = 0; k < 8; ++k) {
        const int i = r.EditList(d.Combo1);
        if (i < 0) continue;
        // Keyed by object name so the reloaded dialog's matching widget can be found with
        // findChild.
        edited[d.Combo1[i]->objectName()] = d.Combo1[i];
        // A pick in list 0 also adds lists 1 and 18 to the compared set, so their text at OK must
        // also come back after reloading.
        if (i == 0)
          for (int j : {1, 18}) edited[d.Combo1[j]->objectName()] = d.Combo1[j];
      }
      // Every box from 1 to 6 is recorded, whether or not it was clicked, so unclicked boxes must
      // also keep their state.
      for (int k = 1; k <= 6; ++k) {
        if (r.Chance(40)) d.Check1[k]->click();
        edited[d.Check1[k]->objectName()] = d.Check1[k];
      }
      if (r.Chance(50)) d.Check2->click();
      edited["Check2"] = d.Check2;
      // One of seven boxes is emptied and gets a single printable ASCII character (32 to 126); 32
      // is a blank, which Shown trims to an empty string.
      const int box = r.Int(0, 6);
      d.Text1[box]->setFocus();
      d.Text1[box]->clear();
      QTest::keyClick(d.Text1[box], static_cast<char>(r.Int(32, 126)));
      edited[d.Text1[box]->objectName()] = d.Text1[box];
      // Only while Text2 is visible, in half of those rounds: up to eight digits (0 to 99999999).
      if (d.Text2->isVisible() && r.Chance(50)) {
        d.Text2->clear();
        QTest::keyClicks(d.Text2, QString::number(r.Int(0, 99999999)));
        edited["Text2"] = d.Text2;
      }
      std::map<QString, QString> atOK;
      // The shown texts are taken before OK, because OK writes the record and may close the
      // dialog.
      for (const auto& [name, w] : edited) atOK[name] = Shown(w);
      d.CommandOK->click();

      // A new dialog loads from the record OK just wrote, so equal texts show that the record
      // holds what was on screen.
      FrmOption again;
      again.Load();
      for (const auto& [name, text] : atOK) {
        QWidget* w = again.findChild<QWidget*>(name);
        // A missing name fails here with the name as its message.
        QVERIFY2(w, qPrintable(name));
        QVERIFY2(Shown(w) == text, what + " " + name.toLatin1() + ": " + Shown(w).toUtf8() +
                                       " shown, " + text.toUtf8() + " at OK");
      }
      // the fields no one can see come back as they were
      OptionRecord after = ModGlobeV::WorkingRadioData.Signal.Option;
      OptionRecord was = before.Signal.Option;
      // QCOMPARE stops the test at the first of these nine words that differs.
      for (int n : {3, 6, 7, 12, 15, 20, 21, 22, 23})
        QCOMPARE(FrmOption::Word(after, n), FrmOption::Word(was, n));
    }
  }

  // Channels and signalling tables are randomised as well, so lists filled from them also get odd
  // contents.
  void alertRecords() {
    for (int round = 0; round < kRounds; ++round) {
      Random r(static_cast<quint32>(2000 + round));
      r.Channels();
      r.Signalling();
      AlertRecord& a = ModGlobeV::WorkingRadioData.Signal.Alert;
      // Each of these twelve alarm bytes is 0 to 5 half the time, otherwise any byte.
      for (Byte* b : {&a.Mode, &a.IDType, &a.IDGroup, &a.AlarmTime, &a.TxTime, &a.RxTime,
                      &a.ChannelSelect, &a.EmgChannel, &a.Cycle, &a.AutoDetect, &a.PreAlert,
                      &a.LoneWorkerTime})
        *b = r.Chance(50) ? static_cast<Byte>(r.Int(0, 5)) : r.AnyByte();
      const RadioDataRecord before = ModGlobeV::WorkingRadioData;
      const QByteArray what = "alarm round " + QByteArray::number(round);

      {
        FrmAlert hidden;
        hidden.Load();
        QVERIFY2(ModGlobeV::WorkingRadioData == before, what);
        FrmAlert d;
        d.Load();
        d.show();
        for (int k = 0; k < 4; ++k) r.EditList(d.Combo1);
        d.CommandCancel->click();
        QVERIFY2(ModGlobeV::WorkingRadioData == before, what);
      }

      FrmAlert d;
      d.Load();
      d.show();
      for (int k = 0; k < 6; ++k) r.EditList(d.Combo1);
      std::map<QString, QString> atOK;
      // Unlike the option test, every list and check box is recorded, edited or not and hidden or
      // not, so untouched controls must also come back unchanged.
      for (QWidget* w : d.findChildren<QWidget*>())
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w))
          atOK[w->objectName()] = Shown(w);
      d.CommandOK->click();

      FrmAlert again;
      again.Load();
      // A name missing from the reloaded dialog gives a null widget, and Shown returns an empty
      // string for it.
      for (const auto& [name, text] : atOK)
        QVERIFY2(Shown(again.findChild<QWidget*>(name)) == text, what + " " + name.toLatin1());
    }
  }

  // Each of the 14 scan bytes is 0 to 8 half the time, otherwise any byte.
  void scanRecords() {
    for (int round = 0; round < kRounds; ++round) {
      Random r(static_cast<quint32>(3000 + round));
      r.Channels();
      ScanRecord& s = ModGlobeV::WorkingRadioData.Signal.Scan;
      for (Byte* b : {&s.Mode, &s.PriorityMode, &s.Revert, &s.ResumeA, &s.ResumeB, &s.RxDelay,
                      &s.TxDelay, &s.ScanType, &s.Beep, &s.WaitTime, &s.ChannelRef1,
                      &s.ChannelRef2, &s.ChannelRef3, &s.ChannelRef4})
        *b = r.Chance(50) ? static_cast<Byte>(r.Int(0, 8)) : r.AnyByte();
      const QByteArray what = "scan round " + QByteArray::number(round);

      // Cancel keeps only the corrections of the show: the revert entry shown and the beep.
      {
        ScanRecord expected = s;
        FrmScan d;
        d.Load();
        d.show();
        // After showing, Revert is expected to hold the index that Combo2 gives for the text shown
        // in list 6.
        expected.Revert = static_cast<Byte>(
            ModPubFun::GetComboIndex(*d.Combo2, d.Combo1[6]->currentText(), 0));
        // Beep values 0 and 1 stay; anything higher, for example 7, is expected to become 0.
        if (expected.Beep > 1) expected.Beep = 0;
        // Checked right after show and before any edit, so these corrections come from loading and
        // showing alone.
        QVERIFY2(s == expected, what);
        for (int k = 0; k < 4; ++k) r.EditList(d.Combo1);
        d.CommandCancel->click();
        QVERIFY2(s == expected, what);
      }

      // Saved before the OK dialog opens; after OK, references 1 and 3 must be unchanged, while 2
      // and 4 are not compared.
      const Byte spare1 = s.ChannelRef1;
      const Byte spare3 = s.ChannelRef3;
      FrmScan d;
      d.Load();
      d.show();
      for (int k = 0; k < 6; ++k) r.EditList(d.Combo1);
      if (r.Chance(50)) d.Check1->click();
      std::map<QString, QString> atOK;
      for (QWidget* w : d.findChildren<QWidget*>())
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w))
          atOK[w->objectName()] = Shown(w);
      d.CommandOK->click();

      FrmScan again;
      again.Load();
      for (const auto& [name, text] : atOK)
        QVERIFY2(Shown(again.findChild<QWidget*>(name)) == text, what + " " + name.toLatin1());
      QCOMPARE(s.ChannelRef1, spare1);
      QCOMPARE(s.ChannelRef3, spare3);
    }
  }
};

}  // namespace Model2

// QTEST_MAIN creates the application and runs each private slot; the .moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(Model2::SettingsRandomTest)
#include "SettingsRandomTest.moc"

#pragma once
// Driving a DTMF dialog (the first model's or a model's subclass) in tests: opening it as a person
// does, confirming OK through its timer, setting codes, the fields the lists show, one out-of-range
// field through the printed report's hidden load, Cancel and OK, and records with any values
// through load, Cancel and OK.
#include "app/editors/settings/FrmDTMF.h"
#include "common/model/ModFunLang.h"
#include "platform/MsgBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace dtmftest {

template <std::size_t N>
void SetCode(FixedText<N>& code, Integer& len, const std::string& stored) {
  code = stored;
  len = static_cast<Integer>(stored.size());
}

// A record inside every range: codes empty, own ID 456, separator "*", group code off, a
// post-send delay of 10 ms and the given pre-send delay field.
inline DTMFRecord Plain(Integer preDelay) {
  DTMFRecord d;
  for (auto& m : d.Memories) SetCode(m.Code, m.CodeLen, "");
  SetCode(d.PTTIDBegin.Code, d.PTTIDBegin.CodeLen, "");
  SetCode(d.PTTIDEnd.Code, d.PTTIDEnd.CodeLen, "");
  SetCode(d.KillCode.Code, d.KillCode.CodeLen, "");
  SetCode(d.StunCode.Code, d.StunCode.CodeLen, "");
  d.OwnID = "456";
  d.Separator = 14;
  d.GroupCode = 255;
  d.PreDelay = preDelay;
  d.PostDelay = 1;
  return d;
}

// A person's opening: loaded, shown and active.
template <class Dialog>
std::unique_ptr<Dialog> Open() {
  auto d = std::make_unique<Dialog>(FrmDTMF::Use::Edit);
  d->Load();
  d->show();
  if (!QTest::qWaitForWindowActive(d.get())) qWarning("dialog not active");
  return d;
}

// Clicks OK and waits for the tick to store and close.
inline bool ConfirmOK(FrmDTMF& d) {
  QTest::mouseClick(d.CommandOK, Qt::LeftButton);
  return QTest::qWaitFor([&] { return !d.isVisible(); }, 2000);
}

// A click into a box; the box then selects all its text, as it does once the click is handled.
inline void ClickInto(QWidget* w) {
  QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, 4));
  QCoreApplication::processEvents();
}

// A field of the record by name, and the list that shows it (-1 for the side-tone box).
struct Field {
  Integer DTMFRecord::*member;
  int list;
};
inline Field FieldNamed(const QString& name) {
  static const std::map<QString, Field> fields = {
      {"GroupCode", {&DTMFRecord::GroupCode, 6}},   {"Separator", {&DTMFRecord::Separator, 5}},
      {"DigitTime", {&DTMFRecord::DigitTime, 2}},   {"FirstDelay", {&DTMFRecord::FirstDelay, 8}},
      {"SideTone", {&DTMFRecord::SideTone, -1}},    {"PauseTime", {&DTMFRecord::PauseTime, 12}},
      {"PreDelay", {&DTMFRecord::PreDelay, 9}},     {"PostDelay", {&DTMFRecord::PostDelay, 11}},
      {"ResetTime", {&DTMFRecord::ResetTime, 10}},  {"ANI", {&DTMFRecord::ANI, 1}},
      {"PTTIDMode", {&DTMFRecord::PTTIDMode, 3}},
      {"DecodeResponse", {&DTMFRecord::DecodeResponse, 7}}};
  return fields.at(name);
}

// Types the kill and stun codes into their boxes and clicks OK. Refused (equal codes that are not
// empty): message 3001 with an OK button, the focus on the kill box, the dialog still open and
// enabled and rec unchanged after the timer's interval. Otherwise the dialog stores and closes on
// its tick, without a message.
inline void OKWithKillAndStun(FrmDTMF& d, const DTMFRecord& rec,
                              const std::vector<platform::MsgBoxRequest>& shown,
                              const QString& kill, const QString& stun, bool refused) {
  ClickInto(d.Text2[18]);
  QTest::keyClicks(d.Text2[18], kill);
  ClickInto(d.Text2[19]);
  QTest::keyClicks(d.Text2[19], stun);
  const DTMFRecord before = rec;
  if (!refused) {
    QVERIFY(ConfirmOK(d));
    QVERIFY(shown.empty());
    return;
  }
  QTest::mouseClick(d.CommandOK, Qt::LeftButton);
  QCOMPARE(shown.size(), std::size_t(1));
  QCOMPARE(shown[0].text, ModFunLang::GetLangText(3001));
  QCOMPARE(shown[0].style, int(platform::vbOKOnly));
  QVERIFY(d.Text2[18]->hasFocus());
  QVERIFY(!d.OKTimer->isActive());
  QTest::qWait(80);
  QVERIFY(rec == before);
  QVERIFY(d.isVisible() && d.isEnabled());
}

// One field of rec set to value: the printed report's hidden load shows `shown` and leaves the
// record as it was; a person's opening shows the same, leaves atLoad in the record, also after
// Cancel; OK stores afterOK. Data-driven rows fetch field, value, shown, atLoad and afterOK.
template <class Dialog>
void FieldCorrection(DTMFRecord& rec) {
  QFETCH(QString, field);
  QFETCH(int, value);
  QFETCH(QString, shown);
  QFETCH(int, atLoad);
  QFETCH(int, afterOK);
  const Field f = FieldNamed(field);
  auto shownBy = [&](const FrmDTMF& d) {
    if (f.list < 0) return QString(d.Check1->isChecked() ? "ticked" : "unticked");
    return d.Combo1[f.list]->currentText();
  };
  rec.*f.member = static_cast<Integer>(value);
  const DTMFRecord before = rec;
  {
    Dialog print(FrmDTMF::Use::Print);
    print.Load();
    QVERIFY(!print.isVisible());
    QCOMPARE(shownBy(print), shown);
    QVERIFY(rec == before);
  }
  {
    auto d = Open<Dialog>();
    QCOMPARE(shownBy(*d), shown);
    QCOMPARE(int(rec.*f.member), atLoad);
    QTest::mouseClick(d->CommandCancel, Qt::LeftButton);
    QVERIFY(!d->isVisible());
    QCOMPARE(int(rec.*f.member), atLoad);
  }
  {
    auto d = Open<Dialog>();
    QVERIFY(ConfirmOK(*d));
    QCOMPARE(int(rec.*f.member), afterOK);
  }
}

// A record with any field values: numbers mostly near their ranges, a third anywhere in 16 bits;
// texts mostly code characters, a quarter any byte.
inline DTMFRecord RandomRecord(std::mt19937& rng) {
  auto any16 = [&] { return static_cast<Integer>(static_cast<int>(rng() & 0xFFFF) - 32768); };
  auto small = [&](int lo, int hi) {
    return static_cast<Integer>(lo + static_cast<int>(rng() % static_cast<unsigned>(hi - lo + 1)));
  };
  auto value = [&](int lo, int hi) { return rng() % 3 == 0 ? any16() : small(lo, hi); };
  auto bytes = [&](auto& text) {
    for (auto& c : text.b)
      c = static_cast<char>(rng() % 4 == 0 ? rng() & 0xFF : "0123456789ABCDEF "[rng() % 17]);
  };
  DTMFRecord r;
  for (auto& m : r.Memories) {
    bytes(m.Code);
    m.CodeLen = value(-2, 30);
  }
  for (DTMFCode* c : {&r.PTTIDBegin, &r.PTTIDEnd}) {
    bytes(c->Code);
    c->CodeLen = value(-2, 30);
  }
  for (DTMFShortCode* c : {&r.KillCode, &r.StunCode}) {
    bytes(c->Code);
    c->CodeLen = value(-2, 20);
  }
  bytes(r.OwnID);
  r.ANI = value(-1, 3);
  r.DigitTime = value(-1, 8);
  r.PTTIDMode = value(-1, 5);
  r.Separator = value(0, 20);
  r.GroupCode = value(0, 256);
  r.DecodeResponse = value(-1, 4);
  r.FirstDelay = value(-1, 260);
  r.PreDelay = value(-1, 260);
  r.ResetTime = value(-1, 300);
  r.PostDelay = value(-1, 260);
  r.PauseTime = value(-1, 90);
  r.SideTone = value(-1, 3);
  return r;
}

// rec set to r goes through the hidden load (no change), a person's opening and Cancel (the
// corrections, once and for all), and OK: refused for equal kill and stun codes, otherwise the
// stored record passes inRange and a second OK stores it unchanged.
template <class Dialog>
void RoundTrip(DTMFRecord& rec, const DTMFRecord& r,
               const std::function<void(const DTMFRecord&)>& inRange) {
  rec = r;
  {
    Dialog print(FrmDTMF::Use::Print);
    print.Load();
    QVERIFY(rec == r);
  }
  {
    Dialog d(FrmDTMF::Use::Edit);
    d.Load();
    d.CommandCancel_Click();
  }
  const DTMFRecord corrected = rec;
  {
    Dialog d(FrmDTMF::Use::Edit);
    d.Load();
    QVERIFY(rec == corrected);  // nothing left to correct
    d.CommandOK_Click();
    if (!d.OKTimer->isActive()) {  // equal kill and stun codes
      QVERIFY(rec == corrected);
      return;
    }
    d.OKTimer_Timer();
  }
  inRange(rec);
  if (QTest::currentTestFailed()) return;
  const DTMFRecord stored = rec;
  {
    Dialog d(FrmDTMF::Use::Edit);
    d.Load();
    d.CommandOK_Click();
    QVERIFY(d.OKTimer->isActive());
    d.OKTimer_Timer();
  }
  QVERIFY(rec == stored);
}

// The ranges both models' lists keep: a stored record's fields each lie where a control shows them.
inline void CheckSharedRanges(const DTMFRecord& s) {
  QVERIFY(s.ANI >= 0 && s.ANI <= 1);
  QVERIFY(s.PTTIDMode >= 0 && s.PTTIDMode <= 3);
  QVERIFY(s.Separator >= 10 && s.Separator <= 15);
  QVERIFY(s.GroupCode == 255 || (s.GroupCode >= 10 && s.GroupCode <= 15));
  QVERIFY(s.DecodeResponse >= 0 && s.DecodeResponse <= 2);
  QVERIFY(s.FirstDelay >= 0 && s.FirstDelay <= 250);
  QVERIFY(s.ResetTime >= 0 && s.ResetTime <= 250);
  QVERIFY(s.PostDelay >= 1 && s.PostDelay <= 250);
  QVERIFY(s.PauseTime == 0 || (s.PauseTime >= 5 && s.PauseTime <= 75));
  QVERIFY(s.SideTone == 0 || s.SideTone == 1);
  for (const auto& m : s.Memories) QVERIFY(m.CodeLen >= 0 && m.CodeLen <= 24);
  QVERIFY(s.KillCode.CodeLen >= 0 && s.KillCode.CodeLen <= 14);
  QVERIFY(s.StunCode.CodeLen >= 0 && s.StunCode.CodeLen <= 14);
}

}  // namespace dtmftest

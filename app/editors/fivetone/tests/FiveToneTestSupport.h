#pragma once
// What the five-tone dialogs' tests share: new data in a temporary program folder with the
// built-in language files, scripted message boxes, the dialog shown as the active window, choices
// made in lists by key, and a driver that acts on a modal sub-dialog once it is open.
#include "app/editors/fivetone/Frm5Tone.h"
#include "app/editors/settings/tests/SettingsTestData.h"
#include "app/kit/FlexGrid.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModShowFreFun.h"
#include "platform/MsgBox.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace fivetonetest {

inline FiveToneData& Working() { return ModGlobeV::WorkingRadioData.Signal.FiveTone; }
inline FiveToneData& Edited() { return ModDataDefine::SignalEditCopy.FiveTone; }

// Code number k in use with a code in stored form.
inline void SetCode(int k, const std::string& code) {
  FiveToneEntry& e = Working().Entries[static_cast<std::size_t>(k)];
  e.IsEmpty = 0;
  e.Code = code;
  e.CodeLen = static_cast<Byte>(code.size());
  e.Standard = 0;
  e.ToneLen = 70;
}

// Information code k (from 1) with a function and a code.
inline void SetInfo(int k, int function, const std::string& code) {
  FiveToneInfoCode& c = Working().InfoCodes[static_cast<std::size_t>(k - 1)];
  c.Function = static_cast<Byte>(function);
  c.Code = code;
  c.CodeLen = static_cast<Byte>(code.size());
}

// Chooses the item at index by key, as a person does: Home, then Down; every step is a change the
// list reports.
inline void Pick(QComboBox* list, int index) {
  list->setFocus(Qt::OtherFocusReason);
  if (index == 0 && list->currentIndex() == 0) QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Home);
  for (int i = 0; i < index; ++i) QTest::keyClick(list, Qt::Key_Down);
}

// Moves the choice of a list by Down or Up, one item at a time, to index.
inline void Step(QComboBox* list, int index) {
  list->setFocus(Qt::OtherFocusReason);
  while (list->currentIndex() < index) QTest::keyClick(list, Qt::Key_Down);
  while (list->currentIndex() > index) QTest::keyClick(list, Qt::Key_Up);
}

// Opens the code list's list editors, of the standard and of the tone length, on the first row
// with a code in it (given an own ID first, so that the focus may leave the own-ID box).
inline void OpenListEditors(Frm5Tone& d) {
  d.Text2->setText("12345");
  d.MSHFlexGrid1->setFocus();
  d.MSHFlexGrid1->SetTextMatrix(1, 2, "12345");
  for (int col : {3, 4}) {
    d.MSHFlexGrid1->SetCurrentCell(1, col);
    d.MSHFlexGrid1_EnterCell();
  }
}

// Replaces the text of a box by typing, the box taking the focus as a click gives it.
inline void TypeInto(QLineEdit* box, const QString& text) {
  box->setFocus(Qt::MouseFocusReason);
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClicks(box, text);
}

// Runs act once, on the next modal dialog of type D as soon as it is open and active; a dialog
// the act leaves open is cancelled. opened tells whether it ran.
template <class D>
class ModalDriver : public QObject {
 public:
  explicit ModalDriver(std::function<void(D*)> act) : act_(std::move(act)) {
    connect(&poll_, &QTimer::timeout, this, [this] {
      auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
      if (!d || !d->isActiveWindow()) return;
      poll_.stop();
      ++opened;
      act_(d);
      if (d->isVisible()) d->reject();
    });
    poll_.start(5);
  }
  int opened = 0;

 private:
  std::function<void(D*)> act_;
  QTimer poll_;
};

// New data of band type 0 with own ID 12345 and an empty message script for every test; the
// dialog shown (without its modal loop) as the active window.
class Fixture {
 protected:
  std::unique_ptr<testenv::TempProgramDir> dir_;
  std::unique_ptr<testenv::ScriptedMsgBox> msg_;
  std::unique_ptr<Frm5Tone> d_;

  void InitCase() {
    vqInitBuiltinResources();
    dir_ = std::make_unique<testenv::TempProgramDir>(true);
    ModShowFreFun::ReShowListByData = [] {};
    platform::SetAppTitle("VQ_471");
  }
  void Init() {
    msg_ = std::make_unique<testenv::ScriptedMsgBox>();
    ModMain::SetLanguage(1);
    settingstest::Data::NewData(0);
    Working().OwnID = "12345";
  }
  void Cleanup() {
    d_.reset();
    msg_.reset();
  }

  Frm5Tone* Open() {
    d_ = std::make_unique<Frm5Tone>();
    d_->Load();
    d_->show();
    QApplication::setActiveWindow(d_.get());
    if (!QTest::qWaitForWindowActive(d_.get())) return nullptr;
    return d_.get();
  }

  FlexGrid* Grid() { return d_->MSHFlexGrid1; }

  void ClickCell(int row, int col) {
    Grid()->scrollTo(Grid()->model()->index(row - 1, col));
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, Grid()->CellRect(row, col).center());
  }

  // The texts of the message boxes shown so far.
  QStringList Shown() const {
    QStringList l;
    for (const auto& m : msg_->shown) l << QString::fromStdString(m.text);
    return l;
  }
};

}  // namespace fivetonetest

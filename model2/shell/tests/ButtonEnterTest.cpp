// Enter on the dialogs of both programs, offscreen, as keys on the focused control: on a focused
// button Return and the keypad's Enter press it, in the dialogs with the common frame and in
// the plain ones, and held down they press it once; in a text box or a list, or on a button that
// moves on like Tab, Enter presses no button.
#include "app/editors/channel/FrmCHBatch.h"
#include "app/editors/settings/FrmDTMF.h"
#include "app/editors/settings/FrmNote.h"
#include "app/editors/settings/FrmScan.h"
#include "app/kit/KitDialog.h"
#include "app/link/FrmComSet.h"
#include "app/link/FrmProgress.h"
#include "app/link/FrmTestData.h"
#include "app/shell/FrmLanguage.h"
#include "app/shell/frmAbout.h"
#include "common/link/ModCommFun.h"
#include "model2/chedit/FrmCHEdit.h"
#include "model2/factory/FrmTestData.h"
#include "model2/factory/Frm_AutoTest.h"
#include "model2/settings/FrmOption.h"
#include "model2/settings/tests/Model2SettingsData.h"
#include "model2/shell/FrmModel.h"
#include "model2/shell/Frm_File_Password.h"
#include "platform/MsgBox.h"
#include "tests/support/HeldKey.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <set>
#include <variant>
#include <vector>

namespace {

namespace M = Model2;

// The data a dialog of the first or of the second program opens on.
using ProgramData = std::variant<std::monostate, settingstest::Data, M::settingstest::Data>;

void UseProgram(ProgramData& data, int program) {
  data.emplace<std::monostate>();
  if (program == 1) data.emplace<settingstest::Data>();
  else data.emplace<M::settingstest::Data>();
}

// A dialog of one program and the control a key goes to.
struct Case {
  const char* name;
  int program;
  std::function<QDialog*()> make;
  std::function<QWidget*(QDialog*)> control;
};

template <class D, class... A>
std::function<QDialog*()> Make(A... args) {
  return [=] { return new D(args...); };
}

template <class D, class W>
std::function<QWidget*(QDialog*)> Control(W* D::*member) {
  return [member](QDialog* d) -> QWidget* { return static_cast<D*>(d)->*member; };
}

// Box 2 of the test data, which both programs show.
template <class D>
std::function<QWidget*(QDialog*)> TestDataBox() {
  return [](QDialog* d) -> QWidget* { return static_cast<D*>(d)->Text1.at(2); };
}

// Pressing a button: the dialog closes with a result, or the button's own effect shows.
struct Press {
  Case c;
  std::function<bool(QDialog*)> done;
};

bool ClosedWith(QDialog* d, int result) { return !d->isVisible() && d->result() == result; }
std::function<bool(QDialog*)> Accepted() {
  return [](QDialog* d) { return ClosedWith(d, QDialog::Accepted); };
}
std::function<bool(QDialog*)> Rejected() {
  return [](QDialog* d) { return ClosedWith(d, QDialog::Rejected); };
}

// Files asked for, while a test runs.
testenv::ScriptedFileDialog* g_files = nullptr;

const std::vector<Press>& Presses() {
  using M::Frm_File_Password;
  static const std::vector<Press> presses{
      {{"first program: scan OK", 1, Make<FrmScan>(), Control(&FrmScan::CommandOK)}, Accepted()},
      {{"first program: notes Cancel", 1, Make<FrmNote>(), Control(&FrmNote::CommandCancel)},
       Rejected()},
      {{"first program: batch editor Close", 1, Make<FrmCHBatch>(),
        Control(&FrmCHBatch::CommandClose)},
       Accepted()},
      {{"first program: language Cancel", 1, Make<FrmLanguage>(),
        Control(&FrmLanguage::CommandCancel)},
       Rejected()},
      {{"first program: test data Cancel", 1, Make<FrmTestData>(),
        Control(&FrmTestData::CommandCancel)},
       Rejected()},
      {{"first program: progress Cancel", 1, Make<FrmProgress>(), Control(&FrmProgress::Command1)},
       [](QDialog*) { return ModCommFun::CommCancel; }},
      {{"port choice Cancel", 2, Make<FrmComSet>(), Control(&FrmComSet::CommandCancel)},
       Rejected()},
      {{"second program: file password OK", 2, Make<Frm_File_Password>(std::string()),
        Control(&Frm_File_Password::CommandOK)},
       Accepted()},
      {{"second program: option OK", 2, Make<M::FrmOption>(), Control(&M::FrmOption::CommandOK)},
       Accepted()},
      {{"second program: model Cancel", 2, Make<M::FrmModel>(),
        Control(&M::FrmModel::CommandCancel)},
       Rejected()},
      {{"second program: test data OK", 2, Make<M::FrmTestData>(),
        Control(&M::FrmTestData::CommandOK)},
       Accepted()},
      {{"second program: export", 2, Make<M::Frm_AutoTest>(), Control(&M::Frm_AutoTest::Command1)},
       [](QDialog* d) { return d->isVisible() && g_files->shown.size() == 1; }},
  };
  return presses;
}

// Enter on these presses no button: it moves the focus on as it always did, or does nothing.
struct NoPress {
  Case c;
  bool movesOn;
};

const std::vector<NoPress>& NoPresses() {
  static const std::vector<NoPress> cases{
      {{"second program: file password box", 2, Make<M::Frm_File_Password>(std::string()),
        Control(&M::Frm_File_Password::Text1)},
       true},
      {{"second program: test data box", 2, Make<M::FrmTestData>(), TestDataBox<M::FrmTestData>()},
       true},
      {{"first program: test data box", 1, Make<FrmTestData>(), TestDataBox<FrmTestData>()}, true},
      {{"first program: notes list", 1, Make<FrmNote>(), Control(&FrmNote::List1)}, false},
      {{"second program: channel editor OK", 2,
        [] {
          M::ModGlobeV::EditChannelNo = 1;
          return new M::FrmCHEdit;
        },
        Control(&M::FrmCHEdit::CommandOK)},
       true},
  };
  return cases;
}

// Buttons whose click opens a box: a message box, or a dialog run modal.
const std::vector<Case>& Openers() {
  static const std::vector<Case> openers{
      {"first program: about, system information", 1, Make<frmAbout>(),
       Control(&frmAbout::cmdSysInfo)},
      {"port choice: Add of a path that is no port", 2,
       [] {
         auto* d = new FrmComSet;
         d->TextDevice->setText("no port");
         return d;
       },
       Control(&FrmComSet::CommandAdd)},
      {"first program: DTMF special call", 1, Make<FrmDTMF>(FrmDTMF::Use::Edit),
       Control(&FrmDTMF::CommandSpecial)},
  };
  return openers;
}

// Each case with Return and with the keypad's Enter.
void AddKeyRows(int count, const std::function<const char*(int)>& name) {
  QTest::addColumn<int>("row");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  for (int i = 0; i < count; ++i) {
    QTest::addRow("%s, Return", name(i)) << i << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::addRow("%s, keypad Enter", name(i))
        << i << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
  }
}

}  // namespace

class ButtonEnterTest : public QObject {
  Q_OBJECT
  ProgramData data_;
  std::unique_ptr<QDialog> dialog_;
  std::unique_ptr<testenv::ScriptedFileDialog> files_;

  // Makes, loads and shows the dialog as the active window and puts the focus on the control.
  QWidget* Open(const Case& c) {
    UseProgram(data_, c.program);
    dialog_.reset(c.make());
    if (auto* k = qobject_cast<KitDialog*>(dialog_.get())) k->Load();
    dialog_->show();
    QApplication::setActiveWindow(dialog_.get());
    if (!QTest::qWaitForWindowActive(dialog_.get())) return nullptr;
    QWidget* w = c.control(dialog_.get());
    if (!w) return nullptr;
    w->setFocus(Qt::TabFocusReason);
    return w->hasFocus() ? w : nullptr;
  }

 private slots:
  void init() {
    files_ = std::make_unique<testenv::ScriptedFileDialog>();
    g_files = files_.get();
    ModCommFun::CommCancel = false;
  }
  void cleanup() {
    dialog_.reset();
    g_files = nullptr;
    files_.reset();
    ModCommFun::CommCancel = false;
    data_.emplace<std::monostate>();
  }

  void enterPressesTheFocusedButton_data() {
    AddKeyRows(int(Presses().size()), [](int i) { return Presses()[i].c.name; });
  }
  void enterPressesTheFocusedButton() {
    QFETCH(int, row);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    const Press& p = Presses()[static_cast<std::size_t>(row)];
    QWidget* button = Open(p.c);
    QVERIFY(button);
    QVERIFY(!p.done(dialog_.get()));
    QTest::keyClick(button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(p.done(dialog_.get()));
  }

  // Enter held down on a button that opens a box opens it once, on the last release, as a held
  // Space does; also when pairs of the hold come unmarked, as X11 sends them while the focus
  // moves into the box and back: the box gets some of the hold, the button the rest.
  void heldEnterOpensTheBoxOnce_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("unmarked");
    for (int i = 0; i < int(Openers().size()); ++i) {
      const char* name = Openers()[static_cast<std::size_t>(i)].name;
      for (bool unmarked : {false, true}) {
        const char* hold = unmarked ? "unmarked pairs" : "held";
        QTest::addRow("%s, Return, %s", name, hold)
            << i << int(Qt::Key_Return) << int(Qt::NoModifier) << unmarked;
        QTest::addRow("%s, keypad Enter, %s", name, hold)
            << i << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << unmarked;
      }
    }
  }
  void heldEnterOpensTheBoxOnce() {
    QFETCH(int, row);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, unmarked);
    testenv::HeldKey hold(Qt::Key(key), Qt::KeyboardModifiers(modifiers), 8,
                          unmarked ? std::set<int>{3, 6} : std::set<int>{});
    int opened = 0;
    int closedByTheHold = 0;
    int sentWhileUp = 0;
    int leftAfterBox = 0;
    auto* button = qobject_cast<QPushButton*>(Open(Openers()[static_cast<std::size_t>(row)]));
    QVERIFY(button);
    hold.ReturnTo(dialog_.get());
    // While a box is up it gets four events of the hold, then it is answered or closed.
    struct Answers {
      platform::MsgBoxHandler old;
      ~Answers() { platform::SetMsgBoxHandler(std::move(old)); }
    } answers{platform::SetMsgBoxHandler([&](const platform::MsgBoxRequest&) {
      ++opened;
      sentWhileUp = hold.Send(4);
      leftAfterBox = hold.Left();
      return int(platform::vbOK);
    })};
    QTimer watch;
    QPointer<QWidget> seen;
    connect(&watch, &QTimer::timeout, this, [&] {
      QWidget* box = QApplication::activeModalWidget();
      if (!box || box == dialog_.get() || box == seen) return;
      seen = box;
      ++opened;
      if (QTest::qWaitForWindowActive(box)) sentWhileUp = hold.Send(4);
      leftAfterBox = hold.Left();
      if (!box->isVisible()) ++closedByTheHold;
      else if (auto* d = qobject_cast<QDialog*>(box)) d->reject();
      else box->close();
    });
    watch.start(5);

    hold.Send(hold.Left() - 1);
    if (!unmarked) {
      QVERIFY(button->isDown());
      QCOMPARE(opened, 0);
    }
    hold.Send();
    watch.stop();
    QCOMPARE(opened, 1);
    QCOMPARE(closedByTheHold, 0);
    if (unmarked) {
      QCOMPARE(sentWhileUp, 4);
      QVERIFY(leftAfterBox > 4);  // and more went to the button after the box
    }
    QVERIFY(!button->isDown());
    QVERIFY(dialog_->isVisible());
  }

  void enterElsewherePressesNoButton_data() {
    AddKeyRows(int(NoPresses().size()), [](int i) { return NoPresses()[i].c.name; });
  }
  void enterElsewherePressesNoButton() {
    QFETCH(int, row);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    const NoPress& n = NoPresses()[static_cast<std::size_t>(row)];
    QWidget* control = Open(n.c);
    QVERIFY(control);
    std::vector<std::unique_ptr<QSignalSpy>> clicks;
    for (QPushButton* b : dialog_->findChildren<QPushButton*>())
      clicks.push_back(std::make_unique<QSignalSpy>(b, &QPushButton::clicked));
    QTest::keyClick(control, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(QApplication::focusWidget() != control, n.movesOn);
    for (const auto& spy : clicks) QCOMPARE(spy->count(), 0);
    QVERIFY(dialog_->isVisible());
    QCOMPARE(dialog_->result(), 0);
  }
};

QTEST_MAIN(ButtonEnterTest)
#include "ButtonEnterTest.moc"

// The main window opens the one five-tone dialog from its menu and from tree node N7, loaded
// afresh each time.
#include "app/editors/fivetone/Frm5Tone.h"
#include "app/shell/ModMainApp.h"
#include "app/shell/frmMain.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModFunEnable.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModMain.h"
#include "tests/support/TestEnv.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

class FiveToneMenuTest : public QObject {
  Q_OBJECT
  QTemporaryDir settingsDir_;
  // A temporary program directory, made in init and dropped in cleanup.
  std::unique_ptr<testenv::TempProgramDir> dir_;
  // Collects the message boxes shown, read back through shown.
  std::unique_ptr<testenv::ScriptedMsgBox> msg_;
  frmMain* w_ = nullptr;

  struct Seen {
    Frm5Tone* dialog = nullptr;
    QString ownId;
  };

  // Runs a command; the modal dialog it opens is recorded, its own-ID box edited, and left with
  // Cancel.
  Seen OpenedBy(const std::function<void()>& command) {
    Seen seen;
    // command() blocks in the modal dialog's loop, so this zero-delay timer runs inside that loop,
    // and seen is still alive when it does.
    QTimer::singleShot(0, [&seen] {
      auto* d = qobject_cast<Frm5Tone*>(QApplication::activeModalWidget());
      if (!d) {
        // Any other modal dialog is rejected so that command() returns instead of hanging.
        if (auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget())) other->reject();
        return;
      }
      seen.dialog = d;
      seen.ownId = d->Text2->text();
      // The edit is made and then cancelled, so the second opening shows whether the cancelled
      // edit survived.
      d->Text2->setText("99999");
      d->CommandCancel->click();
    });
    command();
    return seen;
  }

 private slots:
  void initTestCase() {
    // Settings are written into the temporary directory.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    platform::SetAppTitle("VQ_471");
  }
  void init() {
    dir_ = std::make_unique<testenv::TempProgramDir>(true);
    dir_->write("language/mysetup.ini",
                "[language]\nIsFirstRun=0\ncomPort=1\nHandshaking=0\nStopBit=1\nFactoryFres=0\n");
    msg_ = std::make_unique<testenv::ScriptedMsgBox>();
    QVERIFY(ModMain::Main());
    w_ = frmMain::Instance();
    QVERIFY(w_);
  }
  void cleanup() {
    if (frmMain* w = frmMain::Instance()) {
      // Working data is made equal to saved data, so closing asks no save question.
      ModGlobeV::WorkingRadioData = ModGlobeV::SavedRadioData;  // no save prompt on close
      ModDataDefine::WorkingChannels = ModDataDefine::SavedChannels;
      w->close();
      // Pending deletes are flushed so the next init starts without the old window.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ModFunEnable::InitFunctionFlags();
    msg_.reset();
    dir_.reset();
  }

  void menuAndTreeOpenTheOneDialog() {
    ModGlobeV::WorkingRadioData.Signal.FiveTone.OwnID = "24680";
    QVERIFY(w_->MnuView5Tone->isVisible());
    const Seen first = OpenedBy([this] { w_->MnuView5Tone->trigger(); });
    QVERIFY(first.dialog == &Frm5Tone::Default());
    QCOMPARE(first.ownId, QString("24680"));
    // After Cancel the dialog reports that it is not loaded, so the next command loads it again.
    QVERIFY(!first.dialog->Loaded());
    const Seen second = OpenedBy([this] { w_->tvTreeView_NodeClick(w_->NodeByKey("N7")); });
    QVERIFY(second.dialog == first.dialog);
    QCOMPARE(second.ownId, QString("24680"));  // the cancelled edit is gone
    QCOMPARE(ModGlobeV::WorkingRadioData.Signal.FiveTone.OwnID.text(), std::string("24680"));
    // Neither opening showed a message box.
    QVERIFY(msg_->shown.empty());
  }
};

QTEST_MAIN(FiveToneMenuTest)
#include "FiveToneMenuTest.moc"

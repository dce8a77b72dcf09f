// The main window opens the option, scan, alarm, communication-book and event-note dialogs from
// its menu and its tree.
#include "app/editors/settings/FrmAlert.h"
#include "app/editors/settings/FrmOption.h"
#include "app/editors/settings/FrmScan.h"
#include "app/shell/ModMainApp.h"
#include "app/shell/frmMain.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModFunEnable.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModMain.h"
#include "platform/System.h"
#include "tests/support/TestEnv.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

class SettingsMenuTest : public QObject {
  Q_OBJECT
  QTemporaryDir settingsDir_;
  std::unique_ptr<testenv::TempProgramDir> dir_;
  std::unique_ptr<testenv::ScriptedMsgBox> msg_;
  frmMain* w_ = nullptr;

  // Runs a command; the modal dialog it opens is recorded and left with Cancel.
  QString OpenedBy(const std::function<void()>& command) {
    QString opened;
    QTimer::singleShot(0, [&opened] {
      if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        opened = d->objectName();
        // The dialog is closed with its own Cancel button where one exists, so Cancel's side
        // effects run. Otherwise it is rejected directly.
        if (auto* cancel = d->findChild<QPushButton*>("CommandCancel")) cancel->click();
        else d->reject();
      }
    });
    command();
    return opened;
  }

 private slots:
  void initTestCase() {
    // Points user-scope settings at the temporary folder so the tests never read or write the real
    // user's settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    platform::SetAppTitle("VQ_471");
  }
  void init() {
    // Each test gets a new program folder. The ini file marks the program as already run, which
    // keeps start-up from taking the first-run path.
    dir_ = std::make_unique<testenv::TempProgramDir>(true);
    dir_->write("language/mysetup.ini",
                "[language]\nIsFirstRun=0\ncomPort=1\nHandshaking=0\nStopBit=1\nFactoryFres=0\n");
    msg_ = std::make_unique<testenv::ScriptedMsgBox>();
    // Main builds the main window. The test then reaches it through Instance.
    QVERIFY(ModMain::Main());
    w_ = frmMain::Instance();
    QVERIFY(w_);
  }
  void cleanup() {
    if (frmMain* w = frmMain::Instance()) {
      // Copying the saved data back makes the working data equal to it, so closing the window asks
      // nothing.
      ModGlobeV::WorkingRadioData = ModGlobeV::SavedRadioData;  // no save prompt on close
      ModDataDefine::WorkingChannels = ModDataDefine::SavedChannels;
      w->close();
      // Deleting the window now, instead of later, lets the next test's Main create a new
      // instance.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Resets the function flags, including ScanEnabled set by scanOpensWhileItsSwitchIsOn, so
    // later tests start from the defaults.
    ModFunEnable::InitFunctionFlags();
    msg_.reset();
    dir_.reset();
  }

  void menuAndTreeOpenTheDialogs() {
    QCOMPARE(OpenedBy([this] { w_->MnuViewSetMode->trigger(); }), QString("FrmOption"));
    QCOMPARE(OpenedBy([this] { w_->tvTreeView_NodeClick(w_->NodeByKey("N4")); }),
             QString("FrmOption"));
    // The alarm command is visible in this program, and both it and its node open FrmAlert.
    QVERIFY(w_->MnuViewAlert->isVisible());
    QCOMPARE(OpenedBy([this] { w_->MnuViewAlert->trigger(); }), QString("FrmAlert"));
    QCOMPARE(OpenedBy([this] { w_->tvTreeView_NodeClick(w_->NodeByKey("N11")); }),
             QString("FrmAlert"));
    // the first program keeps scan editing off: neither command nor node is there
    QVERIFY(!w_->MnuViewScan->isVisible());
    QVERIFY(!w_->NodeByKey("N10"));
  }

  void bookAndNotesOpenFromMenuAndTree() {
    // the book dialog's close sorts the working book, Cancel included
    ModGlobeV::WorkingRadioData.CommBook[3].CallID = std::string("7\0   ", 5);
    QCOMPARE(OpenedBy([this] { w_->MnuCommBook->trigger(); }), QString("FrmCommuBook"));
    QCOMPARE(ModGlobeV::WorkingRadioData.CommBook[0].CallID.text(), std::string("7"));
    QCOMPARE(OpenedBy([this] { w_->tvTreeView_NodeClick(w_->NodeByKey("N8")); }),
             QString("FrmCommuBook"));
    QCOMPARE(OpenedBy([this] { w_->MnuViewNote->trigger(); }), QString("FrmNote"));
    QCOMPARE(OpenedBy([this] { w_->tvTreeView_NodeClick(w_->NodeByKey("N15")); }),
             QString("FrmNote"));
  }

  void scanOpensWhileItsSwitchIsOn() {
    // Turning the scan flag on does not change the tree by itself. LoadShowTree rebuilds it so
    // that node N10 appears.
    ModFunEnable::ScanEnabled = true;
    w_->LoadShowTree();
    QVERIFY(w_->NodeByKey("N10"));
    QCOMPARE(OpenedBy([this] { w_->tvTreeView_NodeClick(w_->NodeByKey("N10")); }),
             QString("FrmScan"));
    // The menu click handler is called directly, not through an action trigger as in the other
    // tests.
    QCOMPARE(OpenedBy([this] { w_->MnuViewScan_Click(); }), QString("FrmScan"));
  }
};

QTEST_MAIN(SettingsMenuTest)
#include "SettingsMenuTest.moc"

// The second program's main window opens its option, scan and alarm dialogs from the View menu
// and the tree; the option dialog's OK rebuilds the tree.
#include "model2/settings/FrmAlert.h"
#include "model2/settings/FrmOption.h"
#include "model2/settings/FrmScan.h"
#include "model2/shell/tests/Model2ShellFixture.h"
#include "tests/support/ShellProbe.h"
// after the dialogs: moc cannot read the standard headers this one brings in first
#include "model2/data/ModGlobeV.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

namespace Model2 {

namespace {

// Runs a command; the modal dialog it opens is handed to act (which may press a button), then
// left with Cancel unless act closed it. Returns the dialog's type name, empty when none opened.
QString OpenedBy(const std::function<void()>& command,
                 const std::function<void(QDialog*)>& act = {}) {
  QString opened;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!d) return;
    if (d->parentWidget()) opened = "owned ";
    if (dynamic_cast<FrmOption*>(d)) opened += "Model2::FrmOption";
    else if (dynamic_cast<FrmScan*>(d)) opened += "Model2::FrmScan";
    else if (dynamic_cast<FrmAlert*>(d)) opened += "Model2::FrmAlert";
    else opened += d->objectName();
    if (act) act(d);
    if (d->isVisible()) d->findChild<QPushButton*>("CommandCancel")->click();
  });
  command();
  return opened;
}

}  // namespace

class SettingsMenuTest : public QObject {
  Q_OBJECT
  ShellFixture f_;
  frmMain* w_ = nullptr;

 private slots:
  void initTestCase() { f_.InitTestCase(); }
  void init() {
    f_.Prepare();
    w_ = f_.Start();
    QVERIFY(w_);
    w_->show();
  }
  void cleanup() { f_.Cleanup(); }

  void menuAndTreeOpenTheDialogs() {
    QCOMPARE(OpenedBy([this] { w_->MnuViewSetMode->trigger(); }), QString("Model2::FrmOption"));
    QCOMPARE(OpenedBy([this] { w_->tvTreeView_NodeClick(w_->NodeByKey("N4")); }),
             QString("Model2::FrmOption"));
    QCOMPARE(OpenedBy([this] { w_->MnuViewScan->trigger(); }), QString("Model2::FrmScan"));
    QCOMPARE(OpenedBy([this] { w_->tvTreeView_NodeClick(w_->NodeByKey("N10")); }),
             QString("Model2::FrmScan"));
    QCOMPARE(OpenedBy([this] { w_->MnuViewAlert->trigger(); }), QString("Model2::FrmAlert"));
    QCOMPARE(OpenedBy([this] { w_->tvTreeView_NodeClick(w_->NodeByKey("N11")); }),
             QString("Model2::FrmAlert"));
  }

  // OK stores and rebuilds the tree from the data in force; Cancel does neither.
  void optionOkRebuildsTheTree() {
    const QStringList before = testenv::TreeKeys(w_->tvTreeView);
    QVERIFY(!before.contains("N5"));
    ModGlobeV::FeatureFlags[2] = 1;  // the DTMF node shows at the next rebuild
    const Integer shown = ModGlobeV::WorkingRadioData.Signal.Option.OptionValues[9];
    auto pickAnother = [](QDialog* d) {
      QComboBox* list = static_cast<FrmOption*>(d)->Combo1[10];
      list->setCurrentIndex((list->currentIndex() + 1) % list->count());
    };
    OpenedBy([this] { w_->MnuViewSetMode->trigger(); }, pickAnother);
    QCOMPARE(testenv::TreeKeys(w_->tvTreeView), before);
    QCOMPARE(ModGlobeV::WorkingRadioData.Signal.Option.OptionValues[9], shown);

    OpenedBy([this] { w_->tvTreeView_NodeClick(w_->NodeByKey("N4")); },
             [&](QDialog* d) {
               pickAnother(d);
               static_cast<FrmOption*>(d)->CommandOK->click();
             });
    QVERIFY(testenv::TreeKeys(w_->tvTreeView).contains("N5"));
    QVERIFY(ModGlobeV::WorkingRadioData.Signal.Option.OptionValues[9] != shown);
  }
};

}  // namespace Model2

QTEST_MAIN(Model2::SettingsMenuTest)
#include "SettingsMenuTest.moc"

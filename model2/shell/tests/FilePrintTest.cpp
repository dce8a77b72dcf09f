// File > Print of the second program: the print-item dialog of this program's report, printed on
// a recording printer.
#include "app/print/FrmPrintList.h"
#include "app/print/ModPrint.h"
#include "app/print/RecordingPrinter.h"
#include "common/model/ModFunLang.h"
#include "model2/shell/tests/Model2ShellFixture.h"
#include "tests/support/ScriptedPrintDialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace Model2 {

class FilePrintTest : public QObject {
  Q_OBJECT
  ShellFixture f_;

 private slots:
  void initTestCase() { f_.InitTestCase(); }
  void cleanup() { f_.Cleanup(); }

  // The item is offered; it shows the print-item dialog modal, unowned, items 1 and 2 hidden,
  // item 9 named by text 2600, titled by text 3008; OK prints this program's report.
  void filePrintPrintsThisProgramsReport() {
    f_.Prepare();
    frmMain* w = f_.Start();
    QVERIFY(w);
    w->show();
    QVERIFY(w->mnuFilePrint->isVisible());

    testenv::ScriptedPrintDialog dialogs;
    std::shared_ptr<::ModPrint::RecordingPrinter> printer;
    const auto old = ::ModPrint::SetPrinterFactory([&](QPrinter&) {
      printer = std::make_shared<::ModPrint::RecordingPrinter>();
      return printer;
    });
    QString title, alarm;
    bool modal = false, owned = true, hidden = false, shown = false;
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<FrmPrintList*>(QApplication::activeModalWidget());
      if (!d) return;
      title = d->windowTitle();
      alarm = d->Check1[9]->text();
      modal = d->isModal();
      owned = d->parentWidget() != nullptr;
      hidden = !d->Check1[1]->isVisible() && !d->Check1[2]->isVisible();
      shown = d->Check1[0]->isVisible() && d->Check1[9]->isVisible();
      d->Check1[7]->setChecked(true);
      d->Command1->click();
    });
    w->mnuFilePrint->trigger();
    ::ModPrint::SetPrinterFactory(old);

    QCOMPARE(title, QString::fromStdString(::ModFunLang::GetLangText(3008)));
    QVERIFY(!title.isEmpty());
    QCOMPARE(alarm, QString::fromStdString(::ModFunLang::GetLangText(2600)));
    QVERIFY(modal && !owned && hidden && shown);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(printer && printer->ended);
    QVERIFY(printer->Find("VQ_MB72 Radio Programming Information"));
    QVERIFY(printer->Find("VQ-MB72"));
    QVERIFY(printer->Find("Communication Book"));
    QVERIFY(printer->Find("127"));
  }
};

}  // namespace Model2

QTEST_MAIN(Model2::FilePrintTest)
#include "FilePrintTest.moc"

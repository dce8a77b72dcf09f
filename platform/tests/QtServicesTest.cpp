// The real message-box service, run offscreen: the box a person sees.
#include "platform/MsgBox.h"
#include "platform/FileDialog.h"
#include "platform/gui/QtServices.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

class QtServicesTest : public QObject {
  Q_OBJECT

  // Shows the message through the service and hands the open box to look(), then closes it.
  static int Show(const std::string& text, const std::string& title,
                  const std::function<void(QMessageBox*)>& look) {
    QTimer::singleShot(0, [look] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      look(box);
      if (box) box->reject();
    });
    return platform::MsgBox(text, platform::vbYesNoCancel | platform::vbExclamation, title);
  }

 private slots:
  void initTestCase() {
    platform::InstallQtServices();
  }

  void boxShowsItsWholeTitle() {
    const std::string title = "VQ_471 programming software: data of the radio were changed";
    int width = 0, titleWidth = 0;
    const int answer = Show("Save?", title, [&](QMessageBox* box) {
      QVERIFY(box);
      QCOMPARE(box->windowTitle(), QString::fromStdString(title));
      QFont bold = QApplication::font("QMdiSubWindowTitleBar");
      bold.setBold(true);
      titleWidth = QFontMetrics(bold).horizontalAdvance(box->windowTitle());
      width = box->width();
    });
    // the title, and beside it the frame's icon and three buttons
    QVERIFY2(width >= titleWidth + 3 * 30 + 24,
             qPrintable(QString("%1 for %2").arg(width).arg(titleWidth)));
    QCOMPARE(answer, int(platform::vbCancel));  // closed with Escape or the frame: Cancel
  }
};

QTEST_MAIN(QtServicesTest)
#include "QtServicesTest.moc"

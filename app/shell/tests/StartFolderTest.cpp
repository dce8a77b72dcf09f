// Start-up in a process whose program folder nobody has chosen (as a benchmark or a tool that
// calls the start-up directly): the settings files go into the folder VQ_PROGRAM_DIR names, and
// nothing is written into the current folder.
#include "app/shell/ModMainApp.h"
#include "app/shell/frmMain.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModGlobeV.h"
#include "platform/MsgBox.h"
#include "platform/ProgramDir.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class StartFolderTest : public QObject {
  Q_OBJECT

 private slots:
  void settingsFilesNeverGoIntoTheCurrentFolder() {
    QVERIFY(!platform::ProgramDirChosen());
    QTemporaryDir settings, programDir, workDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    qputenv("VQ_PROGRAM_DIR", programDir.path().toUtf8());
    const QString oldCwd = QDir::currentPath();
    QVERIFY(QDir::setCurrent(workDir.path()));
    platform::SetMsgBoxHandler([](const platform::MsgBoxRequest&) { return platform::vbOK; });

    QVERIFY(ModMain::Main());
    frmMain* w = frmMain::Instance();
    QVERIFY(w);
    ModGlobeV::WorkingRadioData = ModGlobeV::SavedRadioData;  // nothing to ask about on close
    ModDataDefine::WorkingChannels = ModDataDefine::SavedChannels;
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(QDir(workDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
    QCOMPARE(QString::fromStdString(platform::AppPath()), QDir(programDir.path()).absolutePath());
    QVERIFY(QFile::exists(programDir.filePath("BatchFun.ini")));
    QCOMPARE(QFileInfo(programDir.filePath("Setting.ini")).size(), 8);
    QDir::setCurrent(oldCwd);
  }
};

QTEST_MAIN(StartFolderTest)
#include "StartFolderTest.moc"

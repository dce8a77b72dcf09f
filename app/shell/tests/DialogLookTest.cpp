// Every dialog of the first program, in English and in Chinese, opened on the data of a fresh
// start: no caption, label, frame title, button or list item is cut off, whichever control it
// is on, the hidden ones and those shown only in some states included.
#include "app/editors/channel/FrmCHBatch.h"
#include "app/editors/channel/FrmCHEdit.h"
#include "app/editors/fivetone/Frm5Tone.h"
#include "app/editors/fivetone/Frm5ToneDefTS.h"
#include "app/editors/fivetone/FrmSpecial.h"
#include "app/editors/fivetone/tests/FiveToneTestSupport.h"
#include "app/editors/settings/Frm2Tone.h"
#include "app/editors/settings/FrmAlert.h"
#include "app/editors/settings/FrmCommuBook.h"
#include "app/editors/settings/FrmDTMF.h"
#include "app/editors/settings/FrmDTMFSpecial.h"
#include "app/editors/settings/FrmEMG.h"
#include "app/editors/settings/FrmNote.h"
#include "app/editors/settings/FrmOption.h"
#include "app/editors/settings/FrmScan.h"
#include "app/link/FrmComSet.h"
#include "app/link/FrmPassWord.h"
#include "app/link/FrmProgress.h"
#include "app/link/FrmTestData.h"
#include "app/print/FrmPrintList.h"
#include "app/shell/FrmLanguage.h"
#include "app/shell/FrmModel.h"
#include "app/shell/ModMainApp.h"
#include "app/shell/frmAbout.h"
#include "app/shell/frmMain.h"
#include "common/link/ModCommFun.h"
#include "common/link/ModSetComm2.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModGlobeV.h"
#include "platform/System.h"
#include "tests/support/LookCheck.h"
#include "tests/support/TestEnv.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <memory>

using testenv::CutTextsOf;
using testenv::CutTextsOfDialog;

class DialogLookTest : public QObject {
  Q_OBJECT
  QTemporaryDir settings_;

 private slots:
  void initTestCase() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    platform::SetAppTitle("VQ_471");
    ModSetComm2::SetSystemPortSource([] { return std::vector<std::string>{"/dev/ttyUSB0"}; });
  }
  void cleanup() { qputenv("VQ_LANG", "1"); }

  void noTextCutOff_data() {
    QTest::addColumn<QByteArray>("lang");
    QTest::newRow("English") << QByteArray("1");
    QTest::newRow("Chinese") << QByteArray("2");
  }
  void noTextCutOff() {
    QFETCH(QByteArray, lang);
    qputenv("VQ_LANG", lang);
    testenv::TempProgramDir dir(true);
    dir.write("language/mysetup.ini", "[language]\nIsFirstRun=0\ncomPort=1\n");
    testenv::ScriptedMsgBox msg;
    QVERIFY(ModMain::Main());
    frmMain* w = frmMain::Instance();
    QVERIFY(w);

    QStringList found;
    found << CutTextsOf<FrmOption>() << CutTextsOf<FrmScan>() << CutTextsOf<FrmAlert>()
          << CutTextsOf<Frm2Tone>() << CutTextsOf<FrmCommuBook>() << CutTextsOf<FrmNote>()
          << CutTextsOf<FrmEMG>() << CutTextsOf<FrmCHBatch>() << CutTextsOf<FrmPrintList>()
          << CutTextsOf<FrmModel>() << CutTextsOf<FrmLanguage>() << CutTextsOf<frmAbout>(w)
          << CutTextsOf<FrmComSet>() << CutTextsOf<FrmPassWord>() << CutTextsOf<FrmTestData>();
    ModGlobeV::EditChannelNo = 1;
    found << CutTextsOf<FrmCHEdit>();
    {
      FrmDTMF d(FrmDTMF::Use::Edit);
      found << CutTextsOfDialog(d) << CutTextsOf<FrmDTMFSpecial>(d);
    }
    {
      Frm5Tone d;
      // with the list editors of the standard and tone-length columns open on a code's row
      found << CutTextsOfDialog(d, [&d] { fivetonetest::OpenListEditors(d); });
      std::array<Integer, 16> tones{};
      found << CutTextsOf<FrmSpecial>(d) << CutTextsOf<Frm5ToneDefTS>(tones);
    }
    for (int mode : {ModCommFun::ModeRead, ModCommFun::ModeWrite}) {
      ModCommFun::CommMode = mode;
      found << CutTextsOf<FrmProgress>();
    }
    ModCommFun::CommMode = ModCommFun::ModeIdle;

    ModGlobeV::WorkingRadioData = ModGlobeV::SavedRadioData;  // nothing to ask about on close
    ModDataDefine::WorkingChannels = ModDataDefine::SavedChannels;
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(found.join("\n"), QString());
  }
};

QTEST_MAIN(DialogLookTest)
#include "DialogLookTest.moc"

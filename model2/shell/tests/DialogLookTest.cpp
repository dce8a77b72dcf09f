// Every dialog of the second program, in English (its language) and in Chinese (its Chinese
// language file), opened on the data of a fresh start: no caption, label, frame title, button or
// list item is cut off, whichever control it is on, the hidden ones and those shown only in some
// states included.
#include "app/editors/fivetone/Frm5ToneDefTS.h"
#include "app/editors/fivetone/tests/FiveToneTestSupport.h"
#include "app/editors/settings/FrmCommuBook.h"
#include "app/editors/settings/FrmDTMFSpecial.h"
#include "app/editors/settings/FrmEMG.h"
#include "app/link/FrmComSet.h"
#include "app/link/FrmPassWord.h"
#include "app/link/FrmProgress.h"
#include "app/print/FrmPrintList.h"
#include "app/shell/frmAbout.h"
#include "common/link/ModCommFun.h"
#include "common/model/ModFunLang.h"
#include "model2/chedit/FrmCHEdit.h"
#include "model2/data/ModGlobeV.h"
#include "model2/data/ModMain.h"
#include "model2/factory/FrmTestData.h"
#include "model2/factory/Frm_AutoTest.h"
#include "model2/print/ModPrint.h"
#include "model2/settings/Frm2Tone.h"
#include "model2/settings/Frm5Tone.h"
#include "model2/settings/FrmAlert.h"
#include "model2/settings/FrmCommuBook.h"
#include "model2/settings/FrmDTMF.h"
#include "model2/settings/FrmEMG.h"
#include "model2/settings/FrmOption.h"
#include "model2/settings/FrmScan.h"
#include "model2/shell/FrmModel.h"
#include "model2/shell/Frm_File_Password.h"
#include "model2/shell/tests/Model2ShellFixture.h"
#include "tests/support/LookCheck.h"

#include <QTest>

#include <array>

namespace Model2 {

using testenv::CutTextsOf;
using testenv::CutTextsOfDialog;

// Checks every dialog once per language row; the fixture handles start-up and cleanup around each
// row.
class DialogLookTest : public QObject {
  Q_OBJECT
  ShellFixture f_;

 private slots:
  void initTestCase() { f_.InitTestCase(); }
  void cleanup() { f_.Cleanup(); }

  // Each row's lang value goes to ModMain::SetLanguage; the language is set back to 1 (English) at
  // the end of the test.
  void noTextCutOff_data() {
    QTest::addColumn<int>("lang");
    QTest::newRow("English") << 1;
    QTest::newRow("Chinese") << 2;
  }
  void noTextCutOff() {
    QFETCH(int, lang);
    // A fresh Prepare and Start for each row means each language sees the data of a fresh start; a
    // null main window fails the row.
    f_.Prepare();
    frmMain* w = f_.Start();
    QVERIFY(w);
    ::ModMain::SetLanguage(lang);
    ::ModFunLang::InitButtonCaptions();

    // Each call adds the texts found cut off in one dialog, so every dialog is checked before the
    // single comparison at the end.
    QStringList found;
    found << CutTextsOf<FrmOption>() << CutTextsOf<FrmScan>() << CutTextsOf<FrmAlert>()
          << CutTextsOf<Frm2Tone>() << CutTextsOf<::FrmCommuBook>(CommBookProfile())
          << CutTextsOf<::FrmEMG>(EmgProfile()) << CutTextsOf<FrmModel>()
          << CutTextsOf<Frm_File_Password>("") << CutTextsOf<FrmTestData>()
          << CutTextsOf<Frm_AutoTest>() << CutTextsOf<FrmPrintList>(nullptr, ModPrint::SecondModel())
          << CutTextsOf<frmAbout>(w) << CutTextsOf<FrmComSet>() << CutTextsOf<FrmPassWord>();
    // Channel 1 is made the channel to edit before the channel editor is checked.
    ModGlobeV::EditChannelNo = 1;
    found << CutTextsOf<FrmCHEdit>();
    {
      // The DTMF dialog lives in this block because the special-DTMF dialog is built on it; both
      // are gone when the block ends.
      FrmDTMF d(FrmDTMF::Use::Edit);
      found << CutTextsOfDialog(d) << CutTextsOf<::FrmDTMFSpecial>(d);
    }
    {
      Frm5Tone d;
      // The callback opens the list editors, so their texts are checked as well.
      found << CutTextsOfDialog(d, [&d] { fivetonetest::OpenListEditors(d); });
      // Sixteen zero tones are handed to the tone-definition dialog.
      std::array<Integer, 16> tones{};
      found << CutTextsOf<FrmSpecial>(d) << CutTextsOf<Frm5ToneDefTS>(tones);
    }
    // The progress dialog is checked in read mode and in write mode; afterwards the mode goes back
    // to idle and the language to English.
    for (int mode : {::ModCommFun::ModeRead, ::ModCommFun::ModeWrite}) {
      ::ModCommFun::CommMode = mode;
      found << CutTextsOf<FrmProgress>();
    }
    ::ModCommFun::CommMode = ::ModCommFun::ModeIdle;
    ::ModMain::SetLanguage(1);
    ::ModFunLang::InitButtonCaptions();
    // Comparing the joined list with an empty string makes a failure print every cut text, one per
    // line.
    QCOMPARE(found.join("\n"), QString());
  }
};

}  // namespace Model2

QTEST_MAIN(Model2::DialogLookTest)
#include "DialogLookTest.moc"

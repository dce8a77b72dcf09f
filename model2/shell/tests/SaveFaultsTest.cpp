// The second program's writers against the faults a save meets (a full disk, a read-only target, a
// failed create, write, sync, rename or folder sync): a data file with its channel and calibration
// files in factory mode, the book export that keeps a longer file's tail, the production export and
// a report printed into a PDF. Each fails with its message and leaves the old files byte for byte
// as they were, with nothing beside them.
#include "app/print/FrmPrintList.h"
#include "common/model/ModTestData.h"
#include "model2/data/ModGlobeV.h"
#include "model2/data/ModPreFile.h"
#include "model2/data/Mod_Matrix.h"
#include "model2/factory/Frm_AutoTest.h"
#include "model2/settings/FrmCommuBook.h"
#include "model2/shell/tests/Model2ShellFixture.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/SaveFaultChecks.h"
#include "tests/support/ScriptedPrintDialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

using testenv::Fault;
using testenv::FaultyFolder;

namespace Model2 {
namespace {

class SecondProgramSaves : public testing::TestWithParam<Fault> {
 protected:
  void SetUp() override {
    f_.InitTestCase();
    folder_ = std::make_unique<FaultyFolder>(GetParam());
    if (!folder_->SkipReason().empty()) GTEST_SKIP() << folder_->SkipReason();
    f_.Prepare();
    f_.dir->write("TestData.ini", "KPWX20_7731_Bench_CalibrationSet");  // factory mode
    files_ = std::make_unique<testenv::ScriptedFileDialog>();
    w_ = f_.Start();
    ASSERT_TRUE(w_);
    ASSERT_TRUE(::ModTestData::FactoryMode);
    Mod_Matrix::PasswordPrompt = [](const std::string&) { return std::optional<std::string>(""); };
  }
  void TearDown() override {
    if (w_) f_.Cleanup();
    files_.reset();
  }
  ShellFixture f_;
  std::unique_ptr<FaultyFolder> folder_;
  std::unique_ptr<testenv::ScriptedFileDialog> files_;
  frmMain* w_ = nullptr;
};

// File > Save As: "file error.", the old ".dat", ".fre" and ".ted" as they were, the data still
// modified, and the exit still asks.
TEST_P(SecondProgramSaves, DataFileWithChannelAndCalibrationFiles) {
  ModGlobeV::WorkingRadioData.KeyLock ^= 1;
  testenv::ExpectSaveAsFails(*w_, *folder_, {"x.dat", "x.fre", "x.ted"}, *f_.msg, *files_,
                             ModPreFile::IsDataModified, [] { return ModGlobeV::DataFileName; });
}

// The export keeps a longer file's tail: the old file is longer than the book record.
TEST_P(SecondProgramSaves, BookExportKeepingALongerFilesTail) {
  ::FrmCommuBook d(CommBookProfile());
  testenv::ExpectBookExportFails(d, *folder_, *f_.msg, *files_);
}

TEST_P(SecondProgramSaves, ProductionExport) {
  Frm_AutoTest d;
  d.Load();
  d.show();
  folder_->Seed({"bench.EPM"});
  files_->answer(folder_->file("bench.EPM"));
  EXPECT_EQ(testenv::RunArmed(*folder_, *f_.msg,
                              [&d] { QTest::mouseClick(d.Command1, Qt::LeftButton); }),
            std::vector<std::string>{"错误！文件无法操作！"});
  EXPECT_TRUE(folder_->Unchanged());
}

// File > Print into a PDF file: "file error." and the old PDF as it was.
TEST_P(SecondProgramSaves, ReportPrintedIntoAPdfFile) {
  w_->show();
  testenv::ScriptedPrintDialog dialogs;
  folder_->Seed({"report.pdf"});
  dialogs.answerPdf(QString::fromStdString(folder_->file("report.pdf")));
  bool printed = false, stayedOpen = false;
  std::vector<std::string> shown;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    FrmPrintList* d = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
      if (auto* l = qobject_cast<FrmPrintList*>(t); l && l->isVisible()) d = l;
    if (!d || printed) return;
    printed = true;
    d->Check1[0]->setChecked(true);  // the channels: several pages
    d->Check1[7]->setChecked(true);
    shown = testenv::RunArmed(*folder_, *f_.msg, [d] { d->Command1->click(); });
    stayedOpen = d->isVisible();  // a failed print leaves the items to print again
    d->reject();
  });
  poll.start(5);
  w_->mnuFilePrint->trigger();
  ASSERT_TRUE(printed);
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(shown, std::vector<std::string>{"file error."});
  EXPECT_TRUE(folder_->Unchanged());
}

INSTANTIATE_TEST_SUITE_P(Faults, SecondProgramSaves, testing::ValuesIn(testenv::AllFaults()),
                         testenv::FaultParamName);

}  // namespace
}  // namespace Model2

VQ_GTEST_GUI_MAIN()

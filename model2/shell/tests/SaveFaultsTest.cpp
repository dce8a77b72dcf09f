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
#include "tests/support/SaveFaults.h"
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
  std::vector<std::string> Shown() const {
    std::vector<std::string> v;
    for (const auto& m : f_.msg->shown) v.push_back(m.text);
    return v;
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
  ASSERT_TRUE(ModPreFile::IsDataModified());
  folder_->Seed({"x.dat", "x.fre", "x.ted"});
  const QString caption = w_->windowTitle();
  const std::string name = ModGlobeV::DataFileName;
  files_->answer(folder_->file("x.dat"));
  folder_->Arm();
  w_->mnuFileSaveAs->trigger();
  folder_->Disarm();
  EXPECT_EQ(Shown(), std::vector<std::string>{"file error."});
  EXPECT_TRUE(folder_->Unchanged());
  EXPECT_TRUE(ModPreFile::IsDataModified());
  EXPECT_EQ(ModGlobeV::DataFileName, name);
  EXPECT_EQ(w_->windowTitle(), caption);

  f_.msg->shown.clear();
  f_.msg->answer(platform::vbCancel);
  w_->mnuFileExit->trigger();
  ASSERT_EQ(f_.msg->shown.size(), 1u);
  EXPECT_EQ(f_.msg->shown[0].style & 7, platform::vbYesNoCancel);
  EXPECT_EQ(frmMain::Instance(), w_);
}

TEST_P(SecondProgramSaves, BookExportKeepingALongerFilesTail) {
  ::FrmCommuBook d(CommBookProfile());
  d.Load();
  d.show();
  folder_->Seed({"radio.cb"});  // longer than the book record: its tail would be kept
  files_->answer(folder_->file("radio.cb"));
  folder_->Arm();
  QTest::mouseClick(d.CommandOutput, Qt::LeftButton);
  folder_->Disarm();
  EXPECT_EQ(Shown(), std::vector<std::string>{"file error."});
  EXPECT_TRUE(folder_->Unchanged());
}

TEST_P(SecondProgramSaves, ProductionExport) {
  Frm_AutoTest d;
  d.Load();
  d.show();
  folder_->Seed({"bench.EPM"});
  files_->answer(folder_->file("bench.EPM"));
  folder_->Arm();
  QTest::mouseClick(d.Command1, Qt::LeftButton);
  folder_->Disarm();
  EXPECT_EQ(Shown(), std::vector<std::string>{"错误！文件无法操作！"});
  EXPECT_TRUE(folder_->Unchanged());
}

// File > Print into a PDF file: "file error." and the old PDF as it was.
TEST_P(SecondProgramSaves, ReportPrintedIntoAPdfFile) {
  w_->show();
  testenv::ScriptedPrintDialog dialogs;
  folder_->Seed({"report.pdf"});
  dialogs.answerPdf(QString::fromStdString(folder_->file("report.pdf")));
  bool printed = false, stayedOpen = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    FrmPrintList* d = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
      if (auto* l = qobject_cast<FrmPrintList*>(t); l && l->isVisible()) d = l;
    if (!d || printed) return;
    printed = true;
    d->Check1[0]->setChecked(true);  // the channels: several pages
    d->Check1[7]->setChecked(true);
    folder_->Arm();
    d->Command1->click();
    folder_->Disarm();
    stayedOpen = d->isVisible();  // a failed print leaves the items to print again
    d->reject();
  });
  poll.start(5);
  w_->mnuFilePrint->trigger();
  ASSERT_TRUE(printed);
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(Shown(), std::vector<std::string>{"file error."});
  EXPECT_TRUE(folder_->Unchanged());
}

INSTANTIATE_TEST_SUITE_P(Faults, SecondProgramSaves, testing::ValuesIn(testenv::AllFaults()),
                         testenv::FaultParamName);

}  // namespace
}  // namespace Model2

VQ_GTEST_GUI_MAIN()

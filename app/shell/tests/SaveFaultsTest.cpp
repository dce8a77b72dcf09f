// The first program's writers against the faults a save meets (a full disk, a read-only target, a
// failed create, write, sync, rename or folder sync): each fails with its message, leaves the old
// files byte for byte as they were and nothing beside them, and the data still count as modified.
#include "app/editors/channel/ModBatch.h"
#include "app/editors/settings/FrmCommuBook.h"
#include "app/shell/ModMainApp.h"
#include "app/shell/frmMain.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModPreFile.h"
#include "platform/MsgBox.h"
#include "platform/ProgramDir.h"
#include "platform/Profile.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/SaveFaultChecks.h"
#include "tests/support/TestEnv.h"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using testenv::Fault;
using testenv::FaultyFolder;

namespace {

class FirstProgramSaves : public testing::TestWithParam<Fault> {
 protected:
  void SetUp() override {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    platform::SetAppTitle("VQ_471");
    folder_ = std::make_unique<FaultyFolder>(GetParam());
    if (!folder_->SkipReason().empty()) GTEST_SKIP() << folder_->SkipReason();
    dir_ = std::make_unique<testenv::TempProgramDir>(true);
    dir_->write("language/mysetup.ini",
                "[language]\nIsFirstRun=0\ncomPort=1\nHandshaking=0\nStopBit=1\nFactoryFres=0\n");
    msg_ = std::make_unique<testenv::ScriptedMsgBox>();
    files_ = std::make_unique<testenv::ScriptedFileDialog>();
    ASSERT_TRUE(ModMain::Main());
    w_ = frmMain::Instance();
    ASSERT_TRUE(w_);
  }
  void TearDown() override {
    if (frmMain* w = frmMain::Instance()) {
      ModGlobeV::WorkingRadioData = ModGlobeV::SavedRadioData;  // no save prompt on close
      ModDataDefine::WorkingChannels = ModDataDefine::SavedChannels;
      w->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    files_.reset();
    msg_.reset();
    dir_.reset();
  }
  QTemporaryDir settings_;
  std::unique_ptr<FaultyFolder> folder_;
  std::unique_ptr<testenv::TempProgramDir> dir_;
  std::unique_ptr<testenv::ScriptedMsgBox> msg_;
  std::unique_ptr<testenv::ScriptedFileDialog> files_;
  frmMain* w_ = nullptr;
};

// File > Save As onto the faulty folder: "file error.", the old pair as it was, the name and
// caption of the data in force unchanged, the data still modified, and the exit still asks.
TEST_P(FirstProgramSaves, DataFileWithItsChannelFile) {
  ModGlobeV::WorkingRadioData.BeepTone ^= 1;
  testenv::ExpectSaveAsFails(*w_, *folder_, {"x.dat", "x.fre"}, *msg_, *files_,
                             ModPreFile::IsDataModified, [] { return ModGlobeV::DataFileName; });
}

TEST_P(FirstProgramSaves, SettingsFile) {
  folder_->Seed({"mysetup.ini"});
  bool saved = true;
  testenv::RunArmed(*folder_, *msg_, [&] {
    saved = platform::WritePrivateProfileString("language", "comPort", "2",
                                                folder_->file("mysetup.ini"));
  });
  EXPECT_FALSE(saved);
  EXPECT_TRUE(folder_->Unchanged());
}

TEST_P(FirstProgramSaves, BatchItemFile) {
  folder_->Seed({"BatchFun.ini"});
  platform::SetProgramDir(folder_->path());
  bool saved = true;
  testenv::RunArmed(*folder_, *msg_, [&] { saved = ModBatch::SaveBatchItems(); });
  platform::SetProgramDir(dir_->path());
  EXPECT_FALSE(saved);
  EXPECT_TRUE(folder_->Unchanged());
}

TEST_P(FirstProgramSaves, BookExport) {
  FrmCommuBook d;
  testenv::ExpectBookExportFails(d, *folder_, *msg_, *files_);
}

INSTANTIATE_TEST_SUITE_P(Faults, FirstProgramSaves, testing::ValuesIn(testenv::AllFaults()),
                         testenv::FaultParamName);

}  // namespace

VQ_GTEST_GUI_MAIN()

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
#include "tests/support/SaveFaults.h"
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
  std::vector<std::string> Shown() const {
    std::vector<std::string> v;
    for (const auto& m : msg_->shown) v.push_back(m.text);
    return v;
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
  ASSERT_TRUE(ModPreFile::IsDataModified());
  folder_->Seed({"x.dat", "x.fre"});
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

  msg_->shown.clear();
  msg_->answer(platform::vbCancel);
  w_->mnuFileExit->trigger();
  ASSERT_EQ(msg_->shown.size(), 1u);
  EXPECT_EQ(msg_->shown[0].style & 7, platform::vbYesNoCancel);
  EXPECT_EQ(frmMain::Instance(), w_);
}

TEST_P(FirstProgramSaves, SettingsFile) {
  folder_->Seed({"mysetup.ini"});
  folder_->Arm();
  EXPECT_FALSE(platform::WritePrivateProfileString("language", "comPort", "2",
                                                   folder_->file("mysetup.ini")));
  folder_->Disarm();
  EXPECT_TRUE(folder_->Unchanged());
}

TEST_P(FirstProgramSaves, BatchItemFile) {
  folder_->Seed({"BatchFun.ini"});
  platform::SetProgramDir(folder_->path());
  folder_->Arm();
  const bool saved = ModBatch::SaveBatchItems();
  folder_->Disarm();
  platform::SetProgramDir(dir_->path());
  EXPECT_FALSE(saved);
  EXPECT_TRUE(folder_->Unchanged());
}

// The book dialog's export: "file error." and the old book file as it was.
TEST_P(FirstProgramSaves, BookExport) {
  FrmCommuBook d;
  d.Load();
  d.show();
  folder_->Seed({"radio.cb"});
  files_->answer(folder_->file("radio.cb"));
  folder_->Arm();
  QTest::mouseClick(d.CommandOutput, Qt::LeftButton);
  folder_->Disarm();
  EXPECT_EQ(Shown(), std::vector<std::string>{"file error."});
  EXPECT_TRUE(folder_->Unchanged());
}

INSTANTIATE_TEST_SUITE_P(Faults, FirstProgramSaves, testing::ValuesIn(testenv::AllFaults()),
                         testenv::FaultParamName);

}  // namespace

VQ_GTEST_GUI_MAIN()

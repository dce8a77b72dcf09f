#pragma once
// The checks both programs' save-fault tests make on their windows (header only; the tests link
// the programs' shells and GoogleTest).
#include "app/editors/settings/FrmCommuBook.h"
#include "app/shell/ShellWindow.h"
#include "tests/support/SaveFaults.h"
#include "tests/support/TestEnv.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace testenv {

// Runs a writer with the folder's fault armed; the texts of the messages it showed.
inline std::vector<std::string> RunArmed(FaultyFolder& folder, ScriptedMsgBox& msg,
                                         const std::function<void()>& writer) {
  msg.shown.clear();
  folder.Arm();
  writer();
  folder.Disarm();
  std::vector<std::string> texts;
  for (const auto& m : msg.shown) texts.push_back(m.text);
  return texts;
}

// File > Save As of modified data onto the folder (its old files named): "file error.", the old
// files as they were, the data still modified under the same name and caption, and Exit still
// asks (Cancel keeps the window).
inline void ExpectSaveAsFails(ShellWindow& w, FaultyFolder& folder,
                              const std::vector<std::string>& oldFiles, ScriptedMsgBox& msg,
                              ScriptedFileDialog& files, const std::function<bool()>& modified,
                              const std::function<std::string()>& dataFileName) {
  ASSERT_TRUE(modified());
  folder.Seed(oldFiles);
  const QString caption = w.windowTitle();
  const std::string name = dataFileName();
  files.answer(folder.file(oldFiles.front()));
  EXPECT_EQ(RunArmed(folder, msg, [&w] { w.mnuFileSaveAs->trigger(); }),
            std::vector<std::string>{"file error."});
  EXPECT_TRUE(folder.Unchanged());
  EXPECT_TRUE(modified());
  EXPECT_EQ(dataFileName(), name);
  EXPECT_EQ(w.windowTitle(), caption);

  msg.shown.clear();
  msg.answer(platform::vbCancel);
  QPointer<ShellWindow> still(&w);
  w.mnuFileExit->trigger();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(msg.shown.size(), 1u);
  EXPECT_EQ(msg.shown[0].style & 7, platform::vbYesNoCancel);
  EXPECT_TRUE(still);
}

// The book dialog's export onto the folder: "file error." and the old book file as it was.
inline void ExpectBookExportFails(FrmCommuBook& d, FaultyFolder& folder, ScriptedMsgBox& msg,
                                  ScriptedFileDialog& files) {
  d.Load();
  d.show();
  folder.Seed({"radio.cb"});
  files.answer(folder.file("radio.cb"));
  EXPECT_EQ(RunArmed(folder, msg, [&d] { QTest::mouseClick(d.CommandOutput, Qt::LeftButton); }),
            std::vector<std::string>{"file error."});
  EXPECT_TRUE(folder.Unchanged());
}

}  // namespace testenv

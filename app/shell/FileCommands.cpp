#include "app/shell/FileCommands.h"

#include "common/model/ModFunLang.h"
#include "common/model/ModMainText.h"
#include "common/model/ModPreFile.h"
#include "common/model/ModPubFun.h"
#include "platform/FileDialog.h"
#include "platform/MsgBox.h"

FileCommands::FileCommands(Profile profile) : p_(std::move(profile)) {}

void FileCommands::Commit() {
  if (p_.CommitEdits) p_.CommitEdits();
}

std::string FileCommands::NewDataPrompt() const {
  // the language file's text, read afresh each time into a buffer of 512 characters
  return ModFunLang::GetSectionText("MSG", "9001", 512);
}

bool FileCommands::OfferSave(const std::string& prompt, bool stopWhenUnsaved) {
  if (!p_.IsDataModified()) return true;
  const int answer = platform::MsgBox(prompt, platform::vbYesNoCancel | platform::vbExclamation);
  if (answer == platform::vbCancel) return false;
  if (answer == platform::vbYes) {
    Save();
    // nothing was saved (dialog or question cancelled, or writing failed): the data are kept
    if (stopWhenUnsaved && p_.IsDataModified()) return false;
  }
  return true;
}

void FileCommands::New() {
  Commit();
  if (!OfferSave(NewDataPrompt())) return;
  if (!*p_.InitialiseMode) {
    const int answer = platform::MsgBox(ModMain::LangText(ModMain::ClearAllText),
                                        platform::vbOKCancel | platform::vbExclamation);
    if (answer != platform::vbOK) return;
  }
  p_.NewDataFile();
}

void FileCommands::Initialise() {
  *p_.InitialiseMode = true;
  struct Reset {
    bool* mode;
    ~Reset() { *mode = false; }
  } reset{p_.InitialiseMode};
  New();
}

void FileCommands::Open() {
  Commit();
  if (p_.IsDataModified()) {
    const int answer = platform::MsgBox(ModMain::LangText(ModMain::FileModifiedText),
                                        platform::vbYesNoCancel | platform::vbExclamation);
    if (answer == platform::vbCancel) return;
    if (answer == platform::vbYes) {
      Save();
      if (!p_.OpenAfterUnsavedYes && p_.IsDataModified()) return;
    }
  }
  OpenFile();
}

std::string FileCommands::ChooseFile(bool save) const {
  platform::FileDialogRequest r;
  r.save = save;
  r.filter = *p_.Filter;
  r.fileName = *p_.DataFileName;
  return platform::ShowFileDialog(r);
}

void FileCommands::OpenFile() {
  const std::string path = ChooseFile(false);
  if (path.empty()) return;  // cancelled: nothing changes
  // A file that cannot be read leaves the data and the current file name as they were.
  p_.OpenDataFile(path);
}

void FileCommands::Save() {
  Commit();
  if (*p_.FileUntitled) {
    SaveAs();
    return;
  }
  const std::string question = "\"" + ModPubFun::GetFileTitle(*p_.DataFileName) + "\"" +
                               ModMain::LangText(ModMain::OverwriteText);
  if (platform::MsgBox(question, platform::vbOKCancel | platform::vbQuestion) == platform::vbOK)
    SaveCurrent();
}

void FileCommands::SaveAs() {
  Commit();
  const std::string path = ChooseFile(true);
  if (path.empty()) return;  // cancelled: nothing changes
  // a file that could not be written does not become the file in force
  p_.SaveDataFile(ModPreFile::WithDataExtension(path));
  if (p_.FileChanged) p_.FileChanged();
}

void FileCommands::SaveCurrent() {
  p_.SaveDataFile(*p_.DataFileName);
  if (p_.FileChanged) p_.FileChanged();
}

bool FileCommands::ConfirmExit() { return OfferSave(NewDataPrompt()); }

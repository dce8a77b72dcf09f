#pragma once
// The file commands of the programs' main windows: New, Open, Save, Save As, Set > Initialise and
// the question before the program ends, with their prompts, the file dialog and the order of the
// calls. Reading and writing the files, the change test and new data are the model's; the Profile
// names them.
#include <functional>
#include <string>

class FileCommands {
 public:
  struct Profile {
    std::function<bool()> IsDataModified;
    // Writes the data to path and, when that succeeded, makes it the file in force; shows its own
    // errors (and asks for what it needs, such as a file password). True when saved.
    std::function<bool(const std::string& path)> SaveDataFile;
    // Reads path and, when that succeeded, puts it in force and redraws; shows its own errors.
    std::function<bool(const std::string& path)> OpenDataFile;
    std::function<void()> NewDataFile;  // new data of the band in force, untitled "new.dat"
    std::string* DataFileName = nullptr;
    bool* FileUntitled = nullptr;
    bool* InitialiseMode = nullptr;     // set while Set > Initialise runs File New
    const std::string* Filter = nullptr;  // the file dialog's, "Data File (*.dat)|*.dat"
    std::function<void()> CommitEdits;  // a value still being edited joins the data (optional)
    std::function<void()> FileChanged;  // the file in force may have a new name (optional)
    // Open goes on when the save its prompt asked for did not happen (the first program keeps
    // this; otherwise such an Open ends with nothing changed, as New does).
    bool OpenAfterUnsavedYes = false;
  };

  explicit FileCommands(Profile profile);

  // File > New: the save prompt (MSG 9001) when the data are modified, then "All data will be
  // cleared." (skipped by Initialise), then new data.
  void New();
  // Set > Initialise: File > New without the clear-all question.
  void Initialise();
  // File > Open: "File has been modify,save it now?" when the data are modified, then OpenFile.
  void Open();
  // The open dialog and the file chosen in it.
  void OpenFile();
  // File > Save: Save As while the data have no file; else the overwrite question, then
  // SaveCurrent.
  void Save();
  // File > Save As: the save dialog (".dat" added to a name without extension), then the save.
  void SaveAs();
  // Writes the data under the name in force.
  void SaveCurrent();
  // Unsaved changes before data are replaced: prompt with Yes, No and Cancel (exclamation). Yes
  // saves. False when the command must stop: Cancel, or (stopWhenUnsaved) a Yes whose save did
  // not happen.
  bool OfferSave(const std::string& prompt, bool stopWhenUnsaved = true);
  // The main window is closing (a value still being edited already joined the data): the save
  // prompt of File > New; false keeps the program running.
  bool ConfirmExit();
  // The save prompt of File New, Exit and Read: the language file's text, read afresh.
  std::string NewDataPrompt() const;

 private:
  void Commit();
  // The open or save dialog on the name in force; "" when cancelled.
  std::string ChooseFile(bool save) const;
  Profile p_;
};

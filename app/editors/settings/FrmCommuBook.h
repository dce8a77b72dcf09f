#pragma once
// The communication-book editor: the book in a grid, one entry a row (its index, call ID and
// name), edited cell by cell in one text box laid over the cell, and moved to and from a book
// file. It works on the edit copy, which every load takes from the configuration's book; OK
// copies it back. Every close, Cancel and the close box included, sorts the configuration's book
// by call ID and renumbers it.
//
// A model with another book builds on this dialog: its Profile names the book, the edit copy,
// their sort, the book file's name, how editing starts and what an export keeps of a longer file; the grid set-up, the showing, the cell
// entry and the file record are virtual steps it may replace.
#include "app/kit/KitDialog.h"
#include "common/model/ModCommBook.h"
#include "common/model/Records.h"

#include <functional>
#include <span>
#include <string>

class FlexGrid;
class QLineEdit;
class QPushButton;

class FrmCommuBook : public KitDialog {
  Q_OBJECT
 public:
  struct Profile {
    std::span<CommBookEntry> WorkingBook;  // the configuration's book
    std::span<CommBookEntry> EditCopy;     // as many entries; also the book file's record
    std::string* BookFileName = nullptr;   // the book file import and export last used
    std::function<void()> SortWorkingBook;
    // The editor opens on a double click or Enter in the grid; with EditOnEnterCell it opens as
    // soon as a cell becomes current.
    bool EditOnEnterCell = false;
    // Enter in the grid opens the editor, and one wheel notch moves the current row by one.
    bool GridKeys = true;
    // What an export does with the bytes of a longer file beyond the record.
    ModCommBook::LongerFile LongerExportFile = ModCommBook::LongerFile::Cut;
  };
  // The first model: ModGlobeV's working book and edit copy, 100 entries.
  static Profile FirstModel();

  explicit FrmCommuBook(QWidget* parent = nullptr);
  explicit FrmCommuBook(Profile profile, QWidget* parent = nullptr);

  FlexGrid* MSFlexGrid1 = nullptr;  // row 0 headers, column 0 the entry index
  QLineEdit* Text1 = nullptr;       // the in-cell editor
  QPushButton* CommandInput = nullptr;
  QPushButton* CommandOutput = nullptr;
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;

  // The grid cell last opened for editing (row 1 .., column 1 call ID, 2 name); 0, 0 for none.
  Integer CurBookEditRow = 0;
  Integer CurBookEditCol = 0;

  int Entries() const { return static_cast<int>(profile_.EditCopy.size()); }

  // The configuration's book into the edit copy, and back; whole entries, numbers included.
  void GetBookData();
  void SetBookData();
  // The edit copy into grid rows 1 ...
  virtual void ShowBookData();
  // Reads the book file named by the profile into the edit copy and shows it; a file that cannot
  // be read shows "file error." and changes nothing. False then.
  bool FreLoadBookFile();
  // Stores the pending edit and writes the edit copy to the book file; "file error." when the
  // file cannot be written. False then.
  bool FreSaveBookFile();

 public slots:
  void CommandOK_Click();
  void CommandCancel_Click();
  void CommandInput_Click();
  void CommandOutput_Click();
  void MSFlexGrid1_Click();
  void MSFlexGrid1_DblClick();

 protected:
  void Form_Load() override;
  // Every close runs Form_Unload first.
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

  // What a model may replace.
  // Rows, widths, alignment and colours; leaves the current cell on the number column of the
  // last row, where neither Enter nor a double click opens an editor.
  virtual void InitBookGrid();
  // A change of the current cell or a click: stores the pending edit and hides the editor (or
  // opens the editor on the new cell with EditOnEnterCell).
  virtual void MSFlexGrid1_EnterCell();
  // The editor's text into the entry of (row, col) and back into that cell.
  virtual void SaveGridCell(int row, int col);
  // The file record into the edit copy, and the edit copy into the file.
  virtual bool ReadBookRecord(const std::string& path);
  virtual bool WriteBookRecord(const std::string& path);

  // Remembers the current cell and opens the editor over it when it is a call-ID or name cell.
  void OpenEditor();
  // Sorts the configuration's book.
  void Form_Unload();

  const Profile& BookProfile() const { return profile_; }

 private:
  void Build();
  void SetCaptions();
  // The grid moved under the editor: the edit is stored and the editor goes away.
  void MSFlexGrid1_Scroll();

  Profile profile_;
  bool FormLoaded = false;
  bool unloaded_ = false;
  std::string dialogFileName_;  // the file dialog's name: the last path chosen while open
};

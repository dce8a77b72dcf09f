#pragma once
// The five-tone dialog: own ID, own standard, tone length and timings, side tone, the PTT-ID begin
// and end codes and the list of one hundred five-tone codes edited cell by cell in the grid. It
// works on ModDataDefine::SignalEditCopy, taken whole from the working record at each load; OK
// checks the own ID, stores the controls, copies the whole copy back and re-points the channels and
// the alarm whose five-tone code was emptied. Cancel and the close box drop the copy. The decode
// time is the one setting kept outside the copy: storing the controls (OK, or an accepted change of
// the own ID) writes it straight into the working record, where Cancel leaves it.
//
// There is one dialog for the process (Default()); each showing loads it afresh and each close
// unloads it. Printing loads it without showing it (Load(), then Unload()) and reads its controls
// by name and index: captions, list items, shown texts, check values and the grid headings. A
// hidden load changes only the edit copy.
//
// The information-code panel (Frame2), the standards table (Text1), the user-defined standard
// (Command4) and the special-call composer (Command1 to Command3) are in place with their captions
// and lists; their handlers do nothing yet and the information-code check passes.
//
// A model with another five-tone record builds on this dialog: it gives its list sizes in a
// FiveToneProfile and replaces the members that touch its record (lists, show, store, cell store,
// the PTT-ID standard lists, OK and the record fields the shared handlers edit).
#include "app/kit/KitDialog.h"
#include "common/model/FixedText.h"
#include "common/model/Records.h"

#include <QString>

#include <array>
#include <string>

class FlexGrid;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

struct FiveToneProfile {
  int Standards = 16;      // items of the four standard lists; the last is the user-defined one
  int ToneLenMin = 30;     // tone-length lists, milliseconds
  int ToneLenMax = 100;
  int ToneLenStep = 1;
  int InfoCodes = FiveToneInfoCodeCount;
};

class Frm5Tone : public KitDialog {
  Q_OBJECT
 public:
  explicit Frm5Tone(QWidget* parent = nullptr, FiveToneProfile profile = {});
  ~Frm5Tone() override;

  // The first program's dialog, made on first use; it lives until the application object goes.
  static Frm5Tone& Default();

  // Settings: Label1(i) captions Combo1(i) (Label1(0) the own-ID box Text2). There is no
  // Combo1(0).
  std::array<QLabel*, 13> Label1{};
  QLineEdit* Text2 = nullptr;
  std::array<QComboBox*, 13> Combo1{};
  QCheckBox* Check1 = nullptr;  // side tone
  // Decode information panel.
  QGroupBox* Frame2 = nullptr;
  QLabel* Label3 = nullptr;
  QComboBox* Combo6 = nullptr;  // information code 1-16
  QGroupBox* Frame3 = nullptr;
  std::array<QLabel*, 4> Label4{};
  std::array<QComboBox*, 2> Combo7{};  // decode function, decode response
  QLineEdit* Text5 = nullptr;          // decode code
  QLineEdit* Text7 = nullptr;          // name
  // Code list and its editors over columns 2 to 5.
  FlexGrid* MSHFlexGrid1 = nullptr;
  QLineEdit* Text3 = nullptr;
  QComboBox* Combo2 = nullptr;
  QComboBox* Combo3 = nullptr;
  QLineEdit* Text6 = nullptr;
  QPushButton* Command1 = nullptr;  // special call for a list row
  QPushButton* Command4 = nullptr;  // user-defined standard
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;
  // PTT-ID begin (0) and end (1) codes.
  std::array<QGroupBox*, 2> Frame1{};
  std::array<QLabel*, 2> Label2{};
  std::array<QLineEdit*, 2> Text4{};
  std::array<QComboBox*, 2> Combo4{};  // standard
  std::array<QComboBox*, 2> Combo5{};  // tone length
  QPushButton* Command2 = nullptr;
  QPushButton* Command3 = nullptr;
  QPlainTextEdit* Text1 = nullptr;  // tone table of the chosen standard

  // The grid cell whose editor is current (row 0: none).
  Integer CurTone5Row = 0;
  Integer CurTone5Col = 0;
  // The information code shown in the panel (0: none yet).
  Integer CurInfoCodeID = 0;

  const FiveToneProfile& Profile() const { return profile_; }
  bool FormLoaded() const { return formLoaded_; }

  // rLen characters from rStart (counted from 1) with each repeat mark "E" resolved.
  static QString Mid5ToneNoE(const QString& rStr, int rStart, int rLen);

  // Commits the editor of column col into cell (row, col) and its entry of the edit copy; nothing
  // for row 0 or a column below 2.
  virtual void SaveGridCell(int row, int col);
  // Information codes.
  virtual void SaveInfoCode(int rIDIndex);
  virtual void ShowInfoCode();
  virtual bool IsInfoKillStunWakenOK();

 public slots:
  virtual void CommandOK_Click();
  void CommandCancel_Click();
  void Combo1_Click(int index);
  virtual void Combo2_Click();
  virtual void Combo4_Click(int index);
  void Combo6_Click();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void MSHFlexGrid1_EnterCell();
  void MSHFlexGrid1_Click();
  void MSHFlexGrid1_DblClick();
  void MSHFlexGrid1_Scroll();
  void Text2_LostFocus();
  void Text4_LostFocus(int index);

 protected:
  void Form_Load() override;
  void Form_Unload() override;
  void done(int r) override;
  void setVisible(bool visible) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

  // What a model replaces.
  virtual void InitComboLists();
  virtual void InitCodeGrid();
  virtual void TakeEditCopy();
  virtual void StoreEditCopy();
  // The edit copy into the controls and the grid; out-of-range values it replaces are written
  // into the copy.
  virtual void ShowToneData();
  // The controls and the grid into the edit copy (every code in stored form), and the decode time
  // into the working record.
  virtual void SaveToneData();
  // Writes the tone table of a standard into Text1.
  virtual void ShowStandardInfo(const QString& name);
  // The record fields the shared handlers edit: code list entry row (1-100), PTT-ID code k (0
  // begin, 1 end), own ID.
  virtual FiveToneEntry& EditEntry(int row);
  virtual FiveToneEntry& EditPttEntry(int k);
  virtual FixedText<6>& EditOwnID();

  // Shared steps.
  // Carries the own ID just accepted into every code of the edit copy that holds the previous one.
  void UpdateCodesSelfID();
  // A code list row shown from its entry (out-of-range values replaced in the entry).
  void ShowGridRow(int row, FiveToneEntry& e);
  // The tone length a tone-length cell or list text stands for (70 for none).
  static int ToneLenOf(const QString& text);
  // Moves the editor onto the cell, shows it and gives it the focus.
  void OpenEditor(QWidget* editor, int row, int col);
  void HideEditors();
  // Enter in the grid's editors.
  void Text3_Enter();
  void Combo2_Enter();
  void Combo3_Enter();
  void Text6_Enter();
  // MSG "900C", then the focus back into the own-ID box.
  void RefuseOwnID();
  // Selects the item without running its handler.
  static void SetIndexQuietly(QComboBox* list, int index);

  // The own ID as it was stored before the last accepted change.
  QString PrevOwnID;

 private:
  void SetCaptions();
  void PlaceControls();

  FiveToneProfile profile_;
  bool formLoaded_ = false;
  bool closing_ = false;  // OK succeeded or the dialog is closing: no own-ID check on leaving
};

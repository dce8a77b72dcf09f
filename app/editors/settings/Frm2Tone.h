#pragma once
// The two-tone dialog: the four decode tones A to D, the tone sequence, the list settings and the
// side tone of the two-tone header, and the list of two-tone codes edited cell by cell in the grid.
// It works on ModDataDefine::SignalEditCopy, taken from the working record at each load; OK copies
// the whole copy back and re-points the channels whose code was emptied, Cancel drops it.
//
// Printing loads the dialog without showing it (Load()) and reads its controls by name and index:
// the tab captions of SSTab1, the labels, the list texts, the tone boxes, Check1 and the cells of
// MSHFlexGrid1. Loading changes only the edit copy.
//
// A model with another code list builds on this dialog: it gives its number of codes, divider
// constant and divider default in a TwoToneProfile and replaces the members that reach its own
// records (EditTable, TakeEditCopy, StoreEditCopy); the grid set-up, show, header store, cell
// store and cell entry are virtual for a model whose rules differ further.
#include "app/kit/KitDialog.h"
#include "common/model/ModTwoTone.h"
#include "common/model/Records.h"

#include <array>
#include <span>

class FlexGrid;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

struct TwoToneProfile {
  int Codes = TwoToneEntryCount;  // code k is grid row k + 1
  long DividerConstant = ModTwoTone::DividerConstant;
  // A header divider whose two bytes are 0 is shown as 1843 (7, 51) and kept so in the edit copy.
  bool DefaultZeroDividers = true;
  // The tone boxes' labels: the letter before the tone text ("A Tone (Hz)"), or after it.
  bool ToneLetterFirst = true;
};

class Frm2Tone : public KitDialog {
  Q_OBJECT
 public:
  explicit Frm2Tone(QWidget* parent = nullptr, TwoToneProfile profile = {});

  QFrame* Picture1 = nullptr;
  QTabWidget* SSTab1 = nullptr;
  std::array<QWidget*, 2> Tab{};  // the pages of SSTab1

  // tab 0
  std::array<QLabel*, 5> Label1{};
  std::array<QComboBox*, 5> Combo1{};
  QCheckBox* Check1 = nullptr;
  FlexGrid* MSHFlexGrid1 = nullptr;
  QLineEdit* Text1 = nullptr;  // tone editor over columns 1 and 2
  QLineEdit* Text3 = nullptr;  // name editor over column 3
  // tab 1
  std::array<QLabel*, 2> Label2{};
  std::array<QComboBox*, 2> Combo2{};
  std::array<QLabel*, 4> Label3{};
  std::array<QLineEdit*, 4> Text2{};  // tones A, B, C, D in Hz

  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;

  // False while loading; the grid handlers do nothing until it is set.
  bool IsLoaded = false;
  // The grid cell whose editor is open (0, 0 while none has been).
  Integer CurTone2Row = 0;
  Integer CurTone2Col = 0;

  const TwoToneProfile& Profile() const { return profile_; }

 public slots:
  void Combo2_Click(int index);
  void Text2_LostFocus(int index);
  void CommandOK_Click();
  void CommandCancel_Click();
  void MSHFlexGrid1_Click();
  void MSHFlexGrid1_Scroll();

 protected:
  void Form_Load() override;
  bool eventFilter(QObject* watched, QEvent* e) override;

  // What a model replaces.
  virtual void InitComboLists();
  virtual void InitShowGrid();
  // The code list into the grid, then the header into the controls (the header's display
  // corrections go into the edit copy).
  virtual void ShowByData();
  // The controls into the header of the edit copy.
  virtual void GetDataByShow();
  // The open editor's text into cell (row, col) and its code of the edit copy.
  virtual void SaveGridCell(int row, int col);
  // Stores the cell left behind and opens the editor that fits the new current cell.
  virtual void MSHFlexGrid1_EnterCell();
  // The working settings into the edit copy, and back on OK.
  virtual void TakeEditCopy();
  virtual void StoreEditCopy();
  // The two-tone settings of the edit copy: the 24 header bytes and the Profile().Codes entries.
  struct TwoToneEdit {
    std::array<Byte, 24>& Header;
    std::span<TwoToneEntry> Entries;
  };
  virtual TwoToneEdit EditTable();

  // Shared steps.
  // A tone box that holds no number becomes "2000", a number is held to 280-3116 Hz.
  void CheckToneText(QLineEdit* box);
  // Disables the four tone boxes and enables those the sequence at position names.
  void EnableSequenceBoxes(int position);
  // The tone in a box; 0 when it holds no number.
  ModTwoTone::Tone BoxTone(const QLineEdit* box) const;
  // Grid half and header half of the first model's ShowByData.
  void ShowGridCodes();
  void ShowHeader();
  // Moves the editor onto cell (row, col), shows it with the cell's text and gives it the focus.
  void OpenEditor(QLineEdit* editor, int row, int col);
  // Enter in the tone editor and in the name editor.
  void Text1_Enter();
  void Text3_Enter();

 private:
  void SetCaptions();
  void PlaceControls();

  TwoToneProfile profile_;
};

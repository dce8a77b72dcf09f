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
// The information panel (Frame2) shows one decode information code at a time (Combo6 chooses
// it); OK refuses kill, stun and revive codes that clash. Text1 shows the tone table of the
// standard chosen last in any standard list, and choosing a standard presets its tone length.
// Command4 opens the user-defined standard's tones (Frm5ToneDefTS); Command1 to Command3 open the
// special-call composer (FrmSpecial) for a list row and the two PTT-ID codes. Both work on the
// edit copy and on this dialog's controls, so their results too count only after OK.
//
// A model with another five-tone record builds on this dialog: it gives its list sizes, its
// standards, its tone-length unit, its information codes and its composer's limits in a
// FiveToneProfile, and replaces the members that reach its record (the edit copy taken and
// stored back, the settings, entries and codes of the copy, and the composer); the members that
// show and store the record may be replaced as well.
#include "app/kit/KitDialog.h"
#include "common/model/FixedText.h"
#include "common/model/ModFiveTone.h"
#include "common/model/Records.h"

#include <QPlainTextEdit>
#include <QString>

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <string>

class FlexGrid;
class FrmSpecial;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

struct FiveToneProfile {
  // Items of the four standard lists: the first named standards, and after all fifteen of them
  // the user-defined one.
  int Standards = 16;
  int ToneLenMin = 30;     // tone-length lists, milliseconds
  int ToneLenMax = 100;
  int ToneLenStep = 1;
  // Milliseconds per unit of a tone length in the record.
  int ToneUnit = 1;
  int InfoCodes = FiveToneInfoCodeCount;
  // Items of the decode-function list.
  int InfoFunctions = 8;
  // OK refuses a kill, stun or revive code equal to the own ID.
  bool InfoOwnIDCheck = true;
  // Blanks between the called ID and the message in a message row of the code list.
  int MessageGap = 8;

  int NamedStandards() const { return std::min(Standards, ModFiveTone::NamedStandardCount); }
  bool UserStandard() const { return Standards > ModFiveTone::NamedStandardCount; }
};

// The five-tone record a dialog edits, whatever the layout of the model's record: its settings,
// codes and information codes in the edit copy, and the decode time, which lives in the working
// record.
struct FiveToneRecordView {
  Byte& Response;
  Byte& Standard;
  Byte& IDLength;
  Byte& ToneLength;  // in the profile's tone units
  FixedText<6>& OwnID;
  Byte& Timing1;
  Byte& Timing2;
  Byte& Timing3;
  Byte& Timing4;
  Integer& Delay1;
  Integer& Delay2;
  Integer& PauseDigit;
  Integer& SideTone;
  Integer& SpecialSeparator;
  FiveToneEntry& PTTIDBegin;
  FiveToneEntry& PTTIDEnd;
  std::span<FiveToneEntry> Entries;        // code number k is Entries[k]
  std::span<FiveToneInfoCode> InfoCodes;   // information code k + 1 is InfoCodes[k]
  Integer* Delay3;                         // first-code delay (Combo1(12)); null without one
  std::array<Integer, 16>* UserTones;      // the user-defined standard; null without one
  Byte& DecodeTime;

  template <class Record>
  static FiveToneRecordView Of(Record& f, Byte& decodeTime) {
    Integer* delay3 = nullptr;
    if constexpr (requires { f.Delay3; }) delay3 = &f.Delay3;
    std::array<Integer, 16>* userTones = nullptr;
    if constexpr (requires { f.UserTones; }) userTones = &f.UserTones;
    return {f.Response, f.Standard,   f.IDLength,  f.ToneLength, f.OwnID,
            f.Timing1,  f.Timing2,    f.Timing3,   f.Timing4,    f.Delay1,
            f.Delay2,   f.PauseDigit, f.SideTone,  f.SpecialSeparator,
            f.PTTIDBegin, f.PTTIDEnd, f.Entries,   f.InfoCodes,  delay3,
            userTones,  decodeTime};
  }
};

// A read-only multi-line box that shows its text line by line and gives it back exactly as it was
// set, line ends (CR LF) included.
class InfoTextBox : public QPlainTextEdit {
  Q_OBJECT
 public:
  using QPlainTextEdit::QPlainTextEdit;
  void SetText(const QString& text) {
    text_ = text;
    setPlainText(text);
  }
  const QString& Text() const { return text_; }

 private:
  QString text_;
};

class Frm5Tone : public KitDialog {
  Q_OBJECT
 public:
  explicit Frm5Tone(QWidget* parent = nullptr, FiveToneProfile profile = {});
  ~Frm5Tone() override;

  // The first program's dialog, made on first use; it lives until the application object goes.
  static Frm5Tone& Default();

  // Left edge (twips) of the side-tone check box, clear of the settings column's lists; the box
  // ends under the right edge of the second column's lists (7455).
  static constexpr double SideToneLeft = 4440;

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
  InfoTextBox* Text1 = nullptr;  // tone table of the chosen standard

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
  // Information codes: the panel into code rIDIndex (1 to the profile's count) of the edit copy;
  // the code chosen in Combo6 into the panel; the check OK runs over all codes, which shows its
  // own message and tells whether they may be stored.
  virtual void SaveInfoCode(int rIDIndex);
  virtual void ShowInfoCode();
  virtual bool IsInfoKillStunWakenOK();

  // The record the dialog edits: the five-tone record of the edit copy, with the decode time of
  // the working record. A model with another record type gives its own.
  virtual FiveToneRecordView EditRecord();
  // The record fields the dialog and its composer edit: code list entry row (1-100), PTT-ID code k
  // (0 begin, 1 end), own ID, information code k (from 1), the composer's separator and the tones
  // of the user-defined standard (zeros that nothing keeps for a record without one).
  virtual FiveToneEntry& EditEntry(int row);
  virtual FiveToneEntry& EditPttEntry(int k);
  virtual FixedText<6>& EditOwnID();
  virtual FiveToneInfoCode& EditInfoCode(int k);
  virtual Integer& EditSeparator();
  virtual std::array<Integer, 16>& EditUserTones();

 public slots:
  virtual void CommandOK_Click();
  void CommandCancel_Click();
  void Combo1_Click(int index);
  virtual void Combo2_Click();
  virtual void Combo4_Click(int index);
  void Combo6_Click();
  void Combo7_Click(int index);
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
  // The composer for the mode set in ModGlobeV::SpecialCallMode.
  virtual std::unique_ptr<FrmSpecial> NewSpecialCall();

  // Shared steps.
  // Carries the own ID just accepted into every code of the edit copy that holds the previous one.
  void UpdateCodesSelfID();
  // A code list row shown from its entry (out-of-range values replaced in the entry).
  void ShowGridRow(int row, FiveToneEntry& e);
  // The tone length a tone-length cell or list text stands for (70 for none).
  static int ToneLenOf(const QString& text);
  // Tone lengths between the record's units and the milliseconds the lists show; whether a
  // stored length lies in the lists' range; the stored length of 70 ms.
  int ToneMs(int stored) const { return stored * profile_.ToneUnit; }
  Byte ToneStored(int ms) const { return static_cast<Byte>(ms / profile_.ToneUnit); }
  bool ToneInRange(int stored) const {
    return ToneMs(stored) >= profile_.ToneLenMin && ToneMs(stored) <= profile_.ToneLenMax;
  }
  Byte DefaultTone() const { return ToneStored(70); }
  // The tone length a standard list text presets: the standard's own; for any other text 70 where
  // there is a user-defined standard, else none (empty).
  QString StandardPreset(const QString& name) const;
  // Selects the item with exactly this text, when there is one.
  static void SelectText(QComboBox* list, const QString& text);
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
  std::array<Integer, 16> noUserTones_{};
  bool formLoaded_ = false;
  bool closing_ = false;  // OK succeeded or the dialog is closing: no own-ID check on leaving
};

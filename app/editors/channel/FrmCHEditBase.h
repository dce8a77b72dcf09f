#pragma once
// What the single-channel editors of both programs share: the controls they have alike, under the
// same names and indexes; loading (captions, lists, then the channel) and unloading; the display
// copy handed to the program only when the dialog is shown; the rules between the signalling, tone
// type, PTT-ID, reverse and talk-around choices; the receive box switching the inputs on and off;
// and Cancel. Each editor adds its own lists, layout, display and OK.
#include "app/kit/KitDialog.h"
#include "common/model/Frequency.h"

#include <array>
#include <functional>
#include <span>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmCHEditBase : public KitDialog {
  Q_OBJECT
 public:
  explicit FrmCHEditBase(QWidget* parent = nullptr);
  ~FrmCHEditBase() override;

  // ---- controls both editors have ----
  // Text1(0) receive frequency, Text1(1) offset, Text1(2)-Text1(9) name characters, Text1(10)
  // transmit frequency; Text2 the PTT-ID code.
  std::array<QLineEdit*, 11> Text1{};
  QLineEdit* Text2 = nullptr;
  QCheckBox* Check1 = nullptr;         // transmit prohibited
  std::array<QCheckBox*, 2> Check2{};  // DCS inverted: receive, transmit
  QCheckBox* Check3 = nullptr;         // "PTT ID", kept hidden
  std::array<QCheckBox*, 2> Check4{};  // reverse, talk-around (never both ticked)
  QCheckBox* Check5 = nullptr;
  QCheckBox* Check6 = nullptr;
  QCheckBox* Check7 = nullptr;
  QComboBox* Combo2 = nullptr;         // offset direction (hidden); enabled while the inputs are
  std::array<QComboBox*, 4> Combo3{};  // CTCSS receive, transmit; DCS receive, transmit
  std::array<QComboBox*, 3> Combo4{};  // DTMF memory, two-tone code, five-tone code
  std::array<QLabel*, 4> Label1{};
  QGroupBox* Frame1 = nullptr;         // holds Check4(0) and Check4(1)
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;

  // Redraws one row of the channel list (grid, channel number, column) after OK; the main
  // window sets it when it opens the dialog.
  std::function<void(int, int, int)> ReShowGrid;

  // ---- procedures ----
  virtual void SetCaptions() = 0;
  virtual void InitLists() = 0;
  virtual void LoadChannel() = 0;
  virtual void DisableChannelInputs() = 0;
  virtual void EnableChannelInputs() = 0;
  // The squelch modes Combo1(9) offers for the tone type in force and the signalling.
  void RebuildSquelchList();

 public slots:
  virtual void CommandOK_Click() = 0;
  void CommandCancel_Click();
  void Check4_Click(int index);
  // Combo1(4) signalling, (5) and (10) tone types, (7) and (8) PTT-ID kinds; other lists nothing.
  virtual void Combo1_Click(int index);
  void Text1_Change(int index);

 protected:
  // Sizes the modal dialog (client area in twips, Arial 9 pt) and makes the shared controls and the
  // editor's Combo1 and Label2 arrays (stored in the derived dialog), with their key rules and
  // handlers, the tone type and direction lists' fixed entries and the CTCSS tones.
  void BuildCommonControls(double widthTwips, double heightTwips, std::span<QComboBox*> combo1,
                           std::span<QLabel*> label2);

  void Form_Load() override;
  void Form_Unload() override;
  void showEvent(QShowEvent* e) override;
  void done(int r) override;
  // The display copy becomes the program's, the first time the dialog is shown.
  virtual void PublishShown() = 0;

  // How a check box shows a stored value, and the value it gives back.
  virtual void SetCheckValue(QCheckBox* box, int value);
  virtual int CheckValueOf(const QCheckBox* box) const;

  // Sets a list's position, a reverse or talk-around value, or the signalling kind (selected by
  // its text; a kind the list lacks selects the first entry), and runs the rule a person's choice
  // would run.
  void SetCombo1(int index, int position);
  void SetCheck4(int index, int value);
  void SetSignalling(int signalling);
  // A stored tone on one side (0 receive, 1 transmit) in its list, with its inversion.
  void ShowTone(int side, int toneType, int ctcss, int dcs, int invert);
  // The receive text set as the display shows it, with its switching of the inputs.
  void SetRxText(const QString& text);
  // The lists both editors fill alike: Combo1(12) the additional displays (texts 1210-1220
  // without 1213), Combo1(13) busy lock, and the code lists (the DTMF memories and the two-tone
  // and five-tone codes given); then the alternative lists take the places of the first list of
  // their place.
  void FillSharedLists(const std::vector<int>& twoToneCodes, const std::vector<int>& fiveToneCodes);
  // Selects in Combo1(9) the text of entry `squelch` of the full list Combo1(11), the first mode
  // when that one is not offered at this moment; gives the text looked for (empty when the stored
  // value lies outside the full list).
  QString SelectStoredSquelch(int squelch);
  // The hidden direction list and offset box from the validated receive and transmit frequencies
  // (Combo2: 0 equal, 1 receive above transmit, 2 below; Text1(1) the difference "0.00000");
  // gives the direction the list then shows.
  int SetDirectionAndOffset(Freq10 rx, Freq10 tx);
  // The members both models' channel records take from the same check boxes.
  template <class Channel>
  void ReadCheckMembers(Channel& rec) const {
    using Int = decltype(rec.TxProhibit);
    rec.TxProhibit = static_cast<Int>(CheckValueOf(Check1));
    rec.RxDCSInvert = static_cast<Int>(CheckValueOf(Check2[0]));
    rec.TxDCSInvert = static_cast<Int>(CheckValueOf(Check2[1]));
    rec.Reverse = static_cast<Int>(CheckValueOf(Check4[0]));
    rec.TalkAround = static_cast<Int>(CheckValueOf(Check4[1]));
    rec.Compander = static_cast<Int>(CheckValueOf(Check5));
  }

 private:
  std::span<QComboBox*> combo1_;
  bool published_ = false;
  bool unloaded_ = false;
};

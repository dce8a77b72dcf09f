#pragma once
// The batch channel editor: the user chooses a range of channels, the channel settings (items) a
// batch writes and a value or rule for each, and Apply writes them into every channel of the
// range of the normal channel table, as often as wanted; Close unloads the dialog.
//
// Two faces share one rectangle: the parameter inputs (Frame1) and the item list (Frame2);
// CommandFun switches between them. The item choice lives in ModBatch::BatchItemFlags and its
// file; everything else starts from its defaults at every opening.
#include "app/kit/KitDialog.h"
#include "common/model/Frequency.h"
#include "common/model/Records.h"

#include <array>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

class FrmCHBatch : public KitDialog {
  Q_OBJECT
 public:
  explicit FrmCHBatch(QWidget* parent = nullptr);

  // ---- dialog level
  QLabel* Label1 = nullptr;  // caption of the range choice
  QLabel* Label2 = nullptr;  // between the two range numbers
  std::array<QRadioButton*, 2> Option1{};  // all channels / from Text1(0) to Text1(1)
  std::array<QLineEdit*, 2> Text1{};       // first and last channel number of the range
  QCheckBox* Check4 = nullptr;             // clear the channels outside the range first
  QPushButton* CommandFun = nullptr;       // switches between the two faces
  QFrame* Frame1 = nullptr;                // the parameter inputs
  QFrame* Frame2 = nullptr;                // the item list
  QPushButton* CommandApply = nullptr;
  QPushButton* CommandClose = nullptr;

  // ---- parameter inputs. Frame3(0) to Frame3(8) are borderless groups of option buttons;
  // Frame3(6) with Option8, Check1(2), Label3(5), Label4(8), Label4(9), Text2(10) and Text2(11)
  // lie at dialog level and are never shown.
  std::array<QWidget*, 9> Frame3{};
  std::array<QLabel*, 16> Label3{};  // item captions
  std::array<QLabel*, 10> Label4{};  // input captions, aligned before their inputs
  QLabel* Label5 = nullptr;          // custom CTCSS caption
  // 0/1 receive start (MHz) and step (kHz), 2 offset (MHz), 3/4 transmit start and step, 5/6
  // decode and encode tone intervals, 7 name prefix, 8 counter start, 9 counter interval
  std::array<QLineEdit*, 12> Text2{};
  QLineEdit* Text3 = nullptr;  // custom CTCSS tone, Hz
  // 0 decode tones, 1 encode tones, 2 step, 3 bandwidth, 4 power, 5 signalling, 6 squelch mode,
  // 7 PTT ID, 8 FM/AM, 9 scrambler, 10 busy lock, 11 DTMF codes, 12 two-tone codes, 13 five-tone
  // codes, 14 scan skip
  std::array<QComboBox*, 15> Combo1{};
  // values: 0 transmit prohibited, 1 compander, 3 reverse; 2 and 4 never shown; 5 SM/AM automatic
  std::array<QCheckBox*, 6> Check1{};
  // 0 decode at random, 1 encode at random, 2 encode tone = decode tone
  std::array<QCheckBox*, 3> Check3{};
  std::array<QRadioButton*, 2> Option2{}, Option4{}, Option5{}, Option6{}, Option7{}, Option8{},
      Option9{}, Option10{};
  std::array<QRadioButton*, 3> Option3{};
  QFrame* Line1 = nullptr;

  // ---- item list
  std::array<QCheckBox*, 21> Check2{};
  QPushButton* CommandSelAll = nullptr;
  QPushButton* CommandSelNone = nullptr;

  // True while the item list is shown instead of the parameter inputs.
  bool SelectingItems = false;

  void InitShowList();
  void ChangShowByLanguage();
  void SetShowData();
  void ShowBatchFun();

  // The maximum length of Text2(index) as typed.
  static int Text2MaxLength(int index);

  // rData when it is a number, else rDef.
  static QString DefaultData(const QString& rData, const QString& rDef);
  // A frequency snapped to the grid of the first band slot (0 to 3) holding it, counted from the
  // slot's low edge; the low edge of slot 0 when no slot holds it. Receive or transmit edges.
  static Freq10 StepDataFre(Freq10 rData, bool IsRx);
  // An offset in MHz snapped to the grid, "#0.00000"; not a number counts as 0.
  static QString StepDataFree(const QString& rData);
  // A step in kHz snapped to the grid, as its shortest decimal text; not a number counts as 0.
  static QString StepData(const QString& rData);

 public slots:
  void Check1_Click(int index);
  void Check2_Click(int index);
  void Check3_Click(int index);
  void Combo1_Click(int index);
  void CommandApply_Click();
  void CommandClose_Click();
  void CommandFun_Click();
  void CommandSelAll_Click();
  void CommandSelNone_Click();
  void Option1_Click(int index);
  void Option3_Click(int index);
  void Option6_Click(int index);
  void Text1_Change(int index);
  void Text2_Change(int index);
  void Text2_LostFocus(int index);
  void Text3_LostFocus();

 protected:
  void Form_Load() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  void BuildParameterInputs();
  void BuildItemList();
  void BuildHidden();
  // The inputs that item k (the index of its Check2 box) shows.
  const std::vector<QWidget*>& ItemInputs(int item) const { return itemInputs_[item]; }
  void ShowItem(int item, bool show);
  // Rewrites the item file, or only notes that it must be rewritten while SetShowData sets the
  // item boxes (one rewrite then covers them all).
  void StoreItems();

  std::array<std::vector<QWidget*>, 21> itemInputs_;
  bool deferItemWrite_ = false;
  bool itemWritePending_ = false;
};

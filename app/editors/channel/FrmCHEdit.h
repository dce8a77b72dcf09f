#pragma once
// The single-channel editor: shows one channel of the list in force (normal, limit or one of the
// hyper sets; ModGlobeV::ChannelListKind) in full, number ModGlobeV::EditChannelNo, and on OK
// writes the channel built from its controls back into that list.
//
// The controls are public indexed arrays: the printed report loads the dialog without showing it
// and reads captions and list entries by name and index. Such a hidden load changes no data: the
// display copy and the channel number the load settles on are kept in the dialog and reach
// ModGlobeV::EditChannel and ModGlobeV::EditChannelNo only when the dialog is shown.
#include "app/kit/KitDialog.h"
#include "common/model/Records.h"

#include <QString>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmCHEdit : public KitDialog {
  Q_OBJECT
 public:
  explicit FrmCHEdit(QWidget* parent = nullptr);
  ~FrmCHEdit() override;

  // ---- controls ----
  // Text1(0) receive frequency, Text1(10) transmit frequency, Text1(1) offset (hidden),
  // Text1(2)-Text1(7) the six name characters, Text1(8) and Text1(9) unused (hidden).
  std::array<QLineEdit*, 11> Text1{};
  QLineEdit* Text2 = nullptr;  // PTT-ID code (hidden)
  QLineEdit* Text3 = nullptr;  // custom CTCSS tone, Hz
  QCheckBox* Check1 = nullptr;  // transmit prohibited
  std::array<QCheckBox*, 2> Check2{};  // DCS inverted: receive, transmit
  QCheckBox* Check3 = nullptr;  // "PTT ID" (hidden)
  std::array<QCheckBox*, 2> Check4{};  // reverse, talk-around (exclusive)
  QCheckBox* Check5 = nullptr;  // compander
  QCheckBox* Check6 = nullptr;  // unused (hidden)
  QCheckBox* Check7 = nullptr;  // "SM/AM Auto" (hidden)
  std::array<QComboBox*, 17> Combo1{};
  QComboBox* Combo2 = nullptr;  // offset direction (hidden); enabled while the inputs are
  std::array<QComboBox*, 4> Combo3{};  // CTCSS receive, transmit; DCS receive, transmit
  std::array<QComboBox*, 3> Combo4{};  // DTMF memory, two-tone code, five-tone code
  std::array<QLabel*, 4> Label1{};
  std::array<QLabel*, 17> Label2{};
  QLabel* Label3 = nullptr;  // "PTTID Code" (hidden)
  QLabel* Label4 = nullptr;  // custom CTCSS tone
  QGroupBox* Frame1 = nullptr;  // holds Check4(0) and Check4(1)
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;

  // Redraws one row of the channel list (grid, channel number, column) after OK; the main
  // window sets it when it opens the dialog.
  std::function<void(int, int, int)> ReShowGrid;

  // The channel number the load settled on (a limit number above 10 and a hyper number above
  // 12, or below 1, become 1) and the display copy of the channel shown.
  int EditNo() const { return editNo_; }
  const ChannelRecord& EditChannel() const { return editChannel_; }

  // ---- procedures ----
  void SetCaptions();
  void InitLists();
  void LoadChannel();
  void ShowNameBoxes(bool visible);
  void ShowChannel();
  void RebuildSquelchList();
  void DisableChannelInputs();
  void EnableChannelInputs();
  void CheckAmBand(const QString& rxText);
  // Rebuild the stored channel of that number from the controls, or build a new one and add it.
  void ModifyUFreData(int channelNo);
  void AddNewUFreData(int channelNo);

 public slots:
  void CommandOK_Click();
  void CommandCancel_Click();
  void Check4_Click(int index);
  void Combo1_Click(int index);
  void Text1_Change(int index);
  void Text1_LostFocus(int index);
  void Text3_LostFocus();

 protected:
  void Form_Load() override;
  void showEvent(QShowEvent* e) override;
  void done(int r) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void BuildControls();
  void PlaceControls();
  void SetTabOrder();
  void Form_Unload();
  // Sets a list's position (or selects by text) and runs its rule, as a choice of the user would.
  void SetCombo1(int index, int position);
  void SetCheck4(int index, int value);
  void SetRxText(const QString& text);
  // Builds the record from the controls onto start and stores it in the list in force.
  void BuildAndStore(ChannelRecord start, int channelNo, bool modify);

  ChannelRecord editChannel_;
  int editNo_ = 0;
  bool published_ = false;
  bool unloaded_ = false;
};

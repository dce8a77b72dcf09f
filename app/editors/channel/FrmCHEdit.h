#pragma once
// The single-channel editor: shows one channel of the list in force (normal, limit or one of the
// hyper sets; ModGlobeV::ChannelListKind) in full, number ModGlobeV::EditChannelNo, and on OK
// writes the channel built from its controls back into that list.
//
// The controls are public indexed arrays: the printed report loads the dialog without showing it
// and reads captions and list entries by name and index. Such a hidden load changes no data: the
// display copy and the channel number the load settles on are kept in the dialog and reach
// ModGlobeV::EditChannel and ModGlobeV::EditChannelNo only when the dialog is shown.
#include "app/editors/channel/FrmCHEditBase.h"
#include "common/model/Records.h"

#include <QString>

#include <array>

class FrmCHEdit : public FrmCHEditBase {
  Q_OBJECT
 public:
  explicit FrmCHEdit(QWidget* parent = nullptr);
  ~FrmCHEdit() override;

  // ---- controls ----
  // Text1(0) receive frequency, Text1(10) transmit frequency, Text1(1) offset (hidden),
  // Text1(2)-Text1(7) the six name characters, Text1(8) and Text1(9) unused (hidden); Text2 the
  // PTT-ID code (hidden). Check5 compander, Check6 unused (hidden), Check7 "SM/AM Auto" (hidden).
  QLineEdit* Text3 = nullptr;  // custom CTCSS tone, Hz
  std::array<QComboBox*, 17> Combo1{};
  std::array<QLabel*, 17> Label2{};
  QLabel* Label3 = nullptr;  // "PTTID Code" (hidden)
  QLabel* Label4 = nullptr;  // custom CTCSS tone

  // The channel number the load settled on (a limit number above 10 and a hyper number above
  // 12, or below 1, become 1) and the display copy of the channel shown.
  int EditNo() const { return editNo_; }
  const ChannelRecord& EditChannel() const { return editChannel_; }

  // ---- procedures ----
  void SetCaptions() override;
  void InitLists() override;
  void LoadChannel() override;
  void ShowNameBoxes(bool visible);
  void ShowChannel();
  void DisableChannelInputs() override;
  void EnableChannelInputs() override;
  void CheckAmBand(const QString& rxText);
  // Rebuild the stored channel of that number from the controls, or build a new one and add it.
  void ModifyUFreData(int channelNo);
  void AddNewUFreData(int channelNo);

 public slots:
  void CommandOK_Click() override;
  void Combo1_Click(int index) override;  // and Combo1(15), FM or AM
  void Text1_LostFocus(int index);
  void Text3_LostFocus();

 protected:
  void PublishShown() override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void BuildControls();
  void PlaceControls();
  void SetTabOrder();
  // Builds the record from the controls onto start and stores it in the list in force.
  void BuildAndStore(ChannelRecord start, int channelNo, bool modify);

  ChannelRecord editChannel_;
  int editNo_ = 0;
};

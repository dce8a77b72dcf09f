#pragma once
// The second program's channel editor: shows one row of the channel list (memory channels 1-200,
// PA, PB, CALL and VFO; ModGlobeV::EditChannelNo) in full, and on OK stores the channel built from
// its controls in the channel table, or deletes it when the receive box was emptied, then has the
// row redrawn and the settings' channel references re-pointed.
//
// The controls are public indexed arrays: the printed report loads the dialog without showing it
// and reads captions and list entries by name and index. Such a hidden load changes no data: the
// display copy of the channel stays in the dialog and becomes ModGlobeV::EditChannel only when the
// dialog is shown.
#include "app/editors/channel/FrmCHEditBase.h"
#include "model2/data/Records.h"

#include <array>

namespace Model2 {

class FrmCHEdit : public FrmCHEditBase {
  Q_OBJECT
 public:
  explicit FrmCHEdit(QWidget* parent = nullptr);
  ~FrmCHEdit() override;

  // ---- controls ----
  // Text1(0) receive frequency, Text1(10) transmit frequency, Text1(2)-Text1(8) the seven name
  // characters; Text1(1) the offset, Text1(9) (not used) and Text2 the PTT-ID code are hidden.
  // Check5 compander and Check7 "PTTID Decode" are hidden; Check6 is scan skip.
  // Combo1: 0 step, 1 bandwidth, 2 power, 4 signalling, 5 and 10 receive and transmit tone type,
  // 7 DTMF PTT-ID, 8 five-tone PTT-ID, 9 squelch modes offered, 13 busy lock; hidden: 3 (not
  // used), 6 scrambler, 11 every squelch mode, 12 additional display.
  std::array<QComboBox*, 14> Combo1{};
  std::array<QLabel*, 14> Label2{};  // Label2(i) names Combo1(i)

  // The display copy of the channel shown.
  const ChannelRecord& EditChannel() const { return editChannel_; }

  // ---- procedures ----
  void SetCaptions() override;
  void InitLists() override;
  void LoadChannel() override;
  void ShowChannel();
  void DisableChannelInputs() override;
  void EnableChannelInputs() override;
  // Rebuild the stored channel of that row from the controls, or build a new one and add it.
  void ModifyUFreData(int rID);
  void AddNewUFreData(int rID);

 public slots:
  void CommandOK_Click() override;

 protected:
  void PublishShown() override;
  // Check boxes show 0 unticked, 1 ticked and 2 greyed, and give that value back.
  void SetCheckValue(QCheckBox* box, int value) override;
  int CheckValueOf(const QCheckBox* box) const override;

 private:
  void BuildControls();
  void PlaceControls();
  void SetTabOrder();
  // The inputs of a channel with data (enable) or without (disable).
  void SetChannelInputs(bool enable);
  // Fills every member the controls give, onto a stored or an empty record.
  void ReadControls(ChannelRecord& rec);

  ChannelRecord editChannel_;
};

}  // namespace Model2

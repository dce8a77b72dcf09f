#pragma once
// The second model's five-tone dialog and special-call composer: the first model's dialogs on the
// second model's records. Fourteen standards and no user-defined one, tone lengths kept in 10 ms
// units and listed "30" to "100", eight decode information codes with seven functions, no
// first-code delay, message rows showing one blank before the message. The edit copy is
// Model2::ModDataDefine::SignalEditCopy, taken whole from the working record at each load; OK
// copies it back whole and re-points the channels and the alarm whose five-tone code was emptied.
// The decode time goes straight into the working record on every store of the controls.
#include "app/editors/fivetone/Frm5Tone.h"
#include "app/editors/fivetone/FrmSpecial.h"
#include "model2/data/Records.h"

#include <memory>

namespace Model2 {

inline constexpr FiveToneProfile FiveToneDialogProfile{
    .Standards = 14,
    .ToneLenMin = 30,
    .ToneLenMax = 100,
    .ToneLenStep = 10,
    .ToneUnit = 10,
    .InfoCodes = FiveToneInfoCodeCount,
    .InfoFunctions = 7,
    .InfoOwnIDCheck = false,
    .MessageGap = 1};

class Frm5Tone : public ::Frm5Tone {
  Q_OBJECT
 public:
  explicit Frm5Tone(QWidget* parent = nullptr);

  FiveToneRecordView EditRecord() override;

 protected:
  void TakeEditCopy() override;
  void StoreEditCopy() override;
  std::unique_ptr<::FrmSpecial> NewSpecialCall() override;
};

class FrmSpecial : public ::FrmSpecial {
  Q_OBJECT
 public:
  explicit FrmSpecial(::Frm5Tone& owner);
};

}  // namespace Model2

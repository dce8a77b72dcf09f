#pragma once
// The second model's two-tone dialog: the first model's dialog on the second model's records, with
// 32 codes in 33 grid rows, dividers counted from 6,500,000 and no default for a header divider
// of 0. The edit copy is Model2::ModDataDefine::SignalEditCopy; OK copies it back whole into the
// working record and re-points the channels whose two-tone or five-tone code is no longer in use.
#include "app/editors/settings/Frm2Tone.h"
#include "model2/data/Records.h"

namespace Model2 {

// The second model's code list and divider constant: a divider is 6,500,000 / (2 x tone) in the
// header and 6,500,000 / (16 x tone) in the code list. The tone boxes' labels put the letter after
// the tone text ("Decode tone A").
inline constexpr TwoToneProfile TwoToneDialogProfile{.Codes = TwoToneEntryCount,
                                                     .DividerConstant = 6500000,
                                                     .DefaultZeroDividers = false,
                                                     .ToneLetterFirst = false};

class Frm2Tone : public ::Frm2Tone {
  Q_OBJECT
 public:
  explicit Frm2Tone(QWidget* parent = nullptr);

 protected:
  void TakeEditCopy() override;
  void StoreEditCopy() override;
  TwoToneEdit EditTable() override;
};

}  // namespace Model2

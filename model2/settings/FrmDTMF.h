#pragma once
// The second model's DTMF dialog: the first model's dialog with the second model's captions and
// lists, its record and its rules. The ANI list is shown at the top of the left column, the digit
// times run from 30 to 500 ms, the pre-send delay list reads 10 to 2500 ms (the field is the
// position plus one), and OK stores the kill and stun codes as typed.
//
// Everything else is the shared dialog's: the key and focus handling, the special-call composer,
// the separator and own-ID rewrite of special-call codes, the kill-against-stun refusal of OK and
// the 50 ms store timer. A person's opening writes the range corrections into the working record
// at once; the printed report's hidden load (Use::Print) only shows them.
#include "app/editors/settings/FrmDTMF.h"

namespace Model2 {

class FrmDTMF : public ::FrmDTMF {
  Q_OBJECT
 public:
  explicit FrmDTMF(Use use, QWidget* parent = nullptr);

  void InitShowByLanguage() override;
  void ShowByData() override;
  void StoreByControls() override;

 private:
  // Digit times 0-5; the pre-send delay in tens of milliseconds; kill and stun stored as typed.
  static constexpr RecordRules kRules{
      .DigitTimeMax = 5, .PreDelayInTens = true, .NormalizeKillStun = false};
};

}  // namespace Model2

#pragma once
// The second model's emergency-alarm dialog: the shared alarm dialog on this model's 12-byte
// alarm record (the emergency channel one byte, the channel number minus one), with the
// emergency-channel list numbered by the display model name and the lone-worker frame hidden
// (filled from the record all the same, and stored back as shown).
#include "app/editors/settings/FrmAlert.h"
#include "model2/settings/ChannelNumbering.h"

namespace Model2 {

class FrmAlert : public ::FrmAlert {
  Q_OBJECT
 public:
  // The working alarm, DTMF and five-tone records and the used memory channels 1-200, written as
  // numbering writes them.
  static Profile SecondModel(const ChannelNumbering& numbering);

  explicit FrmAlert(QWidget* parent = nullptr);

 protected:
  // The display model name is taken now, once for the dialog's lifetime.
  void Form_Load() override;
};

}  // namespace Model2

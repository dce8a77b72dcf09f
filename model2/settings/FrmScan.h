#pragma once
// The second model's scan dialog: the shared scan dialog on this model's 14-byte scan record,
// whose priority fields hold the channel number itself (0 for none), with the priority-channel
// lists numbered by the display model name. Showing takes the revert entry it shows, and the
// beep correction, into the working record at once.
#include "app/editors/settings/FrmScan.h"
#include "model2/settings/ChannelNumbering.h"

namespace Model2 {

class FrmScan : public ::FrmScan {
  Q_OBJECT
 public:
  // The working scan record and the used memory channels 1-200, written as numbering writes them.
  static Profile SecondModel(const ChannelNumbering& numbering);

  explicit FrmScan(QWidget* parent = nullptr);

 protected:
  // The display model name is taken now, once for the dialog's lifetime.
  void Form_Load() override;
};

}  // namespace Model2

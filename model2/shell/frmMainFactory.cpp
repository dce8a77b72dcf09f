// The second program's factory commands (shown in factory mode only): the calibration data and the
// production export. Both dialogs are modal and have no owner.
#include "common/link/ModCommFun.h"
#include "model2/factory/FrmTestData.h"
#include "model2/factory/Frm_AutoTest.h"
#include "model2/shell/frmMain.h"

namespace Model2 {

void frmMain::mnuTestData_Click() {
  FrmTestData dlg;
  dlg.exec();
}

void frmMain::MnuHelpAutoTest_Click() {
  // the export packs the image, which a running session is using
  if (::ModCommFun::CommMode != ::ModCommFun::ModeIdle) return;
  Frm_AutoTest dlg;
  dlg.Show();
}

}  // namespace Model2

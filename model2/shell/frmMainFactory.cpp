// The second program's factory commands (shown in factory mode only): the calibration data and the
// production export. Both dialogs are modal and have no owner.
#include "model2/factory/FrmTestData.h"
#include "model2/factory/Frm_AutoTest.h"
#include "model2/shell/frmMain.h"

namespace Model2 {

void frmMain::mnuTestData_Click() {
  FrmTestData dlg;
  dlg.exec();
}

void frmMain::MnuHelpAutoTest_Click() {
  Frm_AutoTest dlg;
  dlg.Show();
}

}  // namespace Model2

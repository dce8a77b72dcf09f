#include "model2/shell/frmMain.h"

#include "platform/MsgBox.h"

namespace Model2 {
frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QString::fromStdString(platform::AppTitle()));
  resize(900, 600);
}
}  // namespace Model2

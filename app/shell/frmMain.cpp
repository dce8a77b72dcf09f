#include "app/shell/frmMain.h"

#include "platform/MsgBox.h"

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QString::fromStdString(platform::AppTitle()));
  resize(900, 600);
}

/*
 * A plain dialog titled with the application's title, 420 by 300 pixels.
 */
#include "bandtool/FrmSetBand.h"

#include "platform/MsgBox.h"

FrmSetBand::FrmSetBand(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QString::fromStdString(platform::AppTitle()));
  resize(420, 300);
}

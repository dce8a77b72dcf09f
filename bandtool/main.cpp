/*
 * Prepares the program and exits with 1 if that fails; otherwise shows the main window and runs
 * the event loop.
 */
#include "bandtool/FrmMain.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (!SetBand::FrmMain::PrepareProgram()) return 1;
  SetBand::FrmMain w;
  w.show();
  return app.exec();
}

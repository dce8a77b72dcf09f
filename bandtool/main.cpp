#include "app/shell/AppStart.h"
#include "bandtool/FrmMain.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (!AppStart::Prepare("VQ_471SetBand", "VQ_471SetBand")) return 1;
  SetBand::FrmMain w;
  w.show();
  return app.exec();
}

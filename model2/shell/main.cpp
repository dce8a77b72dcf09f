#include "app/shell/AppStart.h"
#include "model2/shell/frmMain.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (!AppStart::Prepare("VQ_MB72", "VQ_MB72")) return 1;
  Model2::frmMain w;
  w.show();
  return app.exec();
}

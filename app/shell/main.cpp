#include "app/shell/AppStart.h"
#include "app/shell/frmMain.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (!AppStart::Prepare("VQ_471", "VQ_471")) return 1;
  frmMain w;
  w.show();
  return app.exec();
}

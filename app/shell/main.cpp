#include "app/shell/AppStart.h"
#include "app/shell/ModMainApp.h"
#include "common/link/ModSetComm2.h"

#include <QApplication>

int main(int argc, char** argv) {
  ModSetComm2::PrefetchSystemPorts();  // listing the serial ports takes a while: started first
  QApplication app(argc, argv);
  QCoreApplication::setApplicationVersion("2.0.0");
  if (!AppStart::Prepare("VQ_471", "VQ_471")) return 1;
  if (!ModMain::Main()) return 1;
  return app.exec();
}

/*
 * Creates the Qt application, runs the startup preparation and the main module, returning 1 if
 * either fails, then runs the event loop.
 */
#include "app/shell/AppStart.h"
#include "app/shell/ModMainApp.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Set before the preparation and the main module run, so anything they read from the application
  // already sees this version.
  QCoreApplication::setApplicationVersion("2.0.0");
  if (!AppStart::Prepare("VQ_471", "VQ_471")) return 1;
  if (!ModMain::Main()) return 1;
  return app.exec();
}

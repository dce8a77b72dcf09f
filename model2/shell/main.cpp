/*
 * Starts the second program: sets up the Qt application, runs shared start-up then its own main
 * setup, and exits with 1 if either fails.
 */
#include "app/shell/AppStart.h"
#include "model2/shell/ModMainApp.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QCoreApplication::setApplicationVersion("1.0.0");
  if (!AppStart::Prepare("VQ_MB72", "VQ_MB72", "model2")) return 1;
  if (!Model2::ModMain::Main()) return 1;
  return app.exec();
}

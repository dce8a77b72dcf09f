#include "app/shell/AppStart.h"

#include "platform/MsgBox.h"
#include "platform/ProgramDir.h"
#include "platform/gui/QtServices.h"

#include <QCoreApplication>

void vqInitBuiltinResources();

namespace AppStart {

bool Prepare(const std::string& programName, const std::string& title,
             const std::string& resourceRoot) {
  vqInitBuiltinResources();
  QCoreApplication::setApplicationName(QString::fromStdString(programName));
  platform::InstallQtServices();
  platform::SetAppTitle(title);
  if (!platform::InitProgramDir(programName, resourceRoot)) {
    platform::MsgBox("The program folder cannot be created.", platform::vbCritical);
    return false;
  }
  return true;
}

}  // namespace AppStart

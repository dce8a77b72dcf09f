#include "app/shell/AppStart.h"

#include "platform/MsgBox.h"
#include "platform/ProgramDir.h"
#include "platform/gui/QtServices.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

void vqInitBuiltinResources();

namespace AppStart {

bool Prepare(const std::string& programName, const std::string& title,
             const std::string& resourceRoot) {
  vqInitBuiltinResources();
  // The standard pictures (message boxes, file dialogs, the bars' extension buttons) are Qt's
  // own, which suit the programs' style: reading a desktop icon theme's index on the first
  // picture would hold up every start, and the programs never ask for themed pictures.
  QIcon::setThemeSearchPaths({QStringLiteral(":/vq-no-icon-themes")});
  // The menus stay in the window: no desktop-wide menu bar is looked for over the session bus.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  QCoreApplication::setApplicationName(QString::fromStdString(programName));
  platform::InstallQtServices();
  platform::SetAppTitle(title);
  if (!platform::InitProgramDir(programName, resourceRoot)) {
    platform::MsgBox("The program folder cannot be created.", platform::vbCritical);
    return false;
  }
  return true;
}

void UseQtTranslations(int langIndex) {
  static QTranslator* qt = nullptr;
  if (!qt) qt = new QTranslator(QCoreApplication::instance());
  QCoreApplication::removeTranslator(qt);
  // a missing translation file leaves Qt's texts in English
  if (langIndex == 2 &&
      qt->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qt);
}

}  // namespace AppStart

#include "app/shell/AppStart.h"

#include "platform/MsgBox.h"
#include "platform/ProgramDir.h"
#include "platform/gui/QtServices.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QProxyStyle>
#include <QTranslator>

void vqInitBuiltinResources();

namespace {

// The application's style, but the bars' extension buttons (the menu bar and the tool bar make
// one each as they are built) get a drawn chevron: the style would otherwise read its picture
// files, and reading the first picture looks through every image-format plug-in, which every
// start would wait for.
class QuickPictureStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  QIcon standardIcon(StandardPixmap sp, const QStyleOption* opt,
                     const QWidget* w) const override {
    if (sp != SP_ToolBarHorizontalExtensionButton && sp != SP_ToolBarVerticalExtensionButton)
      return QProxyStyle::standardIcon(sp, opt, w);
    const qreal dpr = qApp->devicePixelRatio();
    QPixmap pm(QSize(16, 16) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    if (sp == SP_ToolBarVerticalExtensionButton) p.translate(16, 0), p.rotate(90);
    for (qreal x : {4.0, 9.0}) p.drawPolyline(QPolygonF({{x, 4}, {x + 4, 8}, {x, 12}}));
    p.end();
    return QIcon(pm);
  }
};

}  // namespace

namespace AppStart {

bool Prepare(const std::string& programName, const std::string& title,
             const std::string& resourceRoot, const std::vector<std::string>& seed) {
  vqInitBuiltinResources();
  // The standard pictures (message boxes, file dialogs, the bars' extension buttons) are Qt's
  // own, which suit the programs' style: reading a desktop icon theme's index on the first
  // picture would hold up every start, and the programs never ask for themed pictures.
  QIcon::setThemeSearchPaths({QStringLiteral(":/vq-no-icon-themes")});
  QApplication::setStyle(new QuickPictureStyle);  // the application's style, proxied
  // The menus stay in the window: no desktop-wide menu bar is looked for over the session bus.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  QCoreApplication::setApplicationName(QString::fromStdString(programName));
  platform::InstallQtServices();
  platform::SetAppTitle(title);
  if (!platform::InitProgramDir(programName, resourceRoot, seed)) {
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

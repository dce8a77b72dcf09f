#include "app/kit/Module1.h"

#include "common/model/ModFunLang.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QRegularExpression>
#include <QVariant>
#include <QWidget>

#include <cmath>
#include <optional>

namespace Module1 {
namespace {

const char* const kTag = "Tag";

// The whole text as a number (digits with at most one "."), rounded half away from zero.
std::optional<int> WholeNumber(const QString& s) {
  const QString t = s.trimmed();
  if (t.isEmpty()) return std::nullopt;
  bool seenDot = false, seenDigit = false;
  for (QChar c : t) {
    if (c.isDigit() && c.unicode() < 128) seenDigit = true;
    else if (c == '.' && !seenDot) seenDot = true;
    else return std::nullopt;
  }
  if (!seenDigit) return std::nullopt;
  const double v = t.toDouble();  // QString::toDouble always reads "." as the separator
  if (v > 32767.0) return std::nullopt;
  return static_cast<int>(std::floor(v + 0.5));
}

// The number at the start of a text (leading blanks skipped); 0 when it starts with none.
int LeadingNumber(const QString& s) {
  long v = 0;
  int i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  for (; i < s.size() && s[i].unicode() >= '0' && s[i].unicode() <= '9'; ++i) {
    v = v * 10 + (s[i].unicode() - '0');
    if (v > 32767) return 0;
  }
  return static_cast<int>(v);
}

QString Text(int id) { return QString::fromStdString(ModFunLang::GetLangText(id)); }

// A caption shown as a tool tip: the accelerator mark goes ("&Save" -> "Save", "(&S)" -> "",
// "&&" -> "&"), since the tool-bar buttons share their texts with the menu items.
QString WithoutAccelerator(QString caption) {
  caption.replace(QRegularExpression(R"(\(&[^&)]\))"), QString());  // "保存(&S)"
  QString out;
  for (int i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') {
        out += '&';
        ++i;
      }
      continue;
    }
    out += caption[i];
  }
  return out.trimmed();
}

void ApplyToMenuItem(QAction* a) {
  if (a->isSeparator()) return;
  std::optional<int> id = WholeNumber(Tag(a));
  if (!id) {
    id = WholeNumber(a->text());
    if (!id) return;
    SetTag(a, *id);  // so the caption is found again after a change of language
  }
  a->setText(Text(*id));
}

void ApplyToToolBar(QToolBar* bar) {
  for (QAction* a : bar->actions()) {
    if (a->isSeparator()) continue;
    // tool-bar buttons have no caption, so toolTip() is the button's own tool tip
    if (auto id = WholeNumber(a->toolTip())) a->setToolTip(WithoutAccelerator(Text(*id)));
  }
}

void ApplyToTabBar(QTabBar* tabs) {
  for (int i = 0; i < tabs->count(); ++i) {
    if (auto id = WholeNumber(tabs->tabData(i).toString())) tabs->setTabText(i, Text(*id));
    if (auto id = WholeNumber(tabs->tabToolTip(i))) tabs->setTabToolTip(i, Text(*id));
  }
}

void ApplyToOtherControl(QWidget* w) {
  if (const int id = LeadingNumber(Tag(w)); id > 0) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(Text(id));
    else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(Text(id));
  }
  if (const int id = LeadingNumber(w->toolTip()); id > 0) w->setToolTip(Text(id));
}

}  // namespace

void SetTag(QObject* o, int id) { o->setProperty(kTag, QString::number(id)); }

QString Tag(const QObject* o) { return o->property(kTag).toString(); }

void ApplyFormLanguage(QWidget* window) {
  if (!window) return;
  if (auto id = WholeNumber(Tag(window))) window->setWindowTitle(Text(*id));

  QFont font = window->font();
  const QString name = Text(20).trimmed();
  if (!name.isEmpty()) font.setFamily(name);
  if (auto size = WholeNumber(Text(21)); size && *size > 0) font.setPointSize(*size);
  window->setFont(font);

  for (QObject* o : window->findChildren<QObject*>()) {
    // a control that shows the font already is left alone: setting it again costs a relayout
    if (auto* w = qobject_cast<QWidget*>(o); w && w->font() != font) w->setFont(font);
    if (auto* a = qobject_cast<QAction*>(o)) {
      // an item of a menu (tool-bar buttons carry their id in the tool tip instead)
      bool inMenu = false;
      for (QObject* p : a->associatedObjects())
        if (qobject_cast<QMenu*>(p) || qobject_cast<QMenuBar*>(p)) inMenu = true;
      if (inMenu || !Tag(a).isEmpty()) ApplyToMenuItem(a);
    } else if (auto* l = qobject_cast<QLabel*>(o)) {
      if (auto id = WholeNumber(Tag(l))) l->setText(Text(*id));
    } else if (auto* bar = qobject_cast<QToolBar*>(o)) {
      ApplyToToolBar(bar);
    } else if (auto* tw = qobject_cast<QTabWidget*>(o)) {
      ApplyToTabBar(tw->tabBar());
    } else if (auto* tb = qobject_cast<QTabBar*>(o)) {
      if (!qobject_cast<QTabWidget*>(tb->parent())) ApplyToTabBar(tb);
    } else if (qobject_cast<QMenu*>(o)) {
      // a menu's caption is its menu action, handled above
    } else if (auto* w = qobject_cast<QWidget*>(o)) {
      ApplyToOtherControl(w);
    }
  }
}

double TwipsPerPixel() {
  const QScreen* s = QGuiApplication::primaryScreen();
  const double dpi = s ? s->logicalDotsPerInchX() : 96.0;
  return dpi > 0 ? 1440.0 / dpi : 15.0;
}

int TwipsToPixels(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel())); }

double PixelsToTwips(int pixels) { return pixels * TwipsPerPixel(); }

}  // namespace Module1

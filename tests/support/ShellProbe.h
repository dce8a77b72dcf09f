#pragma once
// What the main-window tests of both programs read off a window: the visible items of a menu and
// the keys of the navigation tree, in order (header only; the tests link Qt Widgets).
#include <QAction>
#include <QMenu>
#include <QStringList>
#include <QTreeWidget>

namespace testenv {

// Object names of the visible items, "-" for a separator.
inline QStringList VisibleItems(const QMenu* m) {
  QStringList out;
  for (QAction* a : m->actions())
    if (a->isVisible()) out << (a->isSeparator() ? QString("-") : a->objectName());
  return out;
}

// The node keys (user data) in tree order.
inline QStringList TreeKeys(QTreeWidget* tree) {
  QStringList out;
  for (QTreeWidgetItemIterator it(tree); *it; ++it) out << (*it)->data(0, Qt::UserRole).toString();
  return out;
}

}  // namespace testenv

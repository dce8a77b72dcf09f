#pragma once
#include <QMainWindow>

namespace Model2 {
// The second program's main window.
class frmMain : public QMainWindow {
  Q_OBJECT
 public:
  explicit frmMain(QWidget* parent = nullptr);
};
}  // namespace Model2

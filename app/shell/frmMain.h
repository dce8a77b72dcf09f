#pragma once
#include <QMainWindow>

// The first program's main window.
class frmMain : public QMainWindow {
  Q_OBJECT
 public:
  explicit frmMain(QWidget* parent = nullptr);
};

#pragma once
#include <QDialog>

// The band tool's one window.
class FrmSetBand : public QDialog {
  Q_OBJECT
 public:
  explicit FrmSetBand(QWidget* parent = nullptr);
};

#pragma once
// The language chooser: switches the running program between English and Chinese and has the
// main window reloaded. The choice lasts until the program ends.
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

class FrmLanguage : public QDialog {
  Q_OBJECT
 public:
  explicit FrmLanguage(QWidget* parent = nullptr);

  QLabel* Label1;
  QComboBox* Combo1;
  QPushButton* CommandOK;
  QPushButton* CommandCancel;

 public slots:
  void CommandOK_Click();
  void CommandCancel_Click();

 private:
  void Form_Load();
};

#pragma once
// The radio password dialog: the password (at most four characters) for the radios this run
// programs. The box hides what is typed; the password is kept for the run only.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class FrmPassWord : public QDialog {
  Q_OBJECT
 public:
  explicit FrmPassWord(QWidget* parent = nullptr);
  ~FrmPassWord() override;

  QLineEdit* Text1 = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;

 public slots:
  void CommandOK_Click();
  void CommandCancel_Click();

 private:
  void Form_Load();
  void SetCaptions();
  void ShowPassWord();
};

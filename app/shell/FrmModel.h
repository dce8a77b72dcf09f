#pragma once
// The model and band-type dialog: shows the model and the band type of the edited data with the
// bands it covers; choosing another band type replaces the data with that type's defaults.
#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class FrmModel : public QDialog {
  Q_OBJECT
 public:
  explicit FrmModel(QWidget* parent = nullptr);

  std::array<QLabel*, 2> Label1;
  std::array<QComboBox*, 2> Combo1;
  QPlainTextEdit* Text1;
  QPushButton* CommandOK;
  QPushButton* CommandCancel;

 public slots:
  void Combo1_Click(int index);
  void CommandOK_Click();
  void CommandCancel_Click();

 private:
  void Form_Load();
  void SetCaptions();
  void FillCombos();
  void ShowCurrentBand();
};

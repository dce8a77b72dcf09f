#pragma once
// The radio's embedded production and dealer information, read-only. It shows
// ModGlobeV::RadioInfo as it stands when the dialog loads and changes nothing.
#include <QDialog>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class FrmEMG : public QDialog {
  Q_OBJECT
 public:
  explicit FrmEMG(QWidget* parent = nullptr);
  ~FrmEMG() override;

  // Text1(4), the repair reason, has several lines; the other indexes are one-line boxes.
  std::array<QLineEdit*, 12> Text1{};
  QPlainTextEdit* Text1_4 = nullptr;
  std::array<QComboBox*, 2> Combo1{};
  QLabel* Label2 = nullptr;
  std::array<QLabel*, 14> Label1{};
  QGroupBox* Frame1 = nullptr;
  QPushButton* CommandClose = nullptr;
  QPushButton* CommandHelp = nullptr;

  // Shows ModGlobeV::RadioInfo in the controls.
  void ShowByData();

 public slots:
  void CommandClose_Click();

 private:
  void Form_Load();
  void SetCaptions();
};

#pragma once
// The second program's band dialog: shows the model and the band of the data in force; choosing
// another band (and confirming) replaces the data with new data of that band.
#include "app/kit/KitDialog.h"

#include <array>

class QComboBox;
class QLabel;
class QPushButton;

namespace Model2 {

class FrmModel : public KitDialog {
  Q_OBJECT
 public:
  explicit FrmModel(QWidget* parent = nullptr);

  std::array<QLabel*, 2> Label1{};
  std::array<QComboBox*, 2> Combo1{};  // 0 the model list, 1 the band list
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;

 public slots:
  void Combo1_Click(int index);
  void CommandOK_Click();
  void CommandCancel_Click();

 protected:
  // Captions, the model in force and the bands of the model.
  void Form_Load() override;

 private:
  void SetCaptions();
  void ShowCurrentBand();
  void FillCombos(const QString& model);
  void FillBandList();
};

}  // namespace Model2

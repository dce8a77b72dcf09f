#pragma once
// Composes a DTMF special-call code and writes it into the code box of the DTMF dialog that last
// had the focus: an ANI code (the called party's three digits, the separator, the own ID) or a
// PTT-ID code (the separator, the own ID), from the separator and own ID the DTMF dialog shows.
// It stores nothing itself; the DTMF dialog stores the box with everything else on its OK.
#include "app/kit/KitDialog.h"

#include <array>

class FrmDTMF;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmDTMFSpecial : public KitDialog {
  Q_OBJECT
 public:
  explicit FrmDTMFSpecial(FrmDTMF& dtmf, QWidget* parent = nullptr);
  ~FrmDTMFSpecial() override;

  QLabel* Label1 = nullptr;            // caption of the call-kind list
  std::array<QComboBox*, 1> Combo1{};  // "ANI" or "PTTID"
  QGroupBox* Frame1 = nullptr;         // shown while "ANI" is chosen
  QLabel* Label2 = nullptr;            // caption of the called-party box
  QLineEdit* Text1 = nullptr;          // the called party's three digits
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;

 public slots:
  void Combo1_Click(int index);
  void Text1_LostFocus();
  void CommandOK_Click();
  void CommandCancel_Click();

 protected:
  void Form_Load() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FrmDTMF& dtmf_;
};

#pragma once
// The five-tone special-call composer. It builds a message (called ID and a short text), an ANI
// call (called ID, optional separator digit, own ID) or a PTT-ID call (own ID) and writes it
// straight into the five-tone dialog that opened it: for ModGlobeV::SpecialCallMode 0 into a row
// of the code list (its cells and its entry of the edit copy, the own ID held as "SelfID"), for 1
// and 2 into the PTT-ID begin or end code box (with the own ID the dialog shows). OK also keeps
// the separator chosen in the edit copy, before it checks the called ID. Nothing reaches the
// configuration before the five-tone dialog's OK.
#include "app/kit/KitDialog.h"

#include <array>

class Frm5Tone;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmSpecial : public KitDialog {
  Q_OBJECT
 public:
  explicit FrmSpecial(Frm5Tone& owner);
  ~FrmSpecial() override;

  QGroupBox* Frame1 = nullptr;
  std::array<QLabel*, 2> Label1{};
  std::array<QComboBox*, 2> Combo1{};  // code number of the row (mode 0), call type
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;
  QGroupBox* Frame2 = nullptr;       // message
  QGroupBox* Frame4 = nullptr;       // ANI
  std::array<QLabel*, 2> Label2{};
  std::array<QLineEdit*, 2> Text1{};  // called ID of a message, of an ANI call
  QLabel* Label3 = nullptr;
  QLineEdit* Text2 = nullptr;  // message text
  QLabel* Label5 = nullptr;
  QComboBox* Combo3 = nullptr;  // separator: none, "A" to "F"

 public slots:
  void Combo1_Click(int index);
  virtual void CommandOK_Click();
  void CommandCancel_Click();
  // MSG "900C" when the called ID has fewer than five characters; the text and the focus stay.
  void Text1_LostFocus(int index);

 protected:
  void Form_Load() override;
  void done(int r) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

  // The row list, proposing the code number of the five-tone dialog's current grid row.
  virtual void InitComboLists();
  // No parameter frame shown; the separator list shows the stored separator.
  void ShowSeparator();

  Frm5Tone& owner_;

 private:
  bool closing_ = false;
};

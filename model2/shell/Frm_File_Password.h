#pragma once
// The file-password dialog of the data files: one masked box of at most ten characters 0-9 and
// A-Z (small letters are taken as capitals, pasted text obeys the same rule), from which nothing
// can be copied. It starts with the text it is offered; OK hands back what the box holds.
#include "app/kit/KitDialog.h"

#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace Model2 {

class Frm_File_Password : public KitDialog {
  Q_OBJECT
 public:
  explicit Frm_File_Password(const std::string& offered, QWidget* parent = nullptr);

  QLabel* Label1 = nullptr;
  QLineEdit* Text1 = nullptr;
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;

  // The password confirmed with OK (trailing blanks removed); empty until then.
  std::string Entered;

  // Shows the dialog modal and returns the password confirmed with OK, nothing on Cancel or when
  // the window is closed. The data files ask through this (Mod_Matrix::PasswordPrompt).
  static std::optional<std::string> Ask(const std::string& offered);
  // Makes Ask the password prompt of the data files.
  static void Install();

 public slots:
  void CommandOK_Click();
  void CommandCancel_Click();

 protected:
  void Form_Load() override;

 private:
  void SetCaptions();
  std::string offered_;
};

}  // namespace Model2

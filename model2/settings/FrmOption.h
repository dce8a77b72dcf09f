#pragma once
// The second model's function-option dialog: display and work mode, home channel, scan resume,
// tone burst, timers, backlight colour, tail elimination, the twelve programmable keys, the
// power-on text and password, and the key-lock switches.
//
// It edits ModGlobeV::OptionEditCopy, filled from the working option record at every load; list
// choices and the first four switches go into the copy as they are made. OK takes the power-on
// text, the password and its switch into the copy, writes the three key-lock bytes of the working
// record, copies the copy back and rebuilds the main window's tree. Cancel stores nothing.
//
// Hidden controls are filled from the record like the others, so their fields come back
// unchanged. The printed report loads the dialog hidden (Load()) and reads its controls by name
// and index; that load changes no working data.
#include "app/kit/KitDialog.h"
#include "model2/data/Records.h"
#include "model2/settings/ChannelNumbering.h"

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Model2 {

class FrmOption : public KitDialog {
  Q_OBJECT
 public:
  explicit FrmOption(QWidget* parent = nullptr);

  // Combo1(i) with its label Label1(i). 3, 4, 6, 7, 8, 13, 14 and 19-23 are hidden; 18 is shown
  // by the display mode; 24-35 are the keys Short, Long and FUNC + P1-P4.
  std::array<QComboBox*, 36> Combo1{};
  std::array<QLabel*, 36> Label1{};
  // 0 (hidden) function operation, 1 internal function operation, 2 key initialisation, 3 tail
  // elimination; 4 key lock, 5 alarm key, 6 up/down key lock.
  std::array<QCheckBox*, 7> Check1{};
  // Text1(0)-(6): power-on text, one character each; 7-31 are hidden and never used.
  std::array<QLineEdit*, 32> Text1{};
  QCheckBox* Check2 = nullptr;  // power-on password in use
  QLineEdit* Text2 = nullptr;   // power-on password, masked
  QLabel* Label2 = nullptr;     // power-on text
  QLabel* Label3 = nullptr;     // password
  QGroupBox* Frame1 = nullptr;  // Check1(1)-(6)
  QComboBox* Combo2 = nullptr;  // hidden master list of the key functions
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;

  // False while the dialog loads, true once the record is shown.
  bool IsLoaded = false;

  // Set by the main window: rebuilds its tree after OK has stored the record.
  std::function<void()> LoadShowTree;

  // 1 shows the password box and its label; anything else hides both.
  void EnablePassWord(int value);

  // Option integer n (0-35) of an option record: the 23 list and switch values, the one the
  // dialog leaves alone (23), then the twelve keys.
  static Integer& Word(OptionRecord& record, int n);

 public slots:
  void Combo1_Click(int index);
  void Check1_Click(int index);
  void Check2_Click();
  void CommandOK_Click();
  void CommandCancel_Click();

 protected:
  void Form_Load() override;

 private:
  void SetCaptions();
  void InitComboLists();
  void ShowOptionData();
  // Lists 1 and 18 by what list 0 shows: 1 disabled and 18 shown (standard display) for the
  // channel-number display, otherwise 1 enabled and 18 hidden.
  void ApplyDisplayRule();

  // Taken at load, fixed for the dialog's lifetime.
  std::optional<ChannelNumbering> numbering_;
};

}  // namespace Model2

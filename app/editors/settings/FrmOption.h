#pragma once
// The function-option dialog of the first model: display, scan, tone burst, timers, key
// functions, squelch levels, backlight colours, the two custom scrambler frequencies, the
// power-on password and text, and a group of switches.
//
// It edits ModGlobeV::OptionEditCopy, filled from the working option record at every load; list
// choices and the first eight switches go into the copy as they are made, OK reads the boxes and
// copies it back. The beep value and four switches live in the working record itself and are
// written by OK only. Cancel stores nothing.
//
// The printed report loads the dialog hidden (Load()) and reads its controls by name and index;
// that load changes no working data.
#include "app/kit/KitDialog.h"

#include <QString>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmOption : public KitDialog {
  Q_OBJECT
 public:
  explicit FrmOption(QWidget* parent = nullptr);

  std::array<QComboBox*, 30> Combo1{};
  std::array<QLabel*, 30> Label1{};
  std::array<QCheckBox*, 12> Check1{};
  // Text1(0)-(13): power-on text, one character each (0-5 shown); 14-31 unused, always hidden.
  std::array<QLineEdit*, 32> Text1{};
  std::array<QLineEdit*, 2> Text4{};  // scrambler frequencies 1 and 2 in Hz
  std::array<QLabel*, 2> Label5{};
  QCheckBox* Check2 = nullptr;   // power-on password in use
  QLineEdit* Text2 = nullptr;    // power-on password
  QLineEdit* Text3 = nullptr;    // unused, always hidden
  QLabel* Label2 = nullptr;      // power-on text
  QLabel* Label3 = nullptr;      // password
  QLabel* Label4 = nullptr;      // unused, always hidden
  QGroupBox* Frame1 = nullptr;
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;

  // False while the dialog loads, true once the record is shown.
  bool IsLoaded = false;

  // 1 shows the password box and its label; anything else hides both.
  void EnablePassWord(int value);

  // A raw scrambler value as the frequency in Hz the box shows: raw x 0.7324 / 2, rounded to
  // the nearest whole number, halves to even.
  static long ScramblerToHz(long raw);
  // The frequency text of a scrambler box as the raw value: Hz x 2 / 0.7324, rounded halves to
  // even, modulo 65536; an empty box or a text that is no number gives 0.
  static long HzTextToScrambler(const QString& text);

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
};

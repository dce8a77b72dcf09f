#pragma once
// The print-item dialog: the person ticks the sections to print, may open the printer setup, and
// starts the print run with OK, which prints the report of the dialog's print profile. Its title
// is the profile's, or "打印列表" in both languages; the other captions follow the language in
// force.
#include "app/kit/KitDialog.h"
#include "app/print/ModPrint.h"
#include "app/print/PrintCommonDialog.h"

#include <array>

class QCheckBox;
class QPushButton;

class FrmPrintList : public KitDialog {
  Q_OBJECT
 public:
  explicit FrmPrintList(QWidget* parent = nullptr,
                        const ModPrint::PrintProfile& profile = ModPrint::FirstModel());
  ~FrmPrintList() override;

  // Print items 0 to 9; items 1 and 2 stay hidden.
  std::array<QCheckBox*, ModPrint::PrintItemCount> Check1{};
  QPushButton* CommandSelAll = nullptr;
  QPushButton* CommandClrAll = nullptr;
  QPushButton* CommandSet = nullptr;
  QPushButton* Command1 = nullptr;  // OK
  QPushButton* Command2 = nullptr;  // Cancel
  ModPrint::PrintCommonDialog CommonDialog1;

  // Captions of the buttons and items in the language in force, and the profile's title.
  void ShowCaptionByLanguage();
  // Copies the ticks into ModPrint::PrintItemFlags.
  void GetPrintItems();

 public slots:
  void CommandSelAll_Click();
  void CommandClrAll_Click();
  void CommandSet_Click();
  void Command1_Click();
  void Command2_Click();

 protected:
  void Form_Load() override;

 private:
  const ModPrint::PrintProfile& profile_;
};

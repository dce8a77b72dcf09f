#pragma once
// The production export dialog: which parts of the configuration the export map covers (the
// channels always), and Export, which packs the working data into the memory image in export mode
// and writes the export file. While the dialog is loaded the packers work in export mode. Its
// texts are fixed Chinese texts; no language file is read.
#include "app/kit/KitDialog.h"
#include "model2/codec/Mod_AutoTest.h"

#include <array>
#include <string>

class QCheckBox;
class QPushButton;

namespace Model2 {

class Frm_AutoTest : public KitDialog {
  Q_OBJECT
 public:
  explicit Frm_AutoTest(QWidget* parent = nullptr);
  ~Frm_AutoTest() override;

  // Box i is export selection i; 1, 2, 3 and 5 select nothing and are never shown.
  std::array<QCheckBox*, Mod_AutoTest::ExportFieldCount> Check1{};
  QPushButton* Command1 = nullptr;  // Export
  QPushButton* Command2 = nullptr;  // Cancel
  std::string FileFilter;           // the export file dialog's filter

  // The selections from the boxes.
  void GetExportItems();

 public slots:
  void Command1_Click();
  void Command2_Click();

 protected:
  // Export mode on, the boxes unchecked but the channels, the file dialog's filter.
  void Form_Load() override;
  // Export mode off.
  void Form_Unload() override;
  // Every way of closing the dialog unloads it, which ends export mode.
  void done(int result) override;
};

}  // namespace Model2

#pragma once
// The factory calibration editor: the 32 calibration bytes as two-digit hexadecimal boxes, with
// Load and Save of calibration files (".ted"). The boxes edit a copy; only OK puts it into
// ModTestData::TestData. The copy is taken when the dialog is created and again whenever it is
// shown.
#include "common/model/ModTestData.h"

#include <QDialog>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmTestData : public QDialog {
  Q_OBJECT
 public:
  explicit FrmTestData(QWidget* parent = nullptr);

  std::array<QLineEdit*, ModTestData::TestDataSize> Text1{};
  std::array<QLabel*, ModTestData::TestDataSize> Label1{};
  QGroupBox* Frame1 = nullptr;
  std::array<QPushButton*, 2> Command1{};  // 0 Load, 1 Save
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;

  ModTestData::TestDataBuffer EditCopy{};
  QString FileTypeText;  // "Test Data File"; the file dialogs' filter is built from it

  void SetCaptions();
  // Box i shows byte i of EditCopy as two upper-case hexadecimal digits.
  void ShowByData();
  // Takes the boxes into EditCopy, in index order, up to the first box that does not hold a
  // byte (empty or above FF); returns that box's index, or -1 when every box was taken.
  int GetDataByShow();

 public slots:
  void Command1_Click(int index);
  void CommandOK_Click();
  void CommandCancel_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Every showing starts from a fresh copy of ModTestData::TestData.
  void showEvent(QShowEvent* event) override;

 private:
  void Form_Load();
  void BuildControls();
  // Says which box does not hold a byte and puts the focus there.
  void ShowBadBox(int index);
};

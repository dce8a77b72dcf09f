#pragma once
// The factory calibration editor: the calibration bytes as two-digit hexadecimal boxes, with Load
// and Save of calibration files (".ted"). The boxes edit a copy; only OK puts it into the model's
// working calibration bytes. The copy is taken when the dialog is created and again whenever it is
// shown. What differs between the radio models (how many bytes, their captions and places, what
// an empty box and a missing file mean) is the dialog's profile; the default one is the first
// model's.
#include "common/model/ModTestData.h"

#include <QDialog>

#include <array>
#include <functional>
#include <span>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmTestData : public QDialog {
  Q_OBJECT
 public:
  struct Profile {
    // One per byte, in byte order.
    struct Box {
      const char* english;  // label texts
      const char* chinese;
      int maxChars;         // characters the box takes
      int column = -1;      // place in the frame; a column of -1: kept but never shown
      int row = 0;
    };
    std::span<Byte> working;  // the model's working calibration bytes, one per box
    std::vector<Box> boxes;
    // Load and Save stand beside the frame (else in the frame's last row).
    bool fileButtonsBeside = false;
    // OK, Save: an empty box leaves its byte as it was (else the box is refused with a message).
    bool emptyBoxKeepsByte = false;
    // Load of a file that is not there: "file error." (else the copy is shown again).
    bool missingFileIsError = false;
    // Runs after OK has stored the bytes.
    std::function<void()> stored;
  };
  // The first model's 32 bytes.
  static Profile FirstModelProfile();

  explicit FrmTestData(QWidget* parent = nullptr);
  FrmTestData(Profile profile, QWidget* parent);

  std::vector<QLineEdit*> Text1;
  std::vector<QLabel*> Label1;
  QGroupBox* Frame1 = nullptr;
  std::array<QPushButton*, 2> Command1{};  // 0 Load, 1 Save
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;

  std::vector<Byte> EditCopy;
  QString FileTypeText;  // "Test Data File"; the file dialogs' filter is built from it

  void SetCaptions();
  // Box i shows byte i of EditCopy as two upper-case hexadecimal digits.
  void ShowByData();
  // Takes the boxes into EditCopy, in index order, up to the first box that does not hold a
  // byte (above FF, or empty where an empty box is refused); returns that box's index, or -1 when
  // every box was taken.
  int GetDataByShow();

 public slots:
  void Command1_Click(int index);
  void CommandOK_Click();
  void CommandCancel_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Every showing starts from a fresh copy of the working bytes.
  void showEvent(QShowEvent* event) override;

 private:
  void Form_Load();
  void BuildControls();
  // Says which box does not hold a byte and puts the focus there.
  void ShowBadBox(int index);
  int Count() const { return static_cast<int>(profile_.boxes.size()); }

  Profile profile_;
};

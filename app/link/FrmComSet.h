#pragma once
// The serial-port dialog: lists the program's ports, refreshes the list every second while it is
// open, and on OK makes the shown port the one in force and stores it in "mysetup.ini". A device
// path that the system does not list (a pseudo-terminal, a /dev/serial/by-id link) can be typed
// and added to the list.
#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace ModSetComm2 {
// How a port list names its items: "COM3  /dev/ttyUSB0", or only "COM3" with the device path as
// the item's tool tip (a narrow list).
enum class PortItemStyle { WithDevice, NumberOnly };
// Clears the combo box and adds one item per port of the program's list (item data: the port
// number; role UserRole + 1: the device path). Returns the number of the first listed port, 0 when
// none.
int FillComPortList(QComboBox* combo, PortItemStyle style = PortItemStyle::WithDevice);
}  // namespace ModSetComm2

class FrmComSet : public QDialog {
  Q_OBJECT
 public:
  explicit FrmComSet(QWidget* parent = nullptr);
  ~FrmComSet() override;

  QComboBox* Combo1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* LabelDevice = nullptr;
  QLineEdit* TextDevice = nullptr;
  QPushButton* CommandAdd = nullptr;
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;
  QTimer* ReShowComPortTimer = nullptr;
  int ChosenPort = 0;  // number of the port shown, kept across refreshes

 public slots:
  void ReShowComPortTimer_Timer();
  void Combo1_Click();
  void CommandOK_Click();
  void CommandCancel_Click();
  void CommandAdd_Click();

 protected:
  void done(int r) override;  // Form_Unload

 private:
  void SetCaptions();
  void Form_Load();
  void ShowPort(int first, int wanted);
};

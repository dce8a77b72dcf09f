#pragma once
// The band tool's only window: the model text of the radio, the list of the four bands with the
// description of the chosen one, the serial-port list, and the Read, Write and Exit buttons. The
// serial-port control and the reply timer on it are driven by the link (ModComm); the port list
// is refreshed every second.
#include "bandtool/ModComm.h"

#include <QMainWindow>
#include <QString>

#include <array>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace platform {
class CommPort;
class OneShotTimer;
}  // namespace platform

namespace SetBand {

class FrmMain : public QMainWindow, public ModComm::Host {
  Q_OBJECT
 public:
  // The settings file of the tool, in its program folder.
  static constexpr char SetupFileName[] = "mysetup.ini";

  // What the tool does before its window is made (AppStart::Prepare). Its program folder gets no
  // built-in files: the tool reads nothing there but its settings file. False when the folder
  // cannot be made.
  static bool PrepareProgram();

  explicit FrmMain(QWidget* parent = nullptr);
  ~FrmMain() override;

  std::array<QLabel*, 2> Label1{};
  std::array<QComboBox*, 2> Combo1{};  // 0: model (disabled), 1: band
  QPlainTextEdit* Text3 = nullptr;     // description of the chosen band
  QLabel* Label3 = nullptr;
  QComboBox* Combo2 = nullptr;         // serial ports
  QPushButton* Command1 = nullptr;     // Read
  QPushButton* Command2 = nullptr;     // Write
  QPushButton* Command3 = nullptr;     // Exit
  platform::CommPort* MSComm1 = nullptr;
  platform::OneShotTimer* WaitTimer = nullptr;
  QTimer* ReShowComPortTimer = nullptr;
  // The band-change question, by language (1 English, 2 Chinese).
  std::array<QString, 3> BandChangeQuestion;

  // Called by the link.
  void ShowByData() override;
  void GetDataByShow() override;
  // Whether the port list has the item "COM" followed by portNo.
  bool InComPorts(int portNo) const;

 public slots:
  void Combo1_Click(int index);
  void Combo2_Click();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void ReShowComPortTimer_Timer();
  void MSComm1_OnComm();
  void WaitTimer_Timer();

 protected:
  void closeEvent(QCloseEvent* e) override;  // Form_Unload
  void showEvent(QShowEvent* e) override;

 private:
  void Form_Load();
  void Form_Unload();
  void SetCaptions();
  void SelectPort(int portNo);
  bool centred_ = false;
};

}  // namespace SetBand

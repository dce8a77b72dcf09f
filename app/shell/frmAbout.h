#pragma once
// The About box: the program's title and version, a description and a notice, and a button that
// starts the system-information tool.
#include <QDialog>

#include <string>

class QLabel;
class QPushButton;

class frmAbout : public QDialog {
  Q_OBJECT
 public:
  explicit frmAbout(QWidget* parent = nullptr);

  // Starts the system-information tool; without one, says that none is available.
  void StartSysInfo();
  // Reads a value of the system's settings store; this platform has none, so it always gives
  // false and an empty text.
  bool GetKeyValue(const std::string& rootKey, const std::string& keyName,
                   const std::string& valueName, std::string& value);

  QLabel* picIcon;
  QLabel* lblTitle;
  QLabel* lblVersion;
  QLabel* lblDescription;
  QLabel* lblDisclaimer;
  QPushButton* cmdOK;
  QPushButton* cmdSysInfo;

 public slots:
  void cmdOK_Click();
  void cmdSysInfo_Click();

 private:
  void Form_Load();
};

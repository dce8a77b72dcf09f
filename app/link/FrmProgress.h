#pragma once
// The progress dialog of reads and writes. It is shown modal; its loading starts the session, the
// session unloads it when it ends, and its Cancel button (the first program's; the second
// program's dialog has none) only asks the session to stop. It has no close box and ignores
// Escape: only the end of the session closes it.
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

class FrmProgress : public QDialog {
  Q_OBJECT
 public:
  explicit FrmProgress(QWidget* parent = nullptr, bool cancelButton = true);
  ~FrmProgress() override;

  // The dialog while it is loaded, else null.
  static FrmProgress* Loaded();

  QLabel* Label1 = nullptr;        // "completion" label
  QLabel* Label2 = nullptr;        // the percentage
  QProgressBar* ProgressBar1 = nullptr;
  QPushButton* Command1 = nullptr;  // Cancel; null in a dialog without one

  // Shows the dialog modal and starts the session from inside its message loop; returns when
  // the session has ended and unloaded the dialog.
  int exec() override;

  // Shows value (kept to 0-100) on the bar and as "value%".
  void SetProgressValue(int value);
  // Ends the modal display (the end of the session).
  void Unload();
  // Whether the session has unloaded the dialog.
  bool IsUnloaded() const { return unloaded_; }

 public slots:
  void Command1_Click();

 protected:
  void reject() override;  // Escape does not close the dialog
  void closeEvent(QCloseEvent* e) override;

 private:
  void Form_Load();
  void ChangShowByLanguage();
  void justSize();
  void StartSession();

  bool unloaded_ = false;
  bool started_ = false;
};

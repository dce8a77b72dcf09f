#pragma once
// The modal dialogs' common frame. A form's constructor only builds its controls; Form_Load puts
// captions, lists and data on them. Load() runs Form_Load once, without showing anything, so the
// printed report can read a dialog's controls by name and index; Show() loads and runs it modal.
#include <QDialog>

class KitDialog : public QDialog {
  Q_OBJECT
 public:
  explicit KitDialog(QWidget* parent = nullptr);

  // Runs Form_Load unless it has run; buttons never act as the dialog's default button, so Enter
  // only does what each control's own key handling says, and on a focused button it presses that
  // button (kit::EnterPressesButtons).
  void Load();
  bool Loaded() const { return loaded_; }
  // Load() then exec().
  int Show();
  // For a dialog that outlives its showings: runs Form_Unload and hides the dialog, so that the
  // next Load() or Show() loads it afresh. Nothing when it is not loaded.
  void Unload();

 protected:
  virtual void Form_Load() {}
  virtual void Form_Unload() {}

 private:
  bool loaded_ = false;
};

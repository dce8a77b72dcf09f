#pragma once
// The event-note list: the configuration's non-empty event notes, newest first. Delete removes
// the selected note from the list; OK writes the notes left back into the ring in time order
// from index 0 (the newest at the head); Cancel keeps the notes as they were.
#include "app/kit/KitDialog.h"

class QListWidget;
class QPushButton;

class FrmNote : public KitDialog {
  Q_OBJECT
 public:
  explicit FrmNote(QWidget* parent = nullptr);

  QListWidget* List1 = nullptr;
  QPushButton* CommandDel = nullptr;
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;

  // Fills List1 from the working record.
  void ShowNoteList();

 public slots:
  void CommandDel_Click();
  void CommandOK_Click();
  void CommandCancel_Click();

 protected:
  void Form_Load() override;

 private:
  void SetCaptions();
};

#pragma once
// The Read, Write and information-read commands of the main windows. Each sets the session mode,
// opens the port, blanks the memory image, lays out the blocks to move and starts the session;
// everything after that happens in the session's events. What differs between the programs comes
// in a Profile: the save prompt before a Read, the image and block plan of the model, when a
// write packs, and whether the progress dialog has a Cancel button.
#include <functional>

class QWidget;

namespace RadioCommands {

struct Profile {
  // Writes a value still open in a grid into the data (null: the window has none).
  std::function<void()> CommitEdits;
  // Unsaved changes before a Read: the save prompt (MSG 9001; Yes saves, No goes on, Cancel ends
  // the Read); false when the Read must stop.
  std::function<bool()> OfferSave;
  std::function<void()> InitCommData;  // blanks the image
  // The blocks a session of the mode moves (called after the image is blanked).
  std::function<void(int mode)> InitPlan;
  // Last step before a write session; false when none may start (a packer showed its message).
  std::function<bool()> PrepareWrite;
  bool ProgressCancel = true;  // the progress dialog has a Cancel button
};

// The save prompt, the port, the confirmation, the blank image, the plan and the modal progress
// dialog, whose loading starts the session. Returns when the session has ended.
void Read(QWidget* window, const Profile& profile);
// The port, the confirmation, the blank image, the plan, PrepareWrite and the progress dialog;
// no question about unsaved changes.
void Write(QWidget* window, const Profile& profile);
// The port, the blank image, the plan and the wake-up; no question and no progress dialog: it
// returns while the session runs.
void InformationRead(const Profile& profile);

}  // namespace RadioCommands

#pragma once
// The scan dialog: scan mode, priority-channel mode and the priority channels, revert channel,
// resume times and delays, scan type, wait time and the scan-entry beep.
//
// It edits its own copy ScanCopy of the scan record. Showing writes the copy back into the
// working data at once, so the beep correction made while showing stays even after Cancel; OK
// writes the edited copy back.
#include "app/kit/KitDialog.h"
#include "common/model/Records.h"

#include <array>
#include <functional>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

class FrmScan : public KitDialog {
  Q_OBJECT
 public:
  // What the dialog needs of a radio model: its scan record as a plain copy and back, and the
  // numbers its priority-channel lists offer (ascending, once each). A listed number is the
  // stored priority field plus ChannelTextOffset. ShowStoresRevert: showing also takes the
  // revert entry it shows into the copy (so a stored entry the priority mode does not offer
  // becomes the first one offered at once); otherwise the copy keeps it until OK or a change of
  // the priority mode.
  struct Profile {
    std::function<ScanRecord()> ReadScan;
    std::function<void(const ScanRecord&)> WriteScan;
    std::function<std::vector<int>()> ChannelEntries;
    int ChannelTextOffset = 1;
    bool ShowStoresRevert = false;
  };
  // The first model: the working scan record, the used normal channels by number.
  static Profile FirstModel();

  explicit FrmScan(QWidget* parent = nullptr);
  explicit FrmScan(Profile profile, QWidget* parent = nullptr);

  // 0 scan mode, 1 priority mode, 2 and 4 the priority channels, 6 the revert channel, 7-10 the
  // resume times and delays, 11 the scan type and 12 the wait time (both hidden); 3 and 5 are
  // hidden and never filled.
  std::array<QComboBox*, 13> Combo1{};
  std::array<QLabel*, 13> Label1{};
  QCheckBox* Check1 = nullptr;    // scan-entry beep
  QComboBox* Combo2 = nullptr;    // hidden master list of the revert entries
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;

  ScanRecord ScanCopy;

  // Fills the revert list with the master entries the selected priority mode offers, and
  // enables that mode's priority-channel lists; selects nothing.
  void InitRevertList();
  // Enables and disables the lists by scan mode and priority mode.
  void UpdateScanEnables();

 public slots:
  void Combo1_Click(int index);
  void CommandOK_Click();
  void CommandCancel_Click();

 protected:
  void Form_Load() override;
  // A model whose profile depends on what is in force at load time sets it before loading.
  void SetProfile(Profile profile) { profile_ = std::move(profile); }

 private:
  void Build();
  void SetCaptions();
  void InitComboLists();
  void ShowScanData();
  // ScanCopy.Revert := the master index of the revert entry shown (0 when none is).
  void TakeShownRevert();
  QString ChannelText(int field) const;

  Profile profile_;
  bool loading_ = false;
};

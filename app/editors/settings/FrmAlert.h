#pragma once
// The emergency-alarm dialog: alarm mode, emergency ID (type and the DTMF memory or five-tone
// code carrying it), alarm, transmit and receive times, channel selection with the emergency
// channel, cycle, and the lone-worker function.
//
// It edits its own copy AlertCopy of the alarm record; only OK writes it back. The printed
// report loads it hidden (Load()) and reads its controls by name and index; that load changes no
// working data.
#include "app/kit/KitDialog.h"
#include "common/model/Records.h"

#include <array>
#include <functional>
#include <span>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class FrmAlert : public KitDialog {
  Q_OBJECT
 public:
  // What the dialog needs of a radio model: its alarm record as a plain copy and back, the
  // numbers its emergency-channel list offers (ascending, once each; a listed number is the
  // stored field plus ChannelTextOffset), which DTMF memories (0-15) hold a code and which
  // five-tone code numbers are in use, and whether the lone-worker frame is shown.
  struct Profile {
    std::function<AlertRecord()> ReadAlert;
    std::function<void(const AlertRecord&)> WriteAlert;
    std::function<std::vector<int>()> ChannelEntries;
    int ChannelTextOffset = 1;
    std::function<std::vector<int>()> CodedDtmfMemories;
    std::function<std::vector<int>()> FiveToneCodesInUse;
    bool LoneWorkerShown = true;
  };
  // The first model: the working records, the used normal channels by number.
  static Profile FirstModel();
  // The DTMF memories (0-15) that hold a code, and the five-tone code numbers in use, of either
  // model's records.
  static std::vector<int> CodedMemories(const DTMFRecord& dtmf);
  static std::vector<int> CodesInUse(std::span<const FiveToneEntry> entries);

  explicit FrmAlert(QWidget* parent = nullptr);
  explicit FrmAlert(Profile profile, QWidget* parent = nullptr);

  // 0 mode, 1 ID type, 2 emergency ID, 3-5 alarm, transmit and receive time, 6 channel
  // selection, 7 hidden and never filled, 8 emergency channel, 9 cycle.
  std::array<QComboBox*, 10> Combo1{};
  std::array<QLabel*, 10> Label1{};
  QGroupBox* Frame1 = nullptr;  // lone worker
  QCheckBox* Check1 = nullptr;  // automatic detection
  std::array<QComboBox*, 2> Combo2{};  // pre-alert time, lone-worker time
  std::array<QLabel*, 2> Label2{};
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;

  AlertRecord AlertCopy;

 public slots:
  void Combo1_Click(int index);
  void Check1_Click();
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
  void ShowAlertData();
  // The emergency-ID list for the ID type selected, with the ID of AlertCopy selected.
  void InitIDList();
  void ApplyModeRule();
  void ApplyChannelRule();
  void ApplyDetectRule();

  Profile profile_;
  bool loading_ = false;
};

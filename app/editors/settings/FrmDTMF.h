#pragma once
// The DTMF dialog: the sixteen code memories M1-M16, the PTT-ID begin and end codes, the remote
// kill and stun codes, the own ID, the separator and group characters and the sending and decoding
// timings of the working DTMF record, edited in place.
//
// What differs between radio models is kept in three virtual members: InitShowByLanguage
// (captions and lists), ShowByData (record to controls, with the range corrections) and
// StoreByControls (controls to record, the work of the OK timer's tick). A model's versions build
// on the shared steps below (the captions and lists both models have, ShowRecord and StoreRecord
// with the model's RecordRules). Everything else is shared: the key and focus handling of the
// boxes, the special-call composer and keeping its codes in step with the separator and own ID,
// the kill-against-stun refusal of OK and the store timer.
//
// The printed report loads the dialog hidden and reads its controls by name and index, so those
// names, indexes, captions and list entries are an interface.
#include "app/kit/KitDialog.h"
#include "common/model/FixedText.h"
#include "common/model/ModPubFun.h"
#include "common/model/Records.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class FrmDTMF : public KitDialog {
  Q_OBJECT
 public:
  // Who loads the dialog. A person opening it (Edit) gets the corrections of out-of-range values
  // written into the working record at once, and they stay after Cancel. The printed report
  // (Print) loads it hidden: the controls show the corrected values and the record is left alone.
  enum class Use { Edit, Print };

  explicit FrmDTMF(Use use, QWidget* parent = nullptr);
  ~FrmDTMF() override;

  // The left column's lists and own-ID box (twips): wide enough for "Ring and reply", ending where
  // the code boxes below them end.
  static constexpr double ListLeft = 2400, ListWidth = 1695, RowHeight = 315;

  // Label3(i) captions the list Combo1(i) (Label3(4) the own-ID box Text3). Combo1(0), (1), (3),
  // (4) and Label3(0), (1), (3) are never shown; (1) and (3) still carry the ANI and PTT-ID mode.
  std::array<QLabel*, 13> Label3{};
  std::array<QComboBox*, 13> Combo1{};
  QLineEdit* Text3 = nullptr;  // own ID, three digits
  // Text2(0)-(15) the memories M1-M16, (16)/(17) the PTT-ID begin/end codes, (18)/(19) the kill
  // and stun codes, each captioned by Label1 of the same index.
  std::array<QLabel*, 20> Label1{};
  std::array<QLineEdit*, 20> Text2{};
  QCheckBox* Check1 = nullptr;  // side tone
  QGroupBox* Frame1 = nullptr;  // the memories, the input hint and CommandSpecial
  QLabel* Label2 = nullptr;     // input hint
  QPushButton* CommandSpecial = nullptr;
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;
  QGroupBox* Frame2 = nullptr;  // never shown, with Text1
  QLineEdit* Text1 = nullptr;
  // Armed by OK; its one tick, 50 ms later, stores the dialog and closes it.
  QTimer* OKTimer = nullptr;

  // Index (0-19) of the Text2 box that last received the focus; the special-call composer writes
  // into that box.
  Integer CurDTMFEditID = 0;

  Use LoadUse() const { return use_; }

  // Captions and list contents.
  virtual void InitShowByLanguage();
  // The working record into the controls, correcting out-of-range values (written back only when a
  // person opens the dialog).
  virtual void ShowByData();
  // The controls into the working record.
  virtual void StoreByControls();

  // A code in stored form ("E"/"F" for "*"/"#") as the box shows it: the first len characters of
  // the field, none for a length below 1, the whole field for a length beyond it.
  template <std::size_t N>
  static QString ShownCode(const FixedText<N>& code, Integer len) {
    if (len <= 0) return {};
    const std::string shown = ModPubFun::DTMFToShow(code.raw());
    return QString::fromLatin1(shown.data(), std::min<int>(len, static_cast<int>(N)));
  }
  // The text of a digit box (the own ID, a called party) as three digits: completed with "0" at
  // its end.
  static QString ThreeDigits(const QString& box);
  // The text of a code box into a code field: the length is the number of characters, the field
  // the stored form, blank-padded.
  template <std::size_t N>
  static void StoreCode(const QString& text, FixedText<N>& code, Integer& len) {
    const std::string stored = ModPubFun::ShowToDTMF(text.toLatin1().toStdString());
    len = static_cast<Integer>(std::min(stored.size(), N));
    code = stored;
  }

 public slots:
  // A selection change of any list; only the separator list Combo1(5) acts.
  void Combo1_Click(int index);
  // Completes the own ID to three digits and brings the special-call codes to it.
  void Text3_LostFocus();
  void CommandOK_Click();
  void OKTimer_Timer();
  void CommandCancel_Click();
  void CommandSpecial_Click();
  // Esc and Cancel; refused while OK waits for its tick.
  void reject() override;

 protected:
  void Form_Load() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

  // The separator text and own ID the special-call codes are built from.
  QString SeparatorText() const;

  // How a model's record meets the lists where the models differ.
  struct RecordRules {
    Integer DigitTimeMax = 6;  // the last position of the digit-time list
    // The pre-send delay list reads "10" to "2500" and the field is the position plus one (shown by
    // its text, a field outside the list showing "10" and left as it is); otherwise the field is
    // the position itself.
    bool PreDelayInTens = false;
    // OK stores no kill or stun code that repeats the own ID or the other code.
    bool NormalizeKillStun = true;
  };
  // The record into the controls; out-of-range fields of d are corrected on the way.
  void ShowRecord(DTMFRecord& d, const RecordRules& rules);
  // The controls into the record.
  void StoreRecord(DTMFRecord& d, const RecordRules& rules);
  // Captions and list entries both models give in the same way: the window, the frame, the hint,
  // the own-ID, separator, group, decode and timing captions, side tone, the special-call button,
  // the four code captions, and the ANI, group-code, decode-response, first-delay, reset-time,
  // post-delay and pause-time lists.
  void InitSharedCaptionsAndLists();
  // Every caption of the left column ends 100 twips before its list (the own ID's before Text3);
  // then the OK and Cancel captions.
  void AlignCaptionsAndButtons();
  // Tab runs down the left column from first (the ANI list or the digit-time list), through the
  // four code boxes, M1-M16, the special-call button, OK and Cancel, and ends on the side tone.
  void ChainFocus(QWidget* first);

 private:
  void SeparatorChanged();

  Use use_;
  bool storing_ = false;  // OK confirmed, waiting for the tick
  QString ownIdAtFocus_;  // the own ID as the box held it when it last got the focus
};

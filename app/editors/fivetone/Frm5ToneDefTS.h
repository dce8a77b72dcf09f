#pragma once
// The tones of the user-defined five-tone standard: one box per digit 0 to F, in hertz with one
// decimal. A box that is left takes a tone from 288.5 to 3106.0 Hz (an unreadable text or a lower
// tone becomes 288.5, a higher one 3106.0); OK stores every box that reads as a number into the
// tones it was given, in tenths of a hertz rounded half to even. Cancel and the close box store
// nothing. The five-tone dialog opens it on its edit copy, so the tones reach the configuration
// only with that dialog's OK.
#include "app/kit/KitDialog.h"
#include "common/model/Records.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

class Frm5ToneDefTS : public KitDialog {
  Q_OBJECT
 public:
  explicit Frm5ToneDefTS(std::array<Integer, 16>& tones, QWidget* parent = nullptr);
  ~Frm5ToneDefTS() override;

  std::array<QLabel*, 16> Label1{};    // "0" to "F"
  std::array<QLineEdit*, 16> Text1{};  // the tone of the digit, in hertz
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;

 public slots:
  void CommandOK_Click();
  void CommandCancel_Click();
  void Text1_LostFocus(int index);

 protected:
  void Form_Load() override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void SetCaptions();
  void ShowUserTones();

  std::array<Integer, 16>& tones_;
};

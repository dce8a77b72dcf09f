/*
 * Builds the special-call composer and, on its OK, writes the composed code into the Text2 box of
 * the DTMF dialog that last had the focus. Form_Load sets the captions and starts on ANI with the
 * called-party frame shown, and choosing PTTID hides that frame. The called-party box takes at
 * most three digits and is completed to three when the focus really leaves it. OK reads the DTMF
 * dialog's separator list Combo1(5) and own-ID box Text3 as they stand at that moment, so the code
 * follows what that dialog shows, not its stored record.
 */
#include "app/editors/settings/FrmDTMFSpecial.h"

#include "app/editors/settings/FrmDTMF.h"
#include "app/kit/Kit.h"
#include "common/model/ModPubFun.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Position of "ANI" in the call-kind list; position 1 is "PTTID".
constexpr int kAni = 0;

}  // namespace

FrmDTMFSpecial::FrmDTMFSpecial(FrmDTMF& dtmf, QWidget* parent) : KitDialog(parent), dtmf_(dtmf) {
  setWindowTitle("DTMF Special Call");

  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Combo1[0] = new QComboBox(this);
  Combo1[0]->setObjectName("Combo1_0");
  Combo1[0]->addItems({"ANI", "PTTID"});
  kit::Place(Combo1[0], 1920, 240, 1695, 315);
  kit::Place(Label1, 120, 240, 1700, 315);

  CommandOK = new QPushButton(this);
  CommandOK->setObjectName("CommandOK");
  kit::Place(CommandOK, 480, 780, 1335, 375);
  CommandCancel = new QPushButton(this);
  CommandCancel->setObjectName("CommandCancel");
  kit::Place(CommandCancel, 2280, 780, 1335, 375);

  Frame1 = new QGroupBox(this);
  Frame1->setObjectName("Frame1");
  kit::Place(Frame1, 120, 1320, 3615, 735);
  Label2 = new QLabel(Frame1);
  Label2->setObjectName("Label2");
  Text1 = new QLineEdit(Frame1);
  Text1->setObjectName("Text1");
  kit::Place(Text1, 1800, 240, 1575, 315);
  kit::Place(Label2, 120, 240, 1580, 315);
  // Starting at "000" means an ANI code composed without touching the box still carries three
  // digits.
  Text1->setText("000");
  Text1->setMaxLength(3);

  setFixedSize(kit::Twips(3855), kit::Twips(2220));

  kit::EnterAsTab(Combo1[0]);
  kit::SetCharFilter(Text1, kit::Digits(), 3);
  kit::BlockClipboardKeys(Text1);
  kit::EnterAsTab(Text1);
  kit::SelectAllOnFocus(Text1);
  Text1->installEventFilter(this);

  setTabOrder(Combo1[0], Text1);
  setTabOrder(Text1, CommandOK);
  setTabOrder(CommandOK, CommandCancel);

  connect(Combo1[0], &QComboBox::currentIndexChanged, this, &FrmDTMFSpecial::Combo1_Click);
  connect(CommandOK, &QPushButton::clicked, this, &FrmDTMFSpecial::CommandOK_Click);
  connect(CommandCancel, &QPushButton::clicked, this, &FrmDTMFSpecial::CommandCancel_Click);
}

FrmDTMFSpecial::~FrmDTMFSpecial() = default;

void FrmDTMFSpecial::Form_Load() {
  Label1->setText(kit::OptionText(60064));
  kit::AlignLabel(Label1, Combo1[0], 100);
  Label2->setText(kit::OptionText(60076));
  kit::AlignLabel(Label2, Text1, 100);
  // The list is already at ANI once addItems has run, before any connect, so this emits no change
  // and Combo1_Click does not run; the frame is therefore shown directly on the next line.
  Combo1[0]->setCurrentIndex(kAni);
  Frame1->setVisible(true);
  ModPubFun::SetOKCancelCaption(*this);
}

void FrmDTMFSpecial::Combo1_Click(int index) { Frame1->setVisible(index == kAni); }

void FrmDTMFSpecial::Text1_LostFocus() {
  const QString t = FrmDTMF::ThreeDigits(Text1->text());
  // A text that is already three digits is left as it is.
  if (t != Text1->text()) Text1->setText(t);
}

bool FrmDTMFSpecial::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Text1 && event->type() == QEvent::FocusOut) {
    // the window losing activation, or a context menu, is no move of the focus
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
      Text1_LostFocus();
  }
  return KitDialog::eventFilter(watched, event);
}

void FrmDTMFSpecial::CommandOK_Click() {
  const int target = dtmf_.CurDTMFEditID;
  // Only M1-M16 and the PTT-ID begin and end boxes (0-17) take a composed code; with the kill or
  // stun box last focused, OK just closes.
  if (target >= 0 && target <= 17) {
    const QString sep = dtmf_.Combo1[5]->currentText();
    const QString own = dtmf_.Text3->text();
    QString code = sep + own;
    // The own ID is used as the box holds it, without completing it. Example: separator text "*",
    // own ID "123", called party "45": ANI gives "450*123", PTTID gives "*123".
    if (Combo1[0]->currentIndex() == kAni) code = FrmDTMF::ThreeDigits(Text1->text()) + code;
    dtmf_.Text2[target]->setText(code);
  }
  accept();
}

void FrmDTMFSpecial::CommandCancel_Click() { reject(); }

/*
 * Edits a table of bytes as hexadecimal text boxes laid out from a Profile, with the first model's
 * profile as the default. Each load copies profile_.working into EditCopy and shows it. The boxes
 * are read back into EditCopy only on saving to a file or on OK, and only OK copies EditCopy into
 * profile_.working and calls the stored callback. One shared HexValidator and an event filter on
 * every box keep input to hexadecimal digits and make Enter move to the next box. Boxes with a
 * negative column are built, filled and read back like the others, but stay hidden.
 */
#include "app/link/FrmTestData.h"

#include "app/kit/Kit.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModMainText.h"
#include "common/model/ModPubFun.h"
#include "platform/FileDialog.h"
#include "platform/MsgBox.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QValidator>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Hexadecimal digits only, shown in upper case. Typed, pasted, dropped and input-method text all
// pass through it, so no way of entering text gets round the key filter's alphabet.
class HexValidator : public QValidator {
 public:
  using QValidator::QValidator;
  // Lower-case a to f are turned to upper case in place, and any other character rejects the whole
  // input. An empty string is Acceptable, so a box can be cleared. For example, "1f" becomes "1F"
  // and "1g" is refused.
  State validate(QString& input, int&) const override {
    for (QChar& ch : input) {
      const char16_t c = ch.unicode();
      if (c >= u'a' && c <= u'f') ch = QChar(c - u'a' + u'A');
      else if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'))) return Invalid;
    }
    return Acceptable;
  }
};

}  // namespace

FrmTestData::Profile FrmTestData::FirstModelProfile() {
  Profile p;
  // working starts from ModTestData::TestData.
  p.working = ModTestData::TestData;
  // Byte 0 keeps its design text "Freq". Bytes 2 to 13 take two characters, the others three.
  // Bytes 2-31 stand in two columns: VHF on the left (rows 1-14, byte 30 in row 15), UHF on the
  // right (rows 1-14, byte 31 in row 15); bytes 0 and 1 are kept but not shown, as the factory
  // write takes them over from the radio.
  p.boxes = {
      {"Freq", "Freq", 3},
      {"Power On", "功率开启", 3},
      {"VHF Frequency Adjust", "VHF频率调整", 2, 0, 0},
      {"VHF Higher Power", "VHF大高功率", 2, 0, 1},
      {"VHF High Power", "VHF小高功率", 2, 0, 2},
      {"VHF Middle Power", "VHF中功率", 2, 0, 3},
      {"VHF Low Power", "VHF低功率", 2, 0, 4},
      {"VHF Offset frequency of 25K", "VHF25K频偏", 2, 0, 5},
      {"VHF Offset frequency of 20K", "VHF20K频偏", 2, 0, 6},
      {"VHF Offset frequency of 12.5K", "VHF12.5K频偏", 2, 0, 7},
      {"VHF Microphone Sensitivity", "VHF麦克风灵敏度", 2, 0, 8},
      {"VHF CTCSS of 62Hz", "VHF 62Hz CTCSS", 2, 0, 9},
      {"VHF CTCSS of 131Hz", "VHF 131Hz CTCSS", 2, 0, 10},
      {"VHF CTCSS of 192Hz", "VHF 192Hz CTCSS", 2, 0, 11},
      {"VHF CTCSS of 254Hz", "VHF 254Hz CTCSS", 3, 0, 12},
      {"VHF SQL", "VHF 静噪", 3, 0, 13},
      {"UHF Frequency Adjust", "UHF频率调整", 3, 1, 0},
      {"UHF Higher Power", "UHF大高功率", 3, 1, 1},
      {"UHF High Power", "UHF小高功率", 3, 1, 2},
      {"UHF Middle Power", "UHF中功率", 3, 1, 3},
      {"UHF Low Power", "UHF低功率", 3, 1, 4},
      {"UHF Offset frequency of 25K", "UHF25K频偏", 3, 1, 5},
      {"UHF Offset frequency of 20K", "UHF20K频偏", 3, 1, 6},
      {"UHF Offset frequency of 12.5K", "UHF12.5K频偏", 3, 1, 7},
      {"UHF Microphone Sensitivity", "UHF麦克风灵敏度", 3, 1, 8},
      {"UHF CTCSS of 62Hz", "UHF 62Hz CTCSS", 3, 1, 9},
      {"UHF CTCSS of 131Hz", "UHF 131Hz CTCSS", 3, 1, 10},
      {"UHF CTCSS of 254Hz", "UHF 254Hz CTCSS", 3, 1, 11},
      {"UHF SQL", "UHF SQL", 3, 1, 12},
      {"UHF AGC", "UHF AGC", 3, 1, 13},
      {"VHF 1846 SQL Low", "VHF 1846 低噪", 3, 0, 14},
      {"UHF 1846 SQL Low", "UHF 1846 低噪", 3, 1, 14},
  };
  return p;
}

// The one-argument form uses the first model's profile.
FrmTestData::FrmTestData(QWidget* parent) : FrmTestData(FirstModelProfile(), parent) {}

FrmTestData::FrmTestData(Profile profile, QWidget* parent)
    : QDialog(parent), profile_(std::move(profile)) {
  setObjectName("FrmTestData");
  setModal(true);
  // EditCopy is sized to the box count before the boxes exist; Form_Load fills it.
  EditCopy.assign(Count(), 0);
  BuildControls();
  kit::EnterPressesButtons(this);
  Form_Load();
}

void FrmTestData::BuildControls() {
  // One validator, owned by the dialog, serves every box.
  auto* validator = new HexValidator(this);
  Frame1 = new QGroupBox(this);
  auto* grid = new QGridLayout(Frame1);
  int rows = 0;
  for (int i = 0; i < Count(); ++i) {
    const Profile::Box& b = profile_.boxes[static_cast<std::size_t>(i)];
    auto* box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("Text1_%1").arg(i));
    // maxChars caps the number of hex digits, and every box gets the same width, that of "WWWW".
    box->setMaxLength(b.maxChars);
    box->setValidator(validator);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("WWWW")));
    // The filter lets this dialog handle focus and keys for every box in eventFilter.
    box->installEventFilter(this);
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("Label1_%1").arg(i));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text1.push_back(box);
    Label1.push_back(label);
    if (b.column < 0) {
      // kept and filled like all others, never shown
      box->setVisible(false);
      label->setVisible(false);
      continue;
    }
    // each label sits left of its box, right-aligned to it
    grid->addWidget(label, b.row, b.column * 3, Qt::AlignRight);
    grid->addWidget(box, b.row, b.column * 3 + 1);
    // rows ends one past the lowest box row in use, so row 14 gives 15, and the file buttons can
    // go below it.
    rows = std::max(rows, b.row + 1);
  }
  grid->setColumnMinimumWidth(2, 20);

  Command1[0] = new QPushButton(Frame1);
  Command1[1] = new QPushButton(Frame1);
  Command1[0]->setObjectName("Command1_0");
  Command1[1]->setObjectName("Command1_1");

  CommandOK = new QPushButton(this);
  CommandCancel = new QPushButton(this);
  CommandOK->setObjectName("CommandOK");
  CommandCancel->setObjectName("CommandCancel");
  // No button is default or auto-default, so Enter in a box reaches the filter's next-box move
  // rather than pressing a button.
  for (QPushButton* b : {CommandOK, CommandCancel, Command1[0], Command1[1]}) {
    b->setDefault(false);
    b->setAutoDefault(false);
  }
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(CommandOK);
  buttons->addWidget(CommandCancel);

  auto* main = new QVBoxLayout(this);
  if (profile_.fileButtonsBeside) {
    auto* fileColumn = new QVBoxLayout;
    fileColumn->addWidget(Command1[0]);
    fileColumn->addWidget(Command1[1]);
    fileColumn->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(Frame1);
    top->addLayout(fileColumn);
    main->addLayout(top);
  } else {
    auto* fileRow = new QHBoxLayout;
    fileRow->addStretch();
    fileRow->addWidget(Command1[0]);
    fileRow->addWidget(Command1[1]);
    // Without fileButtonsBeside, the file buttons take the next free grid row, right-aligned
    // across all six grid columns.
    grid->addLayout(fileRow, rows, 0, 1, 6);
    main->addWidget(Frame1);
  }
  main->addLayout(buttons);

  connect(Command1[0], &QPushButton::clicked, this, [this] { Command1_Click(0); });
  connect(Command1[1], &QPushButton::clicked, this, [this] { Command1_Click(1); });
  connect(CommandOK, &QPushButton::clicked, this, &FrmTestData::CommandOK_Click);
  connect(CommandCancel, &QPushButton::clicked, this, &FrmTestData::CommandCancel_Click);
}

void FrmTestData::Form_Load() {
  SetCaptions();
  // The copy is taken again from working, then padded with zeros or cut to the box count. For
  // example, 30 bytes with 32 boxes leave bytes 30 and 31 at 0.
  EditCopy.assign(profile_.working.begin(), profile_.working.end());
  EditCopy.resize(static_cast<std::size_t>(Count()));
  ShowByData();
}

void FrmTestData::showEvent(QShowEvent* event) {
  // Shows the program asks for reload working and drop any unsaved edits. Shows from the window
  // system, such as restoring from minimised, keep the edits. The first show reloads again after
  // the constructor's Form_Load.
  if (!event->spontaneous()) Form_Load();
  QDialog::showEvent(event);
}

void FrmTestData::SetCaptions() {
  // LangIndex 2 picks the Chinese captions. Box labels use the English text only for LangIndex 1,
  // so any other index shows the second label.
  const bool chinese = ModGlobeV::LangIndex == 2;
  if (chinese) {
    setWindowTitle(QStringLiteral("测试数据"));
    Command1[0]->setText(QStringLiteral("加载(&L)"));
    Command1[1]->setText(QStringLiteral("保存(&S)"));
    FileTypeText = QStringLiteral("测试数据文件");
  } else {
    setWindowTitle(QStringLiteral("Test Data"));
    Command1[0]->setText(QStringLiteral("&Load"));
    Command1[1]->setText(QStringLiteral("&Save"));
    FileTypeText = QStringLiteral("Test Data File");
  }
  for (int i = 0; i < Count(); ++i) {
    const Profile::Box& b = profile_.boxes[static_cast<std::size_t>(i)];
    Label1[i]->setText(QString::fromUtf8(ModGlobeV::LangIndex == 1 ? b.english : b.chinese));
  }
  ModPubFun::SetOKCancelCaption(*this);
}

void FrmTestData::ShowByData() {
  for (int i = 0; i < Count(); ++i)
    Text1[i]->setText(QString::fromStdString(ModPubFun::ByteToHex(EditCopy[i])));
}

int FrmTestData::GetDataByShow() {
  for (int i = 0; i < Count(); ++i) {
    // With emptyBoxKeepsByte, an empty box leaves its byte unchanged. Otherwise an empty box fails
    // toUInt and is reported.
    if (profile_.emptyBoxKeepsByte && Text1[i]->text().isEmpty()) continue;
    bool ok = false;
    const uint v = Text1[i]->text().toUInt(&ok, 16);
    // Returns the first bad box's index, or -1 when all boxes are good. The bytes before a bad box
    // are already written into EditCopy. For example, "1FF" in a three-character box parses as 511
    // and is reported.
    if (!ok || v > 0xFF) return i;
    EditCopy[i] = static_cast<std::uint8_t>(v);
  }
  return -1;
}

void FrmTestData::ShowBadBox(int index) {
  platform::MsgBox(ModFunLang::GetLangText(8050), platform::vbOKOnly | platform::vbExclamation);
  // Focus moves only to a visible box; a bad hidden box is reported without moving focus.
  if (Text1[index]->isVisible()) {
    Text1[index]->setFocus();
    Text1[index]->selectAll();
  }
}

void FrmTestData::Command1_Click(int index) {
  platform::FileDialogRequest req;
  req.filter = (FileTypeText + QStringLiteral(" (*.ted)|*.ted")).toStdString();
  if (index == 0) {
    req.save = false;
    const std::string name = platform::ShowFileDialog(req);
    if (name.empty()) return;  // cancelled: nothing changes
    // Loaded bytes go into EditCopy, not into working; only OK carries them further.
    const ModTestData::FileResult r = ModTestData::LoadTestDataFile(name, EditCopy);
    if (r == ModTestData::FileResult::Failed ||
        (r == ModTestData::FileResult::Missing && profile_.missingFileIsError)) {
      platform::MsgBox(ModMain::LangText(ModMain::FileErrorText), platform::vbOKOnly);
      return;
    }
    // a file that is not there shows the copy again
    ShowByData();
  } else if (index == 1) {
    // The boxes are read first so the file holds what is shown, and a bad box stops the save
    // before any file dialog opens.
    const int bad = GetDataByShow();
    if (bad >= 0) {
      ShowBadBox(bad);
      return;
    }
    req.save = true;
    req.fileName = ModTestData::TestDataFileName;
    req.defaultExt = "ted";
    const std::string name = platform::ShowFileDialog(req);
    if (name.empty()) return;
    // Any result other than Done is reported as a file error.
    if (ModTestData::SaveTestDataFile(name, EditCopy) != ModTestData::FileResult::Done)
      platform::MsgBox(ModMain::LangText(ModMain::FileErrorText), platform::vbOKOnly);
  }
}

void FrmTestData::CommandOK_Click() {
  const int bad = GetDataByShow();
  if (bad >= 0) {
    ShowBadBox(bad);
    return;
  }
  // Copies as many bytes as both hold, so working keeps its own size.
  std::copy_n(EditCopy.begin(), std::min(EditCopy.size(), profile_.working.size()),
              profile_.working.begin());
  // stored runs after the copy, and only when it is set.
  if (profile_.stored) profile_.stored();
  accept();
}

void FrmTestData::CommandCancel_Click() { reject(); }

bool FrmTestData::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  // Events for objects other than the boxes get the default handling.
  if (!box) return QDialog::eventFilter(watched, event);
  if (event->type() == QEvent::FocusIn) {
    // select the whole text once the focus change has settled (a click would undo it at once)
    QTimer::singleShot(0, box, [box] {
      if (!box->text().isEmpty()) box->selectAll();
    });
  } else if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // The copy, paste and cut shortcuts are swallowed. Text that still arrives another way goes
    // through the validator.
    if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste) ||
        key->matches(QKeySequence::Cut))
      return true;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      // Enter moves focus to the next widget in tab order and is consumed, so it presses no
      // button.
      focusNextChild();
      return true;
    }
    // everything else: the validator lets only hexadecimal digits in, shown in upper case
  }
  return QDialog::eventFilter(watched, event);
}

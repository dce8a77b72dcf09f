#include "app/link/FrmTestData.h"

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

namespace {

constexpr int kCount = ModTestData::TestDataSize;

// Labels of the bytes: [i][0] English, [i][1] Chinese. Byte 0 keeps its design text "Freq".
const char* const kLabels[kCount][2] = {
    {"Freq", "Freq"},
    {"Power On", "功率开启"},
    {"VHF Frequency Adjust", "VHF频率调整"},
    {"VHF Higher Power", "VHF大高功率"},
    {"VHF High Power", "VHF小高功率"},
    {"VHF Middle Power", "VHF中功率"},
    {"VHF Low Power", "VHF低功率"},
    {"VHF Offset frequency of 25K", "VHF25K频偏"},
    {"VHF Offset frequency of 20K", "VHF20K频偏"},
    {"VHF Offset frequency of 12.5K", "VHF12.5K频偏"},
    {"VHF Microphone Sensitivity", "VHF麦克风灵敏度"},
    {"VHF CTCSS of 62Hz", "VHF 62Hz CTCSS"},
    {"VHF CTCSS of 131Hz", "VHF 131Hz CTCSS"},
    {"VHF CTCSS of 192Hz", "VHF 192Hz CTCSS"},
    {"VHF CTCSS of 254Hz", "VHF 254Hz CTCSS"},
    {"VHF SQL", "VHF 静噪"},
    {"UHF Frequency Adjust", "UHF频率调整"},
    {"UHF Higher Power", "UHF大高功率"},
    {"UHF High Power", "UHF小高功率"},
    {"UHF Middle Power", "UHF中功率"},
    {"UHF Low Power", "UHF低功率"},
    {"UHF Offset frequency of 25K", "UHF25K频偏"},
    {"UHF Offset frequency of 20K", "UHF20K频偏"},
    {"UHF Offset frequency of 12.5K", "UHF12.5K频偏"},
    {"UHF Microphone Sensitivity", "UHF麦克风灵敏度"},
    {"UHF CTCSS of 62Hz", "UHF 62Hz CTCSS"},
    {"UHF CTCSS of 131Hz", "UHF 131Hz CTCSS"},
    {"UHF CTCSS of 254Hz", "UHF 254Hz CTCSS"},
    {"UHF SQL", "UHF SQL"},
    {"UHF AGC", "UHF AGC"},
    {"VHF 1846 SQL Low", "VHF 1846 低噪"},
    {"UHF 1846 SQL Low", "UHF 1846 低噪"},
};

// Characters a box accepts: bytes 2 to 13 take two, the others three.
int MaxChars(int i) { return i >= 2 && i <= 13 ? 2 : 3; }

// Hexadecimal digits only, shown in upper case. Typed, pasted, dropped and input-method text all
// pass through it, so no way of entering text gets round the key filter's alphabet.
class HexValidator : public QValidator {
 public:
  using QValidator::QValidator;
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

FrmTestData::FrmTestData(QWidget* parent) : QDialog(parent) {
  setObjectName("FrmTestData");
  setModal(true);
  BuildControls();
  Form_Load();
}

void FrmTestData::BuildControls() {
  auto* validator = new HexValidator(this);
  for (int i = 0; i < kCount; ++i) {
    Text1[i] = new QLineEdit(this);
    Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
    Text1[i]->setMaxLength(MaxChars(i));
    Text1[i]->setValidator(validator);
    Text1[i]->setFixedWidth(Text1[i]->fontMetrics().horizontalAdvance(QStringLiteral("WWWW")));
    Text1[i]->installEventFilter(this);
    Label1[i] = new QLabel(this);
    Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
    Label1[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }

  // Bytes 2-31 in two columns: VHF on the left (rows 1-14, byte 30 in row 15), UHF on the right
  // (rows 1-14, byte 31 in row 15). Each label sits left of its box, right-aligned to it.
  Frame1 = new QGroupBox(this);
  auto* grid = new QGridLayout(Frame1);
  auto place = [&](int i, int row, int col) {
    grid->addWidget(Label1[i], row, col * 3, Qt::AlignRight);
    grid->addWidget(Text1[i], row, col * 3 + 1);
  };
  for (int r = 0; r < 14; ++r) {
    place(2 + r, r, 0);
    place(16 + r, r, 1);
  }
  place(30, 14, 0);
  place(31, 14, 1);
  grid->setColumnMinimumWidth(2, 20);

  // Bytes 0 and 1 are kept by the dialog like all others but not shown: the factory write takes
  // them over from the radio.
  for (int i = 0; i < 2; ++i) {
    Text1[i]->setVisible(false);
    Label1[i]->setVisible(false);
  }

  Command1[0] = new QPushButton(Frame1);
  Command1[1] = new QPushButton(Frame1);
  Command1[0]->setObjectName("Command1_0");
  Command1[1]->setObjectName("Command1_1");
  auto* fileRow = new QHBoxLayout;
  fileRow->addStretch();
  fileRow->addWidget(Command1[0]);
  fileRow->addWidget(Command1[1]);
  grid->addLayout(fileRow, 15, 0, 1, 6);

  CommandOK = new QPushButton(this);
  CommandCancel = new QPushButton(this);
  CommandOK->setObjectName("CommandOK");
  CommandCancel->setObjectName("CommandCancel");
  CommandOK->setDefault(false);
  CommandOK->setAutoDefault(false);
  CommandCancel->setAutoDefault(false);
  Command1[0]->setAutoDefault(false);
  Command1[1]->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(CommandOK);
  buttons->addWidget(CommandCancel);

  auto* main = new QVBoxLayout(this);
  main->addWidget(Frame1);
  main->addLayout(buttons);

  connect(Command1[0], &QPushButton::clicked, this, [this] { Command1_Click(0); });
  connect(Command1[1], &QPushButton::clicked, this, [this] { Command1_Click(1); });
  connect(CommandOK, &QPushButton::clicked, this, &FrmTestData::CommandOK_Click);
  connect(CommandCancel, &QPushButton::clicked, this, &FrmTestData::CommandCancel_Click);
}

void FrmTestData::Form_Load() {
  SetCaptions();
  EditCopy = ModTestData::TestData;
  ShowByData();
}

void FrmTestData::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) Form_Load();
  QDialog::showEvent(event);
}

void FrmTestData::SetCaptions() {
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
  Label1[0]->setText(QString::fromUtf8(kLabels[0][0]));
  for (int i = 1; i < kCount; ++i)
    Label1[i]->setText(QString::fromUtf8(kLabels[i][ModGlobeV::LangIndex == 1 ? 0 : 1]));
  ModPubFun::SetOKCancelCaption(*this);
}

void FrmTestData::ShowByData() {
  for (int i = 0; i < kCount; ++i)
    Text1[i]->setText(QString::fromStdString(ModPubFun::ByteToHex(EditCopy[i])));
}

int FrmTestData::GetDataByShow() {
  for (int i = 0; i < kCount; ++i) {
    bool ok = false;
    const uint v = Text1[i]->text().toUInt(&ok, 16);
    if (!ok || v > 0xFF) return i;
    EditCopy[i] = static_cast<std::uint8_t>(v);
  }
  return -1;
}

void FrmTestData::ShowBadBox(int index) {
  platform::MsgBox(ModFunLang::GetLangText(8050), platform::vbOKOnly | platform::vbExclamation);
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
    if (ModTestData::LoadTestDataFile(name, EditCopy) == ModTestData::FileResult::Failed) {
      platform::MsgBox(ModMain::LangText(ModMain::FileErrorText), platform::vbOKOnly);
      return;
    }
    // a file that is not there shows the copy again
    ShowByData();
  } else if (index == 1) {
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
  ModTestData::TestData = EditCopy;
  accept();
}

void FrmTestData::CommandCancel_Click() { reject(); }

bool FrmTestData::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (!box) return QDialog::eventFilter(watched, event);
  if (event->type() == QEvent::FocusIn) {
    // select the whole text once the focus change has settled (a click would undo it at once)
    QTimer::singleShot(0, box, [box] {
      if (!box->text().isEmpty()) box->selectAll();
    });
  } else if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste) ||
        key->matches(QKeySequence::Cut))
      return true;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      focusNextChild();
      return true;
    }
    // everything else: the validator lets only hexadecimal digits in, shown in upper case
  }
  return QDialog::eventFilter(watched, event);
}

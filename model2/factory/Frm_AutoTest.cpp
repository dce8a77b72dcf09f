#include "model2/factory/Frm_AutoTest.h"

#include "app/kit/Kit.h"
#include "model2/codec/ModComm.h"
#include "model2/codec/Mod_CommSpeed.h"
#include "model2/data/ModGlobeV.h"
#include "platform/FileDialog.h"

#include <QCheckBox>
#include <QPushButton>

namespace Model2 {

namespace {

// The captions of the selections, and the shown ones from the top.
const std::array<const char*, Mod_AutoTest::ExportFieldCount> kCaptions = {
    "信道", "AM", "收音机", "MSK", "整机功能", "组信道", "DTMF", "2Tone", "5Tone", "紧急报警",
    "通讯簿", "信道扫描信息"};
constexpr std::array<int, 8> kShown = {0, 4, 6, 7, 8, 11, 9, 10};

// The export file dialog keeps the name last chosen between uses.
std::string g_exportFileName;

}  // namespace

Frm_AutoTest::Frm_AutoTest(QWidget* parent) : KitDialog(parent) {
  setObjectName("Frm_AutoTest");
  setWindowTitle(QStringLiteral("电调生产频设置"));
  for (int i = 0; i < Mod_AutoTest::ExportFieldCount; ++i) {
    Check1[i] = new QCheckBox(QString::fromUtf8(kCaptions[i]), this);
    Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
    Check1[i]->hide();
  }
  double top = 240;
  for (int i : kShown) {
    kit::Place(Check1[i], 480, top, 2400, 300);
    Check1[i]->show();
    top += 400;
  }
  // the channels are always exported
  Check1[Mod_AutoTest::ExportChannels]->setEnabled(false);

  Command1 = new QPushButton(QStringLiteral("导出"), this);
  Command2 = new QPushButton(QStringLiteral("取消"), this);
  Command1->setObjectName("Command1");
  Command2->setObjectName("Command2");
  kit::Place(Command1, 3240, 240, 1215, 375);
  kit::Place(Command2, 3240, 780, 1215, 375);
  setFixedSize(kit::Twips(4800), kit::Twips(top + 240));

  connect(Command1, &QPushButton::clicked, this, &Frm_AutoTest::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &Frm_AutoTest::Command2_Click);
}

Frm_AutoTest::~Frm_AutoTest() { Unload(); }

void Frm_AutoTest::Form_Load() {
  Mod_CommSpeed::PackForRadio = false;
  Mod_AutoTest::ExportDialogOpen = true;
  FileFilter = "电调生产频 (*.EPM)|*.EPM";
  for (QCheckBox* c : Check1) kit::SetCheck(c, 0);
  kit::SetCheck(Check1[Mod_AutoTest::ExportChannels], 1);
}

void Frm_AutoTest::Form_Unload() {
  Mod_CommSpeed::PackForRadio = true;
  Mod_AutoTest::ExportDialogOpen = false;
}

void Frm_AutoTest::done(int result) {
  KitDialog::done(result);
  Unload();
}

void Frm_AutoTest::GetExportItems() {
  for (int i = 0; i < Mod_AutoTest::ExportFieldCount; ++i)
    Mod_AutoTest::ExportFields[static_cast<std::size_t>(i)] =
        static_cast<Integer>(kit::CheckValue(Check1[i]));
}

void Frm_AutoTest::Command1_Click() {
  GetExportItems();
  platform::FileDialogRequest req;
  req.save = true;
  req.filter = FileFilter;
  req.fileName = g_exportFileName;
  const std::string path = platform::ShowFileDialog(req);
  if (path.empty()) return;  // cancelled: no export, the dialog stays open
  g_exportFileName = path;

  ModComm::InitCommData();  // also clears the export map and rows
  ModGlobeV::CommDataOK = true;
  // A packing unit that fails has shown its message; nothing is written then and the dialog
  // stays open, so the data can be put right and exported again.
  if (!ModComm::SetCommData()) return;
  // A file error has shown its message; the dialog closes either way.
  Mod_AutoTest::SaveEPMFile(path);
  accept();
}

void Frm_AutoTest::Command2_Click() { reject(); }

}  // namespace Model2

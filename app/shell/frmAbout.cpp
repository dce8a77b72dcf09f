/*
 * Builds the modal About box. Its icon, title, version and description sit in a grid above a row
 * holding the notice and the OK and system-information buttons. Each caption starts as a text id
 * set as a tag. Form_Load applies the form language and then fills the title, version, description
 * and notice from the program title and the language texts. OK accepts the dialog. The other
 * button asks GetKeyValue for the tool's path, and when none comes back it shows a message and
 * leaves the box open.
 */
#include "app/shell/frmAbout.h"

#include "app/kit/Kit.h"
#include "app/kit/Module1.h"
#include "common/model/ModFunLang.h"
#include "platform/MsgBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using Module1::LangId;

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
  setObjectName("frmAbout");
  Module1::SetTag(this, LangId(5052));
  setModal(true);

  picIcon = new QLabel(this);
  QIcon icon = QApplication::windowIcon();
  // Falls back to a standard computer icon when the application has no window icon of its own.
  if (icon.isNull()) icon = style()->standardIcon(QStyle::SP_ComputerIcon);
  picIcon->setPixmap(icon.pixmap(48, 48));
  picIcon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

  lblTitle = new QLabel(this);
  lblVersion = new QLabel(this);
  lblDescription = new QLabel(this);
  lblDisclaimer = new QLabel(this);
  Module1::SetTag(lblTitle, LangId(1040));
  Module1::SetTag(lblVersion, LangId(1039));
  Module1::SetTag(lblDescription, LangId(1900));
  Module1::SetTag(lblDisclaimer, LangId(1038));
  lblDescription->setWordWrap(true);
  lblDisclaimer->setWordWrap(true);
  lblDescription->setMinimumWidth(320);

  cmdOK = new QPushButton(this);
  cmdSysInfo = new QPushButton(this);
  Module1::SetTag(cmdOK, LangId(101));
  Module1::SetTag(cmdSysInfo, LangId(1036));
  cmdOK->setDefault(true);

  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);

  auto* grid = new QGridLayout(this);
  // The icon spans rows 0 to 2 of column 0 beside the three text labels. The rule in row 3 and the
  // bottom row span both columns.
  grid->addWidget(picIcon, 0, 0, 3, 1);
  grid->addWidget(lblTitle, 0, 1);
  grid->addWidget(lblVersion, 1, 1);
  grid->addWidget(lblDescription, 2, 1);
  grid->addWidget(line, 3, 0, 1, 2);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(lblDisclaimer, 1);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdSysInfo);
  buttons->addStretch();
  bottom->addLayout(buttons);
  grid->addLayout(bottom, 4, 0, 1, 2);
  // Only column 1 stretches, so the icon column stays as wide as its 48-pixel picture.
  grid->setColumnStretch(1, 1);

  connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
  connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
  // Qt alone would press the focused auto-default button on every press of a held Enter,
  // auto-repeats included; this presses it once per hold.
  kit::EnterPressesButtons(this);
  // Runs last, once every tagged control exists, so applying the language reaches all of them.
  Form_Load();
}

void frmAbout::Form_Load() {
  Module1::ApplyFormLanguage(this);
  QFont big = lblTitle->font();
  // Four points above the label's own size, and bold: a 9-point font becomes 13-point.
  big.setPointSize(big.pointSize() + 4);
  big.setBold(true);
  lblTitle->setFont(big);
  // These texts are set after the language is applied, so they replace the captions the four
  // labels got from their tag ids.
  lblTitle->setText(QString::fromStdString(platform::AppTitle()));
  lblVersion->setText(QString::fromStdString(ModFunLang::GetLangText(2200)) + " " +
                      QCoreApplication::applicationVersion());
  lblDescription->setText(QString::fromStdString(ModFunLang::GetLangText(2101)));
  lblDisclaimer->setText(QString::fromStdString(ModFunLang::GetLangText(2100)));
}

void frmAbout::cmdOK_Click() { accept(); }

void frmAbout::cmdSysInfo_Click() { StartSysInfo(); }

bool frmAbout::GetKeyValue(const std::string&, const std::string&, const std::string&,
                           std::string& value) {
  value.clear();
  return false;
}

void frmAbout::StartSysInfo() {
  // The tool is found through the system's settings store, which this platform does not have:
  // the person is told that system information is not available, and the box stays open.
  std::string path;
  if (!GetKeyValue("HKEY_LOCAL_MACHINE", "SysInfoTool", "PATH", path) || path.empty())
    platform::MsgBox("此时系统信息不可用", platform::vbOKOnly);
}

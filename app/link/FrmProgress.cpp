/*
 * Runs a communication session behind a modal progress dialog that only the session can close.
 * exec defers StartSession into the dialog's own message loop. StartSession begins either the
 * calibration factory exchange or ModComm::StartComm, depending on CommMode, and the session ends
 * the dialog through Unload. Loaded() returns the dialog from construction until Unload or
 * destruction. reject and closeEvent refuse to close the dialog until unloaded_ is set.
 */
#include "app/link/FrmProgress.h"

#include "app/kit/Kit.h"
#include "common/link/ModCommFun.h"
#include "common/link/ModTestDataLink.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModMainText.h"
#include "common/model/ModTestData.h"
#include "platform/MsgBox.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace {
// Set in the constructor, and cleared in Unload and the destructor only when it still points at
// that dialog.
FrmProgress* g_loaded = nullptr;

// Each procedure of the dialog reports its own failure and carries on.
template <class F>
void Guarded(const char* message, F&& f) {
  // Only std::exception is caught, and the message is shown exactly as given. The guarded calls
  // nest: an error inside ChangShowByLanguage is reported by its own guard, and Form_Load then
  // goes on to justSize.
  try {
    f();
  } catch (const std::exception&) {
    platform::MsgBox(message, platform::vbOKOnly);
  }
}
}  // namespace

FrmProgress* FrmProgress::Loaded() { return g_loaded; }

FrmProgress::FrmProgress(QWidget* parent, bool cancelButton) : QDialog(parent) {
  setObjectName("FrmProgress");
  setModal(true);
  // a title but no close box
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label2 = new QLabel(this);
  Label2->setObjectName("Label2");
  // The label is wide enough for "100%" plus 4 pixels, so it does not resize as the value grows.
  Label2->setMinimumWidth(fontMetrics().horizontalAdvance("100%") + 4);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setMinimumWidth(320);
  if (cancelButton) {
    Command1 = new QPushButton("&Cancel", this);
    Command1->setObjectName("Command1");
    // With auto-default off, Qt's dialog handling of Enter does not make Cancel the default
    // button.
    Command1->setAutoDefault(false);
  }

  auto* top = new QHBoxLayout;
  top->addStretch();
  top->addWidget(Label1);  // justSize: the label stands just left of the percentage
  top->addSpacing(1);
  top->addWidget(Label2);
  auto* v = new QVBoxLayout(this);
  v->addLayout(top);
  v->addWidget(ProgressBar1);
  if (Command1) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addStretch();
    v->addLayout(buttons);
    connect(Command1, &QPushButton::clicked, this, &FrmProgress::Command1_Click);
  }
  // From here on Loaded() returns this dialog.
  g_loaded = this;
  kit::EnterPressesButtons(this);
  Form_Load();
}

FrmProgress::~FrmProgress() {
  if (g_loaded == this) g_loaded = nullptr;
}

void FrmProgress::Form_Load() {
  Guarded("ProgressForm_LoadError", [this] {
    ChangShowByLanguage();
    justSize();
    SetProgressValue(0);
  });
}

void FrmProgress::ChangShowByLanguage() {
  Guarded("ProgressChangShowByLanguageError", [this] {
    const int mode = ModCommFun::CommMode;
    // Only modes 1 and 2 index CommTitleText; any other mode leaves the title unset.
    if (mode == 1 || mode == 2)
      setWindowTitle(QString::fromStdString(ModMain::LangText(ModMain::CommTitleText[mode])));
    Label1->setText(QString::fromStdString(ModMain::LangText(ModMain::PercentText)));
  });
}

void FrmProgress::justSize() {
  Guarded("ProgressjustSizeError", [this] { Label1->adjustSize(); });
}

int FrmProgress::exec() {
  // A dialog that was unloaded before exec, for example by a session that already ended, returns
  // its result without being shown.
  if (unloaded_) return result();
  // the session starts once the dialog's own message loop runs, so that a session that ends at
  // once still finds a loop to end
  QTimer::singleShot(0, this, [this] { StartSession(); });
  return QDialog::exec();
}

void FrmProgress::StartSession() {
  // started_ stops a second exec from starting a second session.
  if (started_ || unloaded_) return;
  started_ = true;
  const int mode = ModCommFun::CommMode;
  ModCommFun::CalibrationLink* calibration = ModCommFun::Calibration();
  // A write with a calibration link in factory mode takes the factory exchange. Otherwise a read
  // or a write runs the normal session.
  if (mode == ModCommFun::ModeWrite && calibration && calibration->FactoryMode())
    calibration->StartFactoryComm();
  else if (mode == ModCommFun::ModeRead || mode == ModCommFun::ModeWrite)
    ModComm::StartComm();
  else
    Unload();  // nothing to run: no session can end the dialog
}

void FrmProgress::SetProgressValue(int value) {
  Guarded("SetProgressValueError", [this, value] {
    // For example, 130 shows 100 and "100%", and -5 shows 0 and "0%".
    const int v = std::clamp(value, 0, 100);
    ProgressBar1->setValue(v);
    Label2->setText(QString::number(v) + "%");
  });
}

void FrmProgress::Unload() {
  if (unloaded_) return;
  // The flag is set before done, so the close guards below let the dialog go and a second Unload
  // does nothing.
  unloaded_ = true;
  if (g_loaded == this) g_loaded = nullptr;
  done(QDialog::Accepted);
}

void FrmProgress::Command1_Click() { ModCommFun::CommCancel = true; }

void FrmProgress::reject() {
  // Escape, and any other reject, is ignored until Unload.
  if (unloaded_) QDialog::reject();
}

void FrmProgress::closeEvent(QCloseEvent* e) {
  // A close request is refused until the session has unloaded the dialog.
  if (!unloaded_) e->ignore();
  else QDialog::closeEvent(e);
}

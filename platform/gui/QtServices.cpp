/*
 * Provides the Qt message-box, file-dialog and printer-dialog handlers and installs them as the
 * platform's services. Each handler turns its request into a modal Qt dialog parented to the
 * active window, then maps the outcome back to what the request expects: a vb result code, a
 * chosen path, or whether the dialog was confirmed.
 */
#include "platform/gui/QtServices.h"

#include "platform/FileDialog.h"
#include "platform/MsgBox.h"
#include "platform/gui/PrintDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>

#include <algorithm>

namespace platform {
namespace {

// A message box is as wide as its text needs, which for a short text leaves the title cut short
// in the frame. The box is widened so the title shows whole: its width in a bold title font
// plus the frame's icon and buttons, but never wider than the screen.
void FitTitle(QMessageBox& box) {
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);
  constexpr int kTitleBarExtras = 150;  // icon, minimise, maximise and close buttons, margins
  int width = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + kTitleBarExtras;
  if (const QScreen* screen = box.screen())
    width = std::min(width, screen->availableGeometry().width());
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  // The spacer spans a new bottom row of the box's grid, forcing at least that width; a box
  // without a grid layout keeps its own size.
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                grid->rowCount(), 0, 1, grid->columnCount());
}

int showMessage(const MsgBoxRequest& r) {
  QMessageBox box(QApplication::activeWindow());
  box.setText(QString::fromStdString(r.text));
  box.setWindowTitle(QString::fromStdString(r.title));
  // The icon comes from the style's 0x70 bits and the button set from its low three bits, so one
  // style value can carry both.
  switch (r.style & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
  }
  struct B { QMessageBox::StandardButton b; int result; };
  std::vector<B> buttons;
  switch (r.style & 7) {
    case vbOKCancel: buttons = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
    case vbAbortRetryIgnore:
      buttons = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry},
                 {QMessageBox::Ignore, vbIgnore}};
      break;
    case vbYesNoCancel:
      buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo},
                 {QMessageBox::Cancel, vbCancel}};
      break;
    case vbYesNo: buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
    case vbRetryCancel:
      buttons = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
      break;
    default: buttons = {{QMessageBox::Ok, vbOK}}; break;
  }
  QMessageBox::StandardButtons set;
  for (auto& b : buttons) set |= b.b;
  box.setStandardButtons(set);
  // The first button of each set is the default: OK, Abort, Yes or Retry.
  box.setDefaultButton(buttons.front().b);
  FitTitle(box);
  const int clicked = box.exec();
  // exec() returns the clicked standard button, which is looked up in the set to give its vb
  // result.
  for (auto& b : buttons)
    if (clicked == b.b) return b.result;
  // closing the box with Escape or the window button gives Cancel where there is one
  for (auto& b : buttons)
    if (b.result == vbCancel) return vbCancel;
  // A set without Cancel reports its first button when the box is closed without a click.
  return buttons.front().result;
}

// Turns "Name|pattern" pairs into Qt's form, e.g. "Text|*.txt;*.log" gives "Text (*.txt *.log)"; a
// name already holding "(" is kept as is, and a trailing name without a pattern is dropped.
QString qtFilter(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split('|');
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString name = parts[i];
    const QString pattern = QString(parts[i + 1]).replace(';', ' ');
    if (!name.contains('(')) name += " (" + pattern + ")";
    out << name;
  }
  return out.join(";;");
}

std::string showFileDialog(const FileDialogRequest& r) {
  QFileDialog dlg(QApplication::activeWindow(), QString::fromStdString(r.title),
                  QString::fromStdString(r.initialDir), qtFilter(r.filter));
  dlg.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dlg.setFileMode(r.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // The dialog itself asks nothing about overwriting a file that already exists.
  dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (!r.defaultExt.empty()) dlg.setDefaultSuffix(QString::fromStdString(r.defaultExt));
  if (!r.fileName.empty()) dlg.selectFile(QString::fromStdString(r.fileName));
  // A cancelled dialog or an empty selection gives an empty path.
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
  return dlg.selectedFiles().front().toStdString();
}

bool showPrintDialog(const PrintDialogRequest& r) {
  // Without a printer there is nothing to show or change, so the dialog counts as cancelled.
  if (!r.printer) return false;
  if (r.kind == PrintDialogRequest::PageSetup) {
    QPageSetupDialog dlg(r.printer, QApplication::activeWindow());
    return dlg.exec() == QDialog::Accepted;
  }
  QPrintDialog dlg(r.printer, QApplication::activeWindow());
  return dlg.exec() == QDialog::Accepted;
}

}  // namespace

void InstallQtServices() {
  // Each setter replaces whatever handler was installed before, such as a test's scripted
  // responder.
  SetMsgBoxHandler(showMessage);
  SetFileDialogHandler(showFileDialog);
  SetPrintDialogHandler(showPrintDialog);
}

}  // namespace platform

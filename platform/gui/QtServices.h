#pragma once
// Installs the real message-box, file-dialog and printer-dialog services (QMessageBox,
// QFileDialog, QPrintDialog and QPageSetupDialog).
class QWidget;

namespace platform {
void InstallQtServices();
}  // namespace platform

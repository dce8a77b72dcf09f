#pragma once
// Installs the real message-box and file-dialog services (QMessageBox, QFileDialog).
class QWidget;

namespace platform {
void InstallQtServices();
}  // namespace platform

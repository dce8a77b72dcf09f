/*
 * Sends each file dialog request to one process-wide handler; with none installed, the answer is
 * an empty string, which callers read as cancelled.
 */
#include "platform/FileDialog.h"

namespace platform {
namespace {
FileDialogHandler& handler() {
  static FileDialogHandler h;
  return h;
}
}  // namespace

std::string ShowFileDialog(const FileDialogRequest& r) {
  if (handler()) return handler()(r);
  return {};
}

FileDialogHandler SetFileDialogHandler(FileDialogHandler h) {
  FileDialogHandler old = std::move(handler());
  handler() = std::move(h);
  return old;
}

}  // namespace platform

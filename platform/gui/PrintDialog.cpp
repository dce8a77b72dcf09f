/*
 * Holds one process-wide print-dialog handler in a function-local static; SetPrintDialogHandler
 * swaps it and returns the old one so it can be restored.
 */
#include "platform/gui/PrintDialog.h"

namespace platform {
namespace {
PrintDialogHandler& handler() {
  static PrintDialogHandler h;
  return h;
}
}  // namespace

bool ShowPrintDialog(const PrintDialogRequest& r) {
  if (handler()) return handler()(r);
  return false;
}

PrintDialogHandler SetPrintDialogHandler(PrintDialogHandler h) {
  PrintDialogHandler old = std::move(handler());
  handler() = std::move(h);
  return old;
}

}  // namespace platform

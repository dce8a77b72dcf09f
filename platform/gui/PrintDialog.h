#pragma once
// The common printer dialog and printer-setup dialog on a QPrinter. Everything that shows one goes
// through ShowPrintDialog(); tests install a scripted responder instead of showing anything.
#include <functional>

class QPrinter;

namespace platform {

struct PrintDialogRequest {
  enum Kind { Printer, PageSetup };
  Kind kind = Printer;
  QPrinter* printer = nullptr;  // the dialog reads and changes its settings
};

// Returns true when the person confirmed the dialog, false when they cancelled it.
using PrintDialogHandler = std::function<bool(const PrintDialogRequest&)>;

// Asks the installed handler; without one nothing is shown and the dialog counts as cancelled.
bool ShowPrintDialog(const PrintDialogRequest& r);
PrintDialogHandler SetPrintDialogHandler(PrintDialogHandler h);

}  // namespace platform

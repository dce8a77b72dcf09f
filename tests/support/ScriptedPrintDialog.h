#pragma once
// Answers the printer and printer-setup dialogs from a script and records every one shown. Each
// scripted answer may change the printer's settings first, as a person would in the dialog.
#include "platform/gui/PrintDialog.h"

#include <QPrinter>
#include <QString>

#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace testenv {

class ScriptedPrintDialog {
 public:
  using Answer = std::function<bool(QPrinter&)>;

  ScriptedPrintDialog() {
    old_ = platform::SetPrintDialogHandler([this](const platform::PrintDialogRequest& r) {
      shown.push_back(r.kind);
      if (answers_.empty()) return fallback;
      Answer a = std::move(answers_.front());
      answers_.pop_front();
      return a(*r.printer);
    });
  }
  ~ScriptedPrintDialog() { platform::SetPrintDialogHandler(std::move(old_)); }

  // Confirms (true) or cancels (false) the next dialog without changing anything.
  void answer(bool ok) {
    answers_.push_back([ok](QPrinter&) { return ok; });
  }
  void answerWith(Answer a) { answers_.push_back(std::move(a)); }
  // Confirms the next printer dialog with "print to this PDF file".
  void answerPdf(const QString& path) {
    answers_.push_back([path](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(path);
      return true;
    });
  }

  std::vector<platform::PrintDialogRequest::Kind> shown;
  bool fallback = true;  // the answer when the script is empty

 private:
  std::deque<Answer> answers_;
  platform::PrintDialogHandler old_;
};

}  // namespace testenv

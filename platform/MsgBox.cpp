/*
 * Answers every message box through one process-wide handler and fills in the stored application
 * title when a message gives none; without a handler, the first button of the style's set is
 * returned.
 */
#include "platform/MsgBox.h"

namespace platform {
namespace {
MsgBoxHandler& handler() {
  static MsgBoxHandler h;
  return h;
}
std::string& title() {
  static std::string t;
  return t;
}
// Without a display and without a responder, a message answers with its first button.
int defaultAnswer(int style) {
  // Only the low three bits pick the button set and icon bits are ignored, so vbYesNo plus
  // vbQuestion (4 + 32 = 36) gives vbYes.
  switch (style & 7) {
    case vbOKCancel: return vbOK;
    case vbAbortRetryIgnore: return vbAbort;
    case vbYesNoCancel:
    case vbYesNo: return vbYes;
    case vbRetryCancel: return vbRetry;
    default: return vbOK;
  }
}
}  // namespace

int MsgBox(const std::string& text, int style, const std::string& t) {
  MsgBoxRequest r{text, style, t.empty() ? title() : t};
  if (handler()) return handler()(r);
  return defaultAnswer(style);
}

MsgBoxHandler SetMsgBoxHandler(MsgBoxHandler h) {
  MsgBoxHandler old = std::move(handler());
  handler() = std::move(h);
  return old;
}

void SetAppTitle(const std::string& t) { title() = t; }
const std::string& AppTitle() { return title(); }

}  // namespace platform

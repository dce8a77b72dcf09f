#pragma once
// Message boxes with the classic button sets, icons and results. Everything that shows a message
// goes through MsgBox(); tests install a scripted responder instead of showing anything.
#include <functional>
#include <string>

namespace platform {

enum MsgBoxStyle : int {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbAbortRetryIgnore = 2,
  vbYesNoCancel = 3,
  vbYesNo = 4,
  vbRetryCancel = 5,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
};

enum MsgBoxResult : int {
  vbOK = 1,
  vbCancel = 2,
  vbAbort = 3,
  vbRetry = 4,
  vbIgnore = 5,
  vbYes = 6,
  vbNo = 7,
};

struct MsgBoxRequest {
  std::string text;   // UTF-8
  int style = 0;      // buttons + icon
  std::string title;  // UTF-8; empty = application title
};

using MsgBoxHandler = std::function<int(const MsgBoxRequest&)>;

// Shows the message (or asks the installed handler) and returns the button pressed.
int MsgBox(const std::string& text, int style = vbOKOnly, const std::string& title = {});

// Installs the handler that answers every message box; returns the previous one.
MsgBoxHandler SetMsgBoxHandler(MsgBoxHandler h);

// The application title used when a message gives none.
void SetAppTitle(const std::string& title);
const std::string& AppTitle();

}  // namespace platform

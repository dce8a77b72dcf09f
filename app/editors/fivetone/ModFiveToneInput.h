#pragma once
// What the five-tone dialogs' boxes share: the clipboard keys they drop, the hexadecimal filter of
// code boxes, when a box counts as left, and the single-byte texts of the records as shown.
#include "app/kit/Kit.h"

#include <QString>

#include <string>

class QEvent;
class QWidget;

namespace ModFiveToneInput {

// Ctrl+C, Ctrl+V and Ctrl+X do nothing in the box; every other way of pasting still goes through
// the box's character filter.
void DropCtrlCVX(QWidget* box);

// Hexadecimal digits, lower-case letters raised.
kit::CharFilter HexDigits();

// Whether a focus-out event leaves the box for another control: the window losing activation or
// a list opening its popup does not.
bool LeavesBox(const QEvent* e);

// Record texts (single-byte code page) as shown, and back.
QString Ansi(const std::string& s);
std::string ToAnsi(const QString& s);

}  // namespace ModFiveToneInput

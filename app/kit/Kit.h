#pragma once
// What every dialog's controls share: places and sizes in twips, labels aligned before their
// inputs, Enter moving on like Tab or pressing a focused button, select-all on focus, character
// filters that hold for every way text gets into a box, clipboard keys and context menus
// switched off per box, two-state check boxes, and the option-text lookup.
#include <QChar>
#include <QString>

#include <functional>

class QCheckBox;
class QColor;
class QLabel;
class QLineEdit;
class QWidget;

namespace kit {

// A new control of type W in parent, named for the tests and the layout code.
template <class W>
W* Make(QWidget* parent, const QString& name) {
  auto* w = new W(parent);
  w->setObjectName(name);
  return w;
}

// Twips (1/1440 inch) to pixels of the screen in use.
int Twips(double twips);
// Moves and sizes a control, in twips from the top-left corner of its container.
void Place(QWidget* w, double left, double top, double width, double height);
// Sizes the label to its text and moves it onto its control's row so that it ends gapTwips
// before the control.
void AlignLabel(QLabel* label, const QWidget* control, double gapTwips);

// Enter or Return (keypad included) in the control moves the focus on as Tab does; the Enter
// itself goes nowhere.
void EnterAsTab(QWidget* control);
// Enter or Return (keypad included) on a focused push button of the window presses it as Space
// does, whether or not the button is the dialog's default: the button goes down on the press and
// is clicked on the release, if it is still down. Enter held down clicks once, on the last
// release: auto-repeats do nothing, also an unmarked press carrying the timestamp of the release
// before it (X11 sends such pairs while the focus moves between windows, into a box the click
// opened or back from it). A release whose press went to another widget clicks nothing, and a
// button that loses the focus before the release goes up without a click. A disabled or hidden
// button does nothing, and a button that takes Enter as Tab (EnterAsTab, in either order) keeps
// moving the focus on. Covers the buttons the window holds when called; calling it again adds
// those made since.
void EnterPressesButtons(QWidget* window);
// The box selects all its text whenever it gets the focus.
void SelectAllOnFocus(QLineEdit* box);

// The character to insert for a character offered, or a null QChar to refuse it.
using CharFilter = std::function<QChar(QChar)>;
// What is inserted at pos into the text before, given the text offered there.
using InsertFilter =
    std::function<QString(const QString& before, int pos, const QString& inserted)>;

// Every text that enters the box (typed, pasted by key or menu, middle-click, drag and drop,
// input method) goes through the filter character by character; maxLen (when >= 0) bounds how
// long an insertion can make the text. Text set by code is shown as it is.
void SetCharFilter(QLineEdit* box, CharFilter filter, int maxLen = -1);
void SetInsertFilter(QLineEdit* box, InsertFilter filter);
// Applies a CharFilter and a length bound to one insertion.
QString FilterInsert(const QString& before, const QString& inserted, const CharFilter& filter,
                     int maxLen);

// Ready-made filters: printable ASCII (32-126); decimal digits; the given characters (letters
// raised to upper case first when raiseCase); the characters of names and of texts the radio
// shows (printable ASCII without "\" and "~").
CharFilter Ascii();
CharFilter Digits();
CharFilter Chars(const QString& allowed, bool raiseCase);
CharFilter NameChars();

// A one-character box that hands the focus on: a printable character typed that chars takes
// (without Ctrl or Meta) first goes to the box, whose own filters decide what is inserted, and
// then the focus moves on as a Tab keystroke would, also when the box was full. Editing keys
// and refused characters keep the focus. Install it after the box's other key handling.
void TabAfterTypedChar(QLineEdit* box, CharFilter chars);

// Drops the copy, paste and cut keystrokes in the control (Ctrl+C/V/X, Shift+Insert,
// Ctrl+Insert, Shift+Delete).
void BlockClipboardKeys(QWidget* control);
// The right mouse button opens no context menu in the control.
void NoContextMenu(QWidget* control);

// Contrast ratio of two colours, 1 (the same) to 21 (black on white), from their relative
// luminance.
double ContrastRatio(const QColor& a, const QColor& b);
// A control that is there only to be read (disabled, so that nothing can change it) keeps the
// look of a disabled control but draws its text readable: its palette's disabled text colours
// become the lightest grey between its enabled text colour and its disabled background whose
// contrast against every disabled background is at least 7:1.
void ReadableWhenDisabled(QWidget* control);

// Check boxes have two states: ticked for 1, unticked for any other value.
void SetCheck(QCheckBox* box, int value);
int CheckValue(const QCheckBox* box);

// Text of id in section "OPTION" of the current language file, read at each call.
QString OptionText(int id);
// Text of id in section "OTHER".
QString LangText(int id);

}  // namespace kit

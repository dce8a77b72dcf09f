#pragma once
// Key handling of the function-option dialogs (both models' FrmOption): the one-character boxes
// of the power-on text, the digit boxes of the password and the scrambler frequencies, Enter
// moving on in lists and check boxes, and Cancel.
#include <QChar>

class QDialog;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ModOptionKeys {

// What a power-on text box takes: the characters 32 to 125 except "\" (so no "~" and nothing
// beyond ASCII, which is all the radio's text field holds); a null QChar refuses the character.
QChar PowerOnTextChar(QChar c);

// A power-on text box: one character, taken through PowerOnTextChar however it comes in; the
// copy, paste and cut keys do nothing; Enter moves on as Tab does; a character typed that the box
// takes moves the focus on to the next control as Tab does (also when the box was full);
// Backspace and the other editing keys keep the focus; the box selects all on getting the focus.
void SetPowerOnTextBox(QLineEdit* box);

// A digit box (power-on password, scrambler frequency): the digits 0 to 9 only, at most maxLen
// characters, however they come in; the copy, paste and cut keys do nothing; Enter moves on as
// Tab does; the box selects all on getting the focus.
void SetDigitBox(QLineEdit* box, int maxLen);

// Enter in a list or check box moves the focus on as Tab does; other keys act as usual.
void SetEnterMovesOn(QWidget* control);

// Cancel closes the dialog and stores nothing; the close box and Escape do the same.
void SetCancel(QDialog* dialog, QPushButton* cancel);

}  // namespace ModOptionKeys

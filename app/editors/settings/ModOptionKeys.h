#pragma once
// Key handling of the function-option dialogs (both models' FrmOption): the one-character boxes
// of the power-on text, the digit boxes of the password and the scrambler frequencies, Enter
// moving on in lists and check boxes, and Cancel; and the steps both dialogs take to fill their
// lists and to show and store the power-on text and password.
#include <QChar>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <span>
#include <string>

class QComboBox;
class QDialog;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ModOptionKeys {

// A power-on text box: one character of kit::NameChars (the characters 32 to 125 except "\", so
// nothing beyond ASCII, which is all the radio's text field holds) however it comes in; the copy,
// paste and cut keys do nothing; Enter moves on as Tab does; a character typed that the box takes
// moves the focus on to the next control as Tab does (also when the box was full); Backspace and
// the other editing keys keep the focus; the box selects all on getting the focus.
void SetPowerOnTextBox(QLineEdit* box);

// A digit box (power-on password, scrambler frequency): the digits 0 to 9 only, at most maxLen
// characters, however they come in; the copy, paste and cut keys do nothing; Enter moves on as
// Tab does; the box selects all on getting the focus.
void SetDigitBox(QLineEdit* box, int maxLen);

// Enter in a list or check box moves the focus on as Tab does; other keys act as usual.
void SetEnterMovesOn(QWidget* control);

// Cancel closes the dialog and stores nothing; the close box and Escape do the same.
void SetCancel(QDialog* dialog, QPushButton* cancel);

// The language texts of the ids, in order; the numbers from..to as decimal text.
QStringList Texts(std::initializer_list<int> ids);
QStringList Numbers(int from, int to);
// Replaces the list's items.
void Fill(QComboBox* list, const QStringList& items);

// Fixed texts hold single bytes: each byte is one character of a box and comes back unchanged.
QString BytesToBox(const std::string& bytes);
std::string BoxToBytes(const QString& text);
// The power-on text of a record into its boxes, one character each (trailing blanks removed and
// cut at a NUL first); a blank shows as an empty box.
void ShowPowerOnText(std::span<QLineEdit* const> boxes, const std::string& fixedText);
// The boxes joined in order, an empty box giving a blank.
std::string PowerOnTextOf(std::span<QLineEdit* const> boxes);
// The password box as its field of the given length stores it: a shorter password ends with one
// NUL (the field fills the rest with blanks), a longer one is cut by the field.
std::string PasswordField(const QString& box, std::size_t length);

}  // namespace ModOptionKeys

#pragma once
// Input rules of the channel editors that do not depend on one dialog: the characters each kind
// of box takes, the keyboard behaviour of text boxes, lists, check boxes and buttons, the squelch
// modes that the tone and signalling choices offer, and the range in which AM may be chosen.
// Each helper takes the controls it works on, so every channel editor can share them.
#include "app/kit/Kit.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

namespace ModCHEditInput {

// Frequency and tone boxes: "0" to "9" and ".".
kit::CharFilter FreqChars();
// Name character boxes: printable ASCII except "\" and "~".
kit::CharFilter NameChars();

// What every text box of a channel editor does: Enter moves on as Tab, the copy, paste and cut
// keys do nothing, the whole text is selected when the box gets the focus, and only the box's
// characters get in, however they are offered (at most maxLen characters when maxLen >= 0).
void SetupTextBox(QLineEdit* box, kit::CharFilter chars, int maxLen);
// A typed character that the box takes moves the focus on as Tab, after it is inserted, so a
// name is typed character by character from box to box.
void TabAfterTypedChar(QLineEdit* box, kit::CharFilter chars);

// "#.0" of a tone in tenths of a hertz: 1511 gives "151.1", 885 "88.5", 0 ".0".
QString TenthsText(int tenths);
// A tone text in hertz as tenths, rounded to the nearest tenth (half away from zero); 0 when the
// text is not a number.
int TextToTenths(const QString& text);

// Writes entry n of a list; a list holding n entries grows by it.
void SetItem(QComboBox* list, int n, const QString& text);
// The selected position; 0 when nothing is selected.
int Position(const QComboBox* list);
// Selects a position; a position outside the list selects the first entry (none in an empty list).
void SelectPosition(QComboBox* list, int position);

// The squelch modes a channel's choices offer. full holds the five modes and keeps the chosen
// one; shown gets the modes allowed: mode 0 always, mode 1 with a tone on the deciding side,
// mode 2 with a signalling, all five with both. The deciding side is the transmit tone type
// while reverse is 1, the receive tone type while it is 0; any other reverse value offers only
// mode 0 and selects nothing. The chosen mode stays selected when it is still offered, else the
// first entry is.
void RebuildSquelchList(QComboBox* shown, QComboBox* full, int reverse, const QComboBox* rxToneType,
                        const QComboBox* txToneType, const QComboBox* signalling);

// AM may be chosen for a receive frequency text from 100 MHz up to below 200 MHz.
bool IsAmBand(const QString& rxText);

}  // namespace ModCHEditInput

#pragma once
// Puts language texts onto a whole window from the text ids its controls carry, and gives the
// window and its controls the font the language file names.
//
// Where a control carries its id:
//   - the window, labels, buttons and other controls: the dynamic property "Tag" (text);
//   - menu items (QAction in a menu): "Tag", or a numeric caption that is then copied into "Tag";
//   - tool bars: each button's tool tip;
//   - tab bars: each tab's data ("Tag") and tool tip;
//   - any other control: the number at the start of its "Tag" and of its tool tip.
#include <QString>

class QObject;
class QWidget;

namespace Module1 {

// Marks a literal text id set on a control, so the id check of the language files finds it.
constexpr int LangId(int id) noexcept { return id; }

// The id a control carries in its Tag.
void SetTag(QObject* o, int id);
QString Tag(const QObject* o);

// Applies texts and font to the window and to each of its controls. Never fails: a step that
// cannot be done (missing or non-numeric id, a control without the property) is skipped.
void ApplyFormLanguage(QWidget* window);

// Window geometry is kept in twips (1/1440 inch).
double TwipsPerPixel();
int TwipsToPixels(double twips);
double PixelsToTwips(int pixels);

}  // namespace Module1

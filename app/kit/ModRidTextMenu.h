#pragma once
// Keeps chosen text boxes from opening a context menu on the right mouse button: the right
// button does nothing in a hooked box; the left button and the keyboard work as usual.
class QWidget;

namespace ModRidTextMenu {

void HookTextMenu(QWidget* textBox);
void UnhookTextMenu(QWidget* textBox);

}  // namespace ModRidTextMenu

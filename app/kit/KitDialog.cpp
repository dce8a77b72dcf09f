/*
 * Load-once frame: Load clears each button's default flags before and after Form_Load, then hands
 * the buttons to kit::EnterPressesButtons; Unload resets the flag.
 */
#include "app/kit/KitDialog.h"

#include "app/kit/Kit.h"

#include <QPushButton>

KitDialog::KitDialog(QWidget* parent) : QDialog(parent) {}

void KitDialog::Load() {
  if (loaded_) return;
  // Set first, so a Load reached from inside Form_Load returns at once.
  loaded_ = true;
  for (QPushButton* b : findChildren<QPushButton*>()) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  Form_Load();
  // buttons made by the load itself
  for (QPushButton* b : findChildren<QPushButton*>()) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  kit::EnterPressesButtons(this);
}

void KitDialog::Unload() {
  if (!loaded_) return;
  loaded_ = false;
  Form_Unload();
  hide();
}

int KitDialog::Show() {
  Load();
  return exec();
}

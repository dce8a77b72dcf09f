/*
 * Sets up the option dialogs' boxes through kit key and character helpers, and moves text between
 * one-byte fixed fields and the boxes. ShowPowerOnText spreads a record's power-on text over one
 * box per character. PowerOnTextOf joins the boxes back into the text. Both pass each character
 * through the Latin-1 pair BytesToBox and BoxToBytes.
 */
#include "app/editors/settings/ModOptionKeys.h"

#include "app/kit/Kit.h"
#include "common/model/ModShowFreFun.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace ModOptionKeys {

void SetPowerOnTextBox(QLineEdit* box) {
  if (!box) return;
  kit::BlockClipboardKeys(box);
  kit::SetCharFilter(box, kit::NameChars(), 1);
  kit::EnterAsTab(box);
  kit::SelectAllOnFocus(box);
  kit::TabAfterTypedChar(box, kit::NameChars());
}

void SetDigitBox(QLineEdit* box, int maxLen) {
  if (!box) return;
  kit::BlockClipboardKeys(box);
  kit::SetCharFilter(box, kit::Digits(), maxLen);
  kit::EnterAsTab(box);
  kit::SelectAllOnFocus(box);
}

void SetEnterMovesOn(QWidget* control) { kit::EnterAsTab(control); }

void SetCancel(QDialog* dialog, QPushButton* cancel) {
  if (!dialog || !cancel) return;
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
}

QStringList Texts(std::initializer_list<int> ids) {
  QStringList l;
  for (int id : ids) l << kit::LangText(id);
  return l;
}

QStringList Numbers(int from, int to) {
  QStringList l;
  for (int n = from; n <= to; ++n) l << QString::number(n);
  return l;
}

void Fill(QComboBox* list, const QStringList& items) {
  list->clear();
  list->addItems(items);
}

// Latin-1 maps each byte 0-255 to exactly one character, so toLatin1 on the box text gives the
// same bytes back.
QString BytesToBox(const std::string& bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string BoxToBytes(const QString& text) { return text.toLatin1().toStdString(); }

void ShowPowerOnText(std::span<QLineEdit* const> boxes, const std::string& fixedText) {
  std::string t = ModShowFreFun::GetFixedText(fixedText);
  // Pads with blanks, or cuts, to the box count, so t[i] is in range for every box. For example
  // "AB" with four boxes becomes "AB  ", and the last two boxes are left empty.
  t.resize(boxes.size(), ' ');
  for (std::size_t i = 0; i < boxes.size(); ++i)
    boxes[i]->setText(t[i] == ' ' ? QString() : BytesToBox(std::string(1, t[i])));
}

std::string PowerOnTextOf(std::span<QLineEdit* const> boxes) {
  std::string text;
  for (QLineEdit* box : boxes) {
    // Only the first byte of a box is kept. An empty box adds a blank, so later characters keep
    // their positions.
    const std::string c = BoxToBytes(box->text());
    text += c.empty() ? std::string(" ") : c.substr(0, 1);
  }
  return text;
}

std::string PasswordField(const QString& box, std::size_t length) {
  std::string password = BoxToBytes(box);
  // At most one NUL is added, and only to a shorter password. A password of length bytes or more
  // gets none.
  if (password.size() < length) password += '\0';
  return password;
}

}  // namespace ModOptionKeys

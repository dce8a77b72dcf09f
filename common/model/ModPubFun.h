#pragma once
// Small helpers every dialog shares: OK/Cancel captions, combo-box item look-ups, and the code
// texts of DTMF and five-tone signalling.
//
// The list helpers work on anything shaped like a combo box: count(), itemText(i),
// currentIndex(), setCurrentIndex(i) and addItem(text); item texts may be std::string or
// QString, compared exactly (case-sensitive).
#include "common/model/ModFunLang.h"

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

namespace ModPubFun {

namespace detail {
// Emptiness of a text given as std::string, QString or a C string.
template <class Text>
bool IsEmptyText(const Text& t) {
  if constexpr (std::is_array_v<Text>)
    return t[0] == '\0';
  else if constexpr (std::is_pointer_v<Text>)
    return t == nullptr || t[0] == '\0';
  else if constexpr (requires { t.isEmpty(); })
    return t.isEmpty();
  else
    return t.empty();
}
}  // namespace detail

// Sets the captions of the form's CommandOK and CommandCancel buttons to texts 101 and 102.
template <class Form>
void SetOKCancelCaption(Form& form) {
  form.CommandOK->setText(ModFunLang::GetLangText(101).c_str());
  form.CommandCancel->setText(ModFunLang::GetLangText(102).c_str());
}

// The item at position; the first item when position is outside the list; empty for no items.
template <class Combo>
auto GetComboItem(const Combo& combo, int position) {
  using T = decltype(combo.itemText(0));
  int n = combo.count();
  if (n <= 0) return T{};
  if (position < 0 || position >= n) position = 0;
  return combo.itemText(position);
}

// The first item equal to text; the first item when none is; empty for no items.
template <class Combo, class Text>
auto FindComboItem(const Combo& combo, const Text& text) {
  using T = decltype(combo.itemText(0));
  int n = combo.count();
  if (n <= 0) return T{};
  for (int i = 0; i < n; ++i)
    if (combo.itemText(i) == text) return combo.itemText(i);
  return combo.itemText(0);
}

// Selects the item FindComboItem gives; no selection (-1) when that is empty.
template <class Combo, class Text>
void SelectComboText(Combo& combo, const Text& text) {
  auto item = FindComboItem(combo, text);
  if (detail::IsEmptyText(item)) {
    combo.setCurrentIndex(-1);
    return;
  }
  for (int i = 0; i < combo.count(); ++i)
    if (combo.itemText(i) == item) {
      combo.setCurrentIndex(i);
      return;
    }
}

// Selects, by its text, the item GetComboItem gives for position (the first of equal texts).
template <class Combo>
void SelectComboItem(Combo& combo, int position) {
  SelectComboText(combo, GetComboItem(combo, position));
}

// Selects the item at position; the first item when position lies outside the list; no
// selection for an empty list.
template <class Combo>
void SelectComboIndex(Combo& combo, int position) {
  const int n = combo.count();
  combo.setCurrentIndex(n <= 0 ? -1 : (position >= 0 && position < n ? position : 0));
}

// The selected position; 0 when nothing is selected.
template <class Combo>
int ComboPosition(const Combo& combo) {
  return combo.currentIndex() < 0 ? 0 : combo.currentIndex();
}

// Position of the first item equal to text; 0 when none is; defaultIndex for an empty list or
// an empty text.
template <class Combo, class Text>
int GetComboIndex(const Combo& combo, const Text& text, int defaultIndex) {
  if (combo.count() <= 0 || detail::IsEmptyText(text)) return defaultIndex;
  for (int i = 0; i < combo.count(); ++i)
    if (combo.itemText(i) == text) return i;
  return 0;
}

// Appends text unless an equal item exists.
template <class Combo, class Text>
void AddComboItemOnce(Combo& combo, const Text& text) {
  for (int i = 0; i < combo.count(); ++i)
    if (combo.itemText(i) == text) return;
  combo.addItem(text);
}

std::optional<long> ParseWholeNumber(const std::string& text);

// With an item selected: value := the selected item's text as a whole number + offset; with no
// selection (or a text that is not a whole number) value is left alone.
template <class Combo, class Value>
void GetComboNumber(const Combo& combo, Value& value, long offset) {
  int i = combo.currentIndex();
  if (i < 0 || i >= combo.count()) return;
  std::string s;
  if constexpr (requires { combo.itemText(i).toStdString(); })
    s = combo.itemText(i).toStdString();
  else
    s = std::string(combo.itemText(i));
  if (auto v = ParseWholeNumber(s)) value = static_cast<Value>(*v + offset);
}

// The text as a whole number (digits, optional sign); defaultValue otherwise.
long TextToLongOr(const std::string& text, long defaultValue);

// DTMF codes: stored "E"/"F" are shown as "*"/"#", and back.
std::string DTMFToShow(const std::string& code);
std::string ShowToDTMF(const std::string& shown);
// A three-digit DTMF number (the own ID, a called party): a text of digits completed with "0" at
// its end ("7" gives "700"); any other text, an empty one included, gives "000".
std::string ThreeDigits(const std::string& text);

// Five-tone codes.
bool IsAniCode(const std::string& code, const std::string& ownId);
// Repeat-digit form: a character equal to the one placed before it becomes "E"; preceding is the
// character sent before the text, or "X" for none.
std::string FiveToneShowToCode(const std::string& text, const std::string& preceding);
std::string MarkRepeatDigits(const std::string& code);
std::string FiveToneCodeToShow(const std::string& code, const std::string& ownId);

// A value as an image byte: negative gives 255, 0-255 itself, above 255 gives 0.
int ByteOrFF(int value);
// The next and previous byte value with wrap-around: 255 -> 0, 0 -> 255.
int NextByteWrap(int value);
int PrevByteWrap(int value);

// 10 -> "0A", 255 -> "FF".
std::string ByteToHex(std::uint8_t value);
// Octal digits padded with "0" to width (19, 3 -> "023").
std::string ValueToOctText(long value, int width);
// The part after the last "\" (or "/"); the whole text when there is none.
std::string GetFileTitle(const std::string& path);

}  // namespace ModPubFun

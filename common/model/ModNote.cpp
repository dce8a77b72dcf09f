/*
 * Converts between note characters and their codes: digits and capital letters map to 0-35, and
 * anything else, lower case included, maps to 36.
 */
#include "common/model/ModNote.h"

namespace ModNote {

int NoteCharToCode(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  return 36;
}

char CodeToNoteChar(int code) {
  if (code >= 0 && code <= 9) return static_cast<char>('0' + code);
  if (code >= 10 && code <= 35) return static_cast<char>('A' + code - 10);
  return '\0';
}

}  // namespace ModNote

#pragma once
// Character codes of the event notes in radio memory: "0"-"9" are 0-9, "A"-"Z" 10-35, and 36
// stands for anything else (it ends and fills a note).
namespace ModNote {

int NoteCharToCode(char c);
char CodeToNoteChar(int code);  // NUL for 36 and above

}  // namespace ModNote

#pragma once
// Five-tone code texts as the five-tone dialog reads and writes them, without widgets: the repeat
// mark resolved for display, the kind of special call a stored code holds and what its row shows,
// the message characters behind a message code, the form in which the dialog stores every code,
// and the rewrite of the codes that carry the own ID when the own ID changes.
//
// Codes are single-byte texts of at most 40 characters: hexadecimal digits with "E" repeating the
// digit written before it, or the placeholder "SelfID". Every function here reads only inside the
// texts it is given and never returns a code longer than 40 characters.
#include <string>

namespace ModFiveTone {

constexpr std::size_t MaxCodeLen = 40;

// rLen characters of rStr from position rStart (counted from 1), each "E" replaced by the
// character before it in rStr. Positions outside rStr add nothing; an "E" in position 1 has no
// character before it and stays "E".
std::string Mid5ToneNoE(const std::string& rStr, int rStart, int rLen);

// A code field as text: cut before its first NUL, then blanks removed at both ends.
std::string FieldText(const std::string& raw);

// A code as its box or an ordinary row shows it: the field text cut to codeLen characters when
// longer, filled up with "E" to codeLen when shorter (codeLen outside 0-40 counts as 0).
std::string ShownCode(const std::string& raw, int codeLen);

// The message characters of a message code ("E1", called ID, "E", two hexadecimal digits per
// character): one byte per pair of digits from the ninth character on. A pair that is not two
// hexadecimal digits, or that gives the value 0, adds nothing.
std::string DecodeMessage(const std::string& text);

// The special call a stored code holds, as its row in the code list shows it.
enum class RowKind {
  Plain,    // an ordinary code: the kind cell keeps its text, the code cell shows ShownCode
  Message,  // kind "message"; the code cell shows the called ID, the message mark and the text
  PttId,    // "E6" and the own ID: kind "PTTID", the code cell stays empty
  Ani       // called ID (and separator) before the own ID: kind "ANI", the called ID is shown
};

struct RowView {
  RowKind kind = RowKind::Plain;
  std::string code;     // Plain: the shown code; Message: the called ID; Ani: called ID (+ separator)
  std::string message;  // Message: the decoded characters
};

// How a code in use shows in the code list, with ownId the own ID in the own-ID box.
RowView ClassifyRow(const std::string& raw, int codeLen, const std::string& ownId);

// The stored form of a code as typed or composed (repeat marks applied), at most 40 characters.
std::string StoredForm(const std::string& code, const std::string& ownId);

// A code list entry as the dialog stores it: codes of more than two characters that begin "E2" or
// "E6" carry the stored own ID (storedOwnId, the six characters of the record); ANI codes for
// ownId get the stored own ID in place of their own ID or "SelfID"; the result is in stored form.
// Shorter codes are returned unchanged. len receives the length of the stored text.
std::string SaveEntryCode(const std::string& raw, const std::string& storedOwnId,
                          const std::string& ownId, int& len);

// A code after the own ID changed from prevOwnId to newOwnId: "E2" and "E6" codes take the new
// own ID; an ANI code for the previous own ID keeps its called ID (in display form) and its
// separator and takes the new own ID. Other codes, and codes of fewer than two characters, are
// returned unchanged.
std::string RewriteOwnId(const std::string& raw, const std::string& prevOwnId,
                         const std::string& newOwnId);

}  // namespace ModFiveTone

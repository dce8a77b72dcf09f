#pragma once
// Five-tone code texts as the five-tone dialog reads and writes them, without widgets: the repeat
// mark resolved for display, the kind of special call a stored code holds and what its row shows,
// the message characters behind a message code, the form in which the dialog stores every code,
// and the rewrite of the codes that carry the own ID when the own ID changes.
//
// Codes are single-byte texts of at most 40 characters: hexadecimal digits with "E" repeating the
// digit written before it, or the placeholder "SelfID". Every function here reads only inside the
// texts it is given and never returns a code longer than 40 characters.
#include "common/model/Records.h"

#include <array>
#include <optional>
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

// ------------------------------------------------------------------ standards

// The named five-tone standards, in the order of the standard lists (the list position is the
// standard number the records keep). A model that offers fewer standards uses the first ones.
constexpr int NamedStandardCount = 15;

struct FiveToneStandard {
  const char* Name;
  std::array<const char*, 16> Tones;  // digits 0-9 and A-F, in hertz as shown; "" for no tone
  const char* ToneLen;                // milliseconds, shown and used as the preset tone length
};

extern const std::array<FiveToneStandard, NamedStandardCount> FiveToneStandards;

// Position of the standard called exactly name (case counts) among the first count standards;
// -1 when none is.
int FindStandard(const std::string& name, int count = NamedStandardCount);

// The tone length of the standard called name among the first count standards; empty when name
// is none of them.
std::string StandardToneLen(const std::string& name, int count = NamedStandardCount);

// The captions of the tone table, as the language file gives them.
struct StandardInfoCaptions {
  std::string Tones;   // before "(Hz)"
  std::string Length;  // before "(ms) " and the tone length
  std::string Group;   // before " A"
  std::string Repeat;  // before " E"
};

// The tone table of the standard called name, every line ending in CR LF: the name, the tone
// caption, one line per digit 0 to F, the tone length and the two tone roles. A name that is none
// of the first count standards gives the table of the user-defined standard from userTones
// (tenths of a hertz, tone length "70"), or, without user tones, the first two lines only.
std::string StandardInfo(const std::string& name, const StandardInfoCaptions& captions,
                         int count = NamedStandardCount,
                         const std::array<Integer, 16>* userTones = nullptr);

// ------------------------------------------------------------------ user-defined tones

// Lowest and highest tone the user may set, in tenths of a hertz.
constexpr int UserToneMin = 2885;
constexpr int UserToneMax = 31060;

// A tone in tenths of a hertz as the dialogs show it in hertz: one decimal, no digit before the
// point below 1 Hz (24000 is "2400.0", 5 is ".5", 0 is ".0").
std::string UserToneText(int tenths);

// Whether a tone box's text reads as a number: digits with at most one point, at least one digit.
bool ReadsAsNumber(const std::string& text);

// The tone a text stands for in tenths of a hertz: the value times ten, rounded half to even on its
// decimal digits ("300.25" is 3002, "300.75" 3008, "300.05" 3000), read as the two-tone boxes read
// their tones (digits after the sixth decimal, beyond any box, are dropped); nothing when the text
// does not read as a number. Values beyond the range of a record's tone saturate at 32767.
std::optional<int> ToneTenths(const std::string& text);

// A tone box's text after it was left: a text that does not read as a number, or a value below
// 288.5, becomes "288.5"; a value above 3106 becomes "3106.0"; any other text stays as typed.
std::string ToneRangeRule(const std::string& text);

// ------------------------------------------------------------------ information codes

// What the check of the decode information codes finds. Kill (function 3), stun (4) and revive
// (5) codes count; a code is the first CodeLen characters of its field.
struct InfoCodeCheck {
  bool OwnId = false;      // a kill, stun or revive code equals the own ID (the check stops)
  bool NoRevive = false;   // a kill or stun code exists and no revive code does
  bool Duplicate = false;  // a kill, stun or revive code equals a code of another function
  bool ok() const { return !OwnId && !NoRevive && !Duplicate; }
};

// The decode code of an information code: the first CodeLen characters of its field.
std::string InfoCodeText(const FiveToneInfoCode& c);

// Checks count information codes; ownId is compared only when checkOwnId.
InfoCodeCheck CheckInfoCodes(const FiveToneInfoCode* codes, int count, const std::string& ownId,
                             bool checkOwnId);

// ------------------------------------------------------------------ special calls

enum class CallKind { Message = 0, Ani = 1, PttId = 2 };

// The message characters of a message code: the character code of each, in upper-case
// hexadecimal ("HI" gives "4849").
std::string MessageHex(const std::string& message);

// A special call composed for a row of the code list: the row's code as stored, its length, and
// what the row's code cell shows. calledId is the five-character called ID, separator "" or one
// of "A" to "F", ownId the own ID the repeat marks are set against, messageMark the text that
// stands between the called ID and the message in the cell.
struct ListCall {
  std::string Code;
  int CodeLen = 0;
  std::string Cell;
};
ListCall ComposeListCall(CallKind kind, const std::string& calledId, const std::string& separator,
                         const std::string& ownId, const std::string& message,
                         const std::string& messageMark);

// A special call composed for a PTT-ID code box, in stored form, carrying ownId itself.
std::string ComposePttCall(CallKind kind, const std::string& calledId,
                           const std::string& separator, const std::string& ownId,
                           const std::string& message);

}  // namespace ModFiveTone

#pragma once
// The 16-byte password header at the start of the second model's data files. Its plaintext is the
// password (ten characters, blank-padded) followed by a six-letter marker; every plaintext bit is
// inverted and moved to another place by one fixed permutation of the 128 bit positions. Marker and
// permutation belong to the file format, so every copy of the program reads and writes the same
// headers. The header keeps casual users out of a file; it does not encrypt anything: the record
// after it and the side files are plain.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Model2::Mod_Matrix {

constexpr std::size_t HeaderSize = 16;
constexpr std::size_t PasswordLength = 10;
using Header = std::array<std::uint8_t, HeaderSize>;

// Six ASCII capitals that mark a header.
inline constexpr char PasswordHeaderMarker[] = "VQMTRX";

// The file password of the data in memory: set by a successful open (the file's password, "" for
// a file without one) and by OK in the password prompt of a save; cleared by new data.
extern std::string FilePassword;
// True from the moment the password dialog loads until its OK is pressed.
extern bool FilePasswordCancelled;
// The header last built or read.
extern Header HeaderBuffer;

// Fills header from the password: its text (trailing blanks removed, cut at a NUL) blank-padded or
// cut to ten characters, then the marker, one byte per character.
void EncodePassword(const std::string& password, Header& header);
// The 16 plaintext characters of a header.
std::string DecodeHeader(const Header& header);
// The password field of a header (ten characters with their trailing blanks), or "" when the
// header does not end in the marker (a file without header).
std::string GetHeaderPassword(const Header& header);

// The password prompt (the file-password dialog once the program has windows): shows initial
// (masked) and returns the text confirmed with OK, or nothing when the person cancelled. Unset, it
// answers as Cancel.
extern std::function<std::optional<std::string>(const std::string& initial)> PasswordPrompt;
std::optional<std::string> AskPassword(const std::string& initial);

}  // namespace Model2::Mod_Matrix

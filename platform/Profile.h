#pragma once
// Profile (".ini") files read and written the way the programs have always used them:
// sections and keys match without regard to case, values are trimmed, a missing file,
// section or key gives the default, and a write keeps every other line of the file. A path
// starting ":/" reads a built-in file of the program's resources.
#include <optional>
#include <string>

namespace platform {

// Returns the value of key in section of file, or def when there is none. The result is cut
// to bufferSize - 1 bytes (the caller's buffer holds a terminating NUL), never more.
std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& def, const std::string& path,
                                    std::size_t bufferSize = 255);

// The same look-up telling whether the key is there at all: the value (cut the same way, possibly
// empty) when the section of the file holds the key, nothing when the file, the section or the key
// is missing.
std::optional<std::string> FindPrivateProfileString(const std::string& section,
                                                    const std::string& key,
                                                    const std::string& path,
                                                    std::size_t bufferSize = 255);

// Sets key in section to value, creating the file, the section or the key as needed. The file is
// replaced atomically; returns false when it cannot be written (the old file is then unchanged).
bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& path);

// Cuts a UTF-8 text to at most maxChars characters without splitting a character.
std::string CutUtf8(const std::string& s, std::size_t maxChars);

}  // namespace platform

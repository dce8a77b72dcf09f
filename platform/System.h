#pragma once
// What the programs ask of the system: its language, its version, per-user window settings and
// the single-byte ("ANSI") code page of texts kept in files and radio memory.
#include <string>

namespace platform {

// 2 for Chinese (China), 1 for every other locale. VQ_LANG=1/2 overrides (tests, screenshots).
int SystemLangIndex();

// Version of the system as the programs test it; never 6.0 here.
struct OsVersion { int major; int minor; };
OsVersion GetOsVersion();

// Per-user settings (window position), by application, section and key.
std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                       const std::string& def);
void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                 const std::string& value);

// Converts between UTF-8 and the ANSI code page (CP936). Characters that cannot be converted
// become '?'. ASCII passes unchanged.
std::string Utf8ToAnsi(const std::string& utf8);
std::string AnsiToUtf8(const std::string& ansi);

}  // namespace platform

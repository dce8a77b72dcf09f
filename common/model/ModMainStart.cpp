/*
 * Reads and writes the start-up settings. Keys of section "language" in the profile text file are
 * read through ReadKey, trimmed and converted by parsers built on ParseWhole, and each missing or
 * malformed value falls back to a default; WriteSetupFile writes two of them back. The four
 * feature flags live as eight little-endian bytes at the start of the binary settings file:
 * loading pads a short file with zeros, and saving writes only those bytes through an atomic
 * write. ResetGridCursor zeroes the ModGlobeV cursor variables.
 */
#include "common/model/ModMainStart.h"

#include "common/model/ModGlobeV.h"
#include "platform/AtomicFile.h"
#include "platform/Profile.h"
#include "platform/ProgramDir.h"

#include <QFileInfo>

#include <algorithm>
#include <cctype>
#include <vector>

namespace ModMain {

Integer IsVistaOS = 0;

namespace {

const char* const kSection = "language";

// Drops leading and trailing blanks and tabs only; a value of blanks alone becomes empty, which
// every parser below rejects.
std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

// Optional sign followed by decimal digits.
std::optional<long long> ParseWhole(const std::string& text) {
  const std::string t = Trim(text);
  std::size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  // A lone sign or an empty text has no digits and gives no value; "-12" gives -12.
  if (i == t.size()) return std::nullopt;
  long long v = 0;
  for (; i < t.size(); ++i) {
    // Any non-digit rejects the whole text, including an inner blank as in "1 2".
    if (t[i] < '0' || t[i] > '9') return std::nullopt;
    // Digits past the clamp keep it at 1000000000, so "99999999999" gives 1000000000 and
    // ParseInteger16 then rejects it.
    v = v * 10 + (t[i] - '0');
    if (v > 1000000000LL) v = 1000000000LL;  // far outside every range asked for; stays bounded
  }
  return negative ? -v : v;
}

std::string ReadKey(const std::string& key) {
  // read as the profile values are read everywhere: 512-character buffer, blanks dropped
  return Trim(platform::GetPrivateProfileString(kSection, key, "", SetupFilePath(), 512));
}

}  // namespace

std::string SetupFilePath() { return platform::AppPath() + "/language/mysetup.ini"; }
std::string SettingFilePath() { return platform::AppPath() + "/Setting.ini"; }

std::optional<bool> ParseTruthValue(const std::string& text) {
  std::string t = Trim(text);
  // Lower-cased first so "TRUE" and "False" match; the digits of a number are unaffected.
  std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
  if (t == "true") return true;
  if (t == "false") return false;
  // Any nonzero whole number counts as true, e.g. " -3 " gives true; "yes" gives no value.
  if (auto v = ParseWhole(t)) return *v != 0;
  return std::nullopt;
}

std::optional<Integer> ParseInteger16(const std::string& text) {
  auto v = ParseWhole(text);
  // E.g. "40000" parses as a whole number but lies above 32767 and gives no value.
  if (!v || *v < -32768 || *v > 32767) return std::nullopt;
  return static_cast<Integer>(*v);
}

void ReadSetupFile(Integer firstPort) {
  // Each key falls back to the value a first run writes when it is missing or cannot be parsed.
  ModGlobeV::IsFirstRun = ParseTruthValue(ReadKey("IsFirstRun")).value_or(true);
  (void)ReadKey("Skin");  // read and not used
  ModGlobeV::ComPortNo = ParseInteger16(ReadKey("comPort")).value_or(firstPort);
  ModGlobeV::ComHandshaking = ParseInteger16(ReadKey("Handshaking")).value_or(0);
  ModGlobeV::ComStopBits = ParseInteger16(ReadKey("StopBit")).value_or(1);
  ModGlobeV::UseFactoryFreqs = ParseInteger16(ReadKey("FactoryFres")).value_or(0);
}

void WriteSetupFile() {
  if (ModGlobeV::IsFirstRun) platform::WritePrivateProfileString(kSection, "IsFirstRun", "0",
                                                                 SetupFilePath());
  platform::WritePrivateProfileString(kSection, "comPort", std::to_string(ModGlobeV::ComPortNo),
                                      SetupFilePath());
}

void LoadFeatureFlags(FeatureFlagSet& flags, const FeatureFlagSet& onError, bool createMissing) {
  const std::string path = SettingFilePath();
  std::vector<std::uint8_t> bytes;
  bool ok;
  // Without createMissing, a missing file leaves ok true and bytes empty, so the flags become 0,
  // 0, 0, 0.
  if (!QFileInfo::exists(QString::fromStdString(path)))
    // opening for records creates the file empty
    ok = !createMissing || platform::WriteFileAtomic(path, bytes);
  else
    ok = platform::FileExists(path) && platform::ReadWholeFile(path, bytes);
  if (!ok) {
    flags = onError;
    return;
  }
  // E.g. a three-byte file 01 00 05 gives flags 1, 5, 0, 0.
  bytes.resize(std::max<std::size_t>(bytes.size(), 8), 0);  // past the end reads as 0
  for (int i = 0; i < 4; ++i)
    flags[i] = static_cast<Integer>(static_cast<std::uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)));
}

bool SaveFeatureFlags(const FeatureFlagSet& flags) {
  // the flags go over the start of the file; a longer file keeps the rest
  std::vector<std::uint8_t> bytes(8);
  for (int i = 0; i < 4; ++i) {
    // Goes through unsigned 16 bits so a negative flag keeps its bit pattern; -1 writes FF FF.
    const auto v = static_cast<std::uint16_t>(flags[i]);
    bytes[2 * i] = static_cast<std::uint8_t>(v & 0xFF);
    bytes[2 * i + 1] = static_cast<std::uint8_t>(v >> 8);
  }
  return platform::WriteFilesAtomic({{SettingFilePath(), std::move(bytes), true}});
}

// An unreadable file gives 1, 1, 1, 0; a missing one is created empty and gives zeros.
void LoadFeatureFlags() { LoadFeatureFlags(ModGlobeV::FeatureFlags, {1, 1, 1, 0}); }

bool SaveFeatureFlags() { return SaveFeatureFlags(ModGlobeV::FeatureFlags); }

void ResetGridCursor() {
  ModGlobeV::CurGridRow = 0;
  ModGlobeV::CurGridCol = 0;
  ModGlobeV::BroadcastCurRow = 0;
  ModGlobeV::BroadcastCurCol = 0;
}

}  // namespace ModMain

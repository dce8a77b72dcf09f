#include "platform/Profile.h"

#include "platform/AtomicFile.h"

#include <QFile>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <mutex>
#include <sstream>
#include <unordered_map>
#include <vector>

namespace platform {
namespace {

std::string trim(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

bool iequal(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

std::vector<std::string> readLines(const std::string& path, bool& exists) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  exists = static_cast<bool>(in);
  if (!in) return lines;
  std::string line;
  bool first = true;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (first) {  // a UTF-8 byte-order mark is not part of the first line
      if (line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
      first = false;
    }
    lines.push_back(line);
  }
  return lines;
}

// "[name]" -> name, otherwise empty and false
bool sectionName(const std::string& line, std::string& name) {
  std::string t = trim(line);
  if (t.size() < 2 || t.front() != '[') return false;
  auto close = t.find(']');
  if (close == std::string::npos) return false;
  name = trim(t.substr(1, close - 1));
  return true;
}

bool keyOf(const std::string& line, std::string& key, std::string& value) {
  std::string t = trim(line);
  if (t.empty() || t[0] == ';') return false;
  auto eq = t.find('=');
  if (eq == std::string::npos) return false;
  key = trim(t.substr(0, eq));
  value = trim(t.substr(eq + 1));
  // a value wholly inside matching quotes loses them
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return true;
}

}  // namespace

std::string CutUtf8(const std::string& s, std::size_t maxChars) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if ((c & 0xC0) != 0x80) {
      if (chars == maxChars) return s.substr(0, i);
      ++chars;
    }
  }
  return s;
}

namespace {

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A file's bytes as its last reading found them, with the first value of every key of every
// section. The file is read at every look-up, so each sees what the file holds at that moment;
// only while the bytes are the same is the parse used again (a window asks its language file for
// a hundred texts while it is built, and parsing the whole file each time is what costs).
struct ParsedFile {
  std::string bytes;
  std::unordered_map<std::string, std::string> values;  // lower(section) \n lower(key) -> value
};

std::mutex g_cacheLock;
std::unordered_map<std::string, ParsedFile> g_cache;

bool isBuiltIn(const std::string& path) { return path.rfind(":/", 0) == 0; }

bool readAll(const std::string& path, std::string& out) {
  if (isBuiltIn(path)) {
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray b = f.readAll();
    out.assign(b.constData(), static_cast<std::size_t>(b.size()));
    return true;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

ParsedFile parse(std::string bytes) {
  ParsedFile f;
  std::istringstream in(bytes);
  std::string line, current;
  bool first = true, inSection = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (first) {  // a UTF-8 byte-order mark is not part of the first line
      if (line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
      first = false;
    }
    std::string name, k, v;
    if (sectionName(line, name)) {
      current = lower(name);
      inSection = true;
      continue;
    }
    // the first value of a key counts, in whichever section of that name it stands
    if (inSection && keyOf(line, k, v)) f.values.emplace(current + '\n' + lower(k), v);
  }
  f.bytes = std::move(bytes);
  return f;
}

}  // namespace

std::optional<std::string> FindPrivateProfileString(const std::string& section,
                                                    const std::string& key,
                                                    const std::string& path,
                                                    std::size_t bufferSize) {
  const std::size_t limit = bufferSize ? bufferSize - 1 : 0;
  const std::string name = lower(section) + '\n' + lower(key);
  // a built-in file never changes while the program runs: once parsed it is not read again
  const bool builtIn = isBuiltIn(path);
  std::string bytes;
  if (!builtIn && !readAll(path, bytes)) return std::nullopt;
  std::lock_guard<std::mutex> lock(g_cacheLock);
  auto it = g_cache.find(path);
  if (builtIn && it == g_cache.end() && !readAll(path, bytes)) return std::nullopt;
  if (it == g_cache.end() || (!builtIn && it->second.bytes != bytes)) {
    if (g_cache.size() > 64) g_cache.clear();  // tests make many short-lived folders
    it = g_cache.insert_or_assign(path, parse(std::move(bytes))).first;
  }
  const auto v = it->second.values.find(name);
  if (v == it->second.values.end()) return std::nullopt;
  return CutUtf8(v->second, limit);
}

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& def, const std::string& path,
                                    std::size_t bufferSize) {
  if (auto v = FindPrivateProfileString(section, key, path, bufferSize)) return *v;
  return CutUtf8(def, bufferSize ? bufferSize - 1 : 0);
}

bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& path) {
  bool exists = false;
  auto lines = readLines(path, exists);
  int sectionStart = -1, sectionEnd = -1;  // sectionEnd: index after the last line of the section
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    std::string name;
    if (sectionName(lines[i], name)) {
      if (sectionStart >= 0 && sectionEnd < 0) sectionEnd = i;
      if (sectionStart < 0 && iequal(name, section)) sectionStart = i;
    }
  }
  if (sectionStart >= 0 && sectionEnd < 0) sectionEnd = static_cast<int>(lines.size());
  std::string newLine = key + "=" + value;
  if (sectionStart < 0) {
    if (!lines.empty() && !trim(lines.back()).empty()) lines.emplace_back();
    lines.push_back("[" + section + "]");
    lines.push_back(newLine);
  } else {
    bool replaced = false;
    int lastKeyLine = sectionStart;
    for (int i = sectionStart + 1; i < sectionEnd; ++i) {
      std::string k, v;
      if (keyOf(lines[i], k, v)) {
        lastKeyLine = i;
        if (iequal(k, key)) {
          lines[i] = newLine;
          replaced = true;
          break;
        }
      }
    }
    if (!replaced) lines.insert(lines.begin() + lastKeyLine + 1, newLine);
  }
  std::ostringstream out;
  for (const auto& l : lines) out << l << "\r\n";
  const std::string data = out.str();
  // a file that already holds exactly this is left as it is (no needless rewrite to disk)
  if (std::string old; exists && readAll(path, old) && old == data) return true;
  return WriteFileAtomic(path, reinterpret_cast<const unsigned char*>(data.data()), data.size());
}

}  // namespace platform

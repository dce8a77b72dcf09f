/*
 * Answers the programs' questions about the system: language from VQ_LANG or the locale, a fixed
 * version, per-user settings through QSettings under "VQRadio" and the application name, and CP936
 * conversion through iconv. GetSetting and SaveSetting build the key as section/key, so a value is
 * found only with the same app, section and key it was saved under.
 */
#include "platform/System.h"

#include <QLocale>
#include <QSettings>

#include <cerrno>
#include <iconv.h>
#include <vector>

namespace platform {

int SystemLangIndex() {
  const QString forced = qEnvironmentVariable("VQ_LANG");
  // Any other VQ_LANG value, empty included, falls back to the system locale.
  if (forced == "1") return 1;
  if (forced == "2") return 2;
  const QLocale sys = QLocale::system();
  return (sys.language() == QLocale::Chinese && sys.territory() == QLocale::China) ? 2 : 1;
}

OsVersion GetOsVersion() { return {10, 0}; }

std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                       const std::string& def) {
  QSettings s(QStringLiteral("VQRadio"), QString::fromStdString(app));
  return s.value(QString::fromStdString(section + "/" + key), QString::fromStdString(def))
      .toString()
      .toStdString();
}

void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                 const std::string& value) {
  QSettings s(QStringLiteral("VQRadio"), QString::fromStdString(app));
  s.setValue(QString::fromStdString(section + "/" + key), QString::fromStdString(value));
}

namespace {
std::string convert(const std::string& in, const char* to, const char* from) {
  bool ascii = true;
  for (unsigned char c : in)
    if (c >= 0x80) { ascii = false; break; }
  // Pure ASCII reads the same in both encodings, so it is returned without opening iconv.
  if (ascii) return in;
  iconv_t cd = iconv_open(to, from);
  // When iconv cannot open the pair, the text comes back unconverted.
  if (cd == reinterpret_cast<iconv_t>(-1)) return in;
  std::string out;
  // Four output bytes per input byte plus slack; when that is still too little, E2BIG drains the
  // buffer into out and iconv resumes where it stopped.
  std::vector<char> buf(in.size() * 4 + 16);
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  while (srcLeft > 0) {
    char* dst = buf.data();
    size_t dstLeft = buf.size();
    size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buf.data(), dst - buf.data());
    if (r == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      // skip one byte that cannot be converted
      out.push_back('?');
      ++src;
      --srcLeft;
      // Resetting the conversion state keeps a half-read sequence from carrying over to the next
      // byte.
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(cd);
  return out;
}
}  // namespace

std::string Utf8ToAnsi(const std::string& utf8) { return convert(utf8, "CP936", "UTF-8"); }
std::string AnsiToUtf8(const std::string& ansi) { return convert(ansi, "UTF-8", "CP936"); }

}  // namespace platform

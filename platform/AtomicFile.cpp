#include "platform/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

bool WriteFileAtomic(const std::string& path, const unsigned char* data, std::size_t size) {
  QSaveFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::WriteOnly)) return false;
  if (size && f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) !=
                  static_cast<qint64>(size)) {
    f.cancelWriting();
    return false;
  }
  return f.commit();
}

bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& data) {
  QFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::ReadOnly)) return false;
  QByteArray all = f.readAll();
  if (f.error() != QFileDevice::NoError) return false;
  data.assign(all.begin(), all.end());
  return true;
}

bool FileExists(const std::string& path) {
  QFileInfo fi(QString::fromStdString(path));
  return fi.exists() && fi.isFile();
}

}  // namespace platform

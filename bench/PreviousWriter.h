#pragma once
// The writer saves used before a group was staged, kept as the reference the save benchmarks
// compare with: each file of the group written to a temporary and renamed over its target in turn
// (QSaveFile), with the old files read whole beforehand to put them back when a later one fails.
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace previous {

struct FileImage {
  std::string path;
  std::vector<std::uint8_t> bytes;
};

inline bool WriteOne(const std::string& path, const std::vector<std::uint8_t>& b) {
  QSaveFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::WriteOnly)) return false;
  if (!b.empty() && f.write(reinterpret_cast<const char*>(b.data()),
                            static_cast<qint64>(b.size())) != static_cast<qint64>(b.size())) {
    f.cancelWriting();
    return false;
  }
  return f.commit();
}

inline bool WriteGroup(const std::vector<FileImage>& files) {
  std::vector<std::optional<std::vector<std::uint8_t>>> old;
  for (const auto& f : files) {
    QFile in(QString::fromStdString(f.path));
    if (!in.exists()) {
      old.emplace_back(std::nullopt);
      continue;
    }
    if (!in.open(QIODevice::ReadOnly)) return false;
    const QByteArray all = in.readAll();
    old.emplace_back(std::vector<std::uint8_t>(all.begin(), all.end()));
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (WriteOne(files[i].path, files[i].bytes)) continue;
    for (std::size_t j = i; j-- > 0;) {
      if (old[j]) WriteOne(files[j].path, *old[j]);
      else ::unlink(files[j].path.c_str());
    }
    return false;
  }
  return true;
}

}  // namespace previous

#include "common/model/DataFileIO.h"

#include "platform/AtomicFile.h"

#include <filesystem>
#include <fstream>
#include <optional>

namespace fs = std::filesystem;

namespace datafileio {

Kind KindOf(const std::string& path) {
  if (path.empty()) return Kind::Missing;
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  if (st.type() == fs::file_type::not_found) return Kind::Missing;
  if (ec) return Kind::Other;
  return st.type() == fs::file_type::regular ? Kind::File : Kind::Other;
}

bool FileSize(const std::string& path, std::uintmax_t& size) {
  if (KindOf(path) != Kind::File) return false;
  std::error_code ec;
  const std::uintmax_t n = fs::file_size(path, ec);
  if (ec) return false;
  size = n;
  return true;
}

bool ReadPrefix(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& out) {
  if (KindOf(path) != Kind::File) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::vector<std::uint8_t> buf(maxBytes);
  in.read(reinterpret_cast<char*>(buf.data()), static_cast<std::streamsize>(maxBytes));
  if (in.bad()) return false;
  buf.resize(static_cast<std::size_t>(in.gcount()));
  out = std::move(buf);
  return true;
}

bool WriteGroup(const std::vector<FileImage>& files) {
  // Old contents, for putting back what was already replaced when a later file fails.
  std::vector<std::optional<std::vector<std::uint8_t>>> old;
  old.reserve(files.size());
  for (const auto& f : files) {
    std::vector<std::uint8_t> bytes;
    switch (KindOf(f.path)) {
      case Kind::Missing: old.emplace_back(std::nullopt); break;
      case Kind::File:
        // a file that cannot be read could not be put back: write nothing
        if (!platform::ReadWholeFile(f.path, bytes)) return false;
        old.emplace_back(std::move(bytes));
        break;
      case Kind::Other: return false;  // a folder or device is never replaced
    }
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::vector<std::uint8_t>& bytes = files[i].bytes;
    bool written;
    if (files[i].keepTail && old[i] && old[i]->size() > bytes.size()) {
      std::vector<std::uint8_t> over = *old[i];
      std::copy(bytes.begin(), bytes.end(), over.begin());
      written = platform::WriteFileAtomic(files[i].path, over);
    } else {
      written = platform::WriteFileAtomic(files[i].path, bytes);
    }
    if (written) continue;
    for (std::size_t j = i; j-- > 0;) {
      if (old[j]) {
        platform::WriteFileAtomic(files[j].path, *old[j]);
      } else {
        std::error_code ec;
        fs::remove(files[j].path, ec);
      }
    }
    return false;
  }
  return true;
}

}  // namespace datafileio

/*
 * Bounded file helpers: KindOf classifies a path without opening it, and FileSize and ReadPrefix
 * act only on a regular file, so neither opens a folder nor creates a file.
 */
#include "common/model/DataFileIO.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace datafileio {

Kind KindOf(const std::string& path) {
  if (path.empty()) return Kind::Missing;
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  // A missing path also comes with an error code, so not_found is checked before ec to report
  // Missing rather than Other.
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
  // A file shorter than maxBytes only sets eof and fail, so it still succeeds, and gcount trims
  // the buffer to the bytes read.
  if (in.bad()) return false;
  buf.resize(static_cast<std::size_t>(in.gcount()));
  out = std::move(buf);
  return true;
}

}  // namespace datafileio

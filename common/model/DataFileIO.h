#pragma once
// File helpers of the data-file procedures: bounded reads that never create a file, and side files
// of packed records. A data file and its side files are written as one group by
// platform::WriteFilesAtomic, so that either all are replaced or none is.
#include "common/model/Pack.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace datafileio {

enum class Kind { Missing, File, Other };  // Other: a folder, a device, or not reachable

// What is at path (symbolic links followed).
Kind KindOf(const std::string& path);

// Size of the regular file at path; false when there is no regular file or it cannot be taken.
bool FileSize(const std::string& path, std::uintmax_t& size);

// Reads at most maxBytes from the start of the regular file at path into out. False when there is
// no regular file or reading fails; out is then unchanged.
bool ReadPrefix(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& out);

// Entries 0 .. count-1 of a table in packed form, one record after the other (a side file).
template <class Record>
std::vector<std::uint8_t> PackRecords(std::span<const Record> table, int count) {
  std::vector<std::uint8_t> out;
  for (int i = 0; i < count; ++i) {
    const auto rec = pack::Pack(table[static_cast<std::size_t>(i)]);
    out.insert(out.end(), rec.begin(), rec.end());
  }
  return out;
}

// Reads count packed records of recordSize bytes from the start of the file at path into entries
// 0 .. count-1 of table. Nothing changes unless all of them are there; a count of 0 needs no file;
// a count outside the table is refused.
template <class Record>
bool ReadRecords(const std::string& path, int count, std::size_t recordSize,
                 std::span<Record> table) {
  if (count < 0 || static_cast<std::size_t>(count) > table.size()) return false;
  if (count == 0) return true;
  const std::size_t need = static_cast<std::size_t>(count) * recordSize;
  std::vector<std::uint8_t> bytes;
  if (!ReadPrefix(path, need, bytes) || bytes.size() < need) return false;
  std::vector<Record> read(table.begin(), table.begin() + count);
  for (int i = 0; i < count; ++i)
    if (!pack::Unpack(read[static_cast<std::size_t>(i)], bytes.data() + i * recordSize, recordSize))
      return false;
  std::copy(read.begin(), read.end(), table.begin());
  return true;
}

}  // namespace datafileio

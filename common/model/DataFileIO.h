#pragma once
// File helpers of the data-file procedures: bounded reads that never create a file, and writing a
// group of files (a data file with its side files) so that either all are replaced or none is.
#include <cstdint>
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

struct FileImage {
  std::string path;
  std::vector<std::uint8_t> bytes;
};

// Replaces every file of the group atomically, one after the other. When one cannot be written,
// the files already replaced get their old contents back (or are removed when they did not exist
// before), so a failed group leaves the disk as it was. Nothing is written when a target is a
// folder or another non-file, or an existing target cannot be read (it could not be put back).
// True when all were written.
bool WriteGroup(const std::vector<FileImage>& files);

}  // namespace datafileio

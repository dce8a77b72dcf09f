#pragma once
// Every file the programs write goes through here: the bytes are written to a temporary file
// beside the target and renamed over it, so a failed write leaves the old file as it was.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

bool WriteFileAtomic(const std::string& path, const unsigned char* data, std::size_t size);
inline bool WriteFileAtomic(const std::string& path, const std::vector<std::uint8_t>& data) {
  return WriteFileAtomic(path, data.data(), data.size());
}

// Reads a whole file; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& data);
bool FileExists(const std::string& path);

}  // namespace platform

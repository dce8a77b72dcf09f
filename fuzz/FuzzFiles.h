#pragma once
// What the data-file fuzz targets share: a folder of their own that serves as the program folder,
// files put there from the input, and input bytes stretched over a buffer.
#include "platform/AtomicFile.h"
#include "platform/MsgBox.h"
#include "platform/ProgramDir.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace fuzzfiles {

inline std::string& FolderPath() {
  static std::string dir;
  return dir;
}

// The folder of this run (in a memory file system where there is one, so the many small atomic
// writes stay fast), made the program folder, with every message box answered OK; removed at exit.
inline const std::string& Folder(const char* name) {
  std::string& dir = FolderPath();
  if (dir.empty()) {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    dir = (base / (std::string(name) + "_" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(dir);
    std::atexit([] {
      std::error_code e;
      std::filesystem::remove_all(FolderPath(), e);
    });
    platform::SetProgramDir(dir);
    platform::SetMsgBoxHandler([](const platform::MsgBoxRequest&) { return platform::vbOK; });
  }
  return dir;
}

// A file of exactly these bytes at path, whatever was there.
inline void Put(const std::string& path, const std::uint8_t* p, std::size_t n) {
  std::filesystem::remove_all(path);
  if (!platform::WriteFileAtomic(path, p, n)) std::abort();
}

// Bytes cycled over a buffer of n bytes (zeros when there are none).
inline std::vector<std::uint8_t> Cycle(const std::uint8_t* p, std::size_t size, std::size_t n) {
  std::vector<std::uint8_t> out(n, 0);
  if (size)
    for (std::size_t i = 0; i < n; ++i) out[i] = p[i % size];
  return out;
}

}  // namespace fuzzfiles

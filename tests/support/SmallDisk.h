#pragma once
// A small file system of its own for tests of saves onto a full disk: a tmpfs mounted on a fresh
// folder, which Fill() fills to its last byte. Mounting needs root (or the right to mount); where
// it is refused, Mounted() is false and Reason() says why, for the test to report as a skip.
#include <cstddef>
#include <string>

namespace testenv {

class SmallDisk {
 public:
  explicit SmallDisk(std::size_t bytes = 1 << 20);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool Mounted() const { return mounted_; }
  const std::string& Reason() const { return reason_; }
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

  // Writes a filler file until not one more byte fits; false when the disk never filled.
  bool Fill();
  // Removes the filler again.
  void Free();

 private:
  std::string path_;
  std::string reason_;
  bool mounted_ = false;
};

}  // namespace testenv

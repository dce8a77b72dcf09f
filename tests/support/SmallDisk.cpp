/*
 * Mounts a size-limited tmpfs on a fresh temporary folder so that tests can write to a disk that
 * runs out of space. The constructor creates the folder and then mounts it. If either step fails,
 * it records the reason and leaves mounted_ false. The destructor detaches the mount and removes
 * the folder. Fill() appends to a single filler file until the disk is full, and Free() deletes
 * that file to make room again.
 */
#include "tests/support/SmallDisk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace testenv {

namespace {
constexpr char FillerName[] = "filler";
}

SmallDisk::SmallDisk(std::size_t bytes) {
  const char* tmp = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset. mkdtemp replaces the trailing XXXXXX in place, so it needs
  // the writable, NUL-terminated copy made below.
  std::string templ = std::string(tmp && *tmp ? tmp : "/tmp") + "/vq-small-disk-XXXXXX";
  std::vector<char> name(templ.begin(), templ.end());
  name.push_back('\0');
  if (!::mkdtemp(name.data())) {
    reason_ = std::string("no folder to mount on: ") + std::strerror(errno);
    return;
  }
  path_ = name.data();
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
  if (::mount("vq-small-disk", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
    reason_ = std::string("a tmpfs cannot be mounted here (needs root): ") + std::strerror(errno);
    return;
  }
  mounted_ = true;
}

SmallDisk::~SmallDisk() {
  // MNT_DETACH unmounts even if files are still open, so that rmdir can then remove the empty
  // folder.
  if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
  if (!path_.empty()) ::rmdir(path_.c_str());
}

bool SmallDisk::Fill() {
  if (!mounted_) return false;
  const int fd = ::open(file(FillerName).c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (fd < 0) return false;
  std::vector<char> block(1 << 16, 'F');
  // Pieces shrink from 65536 bytes to 4096, 256, 16 and 1. Each size is written until a write
  // falls short, which fills the space left down to the last byte.
  for (std::size_t piece = block.size(); piece > 0; piece /= 16) {
    while (::write(fd, block.data(), piece) == static_cast<ssize_t>(piece)) {
    }
  }
  // The disk counts as full only if one more byte is refused with ENOSPC.
  const bool full = ::write(fd, block.data(), 1) < 0 && errno == ENOSPC;
  ::close(fd);
  return full;
}

void SmallDisk::Free() { ::unlink(file(FillerName).c_str()); }

}  // namespace testenv

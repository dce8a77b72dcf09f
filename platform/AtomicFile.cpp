#include "platform/AtomicFile.h"

#include "platform/FileFaults.h"

#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <set>

namespace platform {

// ---- injected faults ----------------------------------------------------------------------------

namespace filefaults {
namespace {
constexpr int OpCount = 11;
std::atomic<int> g_countdown[OpCount];
std::atomic<int> g_error[OpCount];
std::atomic<bool> g_always[OpCount];
std::atomic<bool> g_any{false};
std::atomic<bool> g_lockRule{false};
std::atomic<bool> g_openRule{false};
std::mutex g_mutex;  // guards what follows
int g_actionCountdown[OpCount];
std::function<void()> g_action[OpCount];
bool g_recording = false;
std::vector<Op> g_recorded;
}  // namespace

void FailNth(Op op, int n, int err) {
  const int i = static_cast<int>(op);
  g_error[i] = err;
  g_countdown[i] = n;
  if (n > 0) g_any = true;
}

void FailAlways(Op op, int err) {
  const int i = static_cast<int>(op);
  g_error[i] = err;
  g_always[i] = true;
  g_any = true;
}

void LocksNeedAccess() { g_lockRule = true; }

bool LockNeedsAccess() { return g_lockRule.load(std::memory_order_relaxed); }

void OpensNeedPermission() { g_openRule = true; }

bool OpenNeedsPermission() { return g_openRule.load(std::memory_order_relaxed); }

void RunBefore(Op op, int n, std::function<void()> action) {
  const std::lock_guard lock(g_mutex);
  const int i = static_cast<int>(op);
  g_actionCountdown[i] = n;
  g_action[i] = std::move(action);
  if (n > 0) g_any = true;
}

void Reset() {
  const std::lock_guard lock(g_mutex);
  for (int i = 0; i < OpCount; ++i) {
    g_countdown[i] = 0;
    g_always[i] = false;
    g_actionCountdown[i] = 0;
    g_action[i] = nullptr;
  }
  g_recording = false;
  g_recorded.clear();
  g_any = false;
  g_lockRule = false;
  g_openRule = false;
}

void StartRecording() {
  const std::lock_guard lock(g_mutex);
  g_recorded.clear();
  g_recording = true;
  g_any = true;
}

std::vector<Op> Recorded() {
  const std::lock_guard lock(g_mutex);
  return g_recorded;
}

int Hit(Op op) {
  if (!g_any.load(std::memory_order_relaxed)) return 0;
  const int i = static_cast<int>(op);
  std::function<void()> action;
  {
    const std::lock_guard lock(g_mutex);
    if (g_recording) g_recorded.push_back(op);
    if (g_actionCountdown[i] > 0 && --g_actionCountdown[i] == 0) action = std::move(g_action[i]);
  }
  if (action) action();  // it may save files itself, and so come back here
  if (g_always[i]) return g_error[i].load();
  int n = g_countdown[i].load();
  while (n > 0 && !g_countdown[i].compare_exchange_weak(n, n - 1)) {
  }
  return n == 1 ? g_error[i].load() : 0;
}
}  // namespace filefaults

using filefaults::Hit;
using filefaults::Op;

// ---- system calls, with their injected faults ---------------------------------------------------

namespace {

constexpr char TempMark[] = ".vqsave.";
constexpr std::size_t MarkLength = sizeof TempMark - 1;
constexpr std::size_t RandomChars = 6;
constexpr std::size_t HashChars = 8;

bool Faulted(Op op) {
  if (const int e = Hit(op)) {
    errno = e;
    return true;
  }
  return false;
}

bool WriteAll(int fd, const char* p, std::size_t size) {
  while (size > 0) {
    ssize_t n;
    if (Faulted(Op::Write)) n = -1;
    else n = ::write(fd, p, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = EIO;
      return false;
    }
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool SyncFile(int fd) {
  if (Faulted(Op::Sync)) return false;
  return ::fsync(fd) == 0;
}

// Closes fd; false when the system reports an error (some file systems report lost writes only
// here). The descriptor is gone either way.
bool CloseFile(int fd) {
  const bool faulted = Faulted(Op::Close);
  const int e = errno;
  const bool ok = ::close(fd) == 0;
  if (faulted) errno = e;
  return ok && !faulted;
}

bool LinkFile(const std::string& from, const std::string& to) {
  if (Faulted(Op::Link)) return false;
  return ::link(from.c_str(), to.c_str()) == 0;
}

bool TruncateFile(int fd, off_t size) {
  if (Faulted(Op::Truncate)) return false;
  return ::ftruncate(fd, size) == 0;
}

// flock, which the Linux NFS client turns into a lock of the whole file on the server: there a
// shared lock needs a descriptor open for reading and an exclusive one a descriptor open for
// writing (EBADF otherwise).
int LockFile(int fd, int how) {
  if (Faulted(Op::Lock)) return -1;
  if (filefaults::LockNeedsAccess()) {
    const int access = ::fcntl(fd, F_GETFL) & O_ACCMODE;
    if (((how & LOCK_SH) && access == O_WRONLY) || ((how & LOCK_EX) && access == O_RDONLY)) {
      errno = EBADF;
      return -1;
    }
  }
  return ::flock(fd, how);
}

// openat of a file that is there; where a test asks for it, refusing what the owner's permission
// bits refuse a user other than root.
int OpenAt(int dfd, const char* name, int flags) {
  if (Faulted(Op::Open)) return -1;
  if (filefaults::OpenNeedsPermission()) {
    const int access = flags & O_ACCMODE;
    struct stat st {};
    if (::fstatat(dfd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        ((access != O_WRONLY && !(st.st_mode & S_IRUSR)) ||
         (access != O_RDONLY && !(st.st_mode & S_IWUSR)))) {
      errno = EACCES;
      return -1;
    }
  }
  return ::openat(dfd, name, flags);
}

bool RenameFile(const std::string& from, const std::string& to) {
  if (Faulted(Op::Rename)) return false;
  return ::rename(from.c_str(), to.c_str()) == 0;
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool SyncFolder(const std::string& folder) {
  if (Faulted(Op::DirSync)) return false;
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  // a file system that cannot sync folders has nothing to sync
  const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
  ::close(fd);
  return ok;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// True while name is a name of the file open as fd.
bool StillNamed(int fd, const std::string& name) {
  struct stat a {}, b {};
  return fd >= 0 && ::fstat(fd, &a) == 0 && ::lstat(name.c_str(), &b) == 0 && SameFile(a, b);
}

// A running save marks each of its temporaries and second names as in use with a shared lock,
// which it holds from the moment the name exists until the save ends; a second name it can open
// only for writing it marks with an exclusive lock where the file system takes no shared lock on
// such a descriptor (NFS). A cleanup takes a name away only when it gets an exclusive lock on it,
// which it cannot while any save holds either kind. An exclusive mark also keeps out the mark of
// another save of the same old file, whose second names are names of the same file.
enum class Mark {
  Held,     // marked
  Taken,    // another holds the file this moment: a cleanup (the name is about to go), a save
            // with an exclusive mark, or a program that locked it for itself
  NoLocks,  // the file system has no locks; no cleanup there removes anything either
};

bool OpenForWritingOnly(int fd) { return (::fcntl(fd, F_GETFL) & O_ACCMODE) == O_WRONLY; }

Mark MarkInUse(int fd) {
  int how = LOCK_SH;
  while (LockFile(fd, how | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno == EBADF && how == LOCK_SH && OpenForWritingOnly(fd)) {
      how = LOCK_EX;
      continue;
    }
    return errno == EWOULDBLOCK ? Mark::Taken : Mark::NoLocks;
  }
  return Mark::Held;
}

// The start of the temporary names of a target named name in folder: the name and the mark, or,
// where that would make names longer than the folder takes, the name's first whole characters,
// "~" and a hash of all of it, so that every target still has its own.
std::string TempStem(const std::string& folder, const std::string& name) {
  long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  if (longest <= 0) longest = NAME_MAX;
  const std::size_t room = static_cast<std::size_t>(longest);
  if (name.size() + MarkLength + RandomChars <= room) return name + TempMark;
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (unsigned char c : name) hash = (hash ^ c) * 1099511628211ull;
  static constexpr char Hex[] = "0123456789abcdef";
  std::string tag(HashChars, '0');
  for (std::size_t i = 0; i < HashChars; ++i) tag[i] = Hex[(hash >> (4 * i)) & 0xF];
  const std::size_t fixed = 1 + HashChars + MarkLength + RandomChars;
  std::size_t cut = room > fixed ? std::min(name.size(), room - fixed) : 0;
  while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  return name.substr(0, cut) + "~" + tag + TempMark;
}

bool IsTempName(const std::string& entry, const std::string& stem) {
  if (entry.size() != stem.size() + RandomChars || entry.compare(0, stem.size(), stem) != 0)
    return false;
  return std::all_of(entry.begin() + static_cast<std::ptrdiff_t>(stem.size()), entry.end(),
                     [](char c) {
                       return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
                              (c >= 'A' && c <= 'Z');
                     });
}

// A descriptor to mark a file as in use, or to ask for it in order to remove it: open for reading
// and writing, so that both kinds of lock work on NFS too; where the file allows only one of them,
// that one.
int OpenToMark(int dfd, const char* name) {
  const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  int fd = OpenAt(dfd, name, O_RDWR | flags);
  if (fd < 0 && errno == EACCES) fd = OpenAt(dfd, name, O_RDONLY | flags);
  if (fd < 0 && errno == EACCES) fd = OpenAt(dfd, name, O_WRONLY | flags);
  return fd;
}

// Removes the temporaries whose names start with stem in folder: those a killed save left
// behind. Those of a save still running are marked as in use and stay.
void RemoveLeftTemporaries(const std::string& folder, const std::string& stem) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const int dfd = ::dirfd(dir);
  while (const dirent* e = ::readdir(dir)) {
    const std::string entry = e->d_name;
    if (!IsTempName(entry, stem)) continue;
    const int fd = OpenToMark(dfd, entry.c_str());
    if (fd < 0) continue;
    struct stat st {}, now {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && LockFile(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::fstatat(dfd, entry.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(st, now))
      ::unlinkat(dfd, entry.c_str(), 0);
    ::close(fd);
  }
  ::closedir(dir);
}

// A name beside the target: the stem and random characters.
std::string TemporaryName(const std::string& stemPath) {
  static constexpr char Alphabet[] =
      "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  unsigned char random[RandomChars];
  if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
    for (auto& r : random) r = static_cast<unsigned char>(std::rand());
  }
  std::string name = stemPath;
  for (unsigned char r : random) name += Alphabet[r % (sizeof Alphabet - 1)];
  return name;
}

// Makes a new file named after the stem with random characters, marked as in use; -1 when none
// can be made.
int CreateTemporary(const std::string& stemPath, mode_t mode, std::string& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string candidate = TemporaryName(stemPath);
    if (Faulted(Op::Create)) return -1;
    // open for reading too, which a shared lock needs on NFS
    const int fd = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    // another save's cleanup may have seen the name before it was marked, and taken it
    if (MarkInUse(fd) != Mark::Taken && StillNamed(fd, candidate)) {
      name = std::move(candidate);
      return fd;
    }
    ::close(fd);
  }
  errno = EEXIST;
  return -1;
}

// Copies the bytes of in from offset from to its end into out at the same offsets, skipping the
// holes of a sparse file, and gives out the length of in.
bool CopyData(int in, int out, off_t from) {
  struct stat st {};
  if (::fstat(in, &st) != 0) return false;
  const off_t size = st.st_size;
  std::unique_ptr<char[]> buf;
  constexpr std::size_t Piece = 1 << 16;
  for (off_t off = from; off < size;) {
    off_t data = ::lseek(in, off, SEEK_DATA);
    if (data < 0) {
      if (errno == ENXIO) break;  // only a hole is left
      data = off;                 // no hole information: copy everything
    }
    if (data >= size) break;
    off_t hole = ::lseek(in, data, SEEK_HOLE);
    if (hole <= data || hole > size) hole = size;
    if (!buf) buf = std::make_unique<char[]>(Piece);
    if (::lseek(out, data, SEEK_SET) < 0) return false;
    for (off_t p = data; p < hole;) {
      const ssize_t n =
          ::pread(in, buf.get(), static_cast<std::size_t>(std::min<off_t>(Piece, hole - p)), p);
      if (n < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      if (n == 0) {
        errno = EIO;  // the file got shorter while it was copied
        return false;
      }
      if (!WriteAll(out, buf.get(), static_cast<std::size_t>(n))) return false;
      p += n;
    }
    off = hole;
  }
  // the length only where a hole at the end left the copy shorter: some file systems refuse any
  // truncate that does not shrink a file, even to the length it has
  struct stat now {};
  if (::fstat(out, &now) != 0 || (now.st_size != size && !TruncateFile(out, size))) return false;
  return ::lseek(out, size, SEEK_SET) >= 0;
}

// Gives fd the owner and permission bits of st where the file system allows it: ownership only
// where the user may give the file away, the bits where the file system lets them change (some
// network and user-space file systems refuse, or lack the call). Neither is worth a failed save;
// a file nobody may write was refused before anything was made.
void TakeOwnerAndMode(int fd, const struct stat& st) {
  if (::fchown(fd, st.st_uid, st.st_gid) != 0) {
    // not allowed to give the file away: it stays the user's own
  }
  if (!Faulted(Op::Chmod) && ::fchmod(fd, st.st_mode & 07777) != 0) {
    // the file keeps the bits the file system gives it
  }
}

// In a folder with the sticky bit only the owner of a file (or of the folder) may replace it.
bool MayReplace(const std::string& folder, const struct stat& target) {
  struct stat dir {};
  if (::stat(folder.c_str(), &dir) != 0) return false;
  const uid_t me = ::geteuid();
  return !(dir.st_mode & S_ISVTX) || me == 0 || target.st_uid == me || dir.st_uid == me;
}

}  // namespace

// ---- staged files -------------------------------------------------------------------------------

StagedFile::StagedFile(std::string target) : target_(std::move(target)) {}

StagedFile::~StagedFile() { Drop(); }

void StagedFile::Drop() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  // the names go before their marks, so that no cleanup sees them unmarked
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
  if (!backup_.empty()) ::unlink(backup_.c_str());
  backup_.clear();
  if (mark_ >= 0) ::close(mark_);
  mark_ = -1;
  if (backupMark_ >= 0) ::close(backupMark_);
  backupMark_ = -1;
}

bool StagedFile::Open() {
  if (target_.empty() || fd_ >= 0 || !temp_.empty()) {
    failed_ = true;
    return false;
  }
  struct stat st {};
  if (::lstat(target_.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    // a link is followed: the file it names is replaced, the link stays
    char resolved[PATH_MAX];
    if (!::realpath(target_.c_str(), resolved)) {
      failed_ = true;
      return false;
    }
    target_ = resolved;
  }
  const std::string folder = FolderOf(target_);
  if (::stat(target_.c_str(), &st) == 0) {
    // a folder or a device is never replaced; nor is a file nobody may write, even for root, nor
    // one the user may not replace in its folder
    const bool writable = (st.st_mode & 0222) != 0 &&
                          ::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) == 0;
    if (!S_ISREG(st.st_mode) || !writable || !MayReplace(folder, st)) {
      errno = !S_ISREG(st.st_mode) ? EISDIR : writable ? EPERM : EACCES;
      failed_ = true;
      return false;
    }
    hadTarget_ = true;
  } else if (errno != ENOENT) {
    failed_ = true;
    return false;
  }
  const std::string stem = TempStem(folder, NameOf(target_));
  stem_ = folder + "/" + stem;
  RemoveLeftTemporaries(folder, stem);
  // a new file gets the permissions any new file of the user gets
  fd_ = CreateTemporary(stem_, hadTarget_ ? 0600 : 0666, temp_);
  if (fd_ >= 0) mark_ = ::dup(fd_);  // holds the mark once the temporary is closed
  if (fd_ < 0 || mark_ < 0) {
    failed_ = true;
    return false;
  }
  if (hadTarget_) TakeOwnerAndMode(fd_, st);
  return true;
}

bool StagedFile::Write(const void* data, std::size_t size) {
  if (failed_ || fd_ < 0 || finished_) {
    failed_ = true;
    return false;
  }
  if (!WriteAll(fd_, static_cast<const char*>(data), size)) {
    failed_ = true;
    return false;
  }
  written_ += size;
  return true;
}

bool StagedFile::CopyTail() {
  if (failed_ || fd_ < 0 || finished_) {
    failed_ = true;
    return false;
  }
  if (!hadTarget_) return true;
  const int in = OpenAt(AT_FDCWD, target_.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) {
    failed_ = true;
    return false;
  }
  struct stat st {};
  bool ok = ::fstat(in, &st) == 0;
  if (ok && static_cast<std::uint64_t>(st.st_size) > written_) {
    ok = CopyData(in, fd_, static_cast<off_t>(written_));
    if (ok) written_ = static_cast<std::uint64_t>(st.st_size);
  }
  ::close(in);
  if (!ok) failed_ = true;
  return ok;
}

bool StagedFile::Finish() {
  if (failed_ || fd_ < 0 || finished_) {
    failed_ = true;
    return false;
  }
  if (!SyncFile(fd_)) {
    failed_ = true;
    return false;
  }
  finished_ = true;
  return true;
}

bool StagedFile::Close() {
  if (fd_ < 0) return false;
  const bool ok = CloseFile(fd_);
  fd_ = -1;
  if (!ok) failed_ = true;
  return ok;
}

bool StagedFile::MakeBackup() {
  // A second name of the old file: a hard link where the file system has them and the file can
  // be marked as in use, else a copy.
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = TemporaryName(stem_);
    if (!LinkFile(target_, name)) {
      if (errno == EEXIST) continue;
      break;
    }
    const int fd = OpenToMark(AT_FDCWD, name.c_str());
    if (fd < 0 && errno == ENOENT) continue;  // a cleanup took it before it was marked
    const Mark mark = fd >= 0 ? MarkInUse(fd) : Mark::Taken;
    if (fd >= 0 && mark != Mark::Taken && StillNamed(fd, name)) {
      backup_ = std::move(name);
      backupMark_ = fd;
      return true;
    }
    const bool mayCopy = fd < 0 || !OpenForWritingOnly(fd);
    if (fd >= 0) ::close(fd);
    if (mark == Mark::Taken) {
      // a cleanup holds it (and takes the name away), another save holds the old file marked,
      // or another program locked it for itself
      ::unlink(name.c_str());
      if (mayCopy) break;  // a copy can always be marked
      // a file that may be written but not read cannot be copied: another name, once whoever
      // holds it has had a moment to let it go
      const timespec pause{0, 1000000};
      ::nanosleep(&pause, nullptr);
    }
  }
  std::string name;
  const int out = CreateTemporary(stem_, 0600, name);
  if (out < 0) return false;
  backup_ = name;  // removed again by Drop when the copy fails
  backupMark_ = ::dup(out);
  const int in = OpenAt(AT_FDCWD, target_.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st {};
  bool ok = backupMark_ >= 0 && in >= 0 && ::fstat(in, &st) == 0 && CopyData(in, out, 0);
  if (ok) TakeOwnerAndMode(out, st);
  ok = ok && SyncFile(out);
  if (in >= 0) ::close(in);
  ok = CloseFile(out) && ok;
  return ok;
}

bool CommitStaged(std::span<StagedFile* const> files) {
  auto dropAll = [&files] {
    for (StagedFile* f : files) f->Drop();
  };
  // Every temporary is synced (Finish) and closed before the first target is replaced; its mark
  // stays held through its second descriptor.
  for (StagedFile* f : files) {
    if (!f->finished_ || f->failed_ || f->temp_.empty() || !f->Close()) {
      dropAll();
      return false;
    }
  }
  // Every old target gets a second name first, so that the renames follow one another closely
  // and a failure after some of them can put the old files back.
  for (StagedFile* f : files) {
    if (f->hadTarget_ && !f->MakeBackup()) {
      dropAll();
      return false;
    }
  }
  std::size_t renamed = 0;
  bool ok = true;
  for (; renamed < files.size(); ++renamed) {
    StagedFile* f = files[renamed];
    if (!RenameFile(f->temp_, f->target_)) {
      ok = false;
      break;
    }
    f->temp_.clear();
  }
  std::set<std::string> folders;
  for (StagedFile* f : files) folders.insert(FolderOf(f->target_));
  if (ok) {
    for (const std::string& folder : folders) ok = SyncFolder(folder) && ok;
  }
  if (!ok) {
    for (std::size_t i = renamed; i-- > 0;) {
      StagedFile* f = files[i];
      // only a target that is still the file this save put there is undone; one that another
      // save or program has put there since stays
      if (!StillNamed(f->mark_, f->target_)) continue;
      if (!f->backup_.empty()) {
        // the old file is back; where even that fails, its second name stays on disk
        ::rename(f->backup_.c_str(), f->target_.c_str());
        f->backup_.clear();
      } else if (!f->hadTarget_) {
        ::unlink(f->target_.c_str());
      }
    }
    for (const std::string& folder : folders) SyncFolder(folder);
  }
  dropAll();
  return ok;
}

// ---- whole files --------------------------------------------------------------------------------

bool WriteFilesAtomic(const std::vector<FileWrite>& files) {
  std::vector<std::unique_ptr<StagedFile>> staged;
  std::vector<StagedFile*> group;
  staged.reserve(files.size());
  for (const FileWrite& f : files) {
    auto s = std::make_unique<StagedFile>(f.path);
    if (!s->Open() || !s->Write(f.bytes.data(), f.bytes.size()) ||
        (f.keepTail && !s->CopyTail()) || !s->Finish())
      return false;
    group.push_back(s.get());
    staged.push_back(std::move(s));
  }
  return CommitStaged(group);
}

bool WriteFileAtomic(const std::string& path, const unsigned char* data, std::size_t size) {
  return WriteFilesAtomic({{path, std::vector<std::uint8_t>(data, data + size)}});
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

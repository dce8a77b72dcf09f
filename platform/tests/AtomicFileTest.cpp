// The write layer against real faults: a full disk, a fault at any step of a save, a read-only
// target, file systems that refuse a mode change, hard links or a truncate, temporaries a killed
// save left behind, two saves of one file at the same time (on local and NFS locks), a name as
// long as the file system takes, and a huge target.
#include "platform/AtomicFile.h"
#include "platform/FileFaults.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using platform::FileWrite;
using platform::filefaults::Op;
using Bytes = std::vector<std::uint8_t>;

namespace {

Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }

void Put(const std::string& path, const Bytes& b) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

std::set<std::string> Names(const std::string& folder) {
  std::set<std::string> out;
  for (const auto& e : fs::directory_iterator(folder)) out.insert(e.path().filename().string());
  return out;
}

mode_t Mode(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

// The largest resident size the process has had since the last reset, in kB; -1 when the
// system does not tell.
long PeakKb() {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}
bool ResetPeak() { return static_cast<bool>(std::ofstream("/proc/self/clear_refs") << "5"); }

// Whether s is whole UTF-8 characters, none of them cut.
bool WholeUtf8(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t n = c < 0x80          ? 1
                          : (c >> 5) == 0x06 ? 2
                          : (c >> 4) == 0x0E ? 3
                          : (c >> 3) == 0x1E ? 4
                                             : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}

// The second name a save has given target (a name of the same file beside it), or "".
std::string SecondName(const std::string& target) {
  const fs::path t(target);
  const std::string stem = t.filename().string() + ".vqsave.";
  struct stat want {};
  if (::stat(target.c_str(), &want) != 0) return "";
  for (const auto& e : fs::directory_iterator(t.parent_path())) {
    struct stat st {};
    if (e.path().filename().string().rfind(stem, 0) == 0 && ::stat(e.path().c_str(), &st) == 0 &&
        st.st_dev == want.st_dev && st.st_ino == want.st_ino)
      return e.path().string();
  }
  return "";
}

// An empty folder of a test's own (the program folder around it holds the language files).
struct SaveFolder {
  testenv::TempProgramDir base;
  std::string path = base.path() + "/save";
  SaveFolder() { fs::create_directory(path); }
  std::string file(const std::string& name) const { return path + "/" + name; }
};

}  // namespace

// A save of three files (two there before, one new) fails at every step it can fail at: each
// time every old file is byte for byte as it was, the new one is not there, and nothing else is
// left in the folder.
TEST(AtomicFile, AFaultAtAnyStepLeavesEveryOldFile) {
  struct Case {
    Op op;
    int n;
    int err;
  };
  const Case cases[] = {
      {Op::Create, 1, ENOSPC}, {Op::Create, 3, EDQUOT}, {Op::Write, 1, ENOSPC},
      {Op::Write, 2, EIO},     {Op::Write, 3, ENOSPC},  {Op::Sync, 1, EIO},
      {Op::Sync, 3, EIO},      {Op::Close, 1, EIO},     {Op::Close, 3, EDQUOT},
      {Op::Rename, 1, EIO},    {Op::Rename, 2, EROFS},  {Op::Rename, 3, EIO},
      {Op::DirSync, 1, EIO},
  };
  const SaveFolder d;
  const std::string& dir = d.path;
  const std::string a = dir + "/x.dat", b = dir + "/x.fre", c = dir + "/x.ted";
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "op " << static_cast<int>(k.op) << " call " << k.n);
    Put(a, B("old data file"));
    Put(b, B("old channels"));
    fs::remove(c);
    const platform::filefaults::Scope fault(k.op, k.n, k.err);
    EXPECT_FALSE(platform::WriteFilesAtomic(
        {{a, B("new data")}, {b, B("new channels"), true}, {c, B("calibration")}}));
    EXPECT_EQ(testenv::ReadBytes(a), B("old data file"));
    EXPECT_EQ(testenv::ReadBytes(b), B("old channels"));
    EXPECT_FALSE(fs::exists(c));
    EXPECT_EQ(Names(dir), (std::set<std::string>{"x.dat", "x.fre"}));
  }
  // without a fault the same save goes through
  EXPECT_TRUE(platform::WriteFilesAtomic(
      {{a, B("new data")}, {b, B("new")}, {c, B("calibration")}}));
  EXPECT_EQ(testenv::ReadBytes(a), B("new data"));
  EXPECT_EQ(testenv::ReadBytes(b), B("new"));
  EXPECT_EQ(testenv::ReadBytes(c), B("calibration"));
  EXPECT_EQ(Names(dir), (std::set<std::string>{"x.dat", "x.fre", "x.ted"}));
}

// A killed save must find every file of its group whole on disk, or the old file: so each
// temporary is synced and closed before the first target is replaced, and the folder synced after
// the last.
TEST(AtomicFile, EveryTemporaryIsSyncedAndClosedBeforeTheFirstTargetIsReplaced) {
  testenv::TempProgramDir d;
  Put(d.file("x.dat"), B("old"));
  const platform::filefaults::Scope reset;
  platform::filefaults::StartRecording();
  ASSERT_TRUE(platform::WriteFilesAtomic(
      {{d.file("x.dat"), B("a")}, {d.file("x.fre"), B("b")}, {d.file("x.ted"), B("c")}}));
  const std::vector<Op> order = platform::filefaults::Recorded();
  const auto count = [&order](Op op) { return std::count(order.begin(), order.end(), op); };
  EXPECT_EQ(count(Op::Sync), 3);
  EXPECT_EQ(count(Op::Close), 3);
  ASSERT_EQ(count(Op::Rename), 3);
  ASSERT_EQ(count(Op::DirSync), 1);
  const auto firstRename = std::find(order.begin(), order.end(), Op::Rename);
  const auto lastRename = std::find(order.rbegin(), order.rend(), Op::Rename).base();
  EXPECT_EQ(std::count(firstRename, order.end(), Op::Sync), 0) << "a sync after the first rename";
  EXPECT_EQ(std::count(firstRename, order.end(), Op::Close), 0) << "a close after the first rename";
  EXPECT_EQ(std::count(lastRename, order.end(), Op::DirSync), 1) << "no folder sync after the last";
}

// Some network and user-space file systems refuse to change a file's mode, or lack the call. A save
// over an existing file goes on there, with the bits the file system gives, whatever it answers.
TEST(AtomicFile, AFileSystemThatRefusesAModeChangeStillSaves) {
  const SaveFolder d;
  const std::string& dir = d.path;
  const std::string path = dir + "/x.dat";
  for (int err : {EPERM, ENOTSUP, EOPNOTSUPP, ENOSYS, EIO}) {
    SCOPED_TRACE(err);
    Put(path, B("old"));
    const platform::filefaults::Scope fault(Op::Chmod, 1, err);
    EXPECT_TRUE(platform::WriteFileAtomic(path, B("new")));
    EXPECT_EQ(testenv::ReadBytes(path), B("new"));
  }
  EXPECT_EQ(Names(dir), (std::set<std::string>{"x.dat"}));
}

// A FAT stick mounted through FUSE, say: no mode change (ENOSYS), no hard links, and no truncate
// that does not shrink a file. Save after save over the old files goes through there, the data
// file replaced whole and the channel file keeping its longer tail, with nothing left beside them.
TEST(AtomicFile, AFileSystemWithoutModeChangesLinksOrGrowingTruncatesSaves) {
  struct Case {
    const char* what;
    bool chmod, link, truncate;  // which calls the file system refuses
  };
  const Case cases[] = {
      {"no mode change", true, false, false},
      {"no hard links, no truncate that does not shrink", false, true, true},
      {"none of them", true, true, true},
  };
  const SaveFolder d;
  const std::string a = d.file("x.dat"), b = d.file("x.fre");
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Put(a, B("old data file"));
    Put(b, B("old channels and their tail"));
    const platform::filefaults::Scope reset;
    if (k.chmod) platform::filefaults::FailAlways(Op::Chmod, ENOSYS);
    if (k.link) platform::filefaults::FailAlways(Op::Link, EPERM);
    if (k.truncate) platform::filefaults::FailAlways(Op::Truncate, EPERM);
    for (const char* data : {"first", "second"}) {
      ASSERT_TRUE(platform::WriteFilesAtomic({{a, B(data)}, {b, B("new channels"), true}}))
          << data;
      EXPECT_EQ(testenv::ReadBytes(a), B(data));
    }
    EXPECT_EQ(testenv::ReadBytes(b), B("new channels and their tail"));
    EXPECT_EQ(Names(d.path), (std::set<std::string>{"x.dat", "x.fre"}));
  }
}

// An old file that ends in a hole (a sparse file whose last bytes were never written) keeps its
// whole length where its bytes are copied: as the tail behind new bytes, and as the copy that
// stands in for its second name where the file system has no hard links, put back when a later
// rename fails.
TEST(AtomicFile, AnOldFileEndingInAHoleKeepsItsLength) {
  const SaveFolder d;
  const std::string a = d.file("x.dat"), b = d.file("x.fre");
  constexpr off_t Size = 1 << 20;
  const auto makeSparse = [&a] {
    const int fd = ::open(a.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const bool ok = fd >= 0 && ::write(fd, "old head", 8) == 8 && ::ftruncate(fd, Size) == 0;
    if (fd >= 0) ::close(fd);
    return ok;
  };
  const auto withHead = [](const std::string& head) {
    Bytes all(Size, 0);
    std::copy(head.begin(), head.end(), all.begin());
    return all;
  };

  ASSERT_TRUE(makeSparse());
  ASSERT_TRUE(platform::WriteFilesAtomic({{a, B("new"), true}}));
  EXPECT_EQ(testenv::ReadBytes(a), withHead("new head"));

  ASSERT_TRUE(makeSparse());
  Put(b, B("old channels"));
  {
    const platform::filefaults::Scope fault(Op::Rename, 2, EIO);
    platform::filefaults::FailAlways(Op::Link, EPERM);
    EXPECT_FALSE(platform::WriteFilesAtomic({{a, B("new data")}, {b, B("new channels")}}));
  }
  EXPECT_EQ(testenv::ReadBytes(a), withHead("old head"));
  EXPECT_EQ(testenv::ReadBytes(b), B("old channels"));
  EXPECT_EQ(Names(d.path), (std::set<std::string>{"x.dat", "x.fre"}));
}

// On a disk without a free byte the save fails and the old files stay whole; once there is room
// again the same save succeeds.
TEST(AtomicFile, AFullDiskFailsTheSaveAndKeepsTheOldFiles) {
  testenv::SmallDisk disk;
  if (!disk.Mounted()) GTEST_SKIP() << disk.Reason();
  const Bytes oldData(13129, 0x5A), oldChannels(758 * 88, 0xA5);
  Bytes newData(13129, 0x11), newChannels(758 * 88, 0x22);
  Put(disk.file("x.dat"), oldData);
  Put(disk.file("x.fre"), oldChannels);
  ASSERT_TRUE(disk.Fill());
  EXPECT_FALSE(platform::WriteFilesAtomic(
      {{disk.file("x.dat"), newData}, {disk.file("x.fre"), newChannels}}));
  EXPECT_FALSE(platform::WriteFileAtomic(disk.file("x.dat"), newData));
  EXPECT_FALSE(platform::WriteFileAtomic(disk.file("new.ini"), B("[a]\r\nb=c\r\n")));
  EXPECT_EQ(testenv::ReadBytes(disk.file("x.dat")), oldData);
  EXPECT_EQ(testenv::ReadBytes(disk.file("x.fre")), oldChannels);
  EXPECT_EQ(Names(disk.path()), (std::set<std::string>{"filler", "x.dat", "x.fre"}));
  disk.Free();
  EXPECT_TRUE(platform::WriteFilesAtomic(
      {{disk.file("x.dat"), newData}, {disk.file("x.fre"), newChannels}}));
  EXPECT_EQ(testenv::ReadBytes(disk.file("x.dat")), newData);
  EXPECT_EQ(testenv::ReadBytes(disk.file("x.fre")), newChannels);
}

// A file nobody may write is refused even when root saves it; a replaced file keeps its
// permission bits; a new file gets those of the user's new files; a link stays a link.
TEST(AtomicFile, PermissionsAndLinks) {
  testenv::TempProgramDir d;
  const std::string ro = d.file("ro.dat"), rw = d.file("rw.dat");
  Put(ro, B("read only"));
  ::chmod(ro.c_str(), 0444);
  EXPECT_FALSE(platform::WriteFileAtomic(ro, B("changed")));
  EXPECT_FALSE(platform::WriteFilesAtomic({{rw, B("x")}, {ro, B("changed")}}));
  EXPECT_EQ(testenv::ReadBytes(ro), B("read only"));
  EXPECT_EQ(Mode(ro), 0444u);
  EXPECT_FALSE(fs::exists(rw));

  Put(rw, B("old"));
  ::chmod(rw.c_str(), 0640);
  ASSERT_TRUE(platform::WriteFileAtomic(rw, B("new")));
  EXPECT_EQ(Mode(rw), 0640u);
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ASSERT_TRUE(platform::WriteFileAtomic(d.file("fresh.dat"), B("new")));
  EXPECT_EQ(Mode(d.file("fresh.dat")), 0666u & ~mask);

  fs::create_symlink(rw, d.file("link.dat"));
  ASSERT_TRUE(platform::WriteFileAtomic(d.file("link.dat"), B("through the link")));
  EXPECT_TRUE(fs::is_symlink(d.file("link.dat")));
  EXPECT_EQ(testenv::ReadBytes(rw), B("through the link"));
  EXPECT_EQ(Mode(rw), 0640u);

  // a folder or a special file is never replaced
  EXPECT_FALSE(platform::WriteFileAtomic(d.file("language"), B("x")));
  ASSERT_EQ(::mkfifo(d.file("pipe").c_str(), 0600), 0);
  EXPECT_FALSE(platform::WriteFileAtomic(d.file("pipe"), B("x")));
  EXPECT_TRUE(fs::is_fifo(d.file("pipe")));
}

// The lock rules a save's folder can have: those of local file systems, and those of an NFS
// version 4 mount (a shared lock needs a descriptor open for reading, an exclusive one a
// descriptor open for writing).
enum class Locks { Local, Nfs };
void PrintTo(Locks l, std::ostream* os) { *os << (l == Locks::Nfs ? "NFS locks" : "local locks"); }

class AtomicFileLocks : public testing::TestWithParam<Locks> {
 protected:
  // Puts the folder's lock rule in force (again, after a scope that reset the faults).
  void UseLocks() const {
    if (GetParam() == Locks::Nfs) platform::filefaults::LocksNeedAccess();
  }
  void SetUp() override { UseLocks(); }
  void TearDown() override { platform::filefaults::Reset(); }
};

INSTANTIATE_TEST_SUITE_P(AtomicFile, AtomicFileLocks, testing::Values(Locks::Local, Locks::Nfs),
                         [](const testing::TestParamInfo<Locks>& info) {
                           return info.param == Locks::Nfs ? "Nfs" : "Local";
                         });

// Temporaries that a killed save left beside a file go with the next save of that file, also one
// the user may only read (another user's) where a descriptor open only for reading takes an
// exclusive lock (not on NFS); one that a save still running holds, and files that only look
// alike, stay.
TEST_P(AtomicFileLocks, TheNextSaveRemovesTemporariesAKilledSaveLeft) {
  const SaveFolder d;
  const std::string& dir = d.path;
  for (const char* name : {"x.dat.vqsave.AbC123", "x.dat.vqsave.zzzzzz", "x.dat.vqsave.InUse1",
                           "x.dat.vqsave.RdOnly", "x.dat.vqsave.toolong1", "x.dat.backup",
                           "y.dat.vqsave.AbC123"})
    Put(dir + "/" + name, B("left"));
  ASSERT_EQ(::chmod((dir + "/x.dat.vqsave.RdOnly").c_str(), 0444), 0);
  platform::filefaults::OpensNeedPermission();
  const int inUse = ::open((dir + "/x.dat.vqsave.InUse1").c_str(), O_RDONLY);
  ASSERT_GE(inUse, 0);
  ASSERT_EQ(::flock(inUse, LOCK_EX), 0);
  ASSERT_TRUE(platform::WriteFileAtomic(dir + "/x.dat", B("saved")));
  ::close(inUse);
  std::set<std::string> left{"x.dat", "x.dat.vqsave.InUse1", "x.dat.vqsave.toolong1",
                             "x.dat.backup", "y.dat.vqsave.AbC123"};
  if (GetParam() == Locks::Nfs) left.insert("x.dat.vqsave.RdOnly");
  EXPECT_EQ(Names(dir), left);
}

// Another save of the same files runs while a save is at one of its steps (another window, or
// another program on a shared folder): its cleanup must not take the first save's temporaries or
// second names away. Both go through, and nothing is left beside the files.
TEST_P(AtomicFileLocks, ASaveRunningMeanwhileLeavesTheFirstSavesFilesAlone) {
  const SaveFolder d;
  const std::string& dir = d.path;
  const std::string a = dir + "/x.dat", b = dir + "/x.fre";
  struct Case {
    Op op;  // the other save runs just before the n-th call of op
    int n;
    const char* data;  // what the files hold in the end: the later rename wins
    const char* channels;
  };
  const Case cases[] = {
      {Op::Close, 1, "new data", "new channels"},
      {Op::Rename, 1, "new data", "new channels"},
      {Op::Rename, 2, "other data", "new channels"},
      {Op::DirSync, 1, "other data", "other channels"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "op " << static_cast<int>(k.op) << " call " << k.n);
    Put(a, B("old data"));
    Put(b, B("old channels"));
    const platform::filefaults::Scope reset;
    UseLocks();
    bool other = false;
    platform::filefaults::RunBefore(k.op, k.n, [&] {
      other = platform::WriteFilesAtomic({{a, B("other data")}, {b, B("other channels")}});
    });
    EXPECT_TRUE(platform::WriteFilesAtomic({{a, B("new data")}, {b, B("new channels")}}));
    EXPECT_TRUE(other);
    EXPECT_EQ(Names(dir), (std::set<std::string>{"x.dat", "x.fre"}));
    EXPECT_EQ(testenv::ReadBytes(a), B(k.data));
    EXPECT_EQ(testenv::ReadBytes(b), B(k.channels));
  }
}

// A save that fails after replacing a target undoes only what is still its own: a file another
// program has put there since stays, and the old files go back where nobody has.
TEST(AtomicFile, ARollbackKeepsAFileAnotherProgramPutThereMeanwhile) {
  const SaveFolder d;
  const std::string& dir = d.path;
  const std::string a = dir + "/x.dat", b = dir + "/x.fre";
  for (bool existed : {false, true}) {
    SCOPED_TRACE(existed ? "over old files" : "new files");
    fs::remove(a);
    fs::remove(b);
    if (existed) {
      Put(a, B("old data"));
      Put(b, B("old channels"));
    }
    const platform::filefaults::Scope fault(Op::Rename, 2, EIO);
    platform::filefaults::RunBefore(Op::Rename, 2, [&] {
      Put(d.file("theirs"), B("their data"));
      fs::rename(d.file("theirs"), a);  // as a program replaces a file
    });
    EXPECT_FALSE(platform::WriteFilesAtomic({{a, B("new data")}, {b, B("new channels")}}));
    EXPECT_EQ(testenv::ReadBytes(a), B("their data"));
    if (existed) {
      EXPECT_EQ(testenv::ReadBytes(b), B("old channels"));
      EXPECT_EQ(Names(dir), (std::set<std::string>{"x.dat", "x.fre"}));
    } else {
      EXPECT_EQ(Names(dir), (std::set<std::string>{"x.dat"}));
    }
  }
  // where nobody came between, the new files go again
  fs::remove(a);
  {
    const platform::filefaults::Scope fault(Op::Rename, 2, EIO);
    EXPECT_FALSE(platform::WriteFilesAtomic({{a, B("new data")}, {b, B("new channels")}}));
  }
  EXPECT_EQ(testenv::ReadBytes(b), B("old channels"));
  EXPECT_EQ(Names(dir), (std::set<std::string>{"x.fre"}));
}

// Another save of the same files that starts while a save puts its files in place (and cleans up
// beside them before it fails on its own) leaves the second names that save needs to put the old
// files back: also those of old files that may be written but not read, which open only for
// writing (and on NFS take only an exclusive lock).
TEST_P(AtomicFileLocks, ASaveStartedMeanwhileLeavesTheSecondNamesOfTheOldFiles) {
  const SaveFolder d;
  const std::string& dir = d.path;
  const std::string a = dir + "/x.dat", b = dir + "/x.fre";
  for (const mode_t mode : {0600, 0200}) {
    SCOPED_TRACE(testing::Message() << "mode " << std::oct << mode);
    Put(a, B("old data"));
    Put(b, B("old channels"));
    ::chmod(a.c_str(), mode);
    ::chmod(b.c_str(), mode);
    {
      const platform::filefaults::Scope fault(Op::Rename, 2, EIO);
      UseLocks();
      platform::filefaults::OpensNeedPermission();
      platform::filefaults::RunBefore(Op::Rename, 2, [&] {
        platform::filefaults::FailNth(Op::Write, 1, ENOSPC);
        EXPECT_FALSE(platform::WriteFilesAtomic({{a, B("other data")}, {b, B("other")}}));
      });
      EXPECT_FALSE(platform::WriteFilesAtomic({{a, B("new data")}, {b, B("new channels")}}));
    }
    EXPECT_EQ(testenv::ReadBytes(a), B("old data"));
    EXPECT_EQ(testenv::ReadBytes(b), B("old channels"));
    EXPECT_EQ(Mode(a), mode);
    EXPECT_EQ(Names(dir), (std::set<std::string>{"x.dat", "x.fre"}));
  }
}

// Another save runs in the moment between giving an old file its second name and marking that
// name as in use, and its cleanup takes the name away. The first save then gives the old file a
// new second name, so that when it fails later it still puts the old files back: the group is
// wholly the other save's, never the failed save's data file beside the other's channel file.
TEST(AtomicFile, ASecondNameTakenBeforeItIsMarkedIsMadeAgain) {
  const SaveFolder d;
  const std::string a = d.file("x.dat"), b = d.file("x.fre");
  Put(a, B("old data"));
  Put(b, B("old channels"));
  const platform::filefaults::Scope reset;
  bool other = false;
  // locks 1 and 2 mark the two temporaries, lock 3 the second name of the old data file
  platform::filefaults::RunBefore(Op::Lock, 3, [&] {
    other = platform::WriteFilesAtomic({{a, B("other data")}, {b, B("other channels")}});
    platform::filefaults::FailNth(Op::Rename, 2, EIO);
  });
  EXPECT_FALSE(platform::WriteFilesAtomic({{a, B("new data")}, {b, B("new channels")}}));
  EXPECT_TRUE(other);
  EXPECT_EQ(testenv::ReadBytes(a), B("other data"));
  EXPECT_EQ(testenv::ReadBytes(b), B("other channels"));
  EXPECT_EQ(Names(d.path), (std::set<std::string>{"x.dat", "x.fre"}));
}

// Another save's cleanup holds the second name of the old data file at the moment the save marks
// it, and takes the name away right after. The save leaves that name to it and makes a copy, so
// that when it fails later it still puts the old files back.
TEST(AtomicFile, ASecondNameACleanupHoldsWhenItIsMarkedIsLeftToIt) {
  const SaveFolder d;
  const std::string a = d.file("x.dat"), b = d.file("x.fre");
  Put(a, B("old data"));
  Put(b, B("old channels"));
  const platform::filefaults::Scope fault(Op::Rename, 2, EIO);
  std::string name;
  int cleanup = -1;
  // lock 3 marks the second name of the old data file, as above
  platform::filefaults::RunBefore(Op::Lock, 3, [&] {
    name = SecondName(a);
    cleanup = ::open(name.c_str(), O_RDWR);
    EXPECT_EQ(::flock(cleanup, LOCK_EX | LOCK_NB), 0) << name;
  });
  // the old channel file gets its second name after that
  platform::filefaults::RunBefore(Op::Link, 2, [&] {
    ::unlink(name.c_str());
    ::close(cleanup);
  });
  EXPECT_FALSE(platform::WriteFilesAtomic({{a, B("new data")}, {b, B("new channels")}}));
  EXPECT_EQ(testenv::ReadBytes(a), B("old data"));
  EXPECT_EQ(testenv::ReadBytes(b), B("old channels"));
  EXPECT_EQ(Names(d.path), (std::set<std::string>{"x.dat", "x.fre"}));
}

// The second name of an old file goes to a cleanup before the save could open it, or another holds
// the old file locked when the save marks its second name (another save's exclusive mark, say)
// and lets it go a moment later. The save gives the old file another second name, or a copy; an
// old file that may be written but not read cannot be copied, and gets another name.
TEST_P(AtomicFileLocks, ASecondNameLostOrHeldIsMadeAgain) {
  const SaveFolder d;
  const std::string a = d.file("x.dat"), b = d.file("x.fre");
  for (const mode_t mode : {0600, 0200}) {
    for (const bool held : {false, true}) {
      SCOPED_TRACE(testing::Message() << "mode " << std::oct << mode << (held ? ", held" : ""));
      Put(a, B("old data"));
      Put(b, B("old channels"));
      ::chmod(a.c_str(), mode);
      const platform::filefaults::Scope reset;
      UseLocks();
      platform::filefaults::OpensNeedPermission();
      int holder = -1;
      if (held) {
        holder = ::open(a.c_str(), O_RDONLY);
        ASSERT_EQ(::flock(holder, LOCK_EX), 0);
        // the first name is given up before the old channel file or a new name gets a link
        platform::filefaults::RunBefore(Op::Link, 2, [&holder] {
          ::close(holder);
          holder = -1;
        });
      } else {
        // the first open of the save's is that of the old data file's second name
        platform::filefaults::RunBefore(Op::Open, 1, [&a] { fs::remove(SecondName(a)); });
      }
      EXPECT_TRUE(platform::WriteFilesAtomic({{a, B("new data")}, {b, B("new channels")}}));
      if (holder >= 0) ::close(holder);
      EXPECT_EQ(testenv::ReadBytes(a), B("new data"));
      EXPECT_EQ(testenv::ReadBytes(b), B("new channels"));
      EXPECT_EQ(Mode(a), mode);
      EXPECT_EQ(Names(d.path), (std::set<std::string>{"x.dat", "x.fre"}));
    }
  }
}

// Two programs saving one group over and over at the same time: no save fails, every file is
// whole (one program's or the other's), and nothing is left beside them.
TEST_P(AtomicFileLocks, TwoProcessesSavingOneGroupInALoop) {
  const SaveFolder d;
  const std::string& dir = d.path;
  const std::string a = dir + "/x.dat", b = dir + "/x.fre";
  Put(a, B("old data"));
  Put(b, B("old channels"));
  constexpr int Saves = 400;
  std::vector<pid_t> children;
  for (int who = 0; who < 2; ++who) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      const Bytes data(8631, static_cast<std::uint8_t>('A' + who));
      const Bytes channels(758 * 88, static_cast<std::uint8_t>('a' + who));
      int failed = 0;
      for (int i = 0; i < Saves; ++i)
        if (!platform::WriteFilesAtomic({{a, data}, {b, channels, true}})) ++failed;
      ::_exit(std::min(failed, 100));
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "saves that failed in one process";
  }
  EXPECT_EQ(Names(dir), (std::set<std::string>{"x.dat", "x.fre"}));
  const Bytes gotA = testenv::ReadBytes(a), gotB = testenv::ReadBytes(b);
  ASSERT_EQ(gotA.size(), 8631u);
  ASSERT_EQ(gotB.size(), 758u * 88);
  EXPECT_TRUE(gotA[0] == 'A' || gotA[0] == 'B');
  EXPECT_EQ(std::count(gotA.begin(), gotA.end(), gotA[0]), static_cast<long>(gotA.size()));
  EXPECT_EQ(std::count(gotB.begin(), gotB.end(), gotB[0]), static_cast<long>(gotB.size()));
}

// In a folder with the sticky bit (such as /tmp) only a file's owner may replace it. A save of
// somebody else's file there is refused before it makes anything, so it leaves no second name
// behind that it could not remove again.
TEST(AtomicFile, ASaveRefusedInAStickyFolderLeavesNothingBehind) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make files of two users";
  testenv::TempProgramDir d;
  const std::string dir = d.path() + "/shared";
  fs::create_directory(dir);
  ::chmod(d.path().c_str(), 0755);
  ASSERT_EQ(::chmod(dir.c_str(), 01777), 0);
  const std::string target = dir + "/x.dat";
  Put(target, B("someone else's"));
  ASSERT_EQ(::chown(target.c_str(), 40001, 40001), 0);
  ASSERT_EQ(::chmod(target.c_str(), 0666), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (::setgid(40002) != 0 || ::setuid(40002) != 0) ::_exit(2);
    ::_exit(platform::WriteFileAtomic(target, B("mine")) ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: saved, 2: could not change user";
  EXPECT_EQ(testenv::ReadBytes(target), B("someone else's"));
  EXPECT_EQ(Names(dir), (std::set<std::string>{"x.dat"}));
}

// A name as long as the file system takes (81 Chinese characters and ".dat" are 247 bytes, and
// 255 is the most) saves: its temporaries get a shorter name of their own, which the next save
// still cleans up and which a long name that differs only at its end does not share.
TEST(AtomicFile, ANameAsLongAsTheFileSystemTakesSaves) {
  testenv::TempProgramDir d;
  const std::string dir = d.path() + "/long";
  fs::create_directory(dir);
  std::string chinese;
  for (int i = 0; i < 80; ++i) chinese += "\xe9\xa2\x91";  // 频
  struct Case {
    std::string name, twin;
  };
  const Case cases[] = {
      {chinese + "\xe9\xa2\x91.dat", chinese + "\xe7\x8e\x87.dat"},  // ...频, ...率
      {std::string(251, 'n') + ".dat", std::string(250, 'n') + "m.dat"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name.size());
    const std::string path = dir + "/" + k.name;
    Put(path, B("old"));
    ASSERT_TRUE(platform::WriteFileAtomic(path, B("new")));
    EXPECT_EQ(testenv::ReadBytes(path), B("new"));
    EXPECT_EQ(Names(dir), (std::set<std::string>{k.name}));

    // a temporary as a killed save leaves it: a copy of one taken while a save runs
    std::string left;
    {
      const platform::filefaults::Scope reset;
      platform::filefaults::RunBefore(Op::Rename, 1, [&] {
        for (const std::string& n : Names(dir))
          if (n != k.name) left = n;
        fs::copy_file(dir + "/" + left, dir + "/kept");
      });
      ASSERT_TRUE(platform::WriteFileAtomic(path, B("newer")));
    }
    ASSERT_FALSE(left.empty());
    // the shortened name starts with whole characters of the name
    EXPECT_TRUE(WholeUtf8(left)) << left;
    EXPECT_EQ(k.name.rfind(left.substr(0, left.find('~')), 0), 0u) << left;
    fs::rename(dir + "/kept", dir + "/" + left);

    ASSERT_TRUE(platform::WriteFileAtomic(dir + "/" + k.twin, B("twin")));
    EXPECT_EQ(Names(dir), (std::set<std::string>{k.name, k.twin, left}));
    ASSERT_TRUE(platform::WriteFileAtomic(path, B("newest")));
    EXPECT_EQ(Names(dir), (std::set<std::string>{k.name, k.twin}));
    EXPECT_EQ(testenv::ReadBytes(path), B("newest"));
    fs::remove(dir + "/" + k.twin);
    fs::remove(path);
  }
}

// Saving over a file of gigabytes reads none of it into memory: replaced whole, or with its
// bytes beyond the new ones kept (holes staying holes).
TEST(AtomicFile, AHugeTargetTakesLittleMemory) {
  testenv::TempProgramDir d;
  const std::string path = d.file("huge.dat");
  constexpr off_t Size = off_t{3} << 30;
  const Bytes mark = B("MARK");
  auto makeHuge = [&] {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const bool ok = fd >= 0 && ::ftruncate(fd, Size) == 0 &&
                    ::pwrite(fd, mark.data(), mark.size(), off_t{1} << 30) == 4 &&
                    ::pwrite(fd, mark.data(), mark.size(), Size - 4) == 4;
    if (fd >= 0) ::close(fd);
    return ok;
  };
  ASSERT_TRUE(makeHuge());
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  if (st.st_blocks * 512 > (1 << 20)) GTEST_SKIP() << "this file system has no sparse files";
  if (!ResetPeak() || PeakKb() < 0) GTEST_SKIP() << "the system does not report peak memory";

  const Bytes head(8631, 0x77);
  long before = PeakKb();
  ASSERT_TRUE(platform::WriteFilesAtomic({{path, head, true}}));
  EXPECT_LT(PeakKb() - before, 8 * 1024) << "kB taken by a save that keeps a 3 GB tail";
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_size, Size);
  EXPECT_LT(st.st_blocks * 512, 1 << 20);  // still sparse
  const int fd = ::open(path.c_str(), O_RDONLY);
  Bytes got(head.size()), m1(4), m2(4);
  EXPECT_EQ(::pread(fd, got.data(), got.size(), 0), static_cast<ssize_t>(got.size()));
  EXPECT_EQ(::pread(fd, m1.data(), 4, off_t{1} << 30), 4);
  EXPECT_EQ(::pread(fd, m2.data(), 4, Size - 4), 4);
  ::close(fd);
  EXPECT_EQ(got, head);
  EXPECT_EQ(m1, mark);
  EXPECT_EQ(m2, mark);

  ASSERT_TRUE(makeHuge());
  ASSERT_TRUE(ResetPeak());
  before = PeakKb();
  ASSERT_TRUE(platform::WriteFilesAtomic({{path, head}, {d.file("huge.fre"), head}}));
  EXPECT_LT(PeakKb() - before, 8 * 1024) << "kB taken by a save over a 3 GB file";
  EXPECT_EQ(testenv::ReadBytes(path), head);
}

#pragma once
// The faults a save meets, for tests that run one writer of the programs against each of them: a
// disk without a free byte, a read-only target, and a failed create, write, sync, rename or folder
// sync of the write layer. A FaultyFolder holds the old versions of the files a writer replaces and
// tells afterwards whether every one of them is still byte for byte what it was, with nothing left
// beside them. Header only: the tests that use it link GoogleTest.
#include "platform/FileFaults.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace testenv {

enum class Fault { FullDisk, ReadOnly, Create, Write, Sync, Rename, FolderSync };

inline const std::vector<Fault>& AllFaults() {
  static const std::vector<Fault> all{Fault::FullDisk, Fault::ReadOnly, Fault::Create,
                                      Fault::Write,    Fault::Sync,     Fault::Rename,
                                      Fault::FolderSync};
  return all;
}

inline std::string FaultName(Fault f) {
  switch (f) {
    case Fault::FullDisk: return "FullDisk";
    case Fault::ReadOnly: return "ReadOnlyTarget";
    case Fault::Create: return "CreateFails";
    case Fault::Write: return "WriteFails";
    case Fault::Sync: return "SyncFails";
    case Fault::Rename: return "RenameFails";
    case Fault::FolderSync: return "FolderSyncFails";
  }
  return "?";
}

inline std::string FaultParamName(const testing::TestParamInfo<Fault>& info) {
  return FaultName(info.param);
}

class FaultyFolder {
 public:
  explicit FaultyFolder(Fault f) : fault_(f) {
    if (f == Fault::FullDisk) {
      disk_ = std::make_unique<SmallDisk>();
      if (!disk_->Mounted()) reason_ = disk_->Reason();
      path_ = disk_->path();
    } else {
      path_ = temp_.path().toStdString();
    }
  }
  ~FaultyFolder() { platform::filefaults::Reset(); }

  // Empty when the fault can be made here; otherwise why not (the test skips with it).
  const std::string& SkipReason() const { return reason_; }
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

  // Old versions of the files a writer replaces, each with bytes of its own; then the fault (a
  // full disk is filled, read-only targets lose their write permission).
  void Seed(const std::vector<std::string>& names) {
    for (const std::string& n : names) {
      std::string bytes = "old " + n + " ";
      bytes.resize(3000, static_cast<char>('a' + old_.size()));
      std::ofstream(file(n), std::ios::binary | std::ios::trunc) << bytes;
      old_[n] = std::vector<std::uint8_t>(bytes.begin(), bytes.end());
      if (fault_ == Fault::ReadOnly) ::chmod(file(n).c_str(), 0444);
    }
    if (disk_) filled_ = disk_->Fill();
  }

  // Right before the save: the write layer's step fails at its first call.
  void Arm() {
    using platform::filefaults::Op;
    const auto fail = [](Op op, int err) { platform::filefaults::FailNth(op, 1, err); };
    switch (fault_) {
      case Fault::Create: fail(Op::Create, EDQUOT); break;
      case Fault::Write: fail(Op::Write, ENOSPC); break;
      case Fault::Sync: fail(Op::Sync, EIO); break;
      case Fault::Rename: fail(Op::Rename, EIO); break;
      case Fault::FolderSync: fail(Op::DirSync, EIO); break;
      default: break;
    }
  }
  void Disarm() { platform::filefaults::Reset(); }

  // Every seeded file holds its old bytes and nothing else is in the folder.
  testing::AssertionResult Unchanged() const {
    if (disk_ && !filled_) return testing::AssertionFailure() << "the disk did not fill";
    std::set<std::string> expected;
    for (const auto& [name, bytes] : old_) {
      expected.insert(name);
      if (ReadBytes(file(name)) != bytes)
        return testing::AssertionFailure() << name << " changed";
    }
    if (disk_) expected.insert("filler");
    std::set<std::string> found;
    for (const auto& e : std::filesystem::directory_iterator(path_))
      found.insert(e.path().filename().string());
    if (found != expected) {
      auto r = testing::AssertionFailure() << "the folder holds";
      for (const auto& n : found) r << " " << n;
      return r;
    }
    return testing::AssertionSuccess();
  }

 private:
  Fault fault_;
  QTemporaryDir temp_;
  std::unique_ptr<SmallDisk> disk_;
  std::string path_;
  std::string reason_;
  std::map<std::string, std::vector<std::uint8_t>> old_;
  bool filled_ = false;
};

}  // namespace testenv

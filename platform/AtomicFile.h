#pragma once
// Every file the programs write goes through here. A save writes each file of its group whole
// into a temporary beside its target and syncs it; only when all of them are on disk are the
// temporaries renamed over their targets, one right after the other, and the folder synced. A
// failure at any step leaves every old file byte for byte as it was; a target that was already
// replaced when a later one fails gets its old file back. A replaced file keeps its permission
// bits, and a target without any write permission is refused, whoever runs the program.
//
// Temporaries are named after their target plus ".vqsave." and six random characters (a name too
// long for that is shortened and given a hash of the whole name); those a killed save left behind
// are removed by the next save of the same target. A save marks its temporaries as in use for as
// long as it runs, so two saves of one file at the same time never remove each other's.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <sys/types.h>
#include <vector>

namespace platform {

// One file of a save.
struct FileWrite {
  std::string path;
  std::vector<std::uint8_t> bytes;
  // The bytes go over the start of the file: a longer file already there keeps what follows them
  // (copied piece by piece, holes of a sparse file staying holes).
  bool keepTail = false;
};

// Writes the group as described above. True when every file is in place and synced.
bool WriteFilesAtomic(const std::vector<FileWrite>& files);
bool WriteFileAtomic(const std::string& path, const unsigned char* data, std::size_t size);
inline bool WriteFileAtomic(const std::string& path, const std::vector<std::uint8_t>& data) {
  return WriteFileAtomic(path, data.data(), data.size());
}

// A file being written beside its target, for writers that produce their bytes piece by piece.
// Open, Write (and CopyTail), Finish, then CommitStaged. A staged file that is never committed
// removes its temporary when it is destroyed.
class StagedFile {
 public:
  explicit StagedFile(std::string target);
  ~StagedFile();
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  // Checks the target (a regular file with write permission, or none yet) and makes the
  // temporary. False when either fails.
  bool Open();
  // Appends bytes; false (and failed from then on) when they are not all written.
  bool Write(const void* data, std::size_t size);
  // Appends the target's bytes beyond those written so far, when the target is longer.
  bool CopyTail();
  // Syncs the temporary; false when any byte written may not be on disk.
  bool Finish();

  bool Failed() const { return failed_; }
  const std::string& Target() const { return target_; }
  const std::string& Temporary() const { return temp_; }

 private:
  friend bool CommitStaged(std::span<StagedFile* const> files);
  bool Close();
  bool MakeBackup();
  void Drop();

  std::string target_;
  std::string temp_;
  std::string stem_;    // where the names of its temporaries start, folder included
  std::string backup_;  // a second name of the old target while a group is put in place
  int fd_ = -1;
  int mark_ = -1;        // holds the in-use mark of the temporary (and of the target it becomes)
  int backupMark_ = -1;  // holds the in-use mark of the second name
  bool failed_ = false;
  bool finished_ = false;
  bool hadTarget_ = false;
  std::uint64_t written_ = 0;
};

// Puts finished staged files in place of their targets, one right after the other, and syncs
// their folders. When a rename or a sync fails, every target already replaced gets its old file
// back (a target that did not exist is removed again) and the result is false; a target that
// another save or program has replaced in the meantime keeps what that put there.
bool CommitStaged(std::span<StagedFile* const> files);

// Reads a whole file; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& data);
bool FileExists(const std::string& path);

}  // namespace platform

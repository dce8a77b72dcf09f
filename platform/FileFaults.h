#pragma once
// Faults injected into the file write layer, for tests: the n-th call of one of its system calls
// from now fails with a chosen error number, as a full disk, a failing medium or a file system
// gone read-only would make it fail. A test can also run something of its own just before a call
// (another program saving the same file, say), and record the order of the calls of a save.
// Nothing is injected or recorded unless a test asks for it.
#include <functional>
#include <vector>

namespace platform::filefaults {

enum class Op {
  Create,    // making a temporary file
  Write,     // one write of bytes into it
  Sync,      // syncing a temporary file
  Chmod,     // giving a temporary the permission bits of the file it replaces
  Close,     // closing a temporary once it is synced, before it is put in place
  Rename,    // putting a temporary in place of its target
  DirSync,   // syncing the folder after the renames
  Link,      // giving an old file a second name beside it
  Truncate,  // setting the length of a copy
  Lock,      // marking a file as in use, or asking for it to remove it
  Open,      // opening a file that is there: to mark it, to ask for it, or to read it
};

// The n-th call of op from now (1 = the next one) fails with error err (an errno value); n = 0
// clears op's fault.
void FailNth(Op op, int n, int err);
// Every call of op from now on fails with error err, as on a file system that lacks the call.
void FailAlways(Op op, int err);
// From now on a lock follows the rule of the Linux NFS version 4 client: a shared lock on a
// descriptor not open for reading, and an exclusive one on a descriptor not open for writing,
// fail with EBADF.
void LocksNeedAccess();
// From now on the layer opens a file that is there as a user other than root who owns it: for
// reading only where its owner may read it, for writing only where its owner may write it
// (EACCES otherwise). Tests run as root, whom permission bits do not stop.
void OpensNeedPermission();
// Runs action just before the n-th call of op from now (the call itself then goes on, or fails
// when a fault is set for it too).
void RunBefore(Op op, int n, std::function<void()> action);
// Clears every fault and action, and stops recording.
void Reset();

// Records every call of the layer's system calls from now on, in order.
void StartRecording();
std::vector<Op> Recorded();

// For the write layer: runs the action due before this call of op, records it, and gives the
// error it is to fail with, or 0.
int Hit(Op op);
// For the write layer: whether the NFS rule for locks is in force.
bool LockNeedsAccess();
// For the write layer: whether opens follow the owner's permission bits.
bool OpenNeedsPermission();

// Clears every fault when it goes out of scope.
struct Scope {
  Scope() = default;
  Scope(Op op, int n, int err) { FailNth(op, n, err); }
  ~Scope() { Reset(); }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
};

}  // namespace platform::filefaults

#pragma once
// Faults injected into the file write layer, for tests: the n-th call of one of its system calls
// from now fails with a chosen error number, as a full disk, a failing medium or a file system
// gone read-only would make it fail. Nothing is injected unless a test asks for it.
namespace platform::filefaults {

enum class Op {
  Create,   // making a temporary file
  Write,    // one write of bytes into it
  Sync,     // syncing a temporary file
  Rename,   // putting a temporary in place of its target
  DirSync,  // syncing the folder after the renames
};

// The n-th call of op from now (1 = the next one) fails with error err (an errno value); n = 0
// clears op's fault.
void FailNth(Op op, int n, int err);
// Clears every fault.
void Reset();
// For the write layer: the error the coming call of op is to fail with, or 0.
int Hit(Op op);

// Clears every fault when it goes out of scope.
struct Scope {
  Scope() = default;
  Scope(Op op, int n, int err) { FailNth(op, n, err); }
  ~Scope() { Reset(); }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
};

}  // namespace platform::filefaults

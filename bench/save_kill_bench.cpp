// A program saving 758 channels in a loop, killed at a random moment, again and again: after each
// kill the saved pair is opened as the program opens it, and a pair whose data file and channel
// file come from two different saves counts as mixed. Run for the staged group save and for the
// previous writer, on the folder's file system and, where a tmpfs can be mounted (root), on one.
// Prints the mixed pairs of each, and the temporaries left over after one more save.
//
//   save_kill_bench [kills]      (200 by default; VQ_SAVE_DIR names the folder, else ".")
#include "bench/SaveBench.h"
#include "tests/support/SmallDisk.h"

#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using SaveFn = bool (*)(const std::string&);

// One child saving generation after generation until it is killed; returns once it has saved once.
pid_t StartSaver(SaveFn save, const std::string& path, int& first) {
  int ready[2];
  if (::pipe(ready) != 0) std::exit(1);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(ready[0]);
    for (int g = first;; ++g) {
      savebench::MakeData(g, 700 + g % 59);
      save(path);
      if (g == first) {
        const char c = 1;
        if (::write(ready[1], &c, 1) != 1) std::_Exit(1);
      }
    }
  }
  ::close(ready[1]);
  char c;
  if (::read(ready[0], &c, 1) != 1) std::exit(1);
  ::close(ready[0]);
  first += 1000;
  return pid;
}

// Files in the folder besides the pair and a filler.
int LeftTemporaries(const std::string& folder) {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (name != "kill.dat" && name != "kill.fre") ++n;
  }
  return n;
}

void Run(const char* label, SaveFn save, const std::string& folder, int kills) {
  const std::string path = folder + "/kill.dat";
  std::mt19937 rng(12345);
  std::uniform_int_distribution<int> delay(0, 20000);  // microseconds
  int mixed = 0, first = 1;
  for (int k = 0; k < kills; ++k) {
    const pid_t pid = StartSaver(save, path, first);
    ::usleep(static_cast<useconds_t>(delay(rng)));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    if (savebench::CheckPair(path) == savebench::Pair::Mixed) ++mixed;
  }
  savebench::MakeData(1, 758);
  save(path);
  std::printf("%-28s %-44s mixed pairs %3d of %d kills, temporaries left after the next save %d\n",
              label, folder.c_str(), mixed, kills, LeftTemporaries(folder));
  std::filesystem::remove(path);
  std::filesystem::remove(ModPreFile::ChannelFileName(path));
}

}  // namespace

int main(int argc, char** argv) {
  const int kills = argc > 1 ? std::atoi(argv[1]) : 200;
  savebench::Init();
  const char* dir = std::getenv("VQ_SAVE_DIR");
  QTemporaryDir disk(QString(dir ? dir : ".") + "/kill-bench-XXXXXX");
  const std::string folder = disk.path().toStdString();
  Run("staged group save", savebench::SaveStaged, folder, kills);
  Run("previous writer", savebench::SavePrevious, folder, kills);
  testenv::SmallDisk tmpfs(64 << 20);
  if (tmpfs.Mounted()) {
    Run("staged group save (tmpfs)", savebench::SaveStaged, tmpfs.path(), kills);
    Run("previous writer (tmpfs)", savebench::SavePrevious, tmpfs.path(), kills);
  } else {
    std::printf("no tmpfs: %s\n", tmpfs.Reason().c_str());
  }
  return 0;
}

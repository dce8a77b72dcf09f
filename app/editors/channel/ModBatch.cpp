#include "app/editors/channel/ModBatch.h"

#include "platform/AtomicFile.h"
#include "platform/ProgramDir.h"

#include <algorithm>
#include <vector>

namespace ModBatch {

BatchItemRecord BatchItemFlags{};

std::string BatchFilePath() { return platform::AppPath() + "/BatchFun.ini"; }

void SetDefaultItems() {
  BatchItemFlags.fill(1);
  BatchItemFlags[UseSMAMAuto] = 0;
}

int IsItemSelected(std::uint8_t flag) { return flag != 0 ? 1 : 0; }

bool SaveBatchItems() {
  const std::string path = BatchFilePath();
  std::vector<std::uint8_t> bytes;
  if (platform::FileExists(path) && !platform::ReadWholeFile(path, bytes)) return false;
  if (bytes.size() < BatchItemFlags.size()) bytes.resize(BatchItemFlags.size());
  std::copy(BatchItemFlags.begin(), BatchItemFlags.end(), bytes.begin());
  return platform::WriteFileAtomic(path, bytes);
}

void LoadBatchItems() {
  const std::string path = BatchFilePath();
  if (platform::FileExists(path)) {
    std::vector<std::uint8_t> bytes;
    if (!platform::ReadWholeFile(path, bytes)) return;  // unreadable: the flags stay as they are
    // a file shorter than the record gives 0 for the bytes it lacks
    BatchItemRecord rec{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), rec.size()), rec.begin());
    BatchItemFlags = rec;
    BatchItemFlags[UseSMAMAuto] = 0;
    return;
  }
  SetDefaultItems();
  SaveBatchItems();
}

}  // namespace ModBatch

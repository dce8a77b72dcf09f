// Imports arbitrary bytes as a communication-book file, for the first model's book of 100 entries
// (1,400 bytes) and the second model's of 128 (1,792 bytes), into each program's edit copy, then
// takes the import into the working book and sorts it, as OK and the dialog's close do. Whatever
// the bytes, nothing crashes and nothing is read outside the record; a file shorter than one
// record changes nothing; an imported book sorts into every entry once, numbered by its place, in
// ascending order of call ID; exported over the same bytes (the first model's file becomes exactly
// the record, the second model's keeps the bytes beyond it) and imported again, it is unchanged.
#include "common/model/ModCommBook.h"
#include "common/model/ModGlobeV.h"
#include "model2/data/ModCommBook.h"
#include "model2/data/ModGlobeV.h"
#include "platform/AtomicFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string g_dir;

void RemoveDir() {
  std::error_code ec;
  if (!g_dir.empty()) std::filesystem::remove_all(g_dir, ec);
}

bool SameEntries(std::vector<CommBookEntry> a, std::vector<CommBookEntry> b) {
  auto order = [](const CommBookEntry& x, const CommBookEntry& y) {
    return std::pair(x.CallID.raw(), x.Name.raw()) < std::pair(y.CallID.raw(), y.Name.raw());
  };
  for (auto* v : {&a, &b})
    for (auto& e : *v) e.EntryNo = 0;
  std::sort(a.begin(), a.end(), order);
  std::sort(b.begin(), b.end(), order);
  return a == b;
}

// Imports the file into edit, a copy of the working book's size, then stores and sorts it, and
// exports it over a copy of the file.
template <std::size_t N>
void ImportAndSort(const std::string& path, const std::vector<std::uint8_t>& file,
                   std::array<CommBookEntry, N>& edit, std::array<CommBookEntry, N>& working,
                   void (*sort)(), ModCommBook::LongerFile longer) {
  const auto before = edit;
  const bool read = ModCommBook::ReadBookFile(path, edit);
  if (read != (file.size() >= ModCommBook::BookFileBytes(N))) std::abort();
  if (!read) {
    if (!(edit == before)) std::abort();  // a short file changes nothing
    return;
  }
  for (std::size_t i = 0; i < N; ++i)
    if (edit[i].EntryNo != static_cast<Integer>(i)) std::abort();
  working = edit;
  sort();
  if (!SameEntries({edit.begin(), edit.end()}, {working.begin(), working.end()})) std::abort();
  for (std::size_t i = 0; i < N; ++i) {
    if (working[i].EntryNo != static_cast<Integer>(i)) std::abort();
    if (i && ModCommBook::BookKey(working[i].CallID) < ModCommBook::BookKey(working[i - 1].CallID))
      std::abort();
  }
  // exported over the same bytes and imported again, the copy stays as it is
  const std::string out = g_dir + "/out.cb";
  if (!platform::WriteFileAtomic(out, file)) std::abort();
  if (!ModCommBook::WriteBookFile(out, edit, longer)) std::abort();
  std::vector<std::uint8_t> expected = ModCommBook::PackBookRecord(edit);
  if (longer == ModCommBook::LongerFile::KeepTail && file.size() > expected.size())
    expected.insert(expected.end(), file.begin() + static_cast<std::ptrdiff_t>(expected.size()),
                    file.end());
  std::vector<std::uint8_t> written;
  if (!platform::ReadWholeFile(out, written) || written != expected) std::abort();
  std::array<CommBookEntry, N> again{};
  if (!ModCommBook::ReadBookFile(out, again) || !(again == edit)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (g_dir.empty()) {
    // a memory file system keeps the many small writes fast where there is one
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    g_dir = (base / ("vq_fuzz_book_" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(g_dir);
    std::atexit(RemoveDir);
  }
  // Input: a control byte, then the content. Bit 0 set: the content is the file, whatever its
  // length; clear: the content repeated over a length about one record of either book.
  if (size < 1) return 0;
  const int control = data[0];
  ++data;
  --size;
  std::vector<std::uint8_t> file(data, data + size);
  if (!(control & 1)) {
    static constexpr std::size_t Lengths[] = {1399, 1400, 1401, 1791, 1792, 2000};
    file.assign(Lengths[(control >> 1) % 6], 0);
    if (size)
      for (std::size_t i = 0; i < file.size(); ++i) file[i] = data[i % size];
  }
  const std::string path = g_dir + "/in.cb";
  if (!platform::WriteFileAtomic(path, file)) std::abort();

  ImportAndSort(path, file, ModGlobeV::CommBookEditCopy, ModGlobeV::WorkingRadioData.CommBook,
                &ModCommBook::SortCommBook, ModCommBook::LongerFile::Cut);
  ImportAndSort(path, file, Model2::ModGlobeV::CommBookEditCopy,
                Model2::ModGlobeV::WorkingRadioData.CommBook, &Model2::ModCommBook::SortCommBook,
                ModCommBook::LongerFile::KeepTail);
  return 0;
}

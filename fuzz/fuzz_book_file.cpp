// Imports arbitrary bytes as a communication-book file, for the first model's book of 100 entries
// and the second model's of 128, then takes the import into the working book and sorts it, as OK
// and the dialog's close do. Whatever the bytes, nothing crashes; a file shorter than one record
// changes nothing; an imported book sorts into every entry once, numbered by its place, in
// ascending order of call ID, and survives an export and a second import unchanged.
#include "common/model/ModCommBook.h"
#include "common/model/ModGlobeV.h"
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

// Imports the file into edit, a copy of the working book's size, then stores and sorts it.
template <std::size_t N>
void ImportAndSort(const std::string& path, std::size_t size, std::array<CommBookEntry, N>& edit,
                   std::array<CommBookEntry, N>& working, void (*sort)()) {
  const auto before = edit;
  const bool read = ModCommBook::ReadBookFile(path, edit);
  if (read != (size >= ModCommBook::BookFileBytes(N))) std::abort();
  if (!read) {
    if (!(edit == before)) std::abort();  // a short file changes nothing
    return;
  }
  for (std::size_t i = 0; i < N; ++i)
    if (edit[i].EntryNo != static_cast<Integer>(i)) std::abort();
  working = edit;
  if (sort) sort();
  else ModCommBook::SortCommBook(working);
  if (!SameEntries({edit.begin(), edit.end()}, {working.begin(), working.end()})) std::abort();
  for (std::size_t i = 0; i < N; ++i) {
    if (working[i].EntryNo != static_cast<Integer>(i)) std::abort();
    if (i && ModCommBook::BookKey(working[i].CallID) < ModCommBook::BookKey(working[i - 1].CallID))
      std::abort();
  }
  // exported and imported again, the copy stays as it is
  const std::string out = g_dir + "/out.cb";
  if (!ModCommBook::WriteBookFile(out, edit)) std::abort();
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
  size = file.size();

  ImportAndSort(path, size, ModGlobeV::CommBookEditCopy, ModGlobeV::WorkingRadioData.CommBook,
                &ModCommBook::SortCommBook);
  static std::array<CommBookEntry, 128> edit2{}, working2{};
  ImportAndSort<128>(path, size, edit2, working2, nullptr);
  return 0;
}

#pragma once
// Order of the communication book, the stored form of an edited entry, and the book file.
#include "common/model/Records.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace ModCommBook {

// Sort key of a call ID: its 5-character field with blanks read as "A", cut at a NUL and filled
// up with "B", taken as a hexadecimal number; a key holding any other character is above every
// hexadecimal one (a 5-digit hexadecimal key is below 100000h).
std::int64_t BookKey(const FixedText<5>& id);

// Sorts a book of any size by call ID and renumbers it (EntryNo = position): so "1234" (1234B)
// comes before "12" (12BBB) before "500" (500BB), and an empty ID after every numeric one. Equal
// keys keep the order the exchange sort gives them. The order is computed over positions, so the
// result is a true reordering of the book even when an entry's EntryNo does not match its position.
template <std::size_t N>
void SortCommBook(std::array<CommBookEntry, N>& book) {
  std::array<std::size_t, N> pos{};
  std::array<std::int64_t, N> key{};
  for (std::size_t i = 0; i < N; ++i) {
    pos[i] = i;
    key[i] = BookKey(book[i].CallID);
  }
  for (std::size_t i = 0; i + 1 < N; ++i)
    for (std::size_t j = i + 1; j < N; ++j)
      if (key[j] < key[i]) {
        std::swap(key[i], key[j]);
        std::swap(pos[i], pos[j]);
      }
  const auto old = book;
  for (std::size_t k = 0; k < N; ++k) {
    book[k] = old[pos[k]];
    book[k].EntryNo = static_cast<Integer>(k);
  }
}

// Sorts ModGlobeV::WorkingRadioData.CommBook.
void SortCommBook();

// ---- storing an edit ----
// The typed text t (trailing blanks already removed) as the editor stores it. A call ID of five
// characters or more keeps its first five; a shorter one is followed by one NUL and blanks; an
// empty one is two NULs and three blanks. A name of seven characters or more keeps its first
// seven; a shorter one is followed by one NUL and blanks; an empty one is a NUL and six blanks.
void StoreCallID(FixedText<5>& field, const std::string& t);
void StoreName(FixedText<7>& field, const std::string& t);

// ---- the book file ----
// One record and nothing else: the entries in index order, 14 bytes each: EntryNo (2 bytes,
// little-endian), CallID (5 bytes), Name (7 bytes), the texts as stored (ANSI code page). The
// first model's book of 100 entries makes 1,400 bytes.
constexpr std::size_t BookEntryBytes = 14;
constexpr std::size_t BookFileBytes(std::size_t entries) { return entries * BookEntryBytes; }

std::vector<std::uint8_t> PackBookRecord(std::span<const CommBookEntry> book);
// Fills book from the first BookFileBytes(book.size()) bytes; false, and book unchanged, when
// there are fewer. Each entry gets its index as its number, so a sort afterwards keeps every
// entry once whatever numbers the bytes held.
bool UnpackBookRecord(const std::uint8_t* data, std::size_t size, std::span<CommBookEntry> book);

// Reads the record from the start of the file at path (a longer file gives its first record).
// False, and book unchanged, for a missing file, a folder, a file too short or a read error;
// the file itself is never created or changed.
bool ReadBookFile(const std::string& path, std::span<CommBookEntry> book);
// What an export does with the bytes of a longer existing file beyond the record: the first
// model's book file is exactly the record; the second model's keeps them.
enum class LongerFile { Cut, KeepTail };
// Replaces the file at path by the record, followed with KeepTail by the old file's bytes beyond
// it (written aside and renamed over it, so a failed write leaves the old file as it was). False
// when it cannot be written, or with KeepTail when the old file cannot be read.
bool WriteBookFile(const std::string& path, std::span<const CommBookEntry> book,
                   LongerFile longer = LongerFile::Cut);

}  // namespace ModCommBook

#pragma once
// Order of the communication book.
#include "common/model/Records.h"

#include <array>
#include <cstdint>
#include <utility>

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

}  // namespace ModCommBook

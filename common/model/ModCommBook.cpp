#include "common/model/ModCommBook.h"

#include "common/model/ModCommDetail.h"
#include "common/model/ModGlobeV.h"

#include <cstdint>
#include <utility>

namespace ModCommBook {

namespace {

// Sort key of a call ID; a key that is not hexadecimal is above every hexadecimal one (a 5-digit
// hexadecimal key is below 100000h).
std::int64_t BookKey(const FixedText<5>& id) {
  std::string k = id.raw();
  for (char& c : k)
    if (c == ' ') c = 'A';
  const auto nul = k.find('\0');
  if (nul != std::string::npos) k.erase(nul);
  while (k.size() < 5) k.push_back('B');
  std::int64_t v = 0;
  for (char c : k) {
    const int h = ModComm::detail::HexValue(c);
    if (h < 0) return 0x100000;
    v = v * 16 + h;
  }
  return v;
}

}  // namespace

void SortCommBook(CommBookTable& book) {
  // The order is computed over positions, so the result is a true reordering of the book even
  // when an entry's EntryNo does not match its position.
  std::array<int, CommBookSize> pos{};
  std::array<std::int64_t, CommBookSize> key{};
  for (int i = 0; i < CommBookSize; ++i) {
    pos[static_cast<std::size_t>(i)] = i;
    key[static_cast<std::size_t>(i)] = BookKey(book[static_cast<std::size_t>(i)].CallID);
  }
  for (int i = 0; i < CommBookSize - 1; ++i)
    for (int j = i + 1; j < CommBookSize; ++j)
      if (key[static_cast<std::size_t>(j)] < key[static_cast<std::size_t>(i)]) {
        std::swap(key[static_cast<std::size_t>(i)], key[static_cast<std::size_t>(j)]);
        std::swap(pos[static_cast<std::size_t>(i)], pos[static_cast<std::size_t>(j)]);
      }
  const CommBookTable old = book;
  for (int k = 0; k < CommBookSize; ++k) {
    book[static_cast<std::size_t>(k)] = old[static_cast<std::size_t>(pos[static_cast<std::size_t>(k)])];
    book[static_cast<std::size_t>(k)].EntryNo = static_cast<Integer>(k);
  }
}

void SortCommBook() { SortCommBook(ModGlobeV::WorkingRadioData.CommBook); }

}  // namespace ModCommBook

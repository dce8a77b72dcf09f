/*
 * Orders the communication book by a hexadecimal key taken from each call ID, stores edited IDs
 * and names in their fixed-width fields, and converts the book to and from its file record. The
 * record is written and read entry by entry through pack::Writer and pack::Reader. Reading goes
 * into a scratch copy first, so a short or malformed record leaves the caller's book as it was.
 */
#include "common/model/ModCommBook.h"

#include "common/model/DataFileIO.h"
#include "common/model/ModCommDetail.h"
#include "common/model/ModGlobeV.h"
#include "common/model/Pack.h"
#include "platform/AtomicFile.h"

namespace ModCommBook {

// The blank-to-A step runs before the NUL cut, so a blank inside the ID sorts as digit A. For
// example, "1 3", a NUL and a blank become "1A3", then "1A3BB", which is the key 1A3BBh. Any
// non-hexadecimal character returns 100000h at once, so all such IDs get equal keys.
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

void SortCommBook() { SortCommBook(ModGlobeV::WorkingRadioData.CommBook); }

namespace {

// t followed by one NUL when it is shorter than the field, then padded with blanks or cut.
template <std::size_t N>
void StoreText(FixedText<N>& field, std::string t) {
  if (t.size() < N) t.push_back('\0');
  field.set(t);
}

}  // namespace

// An empty call ID counts as one NUL, which then gets its ending NUL like any short ID.
void StoreCallID(FixedText<5>& field, const std::string& t) {
  StoreText(field, t.empty() ? std::string(1, '\0') : t);
}

void StoreName(FixedText<7>& field, const std::string& t) {
  if (t.empty()) {
    field.setEmpty();
    return;
  }
  StoreText(field, t);
}

std::vector<std::uint8_t> PackBookRecord(std::span<const CommBookEntry> book) {
  pack::Writer w;
  for (const CommBookEntry& e : book) w.item(const_cast<CommBookEntry&>(e));  // only read
  return std::move(w.out);
}

bool UnpackBookRecord(const std::uint8_t* data, std::size_t size, std::span<CommBookEntry> book) {
  if (size < BookFileBytes(book.size())) return false;
  // Entries are decoded into this vector and copied to book only after r.ok(), so a failed read
  // changes nothing in book.
  std::vector<CommBookEntry> read(book.size());
  pack::Reader r(data, size);
  for (CommBookEntry& e : read) r.item(e);
  if (!r.ok()) return false;
  for (std::size_t i = 0; i < read.size(); ++i) {
    read[i].EntryNo = static_cast<Integer>(i);
    book[i] = read[i];
  }
  return true;
}

bool ReadBookFile(const std::string& path, std::span<CommBookEntry> book) {
  std::vector<std::uint8_t> bytes;
  if (!datafileio::ReadPrefix(path, BookFileBytes(book.size()), bytes)) return false;
  return UnpackBookRecord(bytes.data(), bytes.size(), book);
}

bool WriteBookFile(const std::string& path, std::span<const CommBookEntry> book,
                   LongerFile longer) {
  // The third value of the file entry asks the atomic write to keep the old file's bytes beyond
  // the new record.
  return platform::WriteFilesAtomic({{path, PackBookRecord(book), longer == LongerFile::KeepTail}});
}

}  // namespace ModCommBook

// The book file of any book size, and the stored forms of edited call IDs and names.
#include "common/model/ModCommBook.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <set>
#include <span>

namespace {

template <std::size_t N>
std::array<CommBookEntry, N> Numbered() {
  std::array<CommBookEntry, N> b{};
  for (std::size_t i = 0; i < N; ++i) {
    b[i].EntryNo = static_cast<Integer>(i);
    ModCommBook::StoreCallID(b[i].CallID, std::to_string(i * 7));
    ModCommBook::StoreName(b[i].Name, "E" + std::to_string(i));
  }
  return b;
}

}  // namespace

TEST(BookFile, StoredForms) {
  FixedText<5> id;
  FixedText<7> name;
  ModCommBook::StoreCallID(id, "12");
  EXPECT_EQ(id.raw(), std::string("12\0  ", 5));
  ModCommBook::StoreCallID(id, "");
  EXPECT_EQ(id.raw(), std::string("\0\0   ", 5));
  ModCommBook::StoreCallID(id, "123456");
  EXPECT_EQ(id.raw(), "12345");
  ModCommBook::StoreName(name, "");
  EXPECT_EQ(name.raw(), std::string("\0      ", 7));
  ModCommBook::StoreName(name, "AB");
  EXPECT_EQ(name.raw(), std::string("AB\0    ", 7));
  ModCommBook::StoreName(name, "ABCDEFG");
  EXPECT_EQ(name.raw(), "ABCDEFG");
}

// The second model's book of 128 entries makes a record of 1,792 bytes in the same entry form.
TEST(BookFile, RecordOfAnyBookSize) {
  testenv::TempProgramDir dir;
  const auto book = Numbered<128>();
  const std::string path = dir.file("b128.cb");
  ASSERT_TRUE(ModCommBook::WriteBookFile(path, book));
  const auto bytes = testenv::ReadBytes(path);
  ASSERT_EQ(bytes.size(), 1792u);
  EXPECT_EQ(bytes[127 * 14], 127);
  EXPECT_EQ(bytes[127 * 14 + 1], 0);
  std::array<CommBookEntry, 128> back{};
  ASSERT_TRUE(ModCommBook::ReadBookFile(path, back));
  EXPECT_EQ(back, book);
  // the first model's 100 entries are the first 1,400 bytes
  std::array<CommBookEntry, 100> first{};
  ASSERT_TRUE(ModCommBook::ReadBookFile(path, first));
  EXPECT_TRUE(std::equal(first.begin(), first.end(), book.begin()));
}

TEST(BookFile, ShortOrMissingFilesChangeNothing) {
  testenv::TempProgramDir dir;
  auto record = ModCommBook::PackBookRecord(Numbered<100>());
  record.pop_back();
  const std::string shortFile = dir.file("short.cb");
  std::ofstream(shortFile, std::ios::binary)
      .write(reinterpret_cast<const char*>(record.data()), static_cast<std::streamsize>(record.size()));
  std::array<CommBookEntry, 100> book{};
  book[0].Name = "KEPT";
  const auto before = book;
  EXPECT_FALSE(ModCommBook::ReadBookFile(shortFile, book));
  EXPECT_FALSE(ModCommBook::ReadBookFile(dir.file("missing.cb"), book));
  EXPECT_FALSE(ModCommBook::ReadBookFile(dir.path(), book));
  EXPECT_EQ(book, before);
  EXPECT_FALSE(std::filesystem::exists(dir.file("missing.cb")));
  EXPECT_EQ(testenv::ReadBytes(shortFile).size(), 1399u);
  EXPECT_FALSE(ModCommBook::WriteBookFile(dir.path(), book));
  EXPECT_FALSE(ModCommBook::WriteBookFile(dir.file("no/such/folder.cb"), book));
}

// Whatever numbers a file holds, the entries read carry their indexes, so the sort keeps each once.
TEST(BookFile, ReadEntriesAreRenumbered) {
  auto book = Numbered<100>();
  for (auto& e : book) e.EntryNo = 55;
  const auto bytes = ModCommBook::PackBookRecord(book);
  std::array<CommBookEntry, 100> read{};
  ASSERT_TRUE(ModCommBook::UnpackBookRecord(bytes.data(), bytes.size(), read));
  for (int i = 0; i < 100; ++i) EXPECT_EQ(read[i].EntryNo, i);
  ModCommBook::SortCommBook(read);
  std::set<std::string> names;
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(read[i].EntryNo, i);
    names.insert(read[i].Name.text());
  }
  EXPECT_EQ(names.size(), 100u);
}

// A longer file keeps its bytes beyond the record when asked, and loses them otherwise.
TEST(BookFile, LongerFileKeepsOrLosesItsTail) {
  testenv::TempProgramDir dir;
  const auto book = Numbered<128>();
  const auto record = ModCommBook::PackBookRecord(book);
  const std::vector<std::uint8_t> old(2000, 0xA5);
  const std::string path = dir.file("long.cb");
  auto writeOld = [&] {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(old.data()), static_cast<std::streamsize>(old.size()));
  };
  writeOld();
  ASSERT_TRUE(ModCommBook::WriteBookFile(path, book, ModCommBook::LongerFile::KeepTail));
  auto bytes = testenv::ReadBytes(path);
  ASSERT_EQ(bytes.size(), 2000u);
  EXPECT_TRUE(std::equal(record.begin(), record.end(), bytes.begin()));
  EXPECT_TRUE(std::all_of(bytes.begin() + 1792, bytes.end(), [](auto b) { return b == 0xA5; }));
  // written again, the tail is still there
  std::array<CommBookEntry, 128> other = book;
  other[0].Name = "OTHER";
  ASSERT_TRUE(ModCommBook::WriteBookFile(path, other, ModCommBook::LongerFile::KeepTail));
  bytes = testenv::ReadBytes(path);
  EXPECT_EQ(bytes.size(), 2000u);
  EXPECT_EQ(bytes[1999], 0xA5);
  // a new file is exactly the record; a shorter record over it keeps the rest of the old one
  const std::string fresh = dir.file("fresh.cb");
  ASSERT_TRUE(ModCommBook::WriteBookFile(fresh, book, ModCommBook::LongerFile::KeepTail));
  EXPECT_EQ(testenv::ReadBytes(fresh), record);
  ASSERT_TRUE(ModCommBook::WriteBookFile(fresh, std::span(other).first(100),
                                         ModCommBook::LongerFile::KeepTail));
  bytes = testenv::ReadBytes(fresh);
  EXPECT_EQ(bytes.size(), 1792u);
  EXPECT_EQ(bytes[7], 'O');
  EXPECT_TRUE(std::equal(record.begin() + 1400, record.end(), bytes.begin() + 1400));
  // without KeepTail the file is exactly the record
  writeOld();
  ASSERT_TRUE(ModCommBook::WriteBookFile(path, book));
  EXPECT_EQ(testenv::ReadBytes(path), record);
}

/*
 * Tests the profile-file reader and writer, and the atomic file replacement, against real files in
 * a temporary program directory. Reads are checked for case-insensitive section and key matching,
 * trimming, comments, defaults, truncation to the buffer and seeing in-place changes. Writes are
 * checked for keeping unrelated lines, adding keys and sections, creating the file, failing when
 * the folder is missing and not replacing the file when the value is unchanged.
 */
#include "platform/Profile.h"
#include "platform/AtomicFile.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <fstream>

using platform::GetPrivateProfileString;
using platform::WritePrivateProfileString;

TEST(Profile, LookupIgnoresCaseAndTrims) {
  testenv::TempProgramDir d;
  // The file starts with a UTF-8 byte order mark and uses CRLF line ends; "; note=x" is a comment
  // line, so the look-up of note returns the default "d".
  d.write("a.ini", "\xEF\xBB\xBF[Other]\r\nKey1 =  spaced value  \r\n; note=x\r\n[MSG]\r\nkey1=msg\r\n");
  const auto f = d.file("a.ini");
  EXPECT_EQ(GetPrivateProfileString("OTHER", "KEY1", "", f), "spaced value");
  EXPECT_EQ(GetPrivateProfileString("msg", "key1", "", f), "msg");
  EXPECT_EQ(GetPrivateProfileString("OTHER", "note", "d", f), "d");
  EXPECT_EQ(GetPrivateProfileString("OTHER", "missing", "dflt", f), "dflt");
  // A section the file lacks gives the default, here the empty string.
  EXPECT_EQ(GetPrivateProfileString("NOPE", "key1", "", f), "");
  EXPECT_EQ(GetPrivateProfileString("OTHER", "key1", "", d.file("absent.ini")), "");
}

TEST(Profile, ValueIsCutToTheBuffer) {
  testenv::TempProgramDir d;
  d.write("a.ini", "[S]\nk=" + std::string(300, 'x') + "\nu=" + std::string(10, 'a') + "中文\n");
  // With a buffer of 255 the 300-character value comes back 254 long, one less than the buffer.
  EXPECT_EQ(GetPrivateProfileString("S", "k", "", d.file("a.ini"), 255).size(), 254u);
  // a multi-byte character is never split
  EXPECT_EQ(GetPrivateProfileString("S", "u", "", d.file("a.ini"), 12), std::string(10, 'a') + "中");
}

TEST(Profile, WriteKeepsOtherLines) {
  testenv::TempProgramDir d;
  d.write("s.ini", "; keep me\n[Comm]\nPort=3\nOther=x\n[Tail]\nz=1\n");
  const auto f = d.file("s.ini");
  // Section and key are given in a different case than in the file; reading back "5" shows the
  // existing Port entry was matched.
  ASSERT_TRUE(WritePrivateProfileString("comm", "PORT", "5", f));
  ASSERT_TRUE(WritePrivateProfileString("Comm", "New", "n", f));
  // A section the file lacks is added, while Tail and its key stay readable.
  ASSERT_TRUE(WritePrivateProfileString("Fresh", "a", "b", f));
  EXPECT_EQ(GetPrivateProfileString("Comm", "Port", "", f), "5");
  EXPECT_EQ(GetPrivateProfileString("Comm", "Other", "", f), "x");
  EXPECT_EQ(GetPrivateProfileString("Comm", "New", "", f), "n");
  EXPECT_EQ(GetPrivateProfileString("Tail", "z", "", f), "1");
  EXPECT_EQ(GetPrivateProfileString("Fresh", "a", "", f), "b");
  std::vector<std::uint8_t> all;
  ASSERT_TRUE(platform::ReadWholeFile(f, all));
  // The comment before the first section survives all three writes.
  EXPECT_NE(std::string(all.begin(), all.end()).find("; keep me"), std::string::npos);
}

// Every look-up sees the file as it is then, also when it changes in place between two look-ups
// (same size, same file, within the same clock tick); a repeated key counts with its first value.
TEST(Profile, EachLookupSeesTheFileAsItIsNow) {
  testenv::TempProgramDir d;
  const auto f = d.file("l.ini");
  for (const char* value : {"one", "two", "six"}) {
    {
      // Opening for reading and writing does not truncate, so each pass overwrites the same bytes
      // in place at the same size, since every value is three letters long.
      std::fstream out(f, std::ios::in | std::ios::out | std::ios::binary);
      // On the first pass the file does not exist yet and the in/out open fails, so it is created.
      if (!out) out.open(f, std::ios::out | std::ios::binary);
      // "[other]" repeats OTHER in another case: key 1 is given again as "later" but the first
      // value wins, and key 2 exists only in the second block yet is still found.
      out << "[OTHER]\r\n1=" << value << "\r\n[other]\r\n1=later\r\n2=" << value << "\r\n";
    }
    EXPECT_EQ(GetPrivateProfileString("OTHER", "1", "", f), value);
    EXPECT_EQ(GetPrivateProfileString("OTHER", "2", "", f), value);
  }
  std::remove(f.c_str());
  // Once the file is removed, the look-up falls back to its default.
  EXPECT_EQ(GetPrivateProfileString("OTHER", "1", "gone", f), "gone");
}

// Writing a value the file holds already leaves the file as it was.
TEST(Profile, WritingTheSameValueLeavesTheFileAlone) {
  testenv::TempProgramDir d;
  const auto f = d.file("s.ini");
  ASSERT_TRUE(WritePrivateProfileString("language", "comPort", "3", f));
  struct stat before {};
  ASSERT_EQ(::stat(f.c_str(), &before), 0);
  // Writing the value already stored still reports success.
  EXPECT_TRUE(WritePrivateProfileString("language", "comPort", "3", f));
  struct stat after {};
  ASSERT_EQ(::stat(f.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);  // not replaced by a new file
  ASSERT_TRUE(WritePrivateProfileString("language", "comPort", "4", f));
  EXPECT_EQ(GetPrivateProfileString("language", "comPort", "", f), "4");
}

TEST(Profile, WriteCreatesFileAndFailsCleanly) {
  testenv::TempProgramDir d;
  EXPECT_TRUE(WritePrivateProfileString("A", "b", "c", d.file("new.ini")));
  EXPECT_EQ(GetPrivateProfileString("a", "B", "", d.file("new.ini")), "c");
  // The parent folders do not exist, so the write reports failure.
  EXPECT_FALSE(WritePrivateProfileString("A", "b", "c", d.file("no/such/dir/x.ini")));
}

TEST(AtomicFile, FailedWriteLeavesOldFile) {
  testenv::TempProgramDir d;
  // Writing keep/f.bin makes keep a folder holding a file with "old".
  d.write("keep/f.bin", "old");
  std::vector<std::uint8_t> data{1, 2, 3};
  // a target that is a folder cannot be replaced, and a file cannot be made below a file
  EXPECT_FALSE(platform::WriteFileAtomic(d.file("keep"), data));
  EXPECT_FALSE(platform::WriteFileAtomic(d.file("keep/f.bin/x"), data));
  std::vector<std::uint8_t> back;
  ASSERT_TRUE(platform::ReadWholeFile(d.file("keep/f.bin"), back));
  EXPECT_EQ(std::string(back.begin(), back.end()), "old");
  // A write to a valid target replaces the content with the new bytes.
  ASSERT_TRUE(platform::WriteFileAtomic(d.file("keep/f.bin"), data));
  ASSERT_TRUE(platform::ReadWholeFile(d.file("keep/f.bin"), back));
  EXPECT_EQ(back, data);
}

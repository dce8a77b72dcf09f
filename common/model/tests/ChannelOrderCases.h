#pragma once
// Channel tables whose order may or may not count as a change, the same for both models. A table
// is written as words, one used entry each: "5A 9C 9X" holds channel 5 named A, then two entries
// of channel 9 named C and X. Where a number is held twice (a damaged file) the first of its
// entries is that channel everywhere, so the order of its entries counts; the order of different
// numbers does not.
#include "common/model/Records.h"

#include <cctype>
#include <span>
#include <sstream>
#include <string>

namespace channelorder {

struct Case {
  const char* what;
  const char* saved;
  const char* working;
  bool modified;
};

inline constexpr Case Cases[] = {
    {"unique numbers in another order", "5A 9C 7X", "7X 9C 5A", false},
    {"a number held twice moved as a block", "5A 9C 9X", "9C 9X 5A", false},
    {"the two entries of a number held twice swapped", "9C 9X", "9X 9C", true},
    {"the entries of a number held twice reordered among others", "5A 9C 9X", "9X 9C 5A", true},
    {"a number the saved table does not hold", "5A 9C", "5A 8C", true},
    {"a number twice in place of another", "5A 9A", "5A 5A", true},
};

// Writes the words of the case's saved and working table over the first entries of the two
// tables, each entry a copy of base with the word's number and name, and sets both counts.
template <class Channel>
void Lay(const Case& c, Channel base, std::span<Channel> saved, Integer& savedCount,
         std::span<Channel> working, Integer& workingCount) {
  auto lay = [&base](const char* words, std::span<Channel> table, Integer& count) {
    std::istringstream in(words);
    std::string word;
    int i = 0;
    while (in >> word) {
      std::size_t digits = 0;
      while (digits < word.size() && std::isdigit(static_cast<unsigned char>(word[digits])))
        ++digits;
      Channel& e = table[static_cast<std::size_t>(i++)];
      e = base;
      e.ChannelNo = static_cast<Integer>(std::stoi(word.substr(0, digits)));
      e.Name = word.substr(digits);
    }
    count = static_cast<Integer>(i);
  };
  lay(c.saved, saved, savedCount);
  lay(c.working, working, workingCount);
}

}  // namespace channelorder

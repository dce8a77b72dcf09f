#include "common/model/ModCommBook.h"

#include "common/model/ModCommDetail.h"
#include "common/model/ModGlobeV.h"

namespace ModCommBook {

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

}  // namespace ModCommBook

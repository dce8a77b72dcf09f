/*
 * Records each drawn text as an Item with the page it lands on, and lets tests look items up by
 * page or by exact text.
 */
#include "app/print/RecordingPrinter.h"

namespace ModPrint {

std::vector<RecordingPrinter::Item> RecordingPrinter::OnPage(int page) const {
  std::vector<Item> out;
  for (const Item& i : items)
    if (i.page == page) out.push_back(i);
  return out;
}

const RecordingPrinter::Item* RecordingPrinter::Find(const QString& text) const {
  for (const Item& i : items)
    if (i.text == text) return &i;
  return nullptr;
}

void RecordingPrinter::DrawText(double x, double top, const QString& text) {
  const Item item{ReportPrinter::Page(), x, top, text, DrawSize(), FontBold()};
  // The failure is thrown before onText and before recording, so the failing text never appears in
  // items.
  if (failOnPage != 0 && item.page == failOnPage) throw PrintError("printer failure");
  if (onText) onText(item);
  items.push_back(item);
}

void RecordingPrinter::BeginPage(int) { ++pagesBegun; }

}  // namespace ModPrint

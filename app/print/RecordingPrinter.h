#pragma once
// A printer that keeps what is printed instead of putting it on paper: every text with its page,
// position, font size and weight. Tests print the report on it and check the layout.
#include "app/print/ReportPrinter.h"

#include <functional>
#include <vector>

namespace ModPrint {

class RecordingPrinter : public ReportPrinter {
 public:
  struct Item {
    int page;     // page number within the document, from 1
    double x;     // twips from the left edge of the sheet
    double y;     // top of the text's line, twips from the top of the sheet
    QString text;
    double size;  // points, as drawn (smaller where the text would run off the sheet)
    bool bold;
  };

  std::vector<Item> items;
  int pagesBegun = 1;  // pages put on paper, the first included
  bool ended = false;   // EndDoc was called
  bool killed = false;  // KillDoc was called

  // Set to a page number to make the first text printed on that page fail.
  int failOnPage = 0;
  // Called before each text is recorded (tests look at the program's state while it prints).
  std::function<void(const Item&)> onText;

  // The texts of one page, in print order.
  std::vector<Item> OnPage(int page) const;
  // The first item whose text is exactly text; nullptr when none.
  const Item* Find(const QString& text) const;

 protected:
  void DrawText(double x, double top, const QString& text) override;
  void BeginPage(int page) override;
  void FinishDocument() override { ended = true; }
  void AbortDocument() override { killed = true; }
};

}  // namespace ModPrint

// The communication-book section: the working book on one page, fifty lines of three column
// groups (number, call ID, name), entry k in group 1, k + 50 in group 2, k + 100 in group 3 (as
// far as the book reaches: the first model's 100 entries leave group 3 empty, the second model's
// 128 fill it on lines 0 to 27).
#include "app/print/ModPrint.h"
#include "app/print/ModPrintEnglish.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModMainText.h"
#include "common/model/ModShowFreFun.h"
#include "platform/System.h"

namespace ModPrint {

namespace {
constexpr int LinesPerPage = 50;
constexpr int Groups = 3;
// Columns of number, call ID and name in each group, % of the page width.
constexpr float NoColumn[Groups] = {10, 38, 66};
constexpr float IDColumn[Groups] = {18, 46, 74};
constexpr float NameColumn[Groups] = {28, 56, 84};

QString FieldText(const auto& field) {
  return QString::fromStdString(platform::AnsiToUtf8(ModShowFreFun::GetFixedText(field)));
}
}  // namespace

void Prt_CommBook() { PrintCommBookPage(ModGlobeV::WorkingRadioData.CommBook); }

void PrintCommBookPage(std::span<const CommBookEntry> book) {
  const int last = static_cast<int>(book.size()) - 1;

  PrintHead();
  PrintHeading(QString::fromStdString(ModMain::LangText(ModPrintEnglish::CommBookCaption)), 2);

  std::vector<Cell> head;
  for (int g = 0; g < Groups; ++g) {
    head.push_back({NoColumn[g], QString::fromStdString(ModFunLang::GetLangText(3007))});
    head.push_back({IDColumn[g], QStringLiteral("Call ID")});
    head.push_back({NameColumn[g], QStringLiteral("Name")});
  }
  PrintRow(head);

  for (int k = 0; k < LinesPerPage; ++k) {
    std::vector<Cell> line;
    for (int g = 0; g < Groups; ++g) {
      const int at = k + g * LinesPerPage;
      if (at > last) break;
      line.push_back({NoColumn[g], QString::number(at)});
      line.push_back({IDColumn[g], FieldText(book[at].CallID)});
      line.push_back({NameColumn[g], FieldText(book[at].Name)});
    }
    PrintRow(line);
  }

  EndPage();
}

}  // namespace ModPrint

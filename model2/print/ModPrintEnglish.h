#pragma once
// The fixed two-language texts of the second program's printed report: the shared print captions
// (dialog buttons and items, header labels, on/off texts, the warning) with this program's page
// title.
#include "app/print/ModPrintEnglish.h"

namespace Model2::ModPrintEnglish {

using ::ModPrintEnglish::LangTable;

// "VQ_MB72 Radio Programming Information" / "VQ_MB72 对讲机编程信息".
extern LangTable TitleCaption;

// Fills the shared print captions and TitleCaption (start-up).
void InitPrintCaption();

}  // namespace Model2::ModPrintEnglish

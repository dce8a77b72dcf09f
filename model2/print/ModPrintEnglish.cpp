/*
 * Holds this program's report title and fills it after the shared print captions.
 */
#include "model2/print/ModPrintEnglish.h"

namespace Model2::ModPrintEnglish {

LangTable TitleCaption;

void InitPrintCaption() {
  ::ModPrintEnglish::InitPrintCaption();
  TitleCaption = {"", "VQ_MB72 Radio Programming Information", "VQ_MB72 对讲机编程信息"};
}

}  // namespace Model2::ModPrintEnglish

/*
 * Fills the shared book editor's Profile with the second model's working book, edit copy, book
 * file name and sort, and sets its cell-editing, grid-key and export choices.
 */
#include "model2/settings/FrmCommuBook.h"

#include "model2/data/ModCommBook.h"
#include "model2/data/ModGlobeV.h"

namespace Model2 {

::FrmCommuBook::Profile CommBookProfile() {
  ::FrmCommuBook::Profile p;
  p.WorkingBook = ModGlobeV::WorkingRadioData.CommBook;
  p.EditCopy = ModGlobeV::CommBookEditCopy;
  p.BookFileName = &ModGlobeV::BookFileName;
  p.SortWorkingBook = [] { ModCommBook::SortCommBook(); };
  p.EditOnEnterCell = true;
  p.GridKeys = false;
  p.LongerExportFile = ::ModCommBook::LongerFile::KeepTail;
  return p;
}

}  // namespace Model2

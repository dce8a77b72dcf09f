#pragma once
// The second model's communication-book editor: the first model's book editor on the second
// model's book of 128 entries (a book file of 1,792 bytes). Editing starts as soon as a cell is
// entered, the grid has no Enter or wheel handling of its own, and an export keeps the bytes of a
// longer file beyond the record. Every close sorts Model2::ModGlobeV::WorkingRadioData's book.
#include "app/editors/settings/FrmCommuBook.h"

namespace Model2 {

// The book, the edit copy (Model2::ModGlobeV::CommBookEditCopy), the sort and the book file name
// of the second model.
::FrmCommuBook::Profile CommBookProfile();

}  // namespace Model2

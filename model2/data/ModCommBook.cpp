/*
 * Forwards the second model's book sort to the shared sort, applying it to the working data's
 * book.
 */
#include "model2/data/ModCommBook.h"

#include "common/model/ModCommBook.h"
#include "model2/data/ModGlobeV.h"

namespace Model2::ModCommBook {

void SortCommBook() { ::ModCommBook::SortCommBook(ModGlobeV::WorkingRadioData.CommBook); }

}  // namespace Model2::ModCommBook

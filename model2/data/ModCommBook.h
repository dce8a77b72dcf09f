#pragma once
// Order of the second model's communication book: the shared sort over its 128 entries.
namespace Model2::ModCommBook {

// Sorts ModGlobeV::WorkingRadioData.CommBook by call ID and renumbers it.
void SortCommBook();

}  // namespace Model2::ModCommBook

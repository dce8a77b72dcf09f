#pragma once
// Order of the communication book.
#include "common/model/Records.h"

namespace ModCommBook {

// Sorts the book by call ID and renumbers it (EntryNo = position). The key of an ID is its
// 5-character field with blanks read as "A", cut at a NUL and filled up with "B", taken as a
// hexadecimal number; so "1234" (1234B) comes before "12" (12BBB) before "500" (500BB), and an
// empty ID after every numeric one. An ID holding any other character sorts after every
// hexadecimal key. Equal keys keep the order the exchange sort gives them.
void SortCommBook(CommBookTable& book);
// Sorts ModGlobeV::WorkingRadioData.CommBook.
void SortCommBook();

}  // namespace ModCommBook

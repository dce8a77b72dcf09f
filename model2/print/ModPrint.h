#pragma once
// The second program's printed report: the shared report (driver, page frame, footer, row rule,
// on/off texts) with this program's print profile. The page header names the model by its display
// name and adds the band text; the sections print the second model's records and dialogs, each
// dialog loaded hidden for its section and released when the section ends, failed or not.
#include "app/print/ModPrint.h"

namespace Model2::ModPrint {

// Title "VQ_MB72 Radio Programming Information"; header rows model (display name), frequency
// (band text) and file name; the print-item dialog titled by text 3008; the sections at their
// items 0, 3-9; a run gives back the working record, the channel table, the radio information
// and the channel editor's record and row.
const ::ModPrint::PrintProfile& SecondModel();

// Item 0: the used channels of this model's table, five to a page, worded by its channel editor.
void Prt_UHFChannel();
// The blocks of one page of the channel section: list is the sorted channel numbers.
void PrintCHInfo(const std::vector<int>& list, int page, int count, int perPage);

// Item 3: the options of this model's option dialog.
void Prt_Option();
// Item 4: the shared DTMF page from this model's DTMF dialog.
void Prt_DTMF();
// Item 5: the shared two-tone page from this model's two-tone dialog: 32 codes.
void Prt_2Tone();
// Item 6: the shared five-tone section from this model's five-tone dialog: eight information
// codes, tone lengths stored in 10 ms units.
void Prt_5Tone();
// Item 7: the shared book page with this model's 128 entries (group 3 on lines 0 to 27).
void Prt_CommBook();
// Item 8: the shared information page from this model's information display: the model by its
// display name, the band as one of its 32 band texts.
void Prt_EMG();
// Item 9: the shared alarm page from this model's alarm dialog.
void Prt_Alert();

}  // namespace Model2::ModPrint

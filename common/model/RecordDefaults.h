#pragma once
// Defaults of the signalling records that every model fills the same way; each model passes its
// own record (its table sizes) and the few values in which the models differ.
#include "common/model/Records.h"

#include <array>
#include <string>

namespace ModDataDefine {

// Every DTMF code empty, the timings and IDs of new data; the models differ in the pre-delay.
void InitDTMFRecord(DTMFRecord& d, Integer preDelay);

// The two-tone header of new data: tones 321.7 Hz and 928.1 Hz, dividers 3A48h and 1434h, tones
// A-D 321.7, 928.1, 626.5 and 2043.8 Hz, timings 5, 5, 10.
void InitTwoToneHeader(std::array<Byte, 24>& h);

// Every two-tone entry empty with tone bytes 0, names kept; then code 0 holds the header's tones
// and dividers (in use).
template <std::size_t N>
void InitTwoToneEntries(std::array<TwoToneEntry, N>& entries) {
  for (auto& e : entries) {
    e.IsEmpty = 1;
    e.Div1 = {0, 0};
    e.Div2 = {0, 0};
    e.Tone1 = {0, 0};
    e.Tone2 = {0, 0};
  }
  auto& first = entries[0];
  first.IsEmpty = 0;
  first.Div1 = {58, 72};
  first.Div2 = {20, 52};
  first.Tone1 = {12, 145};
  first.Tone2 = {36, 65};
}

// The five-tone settings of new data common to the models (the record's other members are the
// model's own): own ID empty, timings 0, 20, 20, 10, delays 20 and 20, pause digit 0, side tone 0,
// separator 13, every information code cleared and every entry empty (names kept).
template <class FiveTone>
void InitFiveToneCommon(FiveTone& f, Byte toneLength) {
  f.Spare = 0;
  f.Response = 0;
  f.Standard = 0;
  f.IDLength = 0;
  f.ToneLength = toneLength;
  f.OwnID.setEmpty();
  f.Timing1 = 0;
  f.Timing2 = 20;
  f.Timing3 = 20;
  f.Timing4 = 10;
  f.Delay1 = 20;
  f.Delay2 = 20;
  f.PauseDigit = 0;
  f.SideTone = 0;
  f.SpecialSeparator = 13;
  for (auto& c : f.InfoCodes) {
    c.Function = 0;
    c.Response = 0;
    c.CodeLen = 0;
    c.Code.setEmpty();
  }
  for (auto& e : f.Entries) {
    e.IsEmpty = 1;
    e.Spare = 0;
    e.Standard = 0;
    e.CodeLen = 0;
    e.ToneLen = toneLength;
    e.Code = "";
  }
}

// Scan settings of new data: resume times A and B 5, everything else 0.
template <class Scan>
void InitScanRecord(Scan& s) {
  s = Scan{};
  s.ResumeA = 5;
  s.ResumeB = 5;
}

// Alarm settings of new data: pre-alert 1, lone-worker time 5, everything else 0.
template <class Alert>
void InitAlertRecord(Alert& a) {
  a = Alert{};
  a.PreAlert = 1;
  a.LoneWorkerTime = 5;
}

// Entry i numbered i, call ID and name empty.
template <std::size_t N>
void InitCommBookTable(std::array<CommBookEntry, N>& book) {
  for (std::size_t i = 0; i < N; ++i) {
    book[i].EntryNo = static_cast<Integer>(i);
    book[i].CallID.setEmpty();
    book[i].Name.setEmpty();
  }
}

// Radio-information defaults of a model for a given date: serial number from the date, the dates
// in the system's short form, lot number from the month, customer "001A", the model's firmware
// version and model code.
void InitRadioInfoRecord(RadioInfoRecord& info, int year, int month, int day, const std::string& firmware,
                         const std::string& modelCode);

// The band default file of a model text and band code in the Init folder of the program folder,
// when that file exists and the model text is a plain name (letters, digits, "-", "_"); else the
// model's fallback file. isFallback tells which.
std::string BandDefaultFilePath(const std::string& model, int band, const std::string& fallbackName,
                                bool* isFallback);

}  // namespace ModDataDefine

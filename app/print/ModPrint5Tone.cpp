// The five-tone section: the five-tone settings, the decode information codes (sixteen in the first
// model, eight in the second) and the two PTT-ID codes as the hidden five-tone dialog words and
// shows them, then every code of the list whose length is 1 to 40, from the working record in
// stored form, its tone length in milliseconds. The code list runs on over as many pages as it
// needs; each continuation page repeats the header, the "5Tone" caption and the list's heading
// row.
#include "app/editors/fivetone/Frm5Tone.h"
#include "app/editors/fivetone/ModFiveToneInput.h"
#include "app/kit/FlexGrid.h"
#include "app/print/ModPrint.h"
#include "app/print/ModPrintEnglish.h"
#include "app/print/ReportPrinter.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModMainText.h"
#include "common/model/ModShowFreFun.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <memory>
#include <string>
#include <vector>

namespace ModPrint {

namespace {
constexpr float LabelColumn = 10;
constexpr float ValueColumn = 35;
constexpr float SecondLabelColumn = 55;
constexpr float SecondValueColumn = 75;

// Information codes: number, function, response, code, name.
constexpr float InfoColumns[5] = {10, 25, 40, 60, 80};
// PTT-ID codes: frame caption, code, standard, tone length.
constexpr float PttColumns[4] = {10, 35, 65, 80};
// Code list: number, code, standard, tone length, name; the grid heading cell printed over each.
constexpr float CodeColumns[5] = {10, 15, 55, 70, 92};
constexpr int CodeHeadingCells[5] = {0, 2, 3, 4, 5};

constexpr int MaxPrintedCodeLen = 40;

// The hidden dialog is unloaded however the section ends, so the next showing loads it afresh.
struct Unloader {
  void operator()(Frm5Tone* d) const {
    d->Unload();
    delete d;
  }
};

QString RecordText(const std::string& s) { return ModFiveToneInput::Ansi(s); }

// The first len characters of an information code (the whole field when len is greater), up to
// a NUL character.
QString InfoCodeText(const FiveToneInfoCode& c) {
  std::string code = c.Code.raw().substr(0, c.CodeLen);
  code = code.substr(0, code.find('\0'));
  return RecordText(code);
}

// A list code as the record holds it: blanks removed at both ends, up to a NUL character.
QString StoredCodeText(const FiveToneEntry& e) {
  std::string code = e.Code.raw();
  code = code.substr(0, code.find('\0'));
  const auto first = code.find_first_not_of(' ');
  if (first == std::string::npos) return QString();
  code = code.substr(first, code.find_last_not_of(' ') - first + 1);
  return RecordText(code);
}

// A tone length in milliseconds: 30 to 100 as it is, anything else "70".
QString ToneLenText(int ms) {
  return ms >= 30 && ms <= 100 ? QString::number(ms) : QStringLiteral("70");
}

void PrintCodeHeading(const Frm5Tone& d) {
  std::vector<Cell> row;
  for (int k = 0; k < 5; ++k)
    row.push_back({CodeColumns[k], d.MSHFlexGrid1->TextMatrix(0, CodeHeadingCells[k])});
  PrintRow(row);
}
}  // namespace

void Prt_5Tone() {
  const FiveToneData& f = ModGlobeV::WorkingRadioData.Signal.FiveTone;
  PrintFiveToneSection(std::make_unique<Frm5Tone>(), f.InfoCodes, f.Entries);
}

void PrintFiveToneSection(std::unique_ptr<Frm5Tone> dialog,
                          std::span<const FiveToneInfoCode> infoCodes,
                          std::span<const FiveToneEntry> entries) {
  const std::unique_ptr<Frm5Tone, Unloader> d(dialog.release());
  d->Load();
  // the section prints the record as it stands now
  const std::vector<FiveToneInfoCode> info(infoCodes.begin(), infoCodes.end());
  const std::vector<FiveToneEntry> codes(entries.begin(), entries.end());
  const int toneUnit = d->Profile().ToneUnit;

  PrintHead();
  PrintHeading(d->windowTitle(), 2);

  PrintRow({{LabelColumn, d->Label1[0]->text()},
            {ValueColumn, d->Text2->text()},
            {SecondLabelColumn, d->Label1[1]->text()},
            {SecondValueColumn, ShownText(d->Combo1[1])}});
  for (int k = 2; k <= 8; k += 2)
    PrintRow({{LabelColumn, d->Label1[k]->text()},
              {ValueColumn, ShownText(d->Combo1[k])},
              {SecondLabelColumn, d->Label1[k + 1]->text()},
              {SecondValueColumn, ShownText(d->Combo1[k + 1])}});
  PrintRow({{LabelColumn, d->Check1->text()}, {ValueColumn, CheckText(d->Check1)}});

  // The information codes from the record. The response texts come from the full three-item
  // response list: the panel's own list holds only the responses the code it shows allows.
  PrintRow({{InfoColumns[0], d->Label3->text()},
            {InfoColumns[1], d->Label4[0]->text()},
            {InfoColumns[2], d->Label4[1]->text()},
            {InfoColumns[3], d->Label4[2]->text()},
            {InfoColumns[4], d->Label4[3]->text()}});
  for (int i = 1; i <= static_cast<int>(info.size()); ++i) {
    const FiveToneInfoCode& c = info[static_cast<std::size_t>(i - 1)];
    PrintRow({{InfoColumns[0], QString::number(i)},
              {InfoColumns[1], ListText(d->Combo7[0], c.Function)},
              {InfoColumns[2], ListText(d->Combo1[2], c.Response)},
              {InfoColumns[3], InfoCodeText(c)},
              {InfoColumns[4], RecordText(ModShowFreFun::GetFixedText(c.Name))}});
  }

  PrintRow({{PttColumns[1], d->MSHFlexGrid1->TextMatrix(0, 2)},
            {PttColumns[2], d->MSHFlexGrid1->TextMatrix(0, 3)},
            {PttColumns[3], d->MSHFlexGrid1->TextMatrix(0, 4)}});
  for (int k = 0; k < 2; ++k)
    PrintRow({{PttColumns[0], d->Frame1[k]->title()},
              {PttColumns[1], d->Text4[k]->text()},
              {PttColumns[2], ShownText(d->Combo4[k])},
              {PttColumns[3], ShownText(d->Combo5[k])}});

  // The codes in use: every entry whose length is 1 to 40, whatever else it holds.
  std::vector<int> printed;
  for (int n = 1; n <= static_cast<int>(codes.size()); ++n) {
    const int len = codes[static_cast<std::size_t>(n - 1)].CodeLen;
    if (len >= 1 && len <= MaxPrintedCodeLen) printed.push_back(n);
  }

  Printer().Print(QStringLiteral("\r\n"));
  PrintCodeHeading(*d);

  const float h = static_cast<float>(Printer().ScaleHeight());
  const float pageEnd = h - h * 5 / 100;
  for (std::size_t p = 0; p < printed.size(); ++p) {
    const int n = printed[p];
    const FiveToneEntry& e = codes[static_cast<std::size_t>(n - 1)];
    PrintRow({{CodeColumns[0], QString::number(n - 1)},
              {CodeColumns[1], StoredCodeText(e)},
              {CodeColumns[2], ListText(d->Combo2, e.Standard)},
              {CodeColumns[3], ToneLenText(e.ToneLen * toneUnit)},
              {CodeColumns[4], RecordText(ModShowFreFun::GetFixedText(e.Name))}});

    // a page that is full goes on on the next, unless this was the last code
    if (static_cast<float>(Printer().CurrentY()) >= pageEnd && p + 1 < printed.size()) {
      EndPage();
      PrintHead();
      PrintHeading(QString::fromStdString(ModMain::LangText(ModPrintEnglish::FiveToneCaption)),
                   2);
      Printer().Print(QStringLiteral("\r\n"));
      PrintCodeHeading(*d);
    }
  }

  EndPage();
}

}  // namespace ModPrint

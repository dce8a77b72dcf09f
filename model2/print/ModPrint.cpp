/*
 * Builds this program's print profile and the section functions that the shared report runs for
 * the ticked items. SecondModel builds its profile once and hands out the same object each time.
 * The header values are lambdas, so they read the current model, band and file name whenever a
 * page header prints. Most sections create their dialog with make_unique, call Load, and pass the
 * dialog to a shared page printer. The unique_ptr frees the dialog when the function returns or
 * when the printer throws. The book section reads the working data directly. The five-tone section
 * hands a new, unloaded dialog to the shared section.
 */
#include "model2/print/ModPrint.h"

#include "app/kit/Kit.h"
#include "common/model/KeepVariables.h"
#include "model2/data/ModDataDefine.h"
#include "model2/data/ModGlobeV.h"
#include "model2/data/ModMain.h"
#include "model2/data/ModModel.h"
#include "model2/print/ModPrintEnglish.h"
#include "model2/settings/Frm2Tone.h"
#include "model2/settings/Frm5Tone.h"
#include "model2/settings/FrmAlert.h"
#include "model2/settings/FrmDTMF.h"
#include "model2/settings/FrmEMG.h"
#include "model2/settings/FrmOption.h"

#include <memory>

namespace Model2::ModPrint {

namespace {

// Converts a std::string through fromStdString so that model-layer texts can go into QString
// header values.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// The lists of the option page below the display mode, in order; the key lists and lists 6, 7,
// 13 and 18 are not printed (18 goes with the display mode).
constexpr int kOptionRows[] = {1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 14, 15, 16, 17, 19, 20, 21, 22, 23};

// What a run gives back: loading a dialog hidden may correct values into the working data.
std::function<void()> KeepData() {
  // A new function is built on each call over these five objects. The profile stores KeepData
  // itself, so this runs only when the shared report calls it.
  return datakeep::KeepVariables(ModGlobeV::WorkingRadioData, ModDataDefine::WorkingChannels,
                                 ModGlobeV::RadioInfo, ModGlobeV::EditChannel,
                                 ModGlobeV::EditChannelNo);
}

}  // namespace

const ::ModPrint::PrintProfile& SecondModel() {
  // A function-local static, so it is initialised once on first call. The designated initialisers
  // must keep the order in which PrintProfile declares its members.
  static const ::ModPrint::PrintProfile profile{
      .Title = &ModPrintEnglish::TitleCaption,
      .HeadRows = {{&::ModPrintEnglish::ModelTypeText,
                    [] {
                      // Evaluated on each header. A model change between runs shows in the next
                      // report, as GetShowModelName sees the current RadioModel and BandType.
                      return Q(ModModel::GetShowModelName(ModMain::RadioModel, ModMain::BandType));
                    }},
                   {&::ModPrintEnglish::FrequencyText, [] { return Q(ModMain::BandText); }},
                   {&::ModPrintEnglish::FileNameText, [] { return Q(ModGlobeV::DataFileName); }}},
      .DialogTitle = [] { return kit::LangText(3008); },
      .Sections = ::ModPrint::ReportSections({Prt_UHFChannel, Prt_Option, Prt_DTMF, Prt_2Tone,
                                              Prt_5Tone, Prt_CommBook, Prt_EMG, Prt_Alert}),
      .KeepData = KeepData,
  };
  return profile;
}

// Passes the dialog's title and control lists together with kOptionRows, which picks and orders
// the option lists that are printed.
void Prt_Option() {
  // Owned here, so the dialog is destroyed even when PrintOptionPage throws partway.
  const auto d = std::make_unique<FrmOption>();
  // Load has to run before the page reads the dialog's title and controls.
  d->Load();
  ::ModPrint::PrintOptionPage(
      {d->windowTitle(), d->Label2, d->Text1, d->Label1, d->Combo1, d->Check1}, kOptionRows);
}

void Prt_DTMF() {
  const auto d = std::make_unique<FrmDTMF>(FrmDTMF::Use::Print);
  d->Load();
  ::ModPrint::PrintDTMFPage(*d);
}

void Prt_2Tone() {
  const auto d = std::make_unique<Frm2Tone>();
  d->Load();
  ::ModPrint::PrintTwoTonePage(*d);
}

void Prt_5Tone() {
  // A reference into the working record, so the section prints the current codes without a copy.
  // The dialog's ownership moves into the shared section.
  const FiveToneData& f = ModGlobeV::WorkingRadioData.Signal.FiveTone;
  ::ModPrint::PrintFiveToneSection(std::make_unique<Frm5Tone>(), f.InfoCodes, f.Entries);
}

// No dialog is needed; the shared page prints the working book table directly.
void Prt_CommBook() { ::ModPrint::PrintCommBookPage(ModGlobeV::WorkingRadioData.CommBook); }

void Prt_EMG() {
  const auto d = std::make_unique<::FrmEMG>(EmgProfile());
  d->Load();
  ::ModPrint::PrintEMGPage(*d);
}

void Prt_Alert() {
  const auto d = std::make_unique<FrmAlert>();
  d->Load();
  ::ModPrint::PrintAlertPage(*d);
}

}  // namespace Model2::ModPrint

#pragma once
// Input rules of the channel editors that do not depend on one dialog: the characters each kind
// of box takes, the keyboard behaviour of text boxes, lists, check boxes and buttons, the squelch
// modes that the tone and signalling choices offer, and the range in which AM may be chosen.
// Each helper takes the controls it works on, so every channel editor can share them.
#include "app/kit/Kit.h"
#include "common/model/ModPubFun.h"

#include <QComboBox>
#include <QString>

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QLineEdit;
class QWidget;

namespace ModCHEditInput {

// Frequency and tone boxes: "0" to "9" and ".".
kit::CharFilter FreqChars();
// Name character boxes: printable ASCII except "\" and "~".
kit::CharFilter NameChars();

// What every text box of a channel editor does: Enter moves on as Tab, the copy, paste and cut
// keys do nothing, the whole text is selected when the box gets the focus, and only the box's
// characters get in, however they are offered (at most maxLen characters when maxLen >= 0).
void SetupTextBox(QLineEdit* box, kit::CharFilter chars, int maxLen);
// A typed character that the box takes moves the focus on as Tab, after it is inserted, so a
// name is typed character by character from box to box.
void TabAfterTypedChar(QLineEdit* box, kit::CharFilter chars);

// The text boxes of a channel editor by their index: Text1(0) receive frequency and Text1(1)
// offset (digits and ".", 9 characters), Text1(2)-Text1(9) one name character each (moving on
// after it), Text1(10) transmit frequency (printable ASCII, 9 characters) and Text2 the PTT-ID
// code (digits, 5 characters). A box an editor does not show is set up all the same.
void SetupChannelBoxes(const std::array<QLineEdit*, 11>& Text1, QLineEdit* Text2);
// The receive, offset and first name box open no context menu while the editor is loaded.
void HookBoxMenus(const std::array<QLineEdit*, 11>& Text1);
void UnhookBoxMenus(const std::array<QLineEdit*, 11>& Text1);

// The name boxes Text1(2) onwards, count of them: one character of the name (a text in the
// data's ANSI code page) in each, the boxes past its end empty; and back, an empty box giving a
// blank.
void ShowNameInBoxes(const std::array<QLineEdit*, 11>& Text1, int count, const std::string& ansiName);
std::string NameOfBoxes(const std::array<QLineEdit*, 11>& Text1, int count);

// A stored receive frequency field holds a frequency: with its blanks trimmed it is neither empty
// nor "FFFFFFFFF".
bool HasStoredRxFreq(const std::string& field);

// A PTT-ID code shorter than five digits is filled up with "0" on the right ("12" becomes "12000").
void CompletePttIdCode(QLineEdit* Text2);

// "#.0" of a tone in tenths of a hertz: 1511 gives "151.1", 885 "88.5", 0 ".0".
QString TenthsText(int tenths);
// A tone text in hertz as tenths, rounded to the nearest tenth (half away from zero); 0 when the
// text is not a number.
int TextToTenths(const QString& text);

// Writes entry n of a list; a list holding n entries grows by it.
void SetItem(QComboBox* list, int n, const QString& text);
// The selected position; 0 when nothing is selected.
int Position(const QComboBox* list);
// Selects a position; a position outside the list selects the first entry (none in an empty list).
void SelectPosition(QComboBox* list, int position);
// Selects, by its text, the entry GetComboItem gives for a position.
void SelectItemAt(QComboBox* list, int position);
// The DCS lists: entry i is i in three octal digits ("000" to "777"); the receive list is filled
// afresh, the transmit list has its entries overwritten and ends with the same 512.
void FillDCSLists(QComboBox* rxDcs, QComboBox* txDcs);

// The signalling of a list text: "DTMF" 1, "2Tone" 2, "5Tone" 3, any other 0.
int SignallingOfText(const QString& text);

// The alternative lists of the tone and signalling choices, by index: Combo3(0) and Combo3(1) the
// receive and transmit CTCSS tones, Combo3(2) and Combo3(3) the DCS codes, Check2(0) and Check2(1)
// the DCS inversions; Combo4(0) the DTMF memories, Combo4(1) and Combo4(2) the two-tone and
// five-tone codes in use, Check3 the "PTT ID" box.
using ToneLists = std::array<QComboBox*, 4>;
using InvertBoxes = std::array<QCheckBox*, 2>;
using CodeLists = std::array<QComboBox*, 3>;

// The code numbers whose two-tone or five-tone entries are in use (IsEmpty 0), in ascending order.
template <class Entries>
std::vector<int> CodesInUse(const Entries& entries) {
  std::vector<int> codes;
  for (std::size_t k = 0; k < entries.size(); ++k)
    if (entries[k].IsEmpty == 0) codes.push_back(static_cast<int>(k));
  return codes;
}
// The code lists filled afresh: the DTMF memories "M1" to "M16", and the numbers of the two-tone
// and five-tone codes given.
void FillCodeLists(const CodeLists& Combo4, const std::vector<int>& twoTone,
                   const std::vector<int>& fiveTone);

// A signalling chosen: the code lists and Check3 are hidden, and the list of the chosen kind is
// shown and enabled with its first code selected (none in an empty list).
void ShowCodeListFor(const CodeLists& Combo4, QCheckBox* Check3, const QString& signallingText);
// A tone type chosen on one side (0 receive, 1 transmit): that side's lists are hidden; CTCSS (1)
// shows its tone list at the first tone, DCS (2) its code list at the first code and its
// inversion box, enabled and cleared (two-state).
void ShowToneListsFor(const ToneLists& Combo3, const InvertBoxes& Check2, int side, int toneType);
// A stored channel's code list: signalling 1 shows the DTMF memory list at dtmfNo; 2 and 3 the
// two-tone or five-tone list at the code whose text is the number (the first code when it is not
// in use, none in an empty list); any other value shows none.
void ShowStoredCodeList(const CodeLists& Combo4, int signalling, int dtmfNo, int twoToneNo,
                        int fiveToneNo);
// A stored channel's tone on one side: type 1 shows the CTCSS list at ctcss, 2 the DCS list at dcs
// and the inversion box with invert (set by setCheck); any other type shows none.
void ShowStoredTone(const ToneLists& Combo3, const InvertBoxes& Check2, int side, int toneType,
                    int ctcss, int dcs, int invert,
                    const std::function<void(QCheckBox*, int)>& setCheck);
// Enables or disables those alternative lists and boxes that are not hidden.
void EnableShownChoices(const ToneLists& Combo3, const CodeLists& Combo4, const InvertBoxes& Check2,
                        QCheckBox* Check3, bool enable);

// The members both models' channel records take from the same lists of their editors: Combo1(1)
// bandwidth, (2) power, (5) and (10) tone types, (6) scrambler, (7) DTMF PTT-ID, (13) busy lock,
// (4) signalling by its text, the squelch mode chosen in Combo1(9) as its position in the full
// list Combo1(11), and the tones and codes of Combo3 and Combo4 (0 for a list without a
// selection; the two-tone and five-tone codes as the numbers their entries show).
template <class Channel, std::size_t N>
void ReadListMembers(Channel& rec, const std::array<QComboBox*, N>& Combo1, const ToneLists& Combo3,
                     const CodeLists& Combo4) {
  static_assert(N > 13);
  auto at = [](const QComboBox* list) { return static_cast<decltype(rec.Step)>(Position(list)); };
  rec.Bandwidth = at(Combo1[1]);
  rec.TxPower = at(Combo1[2]);
  rec.RxToneType = at(Combo1[5]);
  rec.TxToneType = at(Combo1[10]);
  rec.Scrambler = at(Combo1[6]);
  rec.DTMFPTTID = at(Combo1[7]);
  ModPubFun::SelectComboText(*Combo1[11], Combo1[9]->currentText());
  rec.Squelch = at(Combo1[11]);
  rec.BusyLock = at(Combo1[13]);
  rec.Signalling = static_cast<decltype(rec.Step)>(SignallingOfText(Combo1[4]->currentText()));
  rec.RxCTCSS = at(Combo3[0]);
  rec.TxCTCSS = at(Combo3[1]);
  rec.RxDCS = at(Combo3[2]);
  rec.TxDCS = at(Combo3[3]);
  rec.DTMFCodeNo = at(Combo4[0]);
  rec.TwoToneNo = 0;
  ModPubFun::GetComboNumber(*Combo4[1], rec.TwoToneNo, 0);
  rec.FiveToneNo = 0;
  ModPubFun::GetComboNumber(*Combo4[2], rec.FiveToneNo, 0);
}

// The squelch modes a channel's choices offer. full holds the five modes and keeps the chosen
// one; shown gets the modes allowed: mode 0 always, mode 1 with a tone on the deciding side,
// mode 2 with a signalling, all five with both. The deciding side is the transmit tone type
// while reverse is 1, the receive tone type while it is 0; any other reverse value offers only
// mode 0 and selects nothing. The chosen mode stays selected when it is still offered, else the
// first entry is.
void RebuildSquelchList(QComboBox* shown, QComboBox* full, int reverse, const QComboBox* rxToneType,
                        const QComboBox* txToneType, const QComboBox* signalling);

// AM may be chosen for a receive frequency text from 100 MHz up to below 200 MHz.
bool IsAmBand(const QString& rxText);

}  // namespace ModCHEditInput

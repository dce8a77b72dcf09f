#pragma once
// Cell texts that the channel lists of both programs build the same way: a channel's sub-audio
// and its signalling.
#include <QString>

class QComboBox;

namespace ModListText {

// Sub-audio of one direction. Type 1 (CTCSS): the item of the tone list, an index above lastCtcss
// counting as 0. Type 2 (DCS): "D" and the item of the code list, an index above 511 counting as
// 0, its closing "N" made "I" when invert is 1 or more. Any other type: off.
QString ToneText(const QComboBox& ctcssList, const QComboBox& dcsList, int type, int ctcss,
                 int dcs, int invert, int lastCtcss, const QString& off);

// "DTMF M" and the code memory plus one, "2tone " and the two-tone number, "5tone " and the
// five-tone number (numbers as stored), or off.
QString SignallingText(int signalling, int dtmfCodeNo, int twoToneNo, int fiveToneNo,
                       const QString& off);

}  // namespace ModListText

#pragma once
// Data files, their channel side files and the band default files.
//
// A data file (".dat") is exactly one packed RadioDataRecord (13,129 bytes; the older 13,123-byte
// form without AlarmKey, UpDownKeyLock and XRep is read as well). Its channel side file (".fre")
// holds ChannelCount packed ChannelRecords of 88 bytes. In factory mode a calibration side file
// (".ted") goes with them. All file input and output is staged in the saved copy
// (ModGlobeV::SavedRadioData, ModDataDefine::SavedChannels, ModTestData::SavedTestData); the data
// count as modified when the working data differ from it.
#include "common/model/Records.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ModPreFile {

constexpr std::size_t DataFileSize = 13129;
constexpr std::size_t ShortDataFileSize = 13123;  // the same layout without its last 6 bytes
constexpr std::size_t ChannelFileRecordSize = 88;

// Fills the band texts of a band type, parses the band edges and rebuilds the hyper band slots.
void ApplyBandType(int bandType);

// Change detection: IsSameAsFile is true when the working data equal the saved copy in every field
// a data file stores (the channel tables compared number by number, each number's entries in table
// order, so channels with different numbers may stand in any order but a swap of two entries of
// one number counts); IsDataModified is its negation.
bool IsDataModified();
bool IsSameAsFile();

// The first index among the used working channels whose ChannelNo equals ch.ChannelNo, or -1.
Integer FindFileChannel(const ChannelRecord& ch);

// Working data -> saved copy (with the band type in force), and saved copy -> working data (and
// the band type of the saved copy put in force).
void SaveWorkToFileCopy();
void LoadWorkFromFileCopy();

// New default data ("new.dat", untitled), then the channel list is redrawn.
void NewDataFile();

// Writes the working data to ModGlobeV::DataFileName with its side files. Every file is replaced
// atomically and the saved copy is updated only when all of them are written; a failure shows
// "file error." and leaves the old files as they were and the data modified. True when saved.
bool SaveDataFile();
// The same for path, which becomes ModGlobeV::DataFileName only when everything was written.
bool SaveDataFile(const std::string& path);

// Reads ModGlobeV::DataFileName (set by the caller) with its side files into the saved copy and
// the working data and redraws the list. A length other than 13,123 or 13,129 bytes shows
// "Unknown file!"; any other read failure (missing or unreadable file, channel count outside the
// table, missing or short channel side file) shows "file error."; either way the data in memory
// stay as they were. True when opened.
bool OpenDataFile();
// The same for path; ModGlobeV::DataFileName becomes path only when the file was opened, so a
// rejected file leaves the current name as it was.
bool OpenDataFile(const std::string& path);

// Channel side file: saved channel entries 0 .. count-1 to / from the side file of dataPath.
// WriteChannelFile replaces the side file atomically; ReadChannelFile never creates a file and
// changes nothing unless all count records are there. True on success.
bool WriteChannelFile(const std::string& dataPath, Integer count);
bool ReadChannelFile(const std::string& dataPath, Integer count);

// Band default files (read only): the model-and-band file keeps its channels numbered 4 or less
// (all of them in factory-frequency or initialise mode); the fallback file supplies everything but
// the channels, which become the band type's default channels. A file that cannot be read leaves
// the defaults already in the working data, which then count as unchanged.
void LoadInitFile(const std::string& path);
void LoadBandDefaultFile(const std::string& path);

// The name of a side file: a data file name ending in ".dat" (any case) has that extension
// swapped for ext (".fre", ".ted"); any other name gets ext appended.
std::string SideFileName(const std::string& dataPath, const std::string& ext);
std::string ChannelFileName(const std::string& dataPath);
// A name chosen in the Save As dialog: ".dat" is added when the file name has no extension.
std::string WithDataExtension(const std::string& path);

// Packed data file bytes of a record, and the record of packed bytes (13,123 or 13,129 bytes;
// the members missing from the short form are 0). False for any other length.
std::vector<std::uint8_t> PackDataFile(const RadioDataRecord& rec);
bool UnpackDataFile(const std::vector<std::uint8_t>& bytes, RadioDataRecord& rec);

}  // namespace ModPreFile

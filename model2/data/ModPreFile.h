#pragma once
// Band codes of the second model, new data, and the data files.
//
// A data file (".dat") is the 16-byte password header (Mod_Matrix) followed by one packed
// RadioDataRecord (8,615 bytes), 8,631 bytes in all; files of older versions and the band default
// files hold the record alone. Its channel side file (".fre") holds ChannelCount packed
// ChannelRecords of 108 bytes; in factory mode a calibration side file (".ted", 16 bytes) goes with
// them. All file input and output is staged in the saved copy (ModGlobeV::SavedRadioData,
// ModDataDefine::SavedChannels, ModTestData::SavedTestData); the data count as modified when the
// working data differ from it.
#include "model2/data/Mod_Matrix.h"
#include "model2/data/Records.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Model2::ModPreFile {

// The band text of a code 0-55, "Rx(a - b MHz) Tx(c - d MHz)"; codes the table leaves out (8-15,
// 24-31, 40-47, above 55, negative) give the text of code 48.
std::string GetBandText(int code);
// The first code whose text equals text exactly, trying 0-7, 16-23, 32-39 and 48-55 in order;
// 48 when none does (so the text of 3 gives 3, never 7).
int GetBandCode(const std::string& text);

// New default data (ModDataDefine::InitRadioData) without a file password, then the channel list
// is redrawn (ModShowFreFun::ReShowListByData).
void NewDataFile();

// Loads a band default file over the defaults of new data: the model-and-band file with all its
// channels, or (fallback) the model's fallback file whose channels are rebuilt. LoadBandDefault
// (LoadInitFile or LoadBandDefaultFile) unless a test puts something else in; while unset, new data
// keep their defaults.
extern std::function<void(const std::string& path, bool fallback)> BandDefaultLoader;
void LoadBandDefault(const std::string& path, bool fallback);

// The band dialog's OK with a chosen band text: the text in force changes nothing (false); another
// one asks whether the frequency data may be cleared and, on OK, puts the band in force (text,
// code, limits) and makes new data (true).
bool ChangeBandText(const std::string& text);

constexpr std::size_t RecordSize = 8615;
constexpr std::size_t DataFileSize = Mod_Matrix::HeaderSize + RecordSize;  // 8,631
constexpr std::size_t ChannelFileRecordSize = 108;

// Change detection: IsSameAsFile is true when the working data (with the band code in force) equal
// the saved copy in every field a data file stores, the channel tables compared number by number
// (each number's entries in table order), so the order of channels with different numbers does not
// count but a swap of two entries of one number does; texts compared as text and codes up to their
// length; the DCS high bits and the book's entry numbers do not count. IsDataModified is its
// negation.
bool IsSameAsFile();
bool IsDataModified();
// The first index among the used working channels whose ChannelNo equals ch.ChannelNo, or -1.
Integer FindFileChannel(const ChannelRecord& ch);

// Working data -> saved copy (with the band code in force), and saved copy -> working data (the
// band code of the saved copy put in force with its text and limits).
void SaveWorkToFileCopy();
void LoadWorkFromFileCopy();

// Asks for the file password (the data's password offered; Cancel keeps it and the save goes on)
// and writes the working data to path with the header and its side files. Every file is replaced
// atomically (a longer file keeps its bytes beyond what is written, which nothing reads) and the
// saved copy is updated only when all of them are written; then path becomes
// ModGlobeV::DataFileName. A failure shows "file error." and leaves the old files, the file name
// and the saved copy as they were. True when saved. Without argument: ModGlobeV::DataFileName.
bool SaveDataFile();
bool SaveDataFile(const std::string& path);

// Reads a data file (with header: at least 8,631 bytes; without: at least 8,615) with its side
// files, asks for the password when the file has one that differs from the data's, and puts the
// file in force: saved copy, working data, band, file name, password; the list is redrawn. A file
// that cannot be read, a channel count outside 0-204, a missing or short channel side file or (in
// factory mode) a calibration side file shorter than 16 bytes shows "file error."; a wrong password
// shows "file password error." and asks again; either way, and on Cancel, nothing changes. True
// when opened. Without argument: ModGlobeV::DataFileName.
bool OpenDataFile();
bool OpenDataFile(const std::string& path);

// Channel side file of dataPath: saved channel entries 0 .. count-1 to / from it. The writer
// replaces the file atomically; the reader never creates a file and changes nothing unless all
// count records are there. True on success.
bool WriteChannelFile(const std::string& dataPath, Integer count);
bool ReadChannelFile(const std::string& dataPath, Integer count);

// Band default files (headerless, read only): LoadInitFile keeps all channels of the file;
// LoadBandDefaultFile takes everything but the channels, which become the two default channels.
// The band code in force wins over the file's. A file that fails the checks of OpenDataFile leaves
// the defaults already in the working data, which then count as unchanged.
void LoadInitFile(const std::string& path);
void LoadBandDefaultFile(const std::string& path);

// The bytes of a data file: header, then the packed record.
std::vector<std::uint8_t> PackDataFile(const RadioDataRecord& rec, const Mod_Matrix::Header& header);

}  // namespace Model2::ModPreFile

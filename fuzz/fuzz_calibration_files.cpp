// Arbitrary bytes as a calibration file (".ted") of either model and as the factory marker file
// "TestData.ini" of the second program. Whatever the bytes, nothing crashes; a calibration file
// gives exactly its first 16 or 32 bytes, or changes nothing when it is shorter; saving a buffer
// over it keeps what follows; the marker check switches the factory mode on exactly for the
// marker text and always starts the calibration bytes from zero.
#include "common/model/ModTestData.h"
#include "fuzz/FuzzFiles.h"
#include "model2/data/ModTestComm.h"
#include "model2/data/ModTestData.h"
#include "platform/AtomicFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

namespace {

namespace M = Model2;

// One model's buffer: the file read into it, then written back over the file.
template <std::size_t N>
void CheckTed(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::array<Byte, N> buf;
  buf.fill(0x5A);
  const auto before = buf;
  const auto r = ::ModTestData::LoadTestDataFile(path, std::span<Byte>(buf));
  if (bytes.size() >= N) {
    if (r != ::ModTestData::FileResult::Done) std::abort();
    if (!std::equal(buf.begin(), buf.end(), bytes.begin())) std::abort();
    if (::ModTestData::TestDataFileName != path) std::abort();
  } else {
    if (r != ::ModTestData::FileResult::Failed || buf != before) std::abort();
  }
  // a save puts the buffer over the start and keeps the rest of a longer file
  std::array<Byte, N> out;
  out.fill(0xC3);
  if (::ModTestData::SaveTestDataFile(path, std::span<const Byte>(out)) != ::ModTestData::FileResult::Done)
    std::abort();
  std::vector<std::uint8_t> now;
  if (!platform::ReadWholeFile(path, now) || now.size() != std::max(bytes.size(), N)) std::abort();
  if (!std::all_of(now.begin(), now.begin() + N, [](std::uint8_t b) { return b == 0xC3; })) std::abort();
  if (!std::equal(now.begin() + N, now.end(), bytes.begin() + std::min(bytes.size(), N))) std::abort();
  if (!platform::WriteFileAtomic(path, bytes)) std::abort();
}

}  // namespace

// Input: a control byte, then the content. Control bit 0: the content as the marker file (else
// as a calibration file of both models); bit 1: the marker file starts with the marker text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& dir = fuzzfiles::Folder("vq_fuzz_calibration_files");
  if (size < 1) return 0;
  const int control = data[0];
  std::vector<std::uint8_t> bytes(data + 1, data + size);

  if (!(control & 1)) {
    const std::string ted = dir + "/f.ted";
    fuzzfiles::Put(ted, bytes.data(), bytes.size());
    CheckTed<M::ModTestData::TestDataSize>(ted, bytes);
    CheckTed<::ModTestData::TestDataSize>(ted, bytes);
    return 0;
  }

  const std::string marker = M::ModTestComm::DefaultFactoryModeMarker;
  if (control & 2) bytes.insert(bytes.begin(), marker.begin(), marker.end());
  fuzzfiles::Put(dir + "/TestData.ini", bytes.data(), bytes.size());
  M::ModTestData::TestData.fill(7);
  M::ModTestData::SavedTestData.fill(7);
  M::ModTestData::TestDataSet = true;
  M::ModTestComm::CheckFactoryMode();
  // the first 128 bytes, cut at the first NUL and stripped of trailing blanks
  std::string text(bytes.begin(), bytes.begin() + std::min<std::size_t>(bytes.size(), 128));
  text.erase(std::min(text.find('\0'), text.size()));
  while (!text.empty() && text.back() == ' ') text.pop_back();
  if (M::ModTestData::FactoryMode != (text == marker)) std::abort();
  if (M::ModTestData::TestData != M::ModTestData::TestDataBuffer{} ||
      M::ModTestData::SavedTestData != M::ModTestData::TestDataBuffer{} || M::ModTestData::TestDataSet)
    std::abort();
  return 0;
}

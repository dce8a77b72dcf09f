// Arbitrary bytes of any length as the batch item file: the start-up read takes the first 21
// bytes (missing ones as 0), always clears the SM/AM flag and never changes the file; an empty
// input stands for a missing file, which is created with the defaults. The same bytes as a tone
// list entry and as a code list text never leave their fields' ranges.
#include "app/editors/channel/ModBatch.h"
#include "platform/ProgramDir.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::vector<std::uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool dirReady = [] {
    char tmpl[] = "/tmp/vq_fuzz_batch_XXXXXX";
    if (!mkdtemp(tmpl)) return false;
    platform::SetProgramDir(tmpl);
    return true;
  }();
  if (!dirReady) return 0;
  const std::string path = ModBatch::BatchFilePath();
  const std::vector<std::uint8_t> bytes(data, data + size);
  if (size == 0) {
    std::remove(path.c_str());
  } else {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }

  ModBatch::BatchItemFlags.fill(0xAA);
  ModBatch::LoadBatchItems();
  const auto& f = ModBatch::BatchItemFlags;
  if (f[ModBatch::UseSMAMAuto] != 0) __builtin_trap();
  if (size == 0) {
    const auto created = ReadAll(path);
    if (created.size() != 21 || created[20] != 0) __builtin_trap();
    for (int i = 0; i < 20; ++i)
      if (created[static_cast<std::size_t>(i)] != 1 || f[static_cast<std::size_t>(i)] != 1) __builtin_trap();
  } else {
    for (std::size_t i = 0; i < 20; ++i)
      if (f[i] != (i < size ? data[i] : 0)) __builtin_trap();
    if (ReadAll(path) != bytes) __builtin_trap();
  }

  const std::string text(reinterpret_cast<const char*>(data), size);
  Integer type = -7, ctcss = -7, dcs = -7, inv = -7;
  const int position = size == 0 ? 0 : 1 + static_cast<int>(data[0] % 52);
  ModBatch::ParseToneText(text, position, type, ctcss, dcs, inv);
  if (type < 0 || type > 2) __builtin_trap();
  if (type == 2 && (dcs < 0 || dcs > 511 || inv < 0 || inv > 1)) __builtin_trap();
  if (type == 1 && ctcss != position - 1) __builtin_trap();
  (void)ModBatch::NumberWithout(text, 1, "M");
  return 0;
}

// Arbitrary five-tone codes, code lengths and own IDs through the code texts of the five-tone
// dialog: every function stays inside its texts (the containers check their indexes) and never
// gives a code longer than 40 characters.
#include "common/model/FixedText.h"
#include "common/model/ModFiveTone.h"

#include <algorithm>
#include <cstdint>
#include <string>

using namespace ModFiveTone;

namespace {
void Check(bool ok) {
  if (!ok) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 5) return 0;
  const int codeLen = data[0];
  const int start = static_cast<std::int8_t>(data[1]);
  const int len = static_cast<std::int8_t>(data[2]);
  const std::size_t ownLen = data[3] & 7;
  const std::size_t prevLen = (data[3] >> 3) & 7;
  const bool wholeField = data[4] & 1;
  std::size_t at = 5;
  auto take = [&](std::size_t n) {
    n = std::min(n, size - at);
    std::string s(reinterpret_cast<const char*>(data + at), n);
    at += n;
    return s;
  };
  const std::string own = take(ownLen);
  const std::string prev = take(prevLen);
  const std::string rest = take(size - at);
  // a record field of 40 characters, or a text of any length
  const std::string raw = wholeField ? FixedText<40>(rest).raw() : rest;
  const std::string storedOwn = FixedText<6>(own).raw();

  const std::string mid = Mid5ToneNoE(raw, start, len);
  Check(mid.size() <= static_cast<std::size_t>(len < 0 ? 0 : len) && mid.size() <= raw.size());

  Check(ShownCode(raw, codeLen).size() <= MaxCodeLen);
  Check(FieldText(raw).size() <= raw.size());
  Check(DecodeMessage(raw).size() <= raw.size() / 2);

  const RowView v = ClassifyRow(raw, codeLen, own);
  Check(v.code.size() <= MaxCodeLen);
  if (v.kind == RowKind::Message) Check(v.code.size() <= 5);
  if (v.kind == RowKind::Ani) Check(v.code.size() <= 6);

  Check(StoredForm(raw, own).size() <= MaxCodeLen);

  int stored = -1;
  const std::string saved = SaveEntryCode(raw, storedOwn, own, stored);
  Check(stored >= 0 && static_cast<std::size_t>(stored) <= MaxCodeLen);
  if (raw.size() <= MaxCodeLen) Check(saved.size() <= MaxCodeLen);

  const std::string rewritten = RewriteOwnId(raw, prev, own);
  if (raw.size() <= MaxCodeLen) Check(rewritten.size() <= MaxCodeLen);
  // what the dialog stores it shows again without growing
  Check(ClassifyRow(FixedText<40>(saved).raw(), stored, own).code.size() <= MaxCodeLen);
  return 0;
}

#include "common/model/ModFiveTone.h"

#include "common/model/ModPubFun.h"
#include "common/model/ModShowFreFun.h"

namespace ModFiveTone {
namespace {

bool StartsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

bool EndsWith(const std::string& s, const std::string& p) {
  return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
}

std::string Cut(std::string s) {
  if (s.size() > MaxCodeLen) s.resize(MaxCodeLen);
  return s;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

const std::string kSelfID = "SelfID";

}  // namespace

std::string Mid5ToneNoE(const std::string& rStr, int rStart, int rLen) {
  std::string out;
  const long n = static_cast<long>(rStr.size());
  for (long p = rStart; rLen > 0 && p < static_cast<long>(rStart) + rLen; ++p) {
    if (p < 1 || p > n) continue;
    char c = rStr[static_cast<std::size_t>(p - 1)];
    if (c == 'E' && p >= 2) c = rStr[static_cast<std::size_t>(p - 2)];
    out += c;
  }
  return out;
}

std::string FieldText(const std::string& raw) {
  std::string s = raw.substr(0, raw.find('\0'));
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(' ');
  return s.substr(first, last - first + 1);
}

std::string ShownCode(const std::string& raw, int codeLen) {
  if (codeLen < 0 || codeLen > static_cast<int>(MaxCodeLen)) codeLen = 0;
  std::string t = FieldText(raw);
  const auto len = static_cast<std::size_t>(codeLen);
  if (t.size() > len) t.resize(len);
  else t.append(len - t.size(), 'E');
  return t;
}

std::string DecodeMessage(const std::string& text) {
  std::string out;
  if (text.size() < 10) return out;
  const std::size_t pairs = (text.size() - 8) / 2;
  for (std::size_t i = 1; i <= pairs; ++i) {
    // digits at positions 2i + 7 and 2i + 8, counted from 1
    const int hi = HexValue(text[2 * i + 6]);
    const int lo = HexValue(text[2 * i + 7]);
    if (hi < 0 || lo < 0) continue;
    const int v = hi * 16 + lo;
    if (v != 0) out += static_cast<char>(v);
  }
  return out;
}

RowView ClassifyRow(const std::string& raw, int codeLen, const std::string& ownId) {
  RowView v;
  const std::string t = FieldText(raw);
  bool special = false;
  if (t.size() >= 2) {
    if (StartsWith(raw, "E1") && t.size() >= 8) {
      v.kind = RowKind::Message;
      v.code = Mid5ToneNoE(raw, 3, 5);
      v.message = DecodeMessage(t);
      special = true;
    } else if (StartsWith(raw, "E6") && t.size() >= 6) {
      v.kind = RowKind::PttId;
      v.code.clear();
      special = true;
    }
    // an ANI code for the own ID shows as ANI whatever it begins with
    const std::string code = ModShowFreFun::GetFixedText(raw);
    if (ModPubFun::IsAniCode(code, ownId)) {
      v.kind = RowKind::Ani;
      v.message.clear();
      v.code = Mid5ToneNoE(raw, 1, 5);
      if (code.size() == 11 && !EndsWith(code, kSelfID)) v.code += code[5];
      special = true;
    }
  }
  if (!special) {
    v.kind = RowKind::Plain;
    v.code = ShownCode(raw, codeLen);
  }
  return v;
}

std::string StoredForm(const std::string& code, const std::string& ownId) {
  return Cut(ModPubFun::FiveToneCodeToShow(code, ownId));
}

std::string SaveEntryCode(const std::string& raw, const std::string& storedOwnId,
                          const std::string& ownId, int& len) {
  std::string code = raw;
  std::string s = ModShowFreFun::GetFixedText(code);
  if (s.size() > 2) {
    if (StartsWith(s, "E2") || StartsWith(s, "E6")) {
      code = s.substr(0, 2) + storedOwnId;
      s = ModShowFreFun::GetFixedText(code);
    }
    if (ModPubFun::IsAniCode(s, ownId)) {
      const std::size_t suffix = EndsWith(s, kSelfID) ? kSelfID.size() : 5;
      code = s.substr(0, s.size() - suffix) + storedOwnId;
    }
    code = StoredForm(FieldText(code), ownId);
  }
  code = Cut(code);
  len = static_cast<int>(FieldText(code).size());
  return code;
}

std::string RewriteOwnId(const std::string& raw, const std::string& prevOwnId,
                         const std::string& newOwnId) {
  if (FieldText(raw).size() <= 1) return raw;
  std::string code = raw;
  if (StartsWith(code, "E2")) code = "E2" + newOwnId;
  else if (StartsWith(code, "E6")) code = "E6" + newOwnId;
  const std::string s = ModShowFreFun::GetFixedText(code);
  if (ModPubFun::IsAniCode(s, prevOwnId)) {
    std::string called = Mid5ToneNoE(code, 1, 5);
    if (s.size() == 11 && !EndsWith(s, kSelfID)) called += s[5];
    code = called + newOwnId;
  }
  return Cut(code);
}

}  // namespace ModFiveTone

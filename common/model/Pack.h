#pragma once
// Packed byte form of the records (the data file form): every number in its width, little-endian,
// every fixed text as exactly its bytes, nested records and arrays element by element, nothing
// between fields. A record lists its fields once in fields(); the writer, the reader and the size
// count all walk that list.
#include "common/model/FixedText.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace pack {

class Writer {
 public:
  std::vector<std::uint8_t> out;
  template <class... T>
  void operator()(T&... v) { (item(v), ...); }

  void item(std::int16_t& v) { le(static_cast<std::uint16_t>(v), 2); }
  void item(std::int32_t& v) { le(static_cast<std::uint32_t>(v), 4); }
  void item(std::uint8_t& v) { out.push_back(v); }
  template <std::size_t N>
  void item(FixedText<N>& t) { out.insert(out.end(), t.b.begin(), t.b.end()); }
  template <class T, std::size_t N>
  void item(std::array<T, N>& a) { for (auto& e : a) item(e); }
  template <class T>
  void item(T& rec) requires requires(T& r, Writer& w) { r.fields(w); } { rec.fields(*this); }

 private:
  void le(std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
};

class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : p_(data), n_(size) {}
  bool ok() const { return ok_; }
  std::size_t pos() const { return pos_; }
  template <class... T>
  void operator()(T&... v) { (item(v), ...); }

  void item(std::int16_t& v) { v = static_cast<std::int16_t>(le(2)); }
  void item(std::int32_t& v) { v = static_cast<std::int32_t>(le(4)); }
  void item(std::uint8_t& v) { v = static_cast<std::uint8_t>(le(1)); }
  template <std::size_t N>
  void item(FixedText<N>& t) {
    if (!take(N)) return;
    std::memcpy(t.b.data(), p_ + pos_ - N, N);
  }
  template <class T, std::size_t N>
  void item(std::array<T, N>& a) { for (auto& e : a) item(e); }
  template <class T>
  void item(T& rec) requires requires(T& r, Reader& rd) { r.fields(rd); } { rec.fields(*this); }

 private:
  bool take(std::size_t k) {
    if (!ok_ || n_ - pos_ < k) { ok_ = false; return false; }
    pos_ += k;
    return true;
  }
  std::uint32_t le(int k) {
    if (!take(static_cast<std::size_t>(k))) return 0;
    std::uint32_t v = 0;
    for (int i = 0; i < k; ++i) v |= static_cast<std::uint32_t>(p_[pos_ - k + i]) << (8 * i);
    return v;
  }
  const std::uint8_t* p_;
  std::size_t n_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

// The packed bytes of a record.
template <class T>
std::vector<std::uint8_t> Pack(const T& rec) {
  Writer w;
  w.item(const_cast<T&>(rec));  // the writer only reads
  return std::move(w.out);
}

// Fills rec from the packed bytes; false (rec then partly filled) when the bytes are too few.
template <class T>
bool Unpack(T& rec, const std::uint8_t* data, std::size_t size, std::size_t* used = nullptr) {
  Reader r(data, size);
  r.item(rec);
  if (used) *used = r.pos();
  return r.ok();
}

template <class T>
std::size_t PackedSize() {
  static const std::size_t n = Pack(T{}).size();
  return n;
}

}  // namespace pack

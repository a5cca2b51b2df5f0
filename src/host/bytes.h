// Little-endian numbers and length-prefixed strings, as every file and block of the system holds them.
// A run of bytes is a std::string.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace zebu {

class ByteWriter {
 public:
  ByteWriter() = default;
  // Room for `expected` bytes from the start, for a record of known size.
  explicit ByteWriter(size_t expected) { bytes_.reserve(expected); }

  template <std::integral Number>
  void Put(Number value) {
    for (size_t i = 0; i < sizeof value; ++i) {
      bytes_ += static_cast<char>(static_cast<uint64_t>(value) >> (8 * i));
    }
  }

  // A length byte and `capacity` characters, the unused ones zero. A longer text is cut.
  void PutString(std::string_view text, size_t capacity) {
    text = text.substr(0, capacity);
    Put(static_cast<uint8_t>(text.size()));
    bytes_.append(text).append(capacity - text.size(), '\0');
  }

  void PutBytes(std::string_view bytes) { bytes_ += bytes; }
  void FillTo(size_t size) { bytes_.resize(std::max(size, bytes_.size())); }

  const std::string& Bytes() const& { return bytes_; }
  std::string Bytes() && { return std::move(bytes_); }

 private:
  std::string bytes_;
};

// Never reads outside its bytes: what is missing reads as zero, and Ok() turns false.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

  template <std::integral Number>
  Number Get() {
    uint64_t value = 0;
    int shift = 0;
    for (char byte : GetBytes(sizeof(Number))) {
      value |= uint64_t{static_cast<uint8_t>(byte)} << shift;
      shift += 8;
    }
    return static_cast<Number>(value);
  }

  // A length byte and `capacity` characters. A length beyond the field is not Ok().
  std::string GetString(size_t capacity) {
    const size_t length = Get<uint8_t>();
    if (length > capacity) ok_ = false;
    return std::string(GetBytes(capacity).substr(0, length));
  }

  std::string_view GetBytes(size_t count) {
    if (count > rest_.size()) ok_ = false;
    const std::string_view bytes = rest_.substr(0, count);
    rest_.remove_prefix(bytes.size());
    return bytes;
  }

  bool Ok() const { return ok_; }

 private:
  std::string_view rest_;
  bool ok_ = true;
};

}  // namespace zebu

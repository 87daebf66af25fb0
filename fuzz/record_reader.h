#pragma once
// Takes a fuzz input's little-endian fields in order; bytes past its end read
// as zero, so every input is a whole record.

#include <cstddef>
#include <cstdint>

namespace tolmek::fuzz {

class RecordReader {
 public:
  RecordReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  // The next field of 1 ... 8 bytes.
  std::uint64_t Next(std::size_t bytes) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < bytes; ++i, ++at_) {
      if (at_ < size_) value |= std::uint64_t{data_[at_]} << (8 * i);
    }
    return value;
  }
  std::int32_t NextInt32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Next(4))); }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

}  // namespace tolmek::fuzz

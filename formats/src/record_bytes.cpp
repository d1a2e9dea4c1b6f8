#include "formats/record_bytes.hpp"

#include <algorithm>
#include <limits>

namespace formats {

RecordView recordAt(RecordView file, std::size_t length, std::size_t n) {
  return file.subspan(length * (n - 1), length);
}

void appendRecord(std::vector<std::uint8_t>& file, RecordView record) {
  file.insert(file.end(), record.begin(), record.end());
}

std::string textField(RecordView record, std::size_t offset, std::size_t width) {
  std::string text(width, '\0');
  for (std::size_t i = 0; i < width; ++i) {
    if (offset + i < record.size()) text[i] = static_cast<char>(record[offset + i]);
  }
  return text;
}

void putTextField(RecordBuffer record, std::size_t offset, std::size_t width,
                  std::string_view text) {
  for (std::size_t i = 0; i < width && offset + i < record.size(); ++i) {
    record[offset + i] = i < text.size() ? static_cast<std::uint8_t>(text[i]) : std::uint8_t{' '};
  }
}

std::int16_t int16Field(RecordView record, std::size_t offset) {
  if (offset + 1 >= record.size()) return 0;
  const auto value = static_cast<std::uint16_t>(record[offset] | (record[offset + 1] << 8));
  return static_cast<std::int16_t>(value);
}

void putInt16Field(RecordBuffer record, std::size_t offset, std::int16_t value) {
  if (offset + 1 >= record.size()) return;
  const auto bits = static_cast<std::uint16_t>(value);
  record[offset] = static_cast<std::uint8_t>(bits & 0xFF);
  record[offset + 1] = static_cast<std::uint8_t>(bits >> 8);
}

std::int32_t int32Field(RecordView record, std::size_t offset) {
  constexpr std::size_t kWidth = 4;
  if (offset + kWidth > record.size()) {
    return 0;
  }
  std::uint32_t bits = 0;
  for (std::size_t i = kWidth; i-- > 0;) {
    bits = (bits << 8) | record[offset + i];
  }
  return static_cast<std::int32_t>(bits);
}

void putInt32Field(RecordBuffer record, std::size_t offset, std::int32_t value) {
  constexpr std::size_t kWidth = 4;
  if (offset + kWidth > record.size()) {
    return;
  }
  auto bits = static_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < kWidth; ++i) {
    record[offset + i] = static_cast<std::uint8_t>(bits & 0xFF);
    bits >>= 8;
  }
}

void blankTrailingZeros(RecordBuffer record) {
  for (std::size_t i = record.size(); i > 0 && record[i - 1] == 0; --i) record[i - 1] = ' ';
}

std::optional<long> decimalCount(std::string_view text) {
  constexpr long kDecimalBase = 10;
  // Every number of this many digits fits a long.
  constexpr auto kMaxDigits = static_cast<std::size_t>(std::numeric_limits<long>::digits10);
  const std::string digits = trimBoth(text);
  if (digits.empty() || digits.size() > kMaxDigits) {
    return std::nullopt;
  }
  long count = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') {
      return std::nullopt;
    }
    count = count * kDecimalBase + (c - '0');
  }
  return count;
}

std::string trimRight(std::string_view text) {
  const auto end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string{} : std::string(text.substr(0, end + 1));
}

std::string trimBoth(std::string_view text) {
  const auto begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return {};
  return trimRight(text.substr(begin));
}

}  // namespace formats

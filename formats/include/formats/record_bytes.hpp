// Reading and writing the fields of fixed-length records: texts padded with
// blanks and signed 16-bit little-endian integers. Every file format decodes
// its fields through these, at the offsets its record struct names.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace formats {

using RecordView = std::span<const std::uint8_t>;
using RecordBuffer = std::span<std::uint8_t>;

// A field of a record: the offset of its first byte and its width in bytes.
struct Field {
  std::size_t offset;
  std::size_t width;
};

// A record of N blanks, on which a text record's fields are written.
template <std::size_t N>
std::array<std::uint8_t, N> blankRecord() {
  std::array<std::uint8_t, N> bytes{};
  bytes.fill(' ');
  return bytes;
}

// Record n (from 1) of a file of records of `length` bytes; the file holds
// it whole (the readers check the file's size first).
RecordView recordAt(RecordView file, std::size_t length, std::size_t n);

// Appends a record to the image of a file.
void appendRecord(std::vector<std::uint8_t>& file, RecordView record);

// The bytes [offset, offset + width) as text, exactly as stored (blanks and
// any other byte kept). Bytes beyond the record read as zero bytes.
std::string textField(RecordView record, std::size_t offset, std::size_t width);

// Writes text left-aligned into [offset, offset + width), padded with blanks
// (longer text is cut).
void putTextField(RecordBuffer record, std::size_t offset, std::size_t width,
                  std::string_view text);
inline std::string textField(RecordView record, Field field) {
  return textField(record, field.offset, field.width);
}
inline void putTextField(RecordBuffer record, Field field, std::string_view text) {
  putTextField(record, field.offset, field.width, text);
}

// Signed 16-bit integer, least significant byte first. Beyond the record: 0.
std::int16_t int16Field(RecordView record, std::size_t offset);
void putInt16Field(RecordBuffer record, std::size_t offset, std::int16_t value);

// Signed 32-bit integer, least significant byte first. Beyond the record: 0.
std::int32_t int32Field(RecordView record, std::size_t offset);
void putInt32Field(RecordBuffer record, std::size_t offset, std::int32_t value);

// A text record as the programs take it from a file cut short (zeros past
// its end): the zero bytes that run to the end of the record count as
// blanks, so that a short file gives short texts, never texts ending in NUL
// bytes. Zero bytes amid the record are the file's own and stay.
void blankTrailingZeros(RecordBuffer record);

// A count kept as decimal text (the journal's and the activity table's
// headers): digits with blanks around them. Anything else, a blank field
// or more digits than a long holds included, is no count.
std::optional<long> decimalCount(std::string_view text);

// Text without trailing blanks / without leading and trailing blanks.
std::string trimRight(std::string_view text);
std::string trimBoth(std::string_view text);

}  // namespace formats

// Reading and writing the fields of fixed-length records: texts padded with
// blanks and signed 16-bit little-endian integers. Every file format decodes
// its fields through these, at the offsets its record struct names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace formats {

using RecordView = std::span<const std::uint8_t>;
using RecordBuffer = std::span<std::uint8_t>;

// The bytes [offset, offset + width) as text, exactly as stored (blanks and
// any other byte kept). Bytes beyond the record read as zero bytes.
std::string textField(RecordView record, std::size_t offset, std::size_t width);

// Writes text left-aligned into [offset, offset + width), padded with blanks
// (longer text is cut).
void putTextField(RecordBuffer record, std::size_t offset, std::size_t width,
                  std::string_view text);

// Signed 16-bit integer, least significant byte first. Beyond the record: 0.
std::int16_t int16Field(RecordView record, std::size_t offset);
void putInt16Field(RecordBuffer record, std::size_t offset, std::int16_t value);

// Signed 32-bit integer, least significant byte first. Beyond the record: 0.
std::int32_t int32Field(RecordView record, std::size_t offset);
void putInt32Field(RecordBuffer record, std::size_t offset, std::int32_t value);

// Text without trailing blanks / without leading and trailing blanks.
std::string trimRight(std::string_view text);
std::string trimBoth(std::string_view text);

}  // namespace formats

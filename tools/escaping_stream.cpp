#include "tools/escaping_stream.hpp"

#include <cstdint>

#include "tools/text.hpp"

namespace tools {
namespace {
constexpr char kLineEnd = '\n';
// Bytes collected before they are handed on; a line end hands them on too,
// so that messages appear line by line.
constexpr std::size_t kPendingLimit_bytes = 4096;

constexpr unsigned char kContinuationMask = 0xC0, kContinuation = 0x80;
// The first code point that is neither ASCII nor a C1 control (U+00A0).
constexpr std::uint32_t kFirstPrintableBeyondAscii = 0xA0;
constexpr std::uint32_t kFirstSurrogate = 0xD800, kLastSurrogate = 0xDFFF;
constexpr std::uint32_t kLastCodePoint = 0x10FFFF;

// The length of the UTF-8 sequence that `lead` begins, 0 when it begins
// none (a continuation byte, 0xC0, 0xC1 or 0xF5 and above).
std::size_t sequenceLengthOf(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The code point of a complete sequence whose bytes have the right forms.
std::uint32_t codePointOf(const std::string& sequence) {
  constexpr unsigned char kLeadBits[] = {0, 0, 0x1F, 0x0F, 0x07};
  const auto lead = static_cast<unsigned char>(sequence[0]);
  std::uint32_t value = lead & kLeadBits[sequence.size()];
  for (std::size_t i = 1; i < sequence.size(); ++i) {
    value = (value << 6) | (static_cast<unsigned char>(sequence[i]) & 0x3F);
  }
  return value;
}

// Whether a complete sequence is the shortest form of a printable
// character beyond ASCII.
bool printableCharacter(const std::string& sequence) {
  constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const std::uint32_t value = codePointOf(sequence);
  if (value < kSmallest[sequence.size()]) return false;  // overlong
  if (value >= kFirstSurrogate && value <= kLastSurrogate) return false;
  return value >= kFirstPrintableBeyondAscii && value <= kLastCodePoint;
}

}  // namespace

void EscapingBuffer::handOn() {
  target_.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
  pending_.clear();
}

void EscapingBuffer::escapeSequence() {
  for (const char byte : sequence_) appendEscaped(pending_, byte);
  sequence_.clear();
  sequenceLength_ = 0;
}

void EscapingBuffer::finishSequence() {
  if (printableCharacter(sequence_)) {
    pending_ += sequence_;
    sequence_.clear();
    sequenceLength_ = 0;
  } else {
    escapeSequence();
  }
}

void EscapingBuffer::put(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  if (!sequence_.empty()) {
    if ((code & kContinuationMask) == kContinuation) {
      sequence_ += byte;
      if (sequence_.size() == sequenceLength_) finishSequence();
      return;
    }
    escapeSequence();  // cut short: its bytes are shown, then this one
  }
  if (const std::size_t length = sequenceLengthOf(code); length != 0) {
    sequence_ += byte;
    sequenceLength_ = length;
  } else if (byte == kLineEnd) {
    pending_ += kLineEnd;
  } else {
    appendEscaped(pending_, byte);
  }
}

EscapingBuffer::int_type EscapingBuffer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) {
    return traits_type::not_eof(c);
  }
  const char byte = traits_type::to_char_type(c);
  xsputn(&byte, 1);
  return c;
}

std::streamsize EscapingBuffer::xsputn(const char* text, std::streamsize count) {
  bool lineEnded = false;
  for (std::streamsize i = 0; i < count; ++i) {
    put(text[i]);
    lineEnded = lineEnded || text[i] == kLineEnd;
  }
  if (lineEnded || pending_.size() >= kPendingLimit_bytes) {
    handOn();
  }
  return count;
}

void EscapingBuffer::finish() {
  if (!sequence_.empty()) escapeSequence();
  handOn();
}

int EscapingBuffer::sync() {
  // A sequence still open when the output is flushed stays open: the rest
  // of the character may follow in the next write.
  handOn();
  target_.flush();
  return target_.good() ? 0 : -1;
}

}  // namespace tools

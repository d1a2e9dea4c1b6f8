#include "tools/escaping_stream.hpp"

#include "tools/text.hpp"

namespace tools {
namespace {
constexpr char kLineEnd = '\n';
// Bytes collected before they are handed on; a line end hands them on too,
// so that messages appear line by line.
constexpr std::size_t kPendingLimit_bytes = 4096;
}  // namespace

void EscapingBuffer::handOn() {
  target_.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
  pending_.clear();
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
    if (text[i] == kLineEnd) {
      pending_ += kLineEnd;
      lineEnded = true;
    } else {
      appendEscaped(pending_, text[i]);
    }
  }
  if (lineEnded || pending_.size() >= kPendingLimit_bytes) {
    handOn();
  }
  return count;
}

int EscapingBuffer::sync() {
  handOn();
  target_.flush();
  return target_.good() ? 0 : -1;
}

}  // namespace tools

// An output stream that passes printable text and line ends to another
// stream and writes every control byte as \xHH. Everything nm2-data prints
// goes through one, so that bytes taken from files, CSV headers, directory
// names or the command line never reach the terminal as control sequences.
// Printable characters beyond ASCII pass when they are well-formed UTF-8 (a
// food named "crème" stays so in an export); control characters of the C1
// range, stray or cut bytes and overlong forms are escaped byte by byte.
#pragma once

#include <ostream>
#include <streambuf>
#include <string>

namespace tools {

class EscapingBuffer : public std::streambuf {
 public:
  explicit EscapingBuffer(std::ostream& target) : target_(target) {}

  // The buffer of the stream written to (to ask it why a write failed).
  std::streambuf* targetBuffer() const { return target_.rdbuf(); }
  // At the end of the output a character left unfinished is escaped.
  void finish();

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  void put(char byte);
  // The UTF-8 sequence collected so far, passed when it is a printable
  // character and escaped otherwise.
  void finishSequence();
  void escapeSequence();
  void handOn();

  std::ostream& target_;
  std::string pending_;
  std::string sequence_;            // a UTF-8 sequence begun and not yet complete
  std::size_t sequenceLength_ = 0;  // the bytes it needs in all
};

class EscapingStream : public std::ostream {
 public:
  explicit EscapingStream(std::ostream& target) : std::ostream(nullptr), buffer_(target) {
    rdbuf(&buffer_);
  }
  ~EscapingStream() override {
    buffer_.finish();
    flush();
  }
  EscapingStream(const EscapingStream&) = delete;
  EscapingStream& operator=(const EscapingStream&) = delete;

 private:
  EscapingBuffer buffer_;
};

}  // namespace tools

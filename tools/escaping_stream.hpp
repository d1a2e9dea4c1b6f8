// An output stream that passes printable ASCII and line ends to another
// stream and writes every other byte as \xHH. Everything nm2-data prints
// goes through one, so that bytes taken from files, CSV headers, directory
// names or the command line never reach the terminal as control sequences.
#pragma once

#include <ostream>
#include <streambuf>
#include <string>

namespace tools {

class EscapingBuffer : public std::streambuf {
 public:
  explicit EscapingBuffer(std::ostream& target) : target_(target) {}

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  void handOn();

  std::ostream& target_;
  std::string pending_;
};

class EscapingStream : public std::ostream {
 public:
  explicit EscapingStream(std::ostream& target) : std::ostream(nullptr), buffer_(target) {
    rdbuf(&buffer_);
  }
  ~EscapingStream() override { flush(); }
  EscapingStream(const EscapingStream&) = delete;
  EscapingStream& operator=(const EscapingStream&) = delete;

 private:
  EscapingBuffer buffer_;
};

}  // namespace tools

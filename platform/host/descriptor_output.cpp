#include "platform/host/descriptor_output.hpp"

#include <unistd.h>

#include <cerrno>

namespace platform::host {

DescriptorOutput::DescriptorOutput(int fd) : fd_(fd) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

DescriptorOutput::~DescriptorOutput() {
  drain();
}

bool DescriptorOutput::drain() {
  const char* next = pbase();
  while (next < pptr() && failure_ == 0) {
    const ssize_t wrote = ::write(fd_, next, static_cast<std::size_t>(pptr() - next));
    if (wrote < 0) {
      if (errno == EINTR) continue;
      failure_ = errno;
      break;
    }
    next += wrote;
  }
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return failure_ == 0;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c) {
  if (!drain()) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int DescriptorOutput::sync() {
  return drain() ? 0 : -1;
}

}  // namespace platform::host

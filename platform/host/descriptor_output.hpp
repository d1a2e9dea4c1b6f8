// An output stream buffer over a file descriptor (the data tool's standard
// output) that keeps the errno of the first failed write, so that a full
// disk or a closed pipe can be told with its reason (the C library's
// buffered stdout leaves no reason behind).
#pragma once

#include <array>
#include <streambuf>

namespace platform::host {

inline constexpr int kStandardOutputFd = 1;

class DescriptorOutput : public std::streambuf {
 public:
  explicit DescriptorOutput(int fd);
  ~DescriptorOutput() override;
  DescriptorOutput(const DescriptorOutput&) = delete;
  DescriptorOutput& operator=(const DescriptorOutput&) = delete;

  // The errno of the first write that failed; 0 while none has.
  int failure() const { return failure_; }

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  static constexpr std::size_t kBuffer_bytes = 8192;
  bool drain();

  int fd_;
  int failure_ = 0;
  std::array<char, kBuffer_bytes> buffer_{};
};

}  // namespace platform::host

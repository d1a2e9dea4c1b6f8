// Reading a password for the command-line tools: at a terminal a masked
// prompt (each character shown as "*", nothing echoed), otherwise one line
// of the input. The typed text lives only in a SecretText, which wipes its
// bytes when it is cleared or destroyed.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace platform::terminal {

// Text that is wiped from memory when it is cleared or goes out of scope.
// It lives in a fixed buffer, so it never leaves a copy behind by growing.
class SecretText {
 public:
  static constexpr std::size_t kCapacity = 256;

  SecretText() = default;
  ~SecretText();
  SecretText(const SecretText&) = delete;
  SecretText& operator=(const SecretText&) = delete;
  SecretText(SecretText&& other) noexcept;
  SecretText& operator=(SecretText&& other) noexcept;

  // False (and nothing added) when the text is full.
  bool push(char c);
  void popBack();
  void clear();
  std::string_view view() const { return {bytes_.data(), size_}; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

 private:
  std::array<char, kCapacity> bytes_{};
  std::size_t size_ = 0;
};

// The line editing of the masked prompt, fed one input byte at a time.
class MaskedLineEditor {
 public:
  enum class Step { Continue, Done, Cancelled, TooLong };

  explicit MaskedLineEditor(SecretText& text) : text_(text) {}
  // Enter (CR or LF) ends the line; Backspace or DEL erases the last
  // character; Ctrl-C, Ctrl-D and Escape cancel; other control bytes are
  // ignored. What the terminal should show in answer is appended to `echo`.
  Step feed(char c, std::string& echo);

 private:
  SecretText& text_;
};

enum class PasswordStatus {
  Ok,
  Cancelled,   // the user cancelled at the prompt
  EndOfInput,  // the input ended before a line
  TooLong,     // the line does not fit a SecretText
  Failed,      // the terminal or the input could not be read
};

// True when the descriptor is a terminal.
bool isTerminal(int fd);

// Reads a password into `out`. When `inFd` is a terminal, `prompt` is
// written to `promptFd`, echo is switched off and each typed character is
// shown as "*". The terminal is restored on every way out: at the end of
// the line, at a fault, and at SIGTERM, SIGHUP, SIGINT or SIGQUIT, after
// which the process ends by that signal; a stop (SIGTSTP) restores it until
// the process continues. Otherwise the prompt is not shown and one line is
// read from `inFd` (without its line end), byte by byte, so nothing after
// the line is consumed.
PasswordStatus readPassword(std::string_view prompt, SecretText& out, int inFd = 0,
                            int promptFd = 2);

}  // namespace platform::terminal

#include "platform/terminal/terminal_modes.hpp"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "platform/terminal/tty_io.hpp"

namespace platform::terminal {

TerminalModes::TerminalModes(int inFd, int outFd, SignalGuard& signals)
    : inFd_(inFd), outFd_(outFd), signals_(signals) {
  if (::tcgetattr(inFd_, &saved_) != 0) {
    throw std::system_error(errno, std::generic_category(), "tcgetattr");
  }
  raw_ = saved_;
  raw_.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL |
                                         IXON | IXOFF);
  raw_.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  raw_.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw_.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  raw_.c_cflag |= CS8;
  raw_.c_cc[VMIN] = 1;
  raw_.c_cc[VTIME] = 0;
}

TerminalModes::~TerminalModes() {
  undo();
}

void TerminalModes::enterRawMode() {
  ::tcsetattr(inFd_, TCSANOW, &raw_);
  entries_.push_back(Entry{TerminalChange::RawMode, {}, {}});
  publish();
}

void TerminalModes::change(TerminalChange what, std::string set, std::string undoBytes) {
  writeAll(outFd_, set);
  entries_.push_back(Entry{what, std::move(set), std::move(undoBytes)});
  publish();
}

void TerminalModes::adopt(TerminalChange what, std::string set, std::string undoBytes) {
  entries_.push_back(Entry{what, std::move(set), std::move(undoBytes)});
  publish();
}

void TerminalModes::undo(std::initializer_list<TerminalChange> keep, std::string_view epilogue) {
  std::string bytes;
  bool restoreAttributes = false;
  std::vector<Entry> kept;
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
    if (std::find(keep.begin(), keep.end(), entry->what) != keep.end()) {
      kept.insert(kept.begin(), *entry);
      continue;
    }
    if (entry->what == TerminalChange::RawMode) {
      restoreAttributes = true;
    } else {
      bytes += entry->undo;
    }
  }
  entries_ = std::move(kept);
  publish();
  bytes += epilogue;
  writeAll(outFd_, bytes);
  // TCSADRAIN: the undo bytes reach the terminal under the attributes they
  // were written for.
  if (restoreAttributes) ::tcsetattr(inFd_, TCSADRAIN, &saved_);
}

void TerminalModes::reapply() {
  std::string bytes;
  for (const Entry& entry : entries_) {
    if (entry.what == TerminalChange::RawMode) {
      ::tcsetattr(inFd_, TCSANOW, &raw_);
    } else {
      bytes += entry.set;
    }
  }
  writeAll(outFd_, bytes);
}

bool TerminalModes::has(TerminalChange what) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [what](const Entry& entry) { return entry.what == what; });
}

void TerminalModes::publish() {
  std::string bytes;
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) bytes += entry->undo;
  signals_.setRestore(bytes, has(TerminalChange::RawMode) ? &saved_ : nullptr);
}

}  // namespace platform::terminal

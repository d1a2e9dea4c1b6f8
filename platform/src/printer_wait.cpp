// The wait for a print job handed over to the printer: it has a time
// limit, Ctrl-C gives it up, and while it lasts row 24 says what the
// program is waiting for. A job that is given up is cancelled, which ends
// a printer command with everything it started.
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "pc_state.hpp"
#include "platform/dos_error.hpp"

namespace platform {
namespace {

constexpr std::string_view kWaitingNotice = "Waiting for the printer command ...";
constexpr int kNoticeRow = 24;  // the status row of the programs
constexpr std::uint8_t kNoticeForeground = 7;
constexpr std::uint8_t kNoticeBackground = 0;
constexpr std::uint8_t kCtrlC = 3;

// The notice on row 24 for as long as it lives; the row's cells are put
// back as they were.
class StatusNotice {
 public:
  StatusNotice(TextScreen& text, std::string_view notice) : text_(text) {
    const int columns = text_.columns();
    for (int column = 1; column <= columns; ++column) {
      saved_[static_cast<std::size_t>(column - 1)] = text_.cell(kNoticeRow, column);
      const auto index = static_cast<std::size_t>(column - 1);
      const char character = index < notice.size() ? notice[index] : ' ';
      text_.putCell(
          kNoticeRow, column,
          Cell{static_cast<std::uint8_t>(character), kNoticeForeground, kNoticeBackground, false});
    }
  }
  ~StatusNotice() {
    for (int column = 1; column <= text_.columns(); ++column) {
      text_.putCell(kNoticeRow, column, saved_[static_cast<std::size_t>(column - 1)]);
    }
  }
  StatusNotice(const StatusNotice&) = delete;
  StatusNotice& operator=(const StatusNotice&) = delete;

 private:
  TextScreen& text_;
  std::array<Cell, TextScreen::kMaxColumns> saved_{};
};

}  // namespace

int Pc::State::waitForPrintJob(PrinterJob& job, bool unwinding) {
  const TimePoint start = backend.now();
  const TimePoint giveUpAt = start + (unwinding ? kAbandonedJobLimit_ms : kPrintJobLimit_ms);
  // A program that is ending shows nothing more; graphics pages are not
  // written over.
  const bool mayShowNotice = !unwinding && screenMode == 0;
  const TimePoint noticeAt = start + kPrinterNoticeDelay_ms;
  std::optional<StatusNotice> notice;
  for (;;) {
    if (const std::optional<int> result = job.advance()) {
      return *result;
    }
    const TimePoint now = backend.now();
    if (now >= giveUpAt || takeCtrlC()) {
      const bool taken = job.textTaken();
      job.cancel();
      // A printer that never took the report is not ready; one that took
      // it and did not finish failed on its way.
      return taken ? dos_error::kDeviceIoError : dos_error::kDeviceFault;
    }
    if (mayShowNotice && !notice && now >= noticeAt) {
      notice.emplace(text, kWaitingNotice);
    }
    const JobWait wait = job.waitingFor(now);
    TimePoint until = giveUpAt;
    if (mayShowNotice && !notice) {
      until = std::min(until, noticeAt);
    }
    if (wait.lookAgainBy) {
      until = std::min(until, *wait.lookAgainBy);
    }
    present(false);
    std::vector<KeyEvent> keys;
    backend.waitForHost(wait.ready, until, keys);
    arrivals.insert(arrivals.end(), keys.begin(), keys.end());
  }
}

// A Ctrl-C among the keys that arrived and were not taken yet: it is taken
// out; the other keys stay for the program in the order they came.
bool Pc::State::takeCtrlC() {
  const auto found = std::find_if(arrivals.begin(), arrivals.end(),
                                  [](const KeyEvent& key) { return key.character == kCtrlC; });
  if (found == arrivals.end()) {
    return false;
  }
  arrivals.erase(found);
  return true;
}

}  // namespace platform

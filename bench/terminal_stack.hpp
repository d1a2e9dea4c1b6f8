// A program on the Pc with the terminal back end's own pieces at both ends:
// the keys go in as the bytes a terminal sends and pass the input decoder,
// every frame comes out through the Display as the bytes the terminal would
// be written. Time stays virtual (the headless back end), so pauses cost
// nothing and a benchmark times only the work.
//
// Whenever the program waits for a key and the script is used up, the
// `onWait` hook says what is typed next (the bytes of one key), or nothing:
// then the run ends as a headless run that is out of keys.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.hpp"
#include "platform/terminal/display.hpp"
#include "platform/terminal/input_decoder.hpp"

namespace bench {

class TerminalStack : public platform::headless::HeadlessBackend {
 public:
  using WaitHook = std::function<std::optional<std::string>()>;

  explicit TerminalStack(platform::GraphicsMethod graphics = platform::GraphicsMethod::Text,
                         bool trueColor = false)
      : display_(platform::terminal::DisplayOptions{trueColor, graphics, kCellWidth_px,
                                                    kCellHeight_px}) {}

  void onWait(WaitHook hook) { onWait_ = std::move(hook); }
  // Bytes the Display produced so far, and the presents that produced any.
  std::size_t bytesWritten() const { return bytesWritten_; }
  std::size_t writes() const { return writes_; }

  void present(const platform::Frame& frame) override {
    HeadlessBackend::present(frame);
    const std::string bytes = display_.present(frame, kSize);
    bytesWritten_ += bytes.size();
    if (!bytes.empty()) ++writes_;
  }

  void readKeys(platform::TimePoint deadline, bool wantKey,
                std::vector<platform::KeyEvent>& out) override {
    if (wantKey && keysLeft() == 0 && onWait_) {
      if (const std::optional<std::string> typed = onWait_()) {
        platform::terminal::DecodedInput decoded;
        decoder_.feed(*typed, now(), decoded);
        if (!decoded.keys.empty()) {
          out.insert(out.end(), decoded.keys.begin(), decoded.keys.end());
          return;
        }
      }
    }
    HeadlessBackend::readKeys(deadline, wantKey, out);
  }

 private:
  // A common cell size; another would change only the scale of the images.
  static constexpr int kCellWidth_px = 8;
  static constexpr int kCellHeight_px = 16;
  static constexpr platform::terminal::TerminalSize kSize{80, 25};

  platform::terminal::Display display_;
  platform::terminal::InputDecoder decoder_;
  WaitHook onWait_;
  std::size_t bytesWritten_ = 0;
  std::size_t writes_ = 0;
};

}  // namespace bench

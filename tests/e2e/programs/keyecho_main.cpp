// A tiny program for the end-to-end tests of the terminal back end: it
// shows a screen, echoes every key it reads with inkey, hands over to a new
// copy of itself on "r" (to BROKEN.EXE on "b") and ends on "q".
#include <string>

#include "platform/pc.hpp"
#include "platform/terminal/run_in_terminal.hpp"

namespace {

constexpr int kFirstLogRow = 4;
constexpr int kLastLogRow = 23;

std::string describe(const std::string& key) {
  const auto code = [&key](std::size_t i) {
    return std::to_string(static_cast<unsigned char>(key[i]));
  };
  if (key.size() == 2 && key[0] == '\0') return "extended " + code(1);
  return "character " + code(0);
}

[[noreturn]] void keyecho(platform::Pc& pc) {
  pc.cls();
  pc.color(15, 1);
  pc.locate(1, 1);
  pc.print("KEYECHO ready: keys are echoed, r starts a new copy, q ends");
  pc.color(7, 0);
  int row = kFirstLogRow;
  while (true) {
    const std::string key = pc.inkey();
    if (key.empty()) continue;
    if (key == "q") {
      pc.locate(kLastLogRow + 1, 1);
      pc.print("keyecho ends");
      pc.end(0);
    }
    if (key == "r" || key == "b") {
      pc.locate(2, 1);
      pc.print("handing over");
      pc.run(key == "r" ? "KEYECHO" : "BROKEN");
    }
    const std::string text = describe(key);
    pc.locate(2, 1);
    pc.print("last: " + text + "      ");
    pc.locate(row, 1);
    pc.print(text + "      ");
    row = row < kLastLogRow ? row + 1 : kFirstLogRow;
  }
}

}  // namespace

int main(int argc, char** argv) {
  return platform::terminal::runInTerminal(argc, argv, keyecho);
}

#include "diary/nm2_din.hpp"
#include "platform/terminal/run_in_terminal.hpp"

int main(int argc, char** argv) {
  return platform::terminal::runInTerminal(argc, argv, diary::nm2DinMain);
}

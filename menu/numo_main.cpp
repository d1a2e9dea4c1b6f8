#include "menu/numo.hpp"
#include "platform/terminal/run_in_terminal.hpp"

int main(int argc, char** argv) {
  return platform::terminal::runInTerminal(argc, argv, menu::numoMain);
}

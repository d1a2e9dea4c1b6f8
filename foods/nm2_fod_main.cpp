#include "foods/nm2_fod.hpp"
#include "platform/terminal/run_in_terminal.hpp"

int main(int argc, char** argv) {
  return platform::terminal::runInTerminal(argc, argv, foods::nm2FodMain);
}

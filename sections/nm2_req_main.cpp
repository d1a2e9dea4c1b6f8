#include "platform/terminal/run_in_terminal.hpp"
#include "sections/section_stand_in.hpp"

int main(int argc, char** argv) {
  return platform::terminal::runInTerminal(argc, argv, sections::requirementsMain);
}

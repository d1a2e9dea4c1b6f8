#include "platform/terminal/run_in_terminal.hpp"
#include "utilities/nm2_cnf.hpp"

int main(int argc, char** argv) {
  return platform::terminal::runInTerminal(argc, argv, utilities::nm2CnfMain);
}

#include "platform/terminal/run_in_terminal.hpp"
#include "requirements/nm2_req.hpp"

int main(int argc, char** argv) {
  return platform::terminal::runInTerminal(argc, argv, requirements::nm2ReqMain);
}

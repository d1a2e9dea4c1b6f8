// The end of both reports: the last pause on the screen, then the channel
// is closed, which hands a hardcopy to the printer.
#include "analysis/report_parts.hpp"
#include "common/text_colours.hpp"

namespace analysis::report {

namespace colour = common::colour;

void endReport(Nm2Anl& anl, platform::OutputChannel& out, bool hardcopy) {
  if (hardcopy) {
    anl.pc.color(colour::kWhite, colour::kBlack);
  } else {
    // The colours stay green until the menu sets its own.
    anl.pc.color(colour::kGreen, colour::kBlack);
    anl.common.waitForKeyWithPrompt();
  }
  out.close();
}

}  // namespace analysis::report

// The end of both reports: the last pause on the screen, then the channel
// is closed, which hands a hardcopy to the printer.
#include "analysis/report_parts.hpp"
#include "common/text_colours.hpp"

namespace analysis::report {

namespace colour = common::colour;

void endReport(common::CommonModule& common, platform::OutputChannel& out, bool hardcopy) {
  if (hardcopy) {
    common.pc.color(colour::kWhite, colour::kBlack);
  } else {
    // The colours stay green until the menu sets its own.
    common.pc.color(colour::kGreen, colour::kBlack);
    common.waitForKeyWithPrompt();
  }
  out.close();
}

}  // namespace analysis::report

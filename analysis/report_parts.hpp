// The pieces that the one-day and the range-of-days reports share: the
// hardcopy answer and the output channel, the report header, the name line,
// the column headings, the report table and the report end.
#pragma once

#include <string_view>

#include "analysis/nm2_anl.hpp"
#include "analysis/report_values.hpp"
#include "platform/pc.hpp"

namespace analysis::report {

// Waits for Y, N or Enter; true (the printer) only for "Y".
bool askHardcopy(common::CommonModule& common);

// The report's channel: the printer "LPT1:" for a hardcopy, else the screen
// "SCRN:". A printer that cannot be opened goes to the error trap.
platform::OutputChannel openReportChannel(platform::Pc& pc, bool hardcopy);

// An empty line, the title at column 15, an empty line, the time and date of
// the print-out, an empty line.
void writeReportHeader(Nm2Anl& anl, platform::OutputChannel& out);

// The person's two names and the tab to column 51, where the report writes
// its date or range.
void writePersonName(const Nm2Anl& anl, platform::OutputChannel& out);

// "ITEM   " and the headings of the columns at 40, 50 and 60.
void writeColumnHeadings(platform::OutputChannel& out, std::string_view valueHeading);

// The rows of the table: each item's value beside the Manual and RDA
// requirements. On the screen it pauses after the Potassium row.
void writeReportTable(Nm2Anl& anl, platform::OutputChannel& out, bool hardcopy,
                      const DayValues& values);

// On the screen a green " PRESS ANY KEY" pause, then the channel is closed;
// on the printer the channel is closed at once (no form feed).
void endReport(Nm2Anl& anl, platform::OutputChannel& out, bool hardcopy);

}  // namespace analysis::report

// The two numerical reports, and the pieces they share: the hardcopy
// answer and the output channel, the report header, the name line, the
// column headings, the report table and the report end.
#pragma once

#include <string_view>

#include "analysis/report_inputs.hpp"
#include "analysis/report_values.hpp"
#include "common/common_module.hpp"
#include "platform/pc.hpp"

namespace analysis::report {

// The values of one day (the date editor has chosen it) beside the Manual
// and RDA requirements, on the screen or on the printer.
void oneDayReport(common::CommonModule& common, const ReportInputs& in,
                  const common::EnteredDate& day);

// The daily averages over startDay..stopDay beside the requirements, on
// the screen or on the printer. Every day record of the range is read once.
void rangeReport(common::CommonModule& common, const ReportInputs& in);

// Waits for Y, N or Enter; true (the printer) only for "Y".
bool askHardcopy(common::CommonModule& common);

// The report's channel: the printer "LPT1:" for a hardcopy, else the screen
// "SCRN:". A printer that cannot be opened goes to the error trap.
platform::OutputChannel openReportChannel(platform::Pc& pc, bool hardcopy);

// An empty line, the title at column 15, an empty line, the time and date of
// the print-out, an empty line.
void writeReportHeader(common::CommonModule& common, platform::OutputChannel& out);

// The person's two names and the tab to column 51, where the report writes
// its date or range.
void writePersonName(const ReportInputs& in, platform::OutputChannel& out);

// "ITEM   " and the headings of the columns at 40, 50 and 60.
void writeColumnHeadings(platform::OutputChannel& out, std::string_view valueHeading);

// The rows of the table: each item's value beside the Manual and RDA
// requirements. On the screen it pauses after the Potassium row.
void writeReportTable(common::CommonModule& common, const ReportInputs& in,
                      platform::OutputChannel& out, bool hardcopy, const DayValues& values);

// On the screen a green " PRESS ANY KEY" pause, then the channel is closed;
// on the printer the channel is closed at once (no form feed).
void endReport(common::CommonModule& common, platform::OutputChannel& out, bool hardcopy);

}  // namespace analysis::report

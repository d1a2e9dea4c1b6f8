// Comma-separated values as the data tool reads and writes them: one record
// a line, cells separated by commas, optionally in double quotes ("" for a
// quote inside). Blank lines are skipped; a leading UTF-8 byte order mark
// and line ends of either kind are accepted.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/problems.hpp"

namespace tools {

struct CsvRow {
  int line = 0;                    // 1-based line number in the file
  std::vector<std::string> cells;  // trimmed of blanks and tabs
};

struct CsvTable {
  CsvRow header;
  std::vector<CsvRow> rows;
  bool hasHeader = false;
};

// Problems (an unterminated quote, text after a closing quote) go to
// `problems`; such a line is left out, and a broken header line ends the
// reading (hasHeader stays false).
CsvTable parseCsv(std::string_view text, ProblemList& problems);

// The same, one row at a time, for files too large to hold as cells: the
// header comes first (when the header line is broken, nothing follows).
void forEachCsvRow(std::string_view text, ProblemList& problems,
                   const std::function<void(CsvRow& row)>& onRow);

// One line of cells joined by commas, with "\n" at the end. Cells are
// written as they are (the tool writes only names and numbers).
std::string csvLine(const std::vector<std::string>& cells);

}  // namespace tools

#include "tools/csv.hpp"

#include "tools/text.hpp"

namespace tools {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isBlank(std::string_view line) {
  return trimmed(line).empty();
}

// Splits one line into cells; false (with a problem noted) when the quotes
// do not pair up.
bool splitLine(std::string_view line, int lineNumber, ProblemList& problems,
               std::vector<std::string>& cells) {
  std::size_t i = 0;
  for (;;) {
    const int column = static_cast<int>(cells.size()) + 1;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::string cell;
    if (i < line.size() && line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        if (line[i] == '"') {
          if (i + 1 < line.size() && line[i + 1] == '"') {
            cell += '"';
            i += 2;
            continue;
          }
          closed = true;
          ++i;
          break;
        }
        cell += line[i++];
      }
      if (!closed) {
        problems.at(lineNumber, column, "", "the quote is not closed");
        return false;
      }
      while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
      if (i < line.size() && line[i] != ',') {
        problems.at(lineNumber, column, "", "text after the closing quote");
        return false;
      }
      cells.push_back(std::string(trimmed(cell)));
    } else {
      const auto comma = line.find(',', i);
      const auto end = comma == std::string_view::npos ? line.size() : comma;
      cells.push_back(std::string(trimmed(line.substr(i, end - i))));
      i = end;
    }
    if (i >= line.size()) return true;
    ++i;  // the comma
  }
}

}  // namespace

CsvTable parseCsv(std::string_view text, ProblemList& problems) {
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    text.remove_prefix(kByteOrderMark.size());
  }
  CsvTable table;
  int lineNumber = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (isBlank(line)) continue;
    CsvRow row;
    row.line = lineNumber;
    if (!splitLine(line, lineNumber, problems, row.cells)) {
      if (!table.hasHeader) return table;  // without its header nothing can be read
      continue;
    }
    if (!table.hasHeader) {
      table.header = std::move(row);
      table.hasHeader = true;
    } else {
      table.rows.push_back(std::move(row));
    }
  }
  return table;
}

void forEachCsvRow(std::string_view text, ProblemList& problems,
                   const std::function<void(CsvRow& row)>& onRow) {
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    text.remove_prefix(kByteOrderMark.size());
  }
  bool headerSeen = false;
  int lineNumber = 0;
  CsvRow row;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    if (isBlank(line)) {
      continue;
    }
    row.line = lineNumber;
    row.cells.clear();
    if (!splitLine(line, lineNumber, problems, row.cells)) {
      if (!headerSeen) {
        return;
      }
      continue;
    }
    headerSeen = true;
    onRow(row);
  }
}

std::string csvLine(const std::vector<std::string>& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line += ',';
    line += cells[i];
  }
  line += '\n';
  return line;
}

}  // namespace tools

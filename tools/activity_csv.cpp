#include "tools/activity_csv.hpp"

#include <array>
#include <optional>

#include "tools/csv.hpp"
#include "tools/decimal_text.hpp"
#include "tools/problems.hpp"
#include "tools/text.hpp"

namespace tools {
namespace {

namespace activities = formats::activities;

enum Column : std::size_t { kCode, kMet, kName, kColumnCount };
constexpr std::array<std::string_view, kColumnCount> kColumnNames{"code", "met", "name"};

// Where each column stands in the rows; problems noted for the header.
std::optional<std::array<std::size_t, kColumnCount>> columnsOf(const CsvRow& header,
                                                               ProblemList& problems) {
  std::array<std::optional<std::size_t>, kColumnCount> found{};
  for (std::size_t i = 0; i < header.cells.size(); ++i) {
    bool known = false;
    for (std::size_t c = 0; c < kColumnCount; ++c) {
      if (equalsIgnoringCase(header.cells[i], kColumnNames[c])) {
        found[c] = i;
        known = true;
      }
    }
    if (!known) {
      problems.at(header.line, static_cast<int>(i) + 1, header.cells[i],
                  "not a column of the table");
    }
  }
  std::array<std::size_t, kColumnCount> columns{};
  for (std::size_t c = 0; c < kColumnCount; ++c) {
    if (!found[c]) {
      problems.atLine(header.line, "the column " + std::string(kColumnNames[c]) + " is missing");
      return std::nullopt;
    }
    columns[c] = *found[c];
  }
  return columns;
}

std::string cellOf(const CsvRow& row, std::size_t column) {
  return column < row.cells.size() ? row.cells[column] : std::string();
}

void readRow(const CsvRow& row, const std::array<std::size_t, kColumnCount>& columns,
             activities::ActivityTable& table, ProblemList& problems) {
  activities::Activity activity;
  activity.source = activities::Source::Compendium;
  activity.code = cellOf(row, columns[kCode]);
  activity.name = cellOf(row, columns[kName]);
  const std::string met = cellOf(row, columns[kMet]);
  if (const auto milli = parseMilli(met)) {
    activity.metMilli = *milli;
  } else {
    problems.at(row.line, static_cast<int>(columns[kMet]) + 1, "met",
                inQuotes(met) + " is not a number with up to three decimals");
    return;
  }
  if (const auto problem = activities::activityProblem(activity)) {
    problems.atLine(row.line, std::string(activities::describe(*problem)));
    return;
  }
  table.activities.push_back(std::move(activity));
}

}  // namespace

activities::ActivityTable readActivityCsv(std::string_view text, const std::string& source) {
  ProblemList problems(source);
  const CsvTable csv = parseCsv(text, problems);
  activities::ActivityTable table;
  if (!csv.hasHeader) {
    problems.inFile("there is no header line");
    problems.raiseIfAny();
  }
  if (const auto columns = columnsOf(csv.header, problems)) {
    for (const CsvRow& row : csv.rows) {
      readRow(row, *columns, table, problems);
    }
  }
  if (table.activities.size() > activities::kMaxActivities) {
    problems.inFile("more than 999 activities");
  }
  problems.raiseIfAny();
  return table;
}

}  // namespace tools

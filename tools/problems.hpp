// The problems found in an input file, each naming the file, the line and
// the column. A command collects them all and then writes nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tools {

class ProblemList {
 public:
  explicit ProblemList(std::string source) : source_(std::move(source)) {}

  // "days.csv, line 4, column 3 (fat): ..."
  void at(int line, int column, std::string_view columnName, std::string_view message);
  // "days.csv, line 4: ..."
  void atLine(int line, std::string_view message);
  // "days.csv: ..."
  void inFile(std::string_view message);

  // Takes over the problems of another list (of a part of the same input).
  void append(const ProblemList& other);

  bool empty() const { return messages_.empty(); }
  const std::vector<std::string>& messages() const { return messages_; }
  // Throws DataError with every message, one a line, when there is any.
  void raiseIfAny() const;

 private:
  std::string source_;
  std::vector<std::string> messages_;
};

}  // namespace tools

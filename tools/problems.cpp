#include "tools/problems.hpp"

#include "tools/tool_error.hpp"

namespace tools {
namespace {
// More than this many problems mostly repeat one mistake.
constexpr std::size_t kMessagesShown = 20;
}  // namespace

void ProblemList::at(int line, int column, std::string_view columnName, std::string_view message) {
  std::string text =
      source_ + ", line " + std::to_string(line) + ", column " + std::to_string(column);
  if (!columnName.empty()) text += " (" + std::string(columnName) + ")";
  messages_.push_back(text + ": " + std::string(message));
}

void ProblemList::atLine(int line, std::string_view message) {
  messages_.push_back(source_ + ", line " + std::to_string(line) + ": " + std::string(message));
}

void ProblemList::inFile(std::string_view message) {
  messages_.push_back(source_ + ": " + std::string(message));
}

void ProblemList::append(const ProblemList& other) {
  messages_.insert(messages_.end(), other.messages_.begin(), other.messages_.end());
}

void ProblemList::raiseIfAny() const {
  if (messages_.empty()) return;
  std::string text;
  for (std::size_t i = 0; i < messages_.size() && i < kMessagesShown; ++i) {
    if (i > 0) text += '\n';
    text += messages_[i];
  }
  if (messages_.size() > kMessagesShown) {
    text += "\n... and " + std::to_string(messages_.size() - kMessagesShown) + " more";
  }
  text += "\nnothing was written";
  throw DataError(text);
}

}  // namespace tools

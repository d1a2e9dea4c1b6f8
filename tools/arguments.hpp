// The command line of one subcommand: positional arguments, options with a
// value ("--to 2024-03-31" or "--to=2024-03-31") and switches ("--force").
// A dash and one letter ("-o page.png") is the short name of an option.
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

struct OptionSpec {
  std::set<std::string, std::less<>> valued;    // names without the leading "--"
  std::set<std::string, std::less<>> switches;  // "help" is always one
  std::map<char, std::string> shortNames{};     // 'o' -> "output"
};

class Arguments {
 public:
  // Throws UsageError for an unknown option or a missing value.
  Arguments(const std::vector<std::string>& args, const OptionSpec& accepted);

  const std::vector<std::string>& positionals() const { return positionals_; }
  // The value of an option (the last one when it is given more than once).
  std::optional<std::string> value(std::string_view name) const;
  // Every value of an option given more than once ("--map A=x --map B=y").
  std::vector<std::string> values(std::string_view name) const;
  bool has(std::string_view name) const;

  // Throws UsageError unless there are exactly the named positionals.
  void expectPositionals(std::initializer_list<std::string_view> names) const;

 private:
  std::vector<std::string> positionals_;
  std::map<std::string, std::vector<std::string>, std::less<>> values_;
  std::set<std::string, std::less<>> switchesGiven_;
};

}  // namespace tools

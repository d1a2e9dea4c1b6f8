#include "tools/arguments.hpp"

#include "tools/text.hpp"
#include "tools/tool_error.hpp"

namespace tools {
namespace {

constexpr std::string_view kHelp = "help";

// "-o": a dash and one letter (a negative number stays an argument).
bool isShortOption(std::string_view arg) {
  constexpr std::size_t kLength = 2;
  return arg.size() == kLength && arg[0] == '-' &&
         ((arg[1] >= 'a' && arg[1] <= 'z') || (arg[1] >= 'A' && arg[1] <= 'Z'));
}

bool namesAPassword(std::string_view option) {
  return toUpper(option).find("PASSWORD") != std::string::npos ||
         toUpper(option).find("PASSWD") != std::string::npos;
}

}  // namespace

Arguments::Arguments(const std::vector<std::string>& args, const OptionSpec& accepted) {
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    if (!optionsEnded && isShortOption(arg)) {
      const auto longName = accepted.shortNames.find(arg[1]);
      if (longName != accepted.shortNames.end()) {
        arg = "--" + longName->second;
      } else if (arg == "-h") {
        arg = "--" + std::string(kHelp);
      } else {
        throw UsageError("unknown option " + arg);
      }
    }
    if (optionsEnded || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
      positionals_.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    const auto equals = arg.find('=');
    const std::string name =
        arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
    if (name == kHelp || accepted.switches.count(name) > 0) {
      if (equals != std::string::npos) throw UsageError("--" + name + " takes no value");
      switchesGiven_.insert(name);
    } else if (accepted.valued.count(name) > 0) {
      if (equals != std::string::npos) {
        values_[name].push_back(arg.substr(equals + 1));
      } else if (i + 1 < args.size()) {
        values_[name].push_back(args[++i]);
      } else {
        throw UsageError("--" + name + " needs a value");
      }
    } else if (namesAPassword(name)) {
      throw UsageError(
          "passwords are never taken from the command line: type it at the prompt "
          "or give it as one line on the standard input");
    } else {
      throw UsageError("unknown option --" + name);
    }
  }
}

std::optional<std::string> Arguments::value(std::string_view name) const {
  const auto found = values_.find(name);
  if (found == values_.end()) return std::nullopt;
  return found->second.back();
}

std::vector<std::string> Arguments::values(std::string_view name) const {
  const auto found = values_.find(name);
  if (found == values_.end()) {
    return {};
  }
  return found->second;
}

bool Arguments::has(std::string_view name) const {
  return switchesGiven_.count(name) > 0;
}

void Arguments::expectPositionals(std::initializer_list<std::string_view> names) const {
  if (positionals_.size() == names.size()) return;
  std::string wanted;
  for (const auto name : names) wanted += (wanted.empty() ? "" : " ") + std::string(name);
  if (positionals_.size() < names.size()) throw UsageError("expected " + wanted);
  // The extra argument is not repeated: it may be a password typed in the wrong place.
  throw UsageError("too many arguments (expected " + wanted + ")");
}

}  // namespace tools

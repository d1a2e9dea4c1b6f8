#include "tools/field_values.hpp"

#include "formats/personnel_file.hpp"
#include "tools/text.hpp"
#include "tools/tool_error.hpp"

namespace tools {
namespace {
constexpr std::size_t kNameWidth = 25;
constexpr long long kFirstYear = 1000, kLastYear = 9999;

[[noreturn]] void refuse(std::string_view optionName, std::string_view value,
                         std::string_view why) {
  throw UsageError(std::string(optionName) + " " + inQuotes(value) + ": " + std::string(why));
}
}  // namespace

std::string dataFileNameValue(std::string_view text, std::string_view optionName) {
  std::string name = toUpper(trimmed(text));
  if (!formats::personnel::isPlainBaseName(name)) {
    refuse(optionName, name,
           "a data file name is a plain DOS base name of 1-8 characters "
           "(no extension, no blanks, no \\ / : . * ?)");
  }
  if (name == formats::personnel::kPersonnelBaseName) {
    refuse(optionName, name, "that is the personnel file's name");
  }
  return name;
}

std::string personNameValue(std::string_view text, std::string_view optionName) {
  std::string name(trimmed(text));
  if (name.size() > kNameWidth) refuse(optionName, name, "a name has at most 25 characters");
  for (const char c : name) {
    const auto code = static_cast<unsigned char>(c);
    if (code < ' ' || code >= 0x7F) refuse(optionName, name, "use printable ASCII characters");
  }
  return name;
}

bool switchValue(std::string_view text, std::string_view optionName) {
  if (equalsIgnoringCase(text, "on")) return true;
  if (equalsIgnoringCase(text, "off")) return false;
  refuse(optionName, text, "give on or off");
}

int yearValue(std::string_view text, std::string_view optionName) {
  const auto year = parseWholeNumber(text);
  if (!year || *year < kFirstYear || *year > kLastYear || text.size() != 4) {
    refuse(optionName, text, "give a year of four digits");
  }
  return static_cast<int>(*year);
}

}  // namespace tools

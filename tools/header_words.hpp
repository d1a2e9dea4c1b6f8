// Column headers of other programs' exports as the data tool compares
// them: "Vitamin C (mg)", "B1 (Thiamine) (mg)", "Sat Fat", "Fibre [g]".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tools {

// The words of a header in one form: ASCII letters in lower case and
// digits, every run of other characters one blank, none at either end;
// the micro sign (UTF-8, Greek mu, or Latin-1) becomes "u", so that "µg",
// "μg" and "ug" are one unit.
std::string headerWords(std::string_view header);

// A header split before its last group in parentheses or square brackets
// at the end: "B1 (Thiamine) (mg)" -> "B1 (Thiamine)" and "mg". nullopt
// when the header does not end in such a group.
struct HeaderParts {
  std::string_view name;
  std::string_view unit;
};
std::optional<HeaderParts> splitLastGroup(std::string_view header);

}  // namespace tools

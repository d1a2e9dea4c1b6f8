#include "tools/items.hpp"

#include "tools/text.hpp"

namespace tools {

std::optional<int> itemFieldOfName(std::string_view name) {
  for (const auto& item : kItemColumns) {
    if (equalsIgnoringCase(item.name, name)) return item.field;
  }
  return std::nullopt;
}

std::optional<int> requirementFieldOfName(std::string_view name) {
  for (const auto& item : kItemColumns) {
    if (equalsIgnoringCase(item.requirementName, name)) {
      return item.field;
    }
  }
  return itemFieldOfName(name);
}

}  // namespace tools

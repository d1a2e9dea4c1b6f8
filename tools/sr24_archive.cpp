#include "tools/sr24_archive.hpp"

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "tools/decimal_text.hpp"
#include "tools/food_groups.hpp"
#include "tools/problems.hpp"
#include "tools/text.hpp"
#include "tools/tool_error.hpp"
#include "tools/xml_tags.hpp"
#include "tools/zip_archive.hpp"

namespace tools {
namespace {

constexpr std::size_t kLargestEntrySize = 16U << 20U;
constexpr std::size_t kLargestTotalSize = 512U << 20U;
constexpr std::string_view kIndexName = "foods.index";
constexpr std::string_view kXmlExtension = ".xml";
constexpr std::int32_t kNumbersPerGroup = 1000;

std::string_view baseName(std::string_view path) {
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::optional<std::int32_t> ndbNumber(std::string_view text) {
  const auto number = parseWholeNumber(trimmed(text));
  if (!number || *number < 1 || *number > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(*number);
}

// Reads a whole archive, holding the sum of its entries to a limit.
class ArchiveReader {
 public:
  ArchiveReader(std::vector<std::uint8_t> bytes, const std::string& source)
      : archive_(std::move(bytes), source), source_(source) {}

  const ZipArchive& archive() const { return archive_; }

  std::string text(const ZipEntry& entry) {
    total_ += entry.size;
    if (total_ > kLargestTotalSize) {
      throw DataError(source_ + ": its entries hold more than " +
                      std::to_string(kLargestTotalSize >> 20U) + " MiB");
    }
    const auto bytes = archive_.read(entry, kLargestEntrySize);
    return {bytes.begin(), bytes.end()};
  }

 private:
  ZipArchive archive_;
  std::string source_;
  std::size_t total_ = 0;
};

// The NDB numbers foods.index lists, in its order; nullopt without one.
std::optional<std::vector<std::int32_t>> indexedNumbers(ArchiveReader& reader,
                                                        const std::string& source,
                                                        ProblemList& problems) {
  const auto& entries = reader.archive().entries();
  const auto index = std::find_if(entries.begin(), entries.end(), [](const ZipEntry& entry) {
    return baseName(entry.name) == kIndexName;
  });
  if (index == entries.end()) {
    return std::nullopt;
  }
  const std::string text = reader.text(*index);
  ProblemList indexProblems(source + ": " + index->name);
  std::vector<std::int32_t> numbers;
  int line = 0;
  std::size_t begin = 0;
  while (begin < text.size()) {
    const std::size_t end = std::min(text.find('\n', begin), text.size());
    std::string_view row = std::string_view(text).substr(begin, end - begin);
    ++line;
    begin = end + 1;
    if (!row.empty() && row.back() == '\r') {
      row.remove_suffix(1);
    }
    if (trimmed(row).empty()) {
      continue;
    }
    const auto number = ndbNumber(row.substr(0, row.find('|')));
    if (!number) {
      indexProblems.at(line, 1, "", "no NDB number before the \"|\"");
      continue;
    }
    numbers.push_back(*number);
  }
  problems.append(indexProblems);
  return numbers;
}

class FoodReader {
 public:
  FoodReader(std::string_view text, ProblemList& problems) : text_(text), problems_(problems) {}

  std::optional<SourceFood> read() {
    scanXmlTags(text_, problems_, [&](const XmlTag& tag) { take(tag); });
    if (!sawFood_ && problems_.empty()) {
      problems_.inFile("no <food> element");
    }
    return problems_.empty() ? std::optional<SourceFood>(food_) : std::nullopt;
  }

 private:
  void take(const XmlTag& tag) {
    if (tag.closing) {
      return;
    }
    if (tag.name == "food") {
      sawFood_ = true;
      const auto* uid = required(tag, "uid");
      const auto* name = required(tag, "name");
      if (uid != nullptr) {
        if (const auto number = ndbNumber(uid->value)) {
          food_.number = *number;
        } else {
          problem(*uid, "uid " + inQuotes(uid->value) + " is not an NDB number");
        }
      }
      if (name != nullptr) {
        food_.name = std::string(trimmed(name->value));
        if (food_.name.empty()) {
          problem(*name, "the food has no name");
        }
      }
    } else if (tag.name == "measure") {
      takeMeasure(tag);
    } else if (tag.name == "nutrient") {
      takeNutrient(tag);
    }
  }

  void takeMeasure(const XmlTag& tag) {
    const auto* amount = required(tag, "amount");
    const auto* name = required(tag, "name");
    const auto* grams = required(tag, "grams");
    if (amount == nullptr || name == nullptr || grams == nullptr) {
      return;
    }
    SourceMeasure measure{decimal(*amount, 3), std::string(trimmed(name->value)),
                          decimal(*grams, 3)};
    if (measure.amountMilli > 0 && measure.gramsMilli > 0) {
      food_.measures.push_back(std::move(measure));
    }
  }

  void takeNutrient(const XmlTag& tag) {
    const auto* name = required(tag, "name");
    const auto* amount = required(tag, "amount");
    if (name == nullptr || amount == nullptr) {
      return;
    }
    if (const auto field = fieldOfXmlNutrient(name->value)) {
      food_.per100Micro[static_cast<std::size_t>(*field)] = decimal(*amount, kSourceDecimals);
    }
  }

  const XmlAttribute* required(const XmlTag& tag, std::string_view attributeName) {
    const XmlAttribute* attribute = tag.attribute(attributeName);
    if (attribute == nullptr) {
      const TextPlace place = placeOf(text_, tag.offset);
      problems_.at(place.line, place.column, tag.name,
                   "the attribute " + std::string(attributeName) + " is missing");
    }
    return attribute;
  }

  std::int64_t decimal(const XmlAttribute& attribute, int decimals) {
    const auto value = parseScaledDecimal(trimmed(attribute.value), decimals);
    if (!value || *value < 0) {
      problem(attribute, inQuotes(attribute.value) + " is not a number of 0 or more");
      return 0;
    }
    return *value;
  }

  void problem(const XmlAttribute& attribute, const std::string& message) {
    const TextPlace place = placeOf(text_, attribute.offset);
    problems_.at(place.line, place.column, attribute.name, message);
  }

  std::string_view text_;
  ProblemList& problems_;
  SourceFood food_;
  bool sawFood_ = false;
};

std::string firstWord(std::string_view name) {
  const auto end = name.find_first_of(" ,");
  return toUpper(name.substr(0, end));
}

// The groups of the foods numbered outside the groups' ranges, from the
// foods whose names begin with the same word.
void inferMissingGroups(std::vector<SourceFood>& foods) {
  std::map<std::string, std::map<int, int>> groupsOfWord;  // word -> group -> foods
  for (const SourceFood& food : foods) {
    if (food.group != kNoGroup) {
      ++groupsOfWord[firstWord(food.name)][food.group];
    }
  }
  for (SourceFood& food : foods) {
    if (food.group != kNoGroup) {
      continue;
    }
    const auto found = groupsOfWord.find(firstWord(food.name));
    if (found == groupsOfWord.end()) {
      continue;
    }
    const auto most =
        std::max_element(found->second.begin(), found->second.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    food.group = most->first;
  }
}

}  // namespace

SourceDatabase readSr24Archive(std::vector<std::uint8_t> bytes, const std::string& source) {
  ArchiveReader reader(std::move(bytes), source);
  ProblemList problems(source);
  std::map<std::int32_t, const ZipEntry*> entryOfNumber;
  for (const ZipEntry& entry : reader.archive().entries()) {
    const std::string_view name = baseName(entry.name);
    if (name.size() > kXmlExtension.size() &&
        equalsIgnoringCase(name.substr(name.size() - kXmlExtension.size()), kXmlExtension)) {
      if (const auto number = ndbNumber(name.substr(0, name.size() - kXmlExtension.size()))) {
        entryOfNumber.emplace(*number, &entry);
      }
    }
  }
  std::vector<std::int32_t> numbers;
  if (auto indexed = indexedNumbers(reader, source, problems)) {
    numbers = std::move(*indexed);
  } else {
    for (const auto& [number, _] : entryOfNumber) {
      numbers.push_back(number);
    }
  }

  SourceDatabase database;
  std::set<std::int32_t> seen;
  for (const std::int32_t number : numbers) {
    const auto entry = entryOfNumber.find(number);
    if (entry == entryOfNumber.end()) {
      problems.inFile("food " + std::to_string(number) + " is listed but has no XML file");
      continue;
    }
    if (!seen.insert(number).second) {
      continue;
    }
    const std::string text = reader.text(*entry->second);
    ProblemList foodProblems(source + ": " + entry->second->name);
    auto food = FoodReader(text, foodProblems).read();
    problems.append(foodProblems);
    if (!food) {
      continue;
    }
    food->origin = source + ": " + entry->second->name;
    const int code = food->number / kNumbersPerGroup;
    food->group = foodGroupOfCode(code) ? code : kNoGroup;
    database.foods.push_back(std::move(*food));
  }
  problems.raiseIfAny();
  inferMissingGroups(database.foods);
  return database;
}

}  // namespace tools

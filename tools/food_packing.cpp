#include "tools/food_packing.hpp"

#include <algorithm>
#include <limits>
#include <map>

#include "tools/food_groups.hpp"
#include "tools/problems.hpp"
#include "tools/source_servings.hpp"
#include "tools/text.hpp"
#include "tools/tool_error.hpp"

namespace tools {
namespace {

namespace food = formats::food;
constexpr std::size_t kPerFile = food::kMaxFoodsPerFile;
constexpr std::size_t kFiles = food::kLastFileNumber;
constexpr std::string_view kTitleSeparator = " / ";

struct GroupFoods {
  int group = kNoGroup;
  std::vector<const SourceFood*> foods;
};

// The groups in the order of their codes (foods of no group last), each
// group's foods by name.
std::vector<GroupFoods> groupsOf(const SourceDatabase& database) {
  std::map<int, GroupFoods> byCode;
  for (const SourceFood& source : database.foods) {
    const int key = source.group == kNoGroup ? std::numeric_limits<int>::max() : source.group;
    auto& group = byCode[key];
    group.group = source.group;
    group.foods.push_back(&source);
  }
  std::vector<GroupFoods> groups;
  for (auto& [_, group] : byCode) {
    std::stable_sort(group.foods.begin(), group.foods.end(),
                     [](const SourceFood* a, const SourceFood* b) {
                       const std::string left = toUpper(a->name);
                       const std::string right = toUpper(b->name);
                       return left != right ? left < right : a->number < b->number;
                     });
    groups.push_back(std::move(group));
  }
  return groups;
}

std::size_t filesOfGroup(const GroupFoods& group) {
  return (group.foods.size() + kPerFile - 1) / kPerFile;
}

std::string cutTitle(std::string title) {
  if (title.size() > food::kTitleWidth) {
    title.resize(food::kTitleWidth);
  }
  return title;
}

// One food file's worth of foods with the title they get.
struct Batch {
  std::string title;
  std::vector<const SourceFood*> foods;
};

std::vector<Batch> batchesByGroup(const SourceDatabase& database,
                                  const std::vector<GroupFoods>& groups) {
  std::vector<Batch> batches;
  for (const GroupFoods& group : groups) {
    const std::size_t parts = filesOfGroup(group);
    const std::string name = groupTitle(database, group.group);
    for (std::size_t part = 0; part < parts; ++part) {
      Batch batch;
      batch.title = parts == 1
                        ? name
                        : name + ", " + std::to_string(part + 1) + " of " + std::to_string(parts);
      const auto begin = group.foods.begin() + static_cast<std::ptrdiff_t>(part * kPerFile);
      const auto end = group.foods.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                 group.foods.size(), (part + 1) * kPerFile));
      batch.foods.assign(begin, end);
      batches.push_back(std::move(batch));
    }
  }
  return batches;
}

std::vector<Batch> batchesInSequence(const SourceDatabase& database,
                                     const std::vector<GroupFoods>& groups) {
  std::vector<Batch> batches;
  int lastGroup = -1;
  for (const GroupFoods& group : groups) {
    for (const SourceFood* source : group.foods) {
      if (batches.empty() || batches.back().foods.size() == kPerFile) {
        batches.emplace_back();
        lastGroup = -1;
      }
      Batch& batch = batches.back();
      if (group.group != lastGroup) {
        batch.title += (batch.title.empty() ? "" : std::string(kTitleSeparator)) +
                       groupTitle(database, group.group);
        lastGroup = group.group;
      }
      batch.foods.push_back(source);
    }
  }
  return batches;
}

}  // namespace

std::string groupTitle(const SourceDatabase& database, int group) {
  if (const auto named = database.groupNames.find(group); named != database.groupNames.end()) {
    return named->second;
  }
  if (const auto known = foodGroupOfCode(group)) {
    return std::string(known->name);
  }
  return std::string(kOtherFoodsTitle);
}

std::vector<PlannedFoodFile> filesOfDatabase(const SourceDatabase& database) {
  if (database.foods.size() > kPerFile * kFiles) {
    throw DataError("the database holds " + std::to_string(database.foods.size()) +
                    " foods; 99 food files of 99 foods hold 9801");
  }
  const auto groups = groupsOf(database);
  std::size_t filesNeeded = 0;
  for (const GroupFoods& group : groups) {
    filesNeeded += filesOfGroup(group);
  }
  const auto batches = filesNeeded <= kFiles ? batchesByGroup(database, groups)
                                             : batchesInSequence(database, groups);
  ProblemList problems("");
  std::vector<PlannedFoodFile> files;
  for (const Batch& batch : batches) {
    PlannedFoodFile planned{static_cast<int>(files.size()) + 1, {cutTitle(batch.title), {}}};
    for (const SourceFood* source : batch.foods) {
      const SourceMeasure serving =
          source->measures.empty() ? hundredGrams() : source->measures.front();
      std::string problem;
      if (auto made = foodOfSource(*source, serving, problem)) {
        planned.file.foods.push_back(std::move(*made));
      } else {
        ProblemList foodProblems(source->origin);
        foodProblems.inFile(problem);
        problems.append(foodProblems);
      }
    }
    files.push_back(std::move(planned));
  }
  problems.raiseIfAny();
  return files;
}

}  // namespace tools

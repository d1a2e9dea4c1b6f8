#include "nutrition/food_search.hpp"

#include <algorithm>
#include <optional>
#include <tuple>

#include "name_folding.hpp"

namespace nutrition {
namespace {

constexpr int kAtNameStart = 0;
constexpr int kAtWordStart = 1;
constexpr int kInsideWord = 2;
constexpr std::string_view kSeparators = " ,";

std::vector<std::string_view> wordsOf(std::string_view query) {
  std::vector<std::string_view> words;
  std::size_t begin = query.find_first_not_of(kSeparators);
  while (begin != std::string_view::npos) {
    const std::size_t end = query.find_first_of(kSeparators, begin);
    words.push_back(query.substr(begin, end - begin));
    begin = query.find_first_not_of(kSeparators, end);
  }
  return words;
}

// The best place of the word in the name, or nullopt when it is not there.
std::optional<int> wordScore(std::string_view name, std::string_view word) {
  std::optional<int> best;
  for (std::size_t at = name.find(word); at != std::string_view::npos;
       at = name.find(word, at + 1)) {
    if (at == 0) {
      return kAtNameStart;
    }
    const int score = isWordCharacter(name[at - 1]) ? kInsideWord : kAtWordStart;
    if (!best || score < *best) {
      best = score;
    }
  }
  return best;
}

std::optional<int> nameScore(std::string_view name, const std::vector<std::string_view>& words) {
  int total = 0;
  for (const std::string_view word : words) {
    const auto score = wordScore(name, word);
    if (!score) {
      return std::nullopt;
    }
    total += *score;
  }
  return total;
}

bool extends(std::string_view query, std::string_view earlier) {
  return query.substr(0, earlier.size()) == earlier;
}

}  // namespace

FoodSearch::FoodSearch(const FoodCatalogue& catalogue) {
  for (const auto& [fileNumber, file] : catalogue.files()) {
    for (std::size_t i = 0; i < file.foods.size(); ++i) {
      entries_.push_back({{fileNumber, static_cast<int>(i)}, foldedName(file.foods[i].name)});
    }
  }
}

const std::vector<SearchHit>& FoodSearch::find(std::string_view typed) {
  const std::string query = foldedName(typed);
  const auto words = wordsOf(query);
  hits_.clear();
  if (words.empty()) {
    steps_.clear();
    for (const Entry& entry : entries_) {
      hits_.push_back({entry.place, 0});
    }
    return hits_;
  }
  while (!steps_.empty() && !extends(query, steps_.back().query)) {
    steps_.pop_back();
  }

  struct Ranked {
    int score;
    std::size_t length;
    std::uint32_t entry;  // entries are in file order
  };
  std::vector<Ranked> ranked;
  Step step{query, {}};
  const auto consider = [&](std::uint32_t n) {
    if (const auto score = nameScore(entries_[n].folded, words)) {
      step.found.push_back(n);
      ranked.push_back({*score, entries_[n].folded.size(), n});
    }
  };
  if (steps_.empty()) {
    for (std::uint32_t n = 0; n < entries_.size(); ++n) {
      consider(n);
    }
  } else {
    for (const std::uint32_t n : steps_.back().found) {
      consider(n);
    }
  }
  std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    return std::tie(a.score, a.length, a.entry) < std::tie(b.score, b.length, b.entry);
  });
  hits_.reserve(ranked.size());
  for (const Ranked& r : ranked) {
    hits_.push_back({entries_[r.entry].place, r.score});
  }
  if (!steps_.empty() && steps_.back().query == query) {
    steps_.back() = std::move(step);
  } else {
    steps_.push_back(std::move(step));
  }
  return hits_;
}

}  // namespace nutrition

// Finding foods by part of their name across all food files, as a person
// types: "oat" finds oatmeal wherever it is. Case and accents do not matter.
// Every word typed (words are separated by blanks or commas) must occur in
// the name; foods whose name begins with a word typed come first, then those
// where it begins a word of the name, then those where it stands inside a
// word; among equals the shorter name (the plainer food) comes first, then
// the order of the files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "nutrition/food_catalogue.hpp"

namespace nutrition {

struct SearchHit {
  FoodPlace place;
  int score = 0;  // lower is better: per word typed 0 at the name's start, 1 at a word's, 2 inside
};

class FoodSearch {
 public:
  // Takes the names of the catalogue's foods as they are now; after a
  // change of the catalogue make a new search.
  explicit FoodSearch(const FoodCatalogue& catalogue);

  // The foods that match what is typed, best first; everything, in file
  // order, when nothing is typed. Typing on from the last call searches only
  // among the last matches, and taking characters back returns to the
  // matches kept for the shorter text.
  const std::vector<SearchHit>& find(std::string_view typed);

  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    FoodPlace place;
    std::string folded;
  };
  struct Step {
    std::string query;                 // folded
    std::vector<std::uint32_t> found;  // entries that match it
  };

  std::vector<Entry> entries_;
  std::vector<Step> steps_;
  std::vector<SearchHit> hits_;
};

}  // namespace nutrition

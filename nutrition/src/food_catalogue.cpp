#include "nutrition/food_catalogue.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace nutrition {
namespace {

void requireFileNumber(int fileNumber) {
  if (fileNumber < formats::food::kFirstFileNumber || fileNumber > formats::food::kLastFileNumber) {
    throw std::out_of_range("food file numbers run from 1 to 99");
  }
}

}  // namespace

bool FoodCatalogue::addFile(int fileNumber, std::span<const std::uint8_t> bytes) {
  requireFileNumber(fileNumber);
  auto reading = formats::food::decodeFoodFile(bytes);
  if (!reading.file) {
    skipFile(fileNumber, reading.problem, std::move(reading.detail));
    return false;
  }
  putFile(fileNumber, std::move(*reading.file));
  return true;
}

void FoodCatalogue::skipFile(int fileNumber, FileProblem problem, std::string detail) {
  requireFileNumber(fileNumber);
  files_.erase(fileNumber);
  std::erase_if(skipped_, [&](const SkippedFile& skipped) { return skipped.file == fileNumber; });
  skipped_.push_back({fileNumber, problem, std::move(detail)});
  index_.reset();
}

void FoodCatalogue::putFile(int fileNumber, FoodFile file) {
  requireFileNumber(fileNumber);
  files_[fileNumber] = std::move(file);
  std::erase_if(skipped_, [&](const SkippedFile& skipped) { return skipped.file == fileNumber; });
  index_.reset();
}

void FoodCatalogue::removeFile(int fileNumber) {
  files_.erase(fileNumber);
  std::erase_if(skipped_, [&](const SkippedFile& skipped) { return skipped.file == fileNumber; });
  index_.reset();
}

const FoodFile* FoodCatalogue::file(int fileNumber) const {
  const auto found = files_.find(fileNumber);
  return found == files_.end() ? nullptr : &found->second;
}

const Food* FoodCatalogue::food(FoodPlace place) const {
  const FoodFile* holder = file(place.file);
  if (holder == nullptr || place.index < 0 ||
      static_cast<std::size_t>(place.index) >= holder->foods.size()) {
    return nullptr;
  }
  return &holder->foods[static_cast<std::size_t>(place.index)];
}

std::optional<FoodPlace> FoodCatalogue::placeOf(std::int32_t foodNumber) const {
  const auto& places = index().places;
  const auto found = places.find(foodNumber);
  if (found == places.end()) {
    return std::nullopt;
  }
  return found->second;
}

const Food* FoodCatalogue::foodNumbered(std::int32_t foodNumber) const {
  const auto place = placeOf(foodNumber);
  return place ? food(*place) : nullptr;
}

std::int32_t FoodCatalogue::nextFoodNumber() const {
  const std::int32_t highest = index().highestNumber;
  if (highest == std::numeric_limits<std::int32_t>::max()) {
    throw std::overflow_error("no food numbers are left");
  }
  return std::max(kFirstOwnFoodNumber, highest + 1);
}

std::size_t FoodCatalogue::foodCount() const {
  return index().foodCount;
}

const std::vector<std::int32_t>& FoodCatalogue::repeatedNumbers() const {
  return index().repeated;
}

const FoodCatalogue::NumberIndex& FoodCatalogue::index() const {
  if (index_) {
    return *index_;
  }
  NumberIndex built;
  for (const auto& [fileNumber, foodFile] : files_) {
    built.foodCount += foodFile.foods.size();
    for (std::size_t i = 0; i < foodFile.foods.size(); ++i) {
      const Food& food = foodFile.foods[i];
      const auto [_, fresh] =
          built.places.try_emplace(food.number, FoodPlace{fileNumber, static_cast<int>(i)});
      if (!fresh) {
        built.repeated.push_back(food.number);
      }
      built.highestNumber = std::max(built.highestNumber, food.number);
      for (const auto& ingredient : food.ingredients) {
        built.highestNumber = std::max(built.highestNumber, ingredient.foodNumber);
      }
    }
  }
  std::sort(built.repeated.begin(), built.repeated.end());
  built.repeated.erase(std::unique(built.repeated.begin(), built.repeated.end()),
                       built.repeated.end());
  index_ = std::move(built);
  return *index_;
}

}  // namespace nutrition

// What each stand-in says: the job of its section and the data tool command
// that does it in this edition.
#include <array>
#include <string_view>

#include "sections/section_stand_in.hpp"

namespace sections {
namespace {

constexpr std::array<std::string_view, 4> kDiaryLines{
    "  In this edition the day records of meals and activities are put in",
    "  with the data tool: write the days into a CSV file, then run",
    "",
    "      nm2-data import DIR PERSON FILE.csv",
};

constexpr std::array<std::string_view, 4> kFoodsLines{
    "  In this edition the food files are written with the data tool: write",
    "  the foods into a CSV file (as foods export writes it), then run",
    "",
    "      nm2-data foods add-csv DIR FILE.csv",
};

}  // namespace

void diaryMain(platform::Pc& pc) {
  runStandIn(pc, {"Put In Your Activities and Meals", kDiaryLines});
}

void foodsMain(platform::Pc& pc) {
  runStandIn(pc, {"Add Foods to the Files", kFoodsLines});
}

}  // namespace sections

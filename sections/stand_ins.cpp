// What each stand-in says: the job of its section and the data tool command
// that does it in this edition.
#include <array>
#include <string_view>

#include "sections/section_stand_in.hpp"

namespace sections {
namespace {

constexpr std::array<std::string_view, 4> kFoodsLines{
    "  In this edition the food files are written with the data tool: write",
    "  the foods into a CSV file (as foods export writes it), then run",
    "",
    "      nm2-data foods add-csv DIR FILE.csv",
};

}  // namespace

void foodsMain(platform::Pc& pc) {
  runStandIn(pc, {"Add Foods to the Files", kFoodsLines});
}

}  // namespace sections

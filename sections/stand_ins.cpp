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

constexpr std::array<std::string_view, 4> kRequirementsLines{
    "  In this edition the daily requirements are put in with the data tool:",
    "  write them into a CSV file, then run",
    "",
    "      nm2-data requirements DIR PERSON FILE.csv",
};

constexpr std::array<std::string_view, 6> kConfigurationLines{
    "  In this edition the configuration and the personnel file are written",
    "  with the data tool. To set up the data directory DIR, then add a person:",
    "",
    "      nm2-data init DIR",
    "      nm2-data person add DIR --first NAME --file BASE",
    "",
};

}  // namespace

void diaryMain(platform::Pc& pc) {
  runStandIn(pc, {"Put In Your Activities and Meals", kDiaryLines});
}

void requirementsMain(platform::Pc& pc) {
  runStandIn(pc, {" Determine Your Daily Requirements", kRequirementsLines});
}

void configurationMain(platform::Pc& pc) {
  runStandIn(pc, {"Configure the Programs", kConfigurationLines});
}

}  // namespace sections

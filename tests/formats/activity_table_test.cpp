// The activity table against records built byte by byte; own activities;
// damage refused whole.
#include "formats/activity_table.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "record_text.hpp"

namespace {

namespace activities = formats::activities;
using formats_test::bytesOf;
using formats_test::DamageCase;
using formats_test::le32;
using formats_test::padded;
using formats_test::patch;

// The header and two activities: one of the compendium, one of KIM's own.
std::string tableText() {
  const std::string header = padded("VERSION 2.3A" + padded("2", 6), 48);
  const std::string walking =
      padded("Walking, 3 mph", 30) + le32(3500) + "17190" + "C" + "        ";
  const std::string rowing =
      padded("Rowing on the lake", 30) + le32(4250) + "     " + "O" + "KIM     ";
  return header + walking + rowing;
}

TEST(ActivityTable, ReadsRecordsBuiltByHandAndWritesThemBack) {
  const auto table = activities::decodeActivityTable(bytesOf(tableText()));
  ASSERT_EQ(table.activities.size(), 2u);
  const auto& walking = table.activities[0];
  EXPECT_EQ(walking.name, "Walking, 3 mph");
  EXPECT_EQ(walking.metMilli, 3500);
  EXPECT_EQ(walking.code, "17190");
  EXPECT_EQ(walking.source, activities::Source::Compendium);
  EXPECT_EQ(walking.owner, "");
  EXPECT_EQ(table.activities[1], activities::ownActivity("Rowing on the lake", 4250, "KIM"));
  const auto encoded = activities::encodeActivityTable(table);
  EXPECT_EQ(std::string(encoded.begin(), encoded.end()), tableText());
}

TEST(ActivityTable, RefusesActivitiesItCouldNotReadBack) {
  const std::vector<activities::Activity> bad = {
      {"", 3500, activities::Source::Compendium, "17190", ""},
      {std::string(31, 'x'), 3500, activities::Source::Compendium, "17190", ""},
      {"Walking", 31000, activities::Source::Compendium, "17190", ""},
      {"Walking", 3500, activities::Source::Compendium, "1719", ""},
      {"Walking", 3500, activities::Source::Compendium, "17190", "KIM"},
      activities::ownActivity("Rowing", 4250, ""),
      activities::ownActivity("Rowing", 4250, "A.B"),
      {"Rowing", 4250, activities::Source::Own, "02070", "KIM"},
  };
  for (const auto& activity : bad) {
    EXPECT_TRUE(activities::activityProblem(activity).has_value()) << activity.name;
    EXPECT_THROW(activities::encodeActivityTable({{activity}}), std::invalid_argument);
  }
}

TEST(ActivityTable, DamageIsRefusedWholeWithTheRecordNamed) {
  const std::vector<DamageCase> cases = {
      {"short", [](std::string& t) { t.resize(t.size() - 48); }, 0, "1 activity records"},
      {"long", [](std::string& t) { t += std::string(48, ' '); }, 0, "3 activity records"},
      {"partial", [](std::string& t) { t.resize(t.size() - 1); }, 0, "whole number"},
      {"version", [](std::string& t) { patch(t, 0, "NUMOLOG 2.3A"); }, 1, "version"},
      {"count", [](std::string& t) { patch(t, 12, "two   "); }, 1, "count"},
      {"source", [](std::string& t) { patch(t, 48 + 39, "X"); }, 2, "source letter"},
      {"MET", [](std::string& t) { patch(t, 96 + 30, le32(0)); }, 3, "MET"},
      {"code", [](std::string& t) { patch(t, 48 + 34, "17l90"); }, 2, "five digits"},
  };
  formats_test::expectEachDamageRefused(tableText(), cases, activities::decodeActivityTable);
}

}  // namespace

// The activity table against records built byte by byte; own activities;
// damage refused whole.
#include "formats/activity_table.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "formats/file_damage.hpp"

namespace {

namespace activities = formats::activities;

std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

std::string le32(std::int32_t value) {
  std::string bytes(4, '\0');
  auto bits = static_cast<std::uint32_t>(value);
  for (char& byte : bytes) {
    byte = static_cast<char>(bits & 0xFF);
    bits >>= 8;
  }
  return bytes;
}

std::vector<std::uint8_t> bytesOf(const std::string& text) {
  return {text.begin(), text.end()};
}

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

void patch(std::string& text, std::size_t offset, const std::string& bytes) {
  text.replace(offset, bytes.size(), bytes);
}

TEST(ActivityTable, DamageIsRefusedWholeWithTheRecordNamed) {
  struct Case {
    std::string name;
    std::function<void(std::string&)> damage;
    int record;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"short", [](std::string& t) { t.resize(t.size() - 48); }, 0, "1 activity records"},
      {"long", [](std::string& t) { t += std::string(48, ' '); }, 0, "3 activity records"},
      {"partial", [](std::string& t) { t.resize(t.size() - 1); }, 0, "whole number"},
      {"version", [](std::string& t) { patch(t, 0, "NUMOLOG 2.3A"); }, 1, "version"},
      {"count", [](std::string& t) { patch(t, 12, "two   "); }, 1, "count"},
      {"source", [](std::string& t) { patch(t, 48 + 39, "X"); }, 2, "source letter"},
      {"MET", [](std::string& t) { patch(t, 96 + 30, le32(0)); }, 3, "MET"},
      {"code", [](std::string& t) { patch(t, 48 + 34, "17l90"); }, 2, "five digits"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = tableText();
    c.damage(text);
    try {
      activities::decodeActivityTable(bytesOf(text));
      ADD_FAILURE() << "not refused";
    } catch (const formats::DamagedFile& damage) {
      EXPECT_EQ(damage.record(), c.record) << damage.what();
      EXPECT_NE(damage.reason().find(c.reason), std::string::npos) << damage.reason();
    }
  }
}

}  // namespace

// The tables counted from 1: their entries, and the refusal of an index
// outside them.
#include "common/one_based.hpp"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace common {
namespace {

TEST(OneBasedArray, HoldsEntriesOneToNInTheirOrder) {
  const OneBasedArray<std::string, 3> months(std::array<std::string_view, 3>{"JAN", "FEB", "MAR"});
  EXPECT_EQ(months.size(), 3U);
  EXPECT_EQ(months[1], "JAN");
  EXPECT_EQ(months[3], "MAR");
  EXPECT_EQ(std::vector<std::string>(months.begin(), months.end()),
            (std::vector<std::string>{"JAN", "FEB", "MAR"}));
}

TEST(OneBasedArray, RefusesAnIndexOutsideItsEntries) {
  OneBasedArray<int, 12> lengths;
  lengths[12] = 31;
  EXPECT_EQ(lengths.entries().back(), 31);
  EXPECT_THROW(lengths[0] = 1, std::out_of_range);
  EXPECT_THROW(lengths[13] = 1, std::out_of_range);
  EXPECT_THROW((void)lengths[-1], std::out_of_range);
  EXPECT_THROW((void)lengths[std::size_t{13}], std::out_of_range);
}

TEST(OneBasedSpan, ViewsATableOrAListWithTheSameChecks) {
  OneBasedArray<int, 4> table;
  OneBasedSpan<int> view(table);
  view[4] = 7;
  EXPECT_EQ(table[4], 7);
  const OneBasedSpan<const int> readOnly(table);
  EXPECT_EQ(readOnly.size(), 4U);
  EXPECT_THROW((void)readOnly[5], std::out_of_range);

  const std::vector<std::string> names{"ANN", "BOB"};
  const OneBasedSpan<const std::string> list(names);
  EXPECT_EQ(list[2], "BOB");
  EXPECT_THROW((void)list[0], std::out_of_range);
  EXPECT_THROW((void)OneBasedSpan<const std::string>()[1], std::out_of_range);
}

}  // namespace
}  // namespace common

// Whole-number division rounded as the diary rounds everything: to the
// nearest, halves to the even neighbour. The shares of a day are computed
// this way on integers, so that the same journal gives the same day record
// on every machine.
#pragma once

#include <cstdint>

namespace nutrition {

// numerator / denominator (denominator above 0), to the nearest whole
// number, halves to even.
std::int64_t dividedToEven(std::int64_t numerator, std::int64_t denominator);

}  // namespace nutrition

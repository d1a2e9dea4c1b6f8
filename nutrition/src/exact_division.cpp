#include "nutrition/exact_division.hpp"

#include <stdexcept>

namespace nutrition {

std::int64_t dividedToEven(std::int64_t numerator, std::int64_t denominator) {
  if (denominator <= 0) {
    throw std::invalid_argument("the divisor must be above zero");
  }
  std::int64_t quotient = numerator / denominator;
  const std::int64_t rest = numerator % denominator;  // same sign as the numerator
  const std::int64_t twiceRest = 2 * (rest < 0 ? -rest : rest);
  const std::int64_t step = numerator < 0 ? -1 : 1;
  if (twiceRest > denominator || (twiceRest == denominator && quotient % 2 != 0)) {
    quotient += step;
  }
  return quotient;
}

}  // namespace nutrition

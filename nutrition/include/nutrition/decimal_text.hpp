// Numbers in the texts of the computation: at most `decimals` decimals,
// without trailing zeros ("71.5", "180", "1.375").
#pragma once

#include <string>

namespace nutrition {

std::string decimalText(double value, int decimals = 1);

}  // namespace nutrition

// A program run as a child without a shell, for the tests that prepare an
// installation with nm2-data before they drive the screens.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace test_support {

// Runs arguments[0] with the rest as its arguments, `input` on its standard
// input and its standard output discarded; its exit status, or -1 when it
// could not be run or did not exit.
int runProgram(const std::vector<std::string>& arguments, std::string_view input = {});

}  // namespace test_support

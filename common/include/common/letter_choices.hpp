// A short choice by letter, as the sections ask it: the choices listed one
// a row ("   M - move foods"), each letter in green as a hot key (no Enter
// needed), then one of the letters or ESC waited for.
//
//   common::drawLetterChoices(pc, 6, {{'M', "move foods"}, {'C', "copy foods"}});
//   const char letter = common::waitForLetter(module, "MC");
#pragma once

#include <initializer_list>
#include <string_view>

#include "common/common_module.hpp"

namespace common {

struct LetterChoice {
  char letter = ' ';
  std::string_view text;
};

// The choices from `firstRow` on, "   L - text", L in green in column 4.
void drawLetterChoices(platform::Pc& pc, int firstRow, std::initializer_list<LetterChoice> choices);

// Waits for one of `letters` (typed in either case) or ESC, and returns it
// in capitals (ESC as itself); Ctrl-C ends the program.
char waitForLetter(CommonModule& module, std::string_view letters);

}  // namespace common

// Food names folded for a search that ignores case and accents: every byte
// of the PC character set becomes one byte, so positions stay where they
// were. Capitals become small letters, the accented letters of code page 437
// their plain letter ("Crème" is found by "creme").
#pragma once

#include <string>
#include <string_view>

namespace nutrition {

std::string foldedName(std::string_view name);

// A letter or digit after folding: where words are made of.
bool isWordCharacter(char folded);

}  // namespace nutrition

// The number forms of the old BASIC: the standard form that PRINT uses and
// the fixed-width fields of PRINT USING "##" / "#####".
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Standard form of a single-precision value: a blank (or "-") in front, the
// shortest text of the value rounded to 7 significant digits, one blank
// after. Fixed form when that needs at most 7 digits, else E form with a sign
// and at least two exponent digits:
//   1E18 -> " 1E+18 ", 12345678 -> " 1.234568E+07 ", 1234567 -> " 1234567 ",
//   1/3 -> " .3333333 ", -.5 -> "-.5 ", 0 -> " 0 ".
std::string numberText(float value);

// The same for whole numbers that exceed single precision (day counts). A
// value of at most 7 digits prints exactly as numberText; larger values print
// in fixed form with up to 16 significant digits.
std::string numberText(double value);

// PRINT USING with a field of '#' characters (e.g. "##", "#####"): the value
// rounded to a whole number and right-aligned in the field; a value that does
// not fit is printed whole after a "%" ("##" with 123 -> "%123").
std::string usingText(std::string_view field, double value);

// BASIC's CINT: nearest whole number, halves to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
long roundHalfEven(double value);

// BASIC's INT: the largest whole number not above the value (INT(-2.5) = -3).
long basicInt(double value);

// BASIC's VAL for the leading decimal number of a text: leading blanks
// skipped, an optional sign, digits with an optional point; 0 when the text
// does not begin with a number.
double leadingNumber(std::string_view text);

}  // namespace platform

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
//   1/3 -> " .3333333 ", -.5 -> "-.5 ", 0 -> " 0 ", 1E-8 -> " 1E-08 ".
// Fractions below 1 have no leading zero; the leading zeros of the fraction
// count as digits (.001 is fixed, .0001234567 is " 1.234567E-04 ").
// Rounding is half away from zero on the exact value (12345665 ->
// " 1.234567E+07 "). -0 prints as " 0 "; an infinity prints as the largest
// single value with its sign, NaN as 0 (BASIC has neither).
std::string numberText(float value);

// The same for whole numbers that exceed single precision (day counts). A
// value of at most 7 digits prints exactly as numberText; larger values print
// in fixed form with up to 16 significant digits (12345678 -> " 12345678 "),
// beyond 16 digits in E form with the double-precision letter "D".
std::string numberText(double value);

// PRINT USING with a field of '#' characters (e.g. "##", "#####"): the value
// rounded to a whole number (halves away from zero) and right-aligned in the
// field; a minus sign takes a position; a value that does not fit is printed
// whole after a "%" ("##" with 123 -> "%123", "##" with -12 -> "%-12").
// Only the '#' characters of the field count.
std::string usingText(std::string_view field, double value);

// BASIC's CINT: nearest whole number, halves to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). Saturates at the limits of long; NaN
// gives 0.
long roundHalfEven(double value);

// BASIC's INT: the largest whole number not above the value (INT(-2.5) = -3).
// Saturates like roundHalfEven.
long basicInt(double value);

// BASIC's VAL for the leading decimal number of a text: leading blanks (and
// tabs, line feeds) skipped, an optional sign, digits with an optional point,
// and an exponent ("1E3", "2D-1") when digits follow its letter; the rest is
// ignored ("12AB" -> 12). 0 when the text does not begin with a number ("A",
// "+", "."). Too large a number gives the largest double with its sign.
double leadingNumber(std::string_view text);

}  // namespace platform

#pragma once
// How field texts become numbers and numbers become field texts. Every dialog reads and writes
// through these, so they must match the original program digit for digit.

#include <optional>
#include <string>
#include <string_view>

namespace model {

// Lenient read: the longest leading number of the text, blanks/tabs/line feeds removed anywhere,
// "." as the decimal point (a comma between two digits reads as one), exponent letters E/e/D/d, &H
// and &O radix prefixes (up to four hex digits read as 16-bit two's complement, five to eight as
// 32-bit), and 0 when no digit is read. A number beyond the range of a double throws NonFinite (it
// never becomes inf).
double val(std::string_view text);

// The lenient read finds a number in the text (at least one digit of it): blank, a word or a
// design text such as "Text31" hold none, and read as 0 only for want of a number.
bool holdsNumber(std::string_view text);

// Strict read: the whole text, apart from blanks around it, must be one number (a comma between
// two digits reads as the decimal point); nullopt otherwise
// (also for an empty text and for a number beyond the range of a double).
std::optional<double> strictNumber(std::string_view text);

// Number-to-text: 15 significant digits; plain decimal from 0.0001 up to below 1E15, else
// mantissa, "E", sign and at least two exponent digits. Throws NonFinite for inf or NaN.
std::string str(double x);

// Spaced form used in messages: a leading blank when not negative and no 0 before the point
// (0.25 -> " .25", -0.25 -> "-.25", 12 -> " 12").
std::string spaced(double x);

// A number glued into a message: the spaced form that keeps its 0 before the point
// (0.53 -> " 0.53", -0.25 -> "-0.25"); without the 0 a right-to-left line shows ".53" as "53.".
std::string messageNumber(double x);

// Rounding to n decimals with ties to even on the double value (0.125 -> 0.12, 2.675 -> 2.67).
// Throws NonFinite when the scaled value overflows or x is not finite.
double roundHalfEven(double x, int decimals);

// Patterned formatting for exports and read-outs: "0.00", "0.0", "0.00000000" (any "0" or
// "0." followed by zeros); half away from zero on the decimal digits (0.125 -> "0.13").
std::string format(double x, std::string_view pattern);

// The integer part as the design rules use it: the floor (2.9 -> 2, -1.5 -> -2).
double intPart(double x);

// A number used as a count, list position or loop bound: nearest whole number, ties to even.
// Throws NonFinite when x is not finite or does not fit a 32-bit integer.
int roundWhole(double x);

// Arithmetic that must not produce inf or NaN: throws NonFinite instead.
double checkedDiv(double a, double b);
double checkedSqrt(double x);
// A value that must be finite before it is used further (a power, an exponential).
double finite(double x);

}  // namespace model

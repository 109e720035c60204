/*
 * Pins down, through tables of inputs and expected results, how numbers pass between text and
 * double. Reading comes in a lenient form, val, which takes the longest leading number and falls
 * back to 0, and a strict one, strictNumber, which wants the whole text to be a single number.
 * Writing goes through str, spaced, messageNumber and format, which differ in sign place, leading
 * zero and rounding rule. Several tests feed one function's result into another, so a change in
 * one can fail the rows of its partner. Infinity and NaN are refused with NonFinite throughout,
 * not passed on.
 */
#include "model/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "model/errors.h"

namespace model {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

// The text is an owning std::string, not a character pointer, because some rows are built at run
// time, such as the one with 500 zeros after the point.
struct ParseCase {
  std::string text;
  double expected;
};

// Blanks, tabs and line breaks are dropped even inside a number, so " 2 5 " reads 25. The exponent
// letter may be e or d in either case, and counts only when digits follow: "1e+" falls back to 1.
// A value too small for a double reads as 0 and is no error, unlike one too large.
TEST(Val, ReadsTheLongestLeadingNumber) {
  const ParseCase cases[] = {
      {"", 0},
      {"12.5", 12.5},
      {" -3.5 ", -3.5},
      {"1 000", 1000},
      {"1,5", 1.5},
      {"12abc", 12},
      {"abc12", 0},
      {"1.2.3", 1.2},
      {"2e3", 2000},
      {"1D2", 100},
      {"--5", 0},
      {"-", 0},
      {".", 0},
      {"1e", 1},
      {" 2 5 ", 25},
      {"1.5D1", 15},
      // Further forms of the same grammar.
      {"1\t2\n3", 123},
      {"+7", 7},
      {".5", 0.5},
      {"-.25", -0.25},
      {"1.e2", 100},
      {"1e+", 1},
      {"1E-x", 1},
      {"2d-1", 0.2},
      {"007", 7},
      {"12%", 12},
      {"1e-400", 0},
      {"0e999999", 0},
      {"1e-99999999999999999999", 0},
      {"0." + std::string(500, '0') + "1", 0},
      // Digits of another script end the number: Persian 1 and 2, then after an ASCII 12.
      {"\u06F1\u06F2", 0},
      {"12\u06F3", 12},
      // A comma between two digits is a decimal point; any other comma ends the number.
      {"12,5", 12.5},
      {"0,3", 0.3},
      {"-1,25e1", -12.5},
      {"1 2,5", 12.5},
      {"12,", 12},
      {",5", 0},
      {"1,2,3", 1.2},
      {"1.5,3", 1.5},
  };
  for (const auto& c : cases) {
    // The comparison is exact, without a tolerance: the reader has to reach the same double the
    // C++ literal gives.
    EXPECT_EQ(val(c.text), c.expected) << "text: \"" << c.text << "\"";
  }
}

// Up to four hex digits make a signed 16-bit value and five to eight a signed 32-bit one: &H8000
// is 32768 - 65536 = -32768, while &H10000 stays 65536. For octal the digit count alone doesn't
// decide: &O177777 and &O200000 both have six digits, yet the first fits 16 bits and gives -1, the
// second gives 65536.
TEST(Val, ReadsRadixPrefixesAsSixteenOrThirtyTwoBitValues) {
  const ParseCase cases[] = {
      {"&HFFFF", -1},
      {"&H7FFF", 32767},
      {"&H8000", -32768},
      {"&HFFFFF", 1048575},
      {"&H10000", 65536},
      // Digits are counted as written: five digits make a 32-bit value even with a leading 0.
      {"&H0FFFF", 65535},
      {"&H00000001", 1},
      {"&H7FFFFFFF", 2147483647},
      {"&H80000000", -2147483648.0},
      {"&HFFFFFFFF", -1},
      {"&hff", 255},
      {"& H F F", 255},
      {"&H1G", 1},
      {"&H", 0},
      {"&O177777", -1},
      {"&O200000", 65536},
      {"&o17", 15},
      {"&O37777777777", -1},
      {"&O8", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(val(c.text), c.expected) << "text: \"" << c.text << "\"";
  }
}

// Radix numbers wider than 32 bits are refused the same way as decimal overflow. Nine hex digits
// throw whatever their value, so &H000000001 fails although it is only 1. &O40000000000 is 2 to
// the power 32, one above the largest octal value that still reads.
TEST(Val, NumberBeyondDoubleRangeThrowsInsteadOfBecomingInfinite) {
  const std::string cases[] = {
      "1e400",
      "-1e400",
      "1.8e308",
      "1" + std::string(400, '0'),
      "1e99999999999999999999",
      "&H100000000",
      "&H12345678FF",
      "&H000000001",
      "&O40000000000",
  };
  for (const auto& text : cases) {
    EXPECT_THROW(val(text), NonFinite) << "text: \"" << text << "\"";
  }
  // A second, hand-written catch is used because EXPECT_THROW looks only at the type, while the
  // message must also quote the text that was refused.
  try {
    val("1e400");
    FAIL() << "no exception";
  } catch (const NonFinite& e) {
    EXPECT_STREQ(e.what(), "The number is too large: 1e400");
  }
}

// The upper limit is inclusive: this value reads, and 1.8e308 in the test above throws.
TEST(Val, LargestDoubleStillReads) {
  EXPECT_EQ(val("1.7976931348623157e308"), std::numeric_limits<double>::max());
}

struct StrCase {
  double value;
  std::string expected;
};

TEST(Str, WritesFifteenSignificantDigits) {
  const StrCase cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {12.5, "12.5"},
      {3.0, "3"},
      {1.0 / 16, "0.0625"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},
      {100, "100"},
      {-0.5, "-0.5"},
      {0.00001, "1E-05"},
      {1e15, "1E+15"},
      {0.000015, "1.5E-05"},
      {0.0001, "0.0001"},
      {999999999999999.0, "999999999999999"},
      {999999999999999.9, "1E+15"},
      {123456789012345678.0, "1.23456789012346E+17"},
      {1e-300, "1E-300"},
      {1.5e300, "1.5E+300"},
      {-1.5e300, "-1.5E+300"},
      {-2.0 / 3, "-0.666666666666667"},
      {1234567.125, "1234567.125"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(str(c.value), c.expected) << "value: " << c.value;
  }
}

TEST(Str, NonFiniteThrows) {
  EXPECT_THROW(str(kInf), NonFinite);
  EXPECT_THROW(str(-kInf), NonFinite);
  EXPECT_THROW(str(kNaN), NonFinite);
}

// Text read by val and written by str comes out in one standard form, and text without a number
// comes out as "0", not as itself.
TEST(Str, CopyThroughNumberFormNormalisesText) {
  const std::pair<std::string, std::string> cases[] = {
      {"007", "7"},
      {"1.50", "1.5"},
      {"x", "0"},
      {"-0", "0"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(str(val(text)), expected) << "text: \"" << text << "\"";
  }
}

// A value that isn't negative gets a blank where the minus would stand, so 0.5 and -0.25 become "
// .5" and "-.25". The exponent form is the one str writes, with the sign place added.
TEST(Spaced, SignPlaceAndNoZeroBeforePoint) {
  const StrCase cases[] = {
      {0.5, " .5"}, {12, " 12"},     {-3, "-3"},     {-0.25, "-.25"},  {0, " 0"},
      {-0.0, " 0"}, {12.5, " 12.5"}, {0.35, " .35"}, {1e-5, " 1E-05"}, {-1e-5, "-1E-05"},
  };
  for (const auto& c : cases) {
    const std::string text = spaced(c.value);
    EXPECT_EQ(text, c.expected) << "value: " << c.value;
    // Reading back works because val skips the leading blank and accepts a number that begins with
    // its point. The -0.0 row passes as well, since 0 and -0.0 compare equal.
    EXPECT_EQ(val(text), c.value) << "read back: \"" << text << "\"";
  }
  // Fifteen digits: the text reads back as the 15-digit number, as the plain form does.
  EXPECT_EQ(spaced(1.0 / 3), " .333333333333333");
  EXPECT_EQ(val(spaced(1.0 / 3)), 0.333333333333333);
}

// Same sign place as spaced, but the zero before the point stays: 0.53 gives " 0.53".
TEST(MessageNumber, SignPlaceAndZeroBeforePoint) {
  const StrCase cases[] = {
      {0.53, " 0.53"}, {12, " 12"}, {-3, "-3"}, {-0.25, "-0.25"}, {0, " 0"}, {1e-5, " 1E-05"},
  };
  for (const auto& c : cases) EXPECT_EQ(messageNumber(c.value), c.expected) << c.value;
}

struct RoundCase {
  double value;
  int decimals;
  double expected;
};

// Only values stored exactly halfway are ties: 0.125 goes to the even 0.12. 2.675 and 1.005 are
// stored slightly below what they show, so they go down to 2.67 and 1.0 as ordinary rounding, and
// 0.135 is stored slightly above and goes up.
TEST(RoundHalfEven, TiesGoToEvenOnTheDoubleValue) {
  const RoundCase cases[] = {
      {0.125, 2, 0.12},   {0.135, 2, 0.14},   {2.5, 0, 2},          {3.5, 0, 4},
      {-2.5, 0, -2},      {2.675, 2, 2.67},   {1.005, 2, 1.0},      {-0.125, 2, -0.12},
      {-2.675, 2, -2.67}, {-0.135, 2, -0.14}, {12.3456, 3, 12.346}, {7, 2, 7},
      {0.5, 0, 0},        {1.5, 0, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(roundHalfEven(c.value, c.decimals), c.expected)
        << c.value << " to " << c.decimals << " decimals";
  }
}

TEST(RoundHalfEven, RoundedValueWritesShortText) {
  EXPECT_EQ(str(roundHalfEven(0.125, 2)), "0.12");
  EXPECT_EQ(str(roundHalfEven(2.675, 2)), "2.67");
  EXPECT_EQ(str(roundHalfEven(10.0 / 3, 2)), "3.33");
  EXPECT_EQ(str(roundHalfEven(2.0 / 3, 4)), "0.6667");
  EXPECT_EQ(str(roundHalfEven(1234.5, 0)), "1234");
}

// A finite argument can throw too: 1e308 is a valid double, but a hundred times it is not, so
// callers have to expect NonFinite for very large values.
TEST(RoundHalfEven, NonFiniteOrOverflowingThrows) {
  EXPECT_THROW(roundHalfEven(kInf, 2), NonFinite);
  EXPECT_THROW(roundHalfEven(kNaN, 2), NonFinite);
  EXPECT_THROW(roundHalfEven(1e308, 2), NonFinite);
}

struct FormatCase {
  double value;
  std::string pattern;
  std::string expected;
};

// The rule here differs on purpose from roundHalfEven: 2.675 gives 2.68 and 1.005 gives 1.01,
// because the decimal digits decide and not the stored binary value. Swapping one function for the
// other changes last digits. Large values are written out in full, 1e20 included, never with an
// exponent.
TEST(Format, HalfAwayFromZeroOnDecimalDigits) {
  const FormatCase cases[] = {
      {0.125, "0.00", "0.13"},
      {-0.125, "0.00", "-0.13"},
      {0, "0.00", "0.00"},
      {2, "0.0", "2.0"},
      {0.5, "0.00000000", "0.50000000"},
      {1234.5, "0.00", "1234.50"},
      {2.675, "0.00", "2.68"},
      {1.005, "0.00", "1.01"},
      {9.995, "0.00", "10.00"},
      {0.005, "0.00", "0.01"},
      {0.0005, "0.00", "0.00"},
      {1.0 / 3, "0.00000000", "0.33333333"},
      {2.5, "0", "3"},
      {-2.5, "0", "-3"},
      {-1234.56, "0.0", "-1234.6"},
      {1e20, "0.00", "100000000000000000000.00"},
      // A negative that rounds to zero loses its sign.
      {-0.001, "0.00", "0.00"},
      {-0.0, "0.0", "0.0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(format(c.value, c.pattern), c.expected) << c.value << " as " << c.pattern;
  }
}

// A bad pattern and a bad value raise different types, so a handler for NonFinite won't catch a
// mistake in the pattern.
TEST(Format, RejectsNonFiniteAndUnknownPatterns) {
  EXPECT_THROW(format(kInf, "0.00"), NonFinite);
  EXPECT_THROW(format(kNaN, "0.00"), NonFinite);
  EXPECT_THROW(format(1, "#.##"), std::invalid_argument);
  EXPECT_THROW(format(1, ""), std::invalid_argument);
}

// Floor moves negatives away from zero: -1.5 gives -2, where a cast to int would give -1.
TEST(WholeNumbers, IntPartIsTheFloor) {
  EXPECT_EQ(intPart(2.9), 2);
  EXPECT_EQ(intPart(-1.5), -2);
  EXPECT_EQ(intPart(-2.0), -2);
}

TEST(WholeNumbers, RoundWholeTiesToEven) {
  // The lowest int is spelled -2147483647 - 1 because the literal 2147483648 doesn't fit an int
  // and would take a wider type.
  const std::pair<double, int> cases[] = {
      {2.5, 2},
      {3.5, 4},
      {-2.5, -2},
      {2.4, 2},
      {2.6, 3},
      {-0.4, 0},
      {2147483647.0, 2147483647},
      {-2147483648.0, -2147483647 - 1},
  };
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(roundWhole(value), expected) << "value: " << value;
  }
}

// The range applies to the rounded result, so a value just inside the limit can still be refused
// when rounding carries it over.
TEST(WholeNumbers, RoundWholeOutOfRangeThrows) {
  EXPECT_THROW(roundWhole(1e20), NonFinite);
  EXPECT_THROW(roundWhole(2147483648.0), NonFinite);
  EXPECT_THROW(roundWhole(2147483647.5), NonFinite);  // ties to the even 2147483648
  EXPECT_THROW(roundWhole(-2147483649.0), NonFinite);
  EXPECT_THROW(roundWhole(kInf), NonFinite);
  EXPECT_THROW(roundWhole(kNaN), NonFinite);
}

// Testing the divisor for zero wouldn't be enough: 1e308 / 1e-10 overflows with an ordinary
// divisor, so the quotient itself has to be finite.
TEST(CheckedArithmetic, ThrowsInsteadOfInfOrNaN) {
  EXPECT_THROW(checkedDiv(1, 0), NonFinite);
  EXPECT_THROW(checkedDiv(0, 0), NonFinite);
  EXPECT_THROW(checkedDiv(1e308, 1e-10), NonFinite);
  EXPECT_THROW(checkedSqrt(-1), NonFinite);
  EXPECT_THROW(checkedSqrt(kNaN), NonFinite);
  EXPECT_THROW(checkedSqrt(kInf), NonFinite);
  EXPECT_THROW(finite(kInf), NonFinite);
  EXPECT_THROW(finite(kNaN), NonFinite);
  EXPECT_THROW(finite(std::pow(10.0, 400)), NonFinite);
}

TEST(CheckedArithmetic, FiniteResultsPassThrough) {
  EXPECT_EQ(checkedDiv(1, 4), 0.25);
  EXPECT_EQ(checkedSqrt(2.25), 1.5);
  EXPECT_EQ(checkedSqrt(0), 0);
  EXPECT_EQ(finite(-3.5), -3.5);
}

// Blanks around the number are allowed but not inside it: "1 000" is refused here and read as 1000
// by val. A number beyond the double range gives nullopt, where val throws.
TEST(StrictNumber, WholeTextMustBeOneNumber) {
  const std::pair<std::string, std::optional<double>> cases[] = {
      {" 12.5 ", 12.5},
      {"-3", -3.0},
      {"16", 16.0},
      {"+5", 5.0},
      {"1e3", 1000.0},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"12a", std::nullopt},
      {"1e400", std::nullopt},
      {"1 000", std::nullopt},
      {"-", std::nullopt},
      {".", std::nullopt},
      {"1e", std::nullopt},
      {"1,5", 1.5},
      {"1,5,3", std::nullopt},
      {",5", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(strictNumber(text), expected) << "text: \"" << text << "\"";
  }
}

// Whether the lenient read finds a number at all: what reads as 0 for want of one holds none.
TEST(HoldsNumber, TheLenientReadFindsADigit) {
  const std::pair<std::string, bool> cases[] = {
      {"0", true},       {"12.5", true},  {"-3", true},  {".5", true},    {"12 t", true},
      {"1 2,5", true},   {"&H1F", true},  {"&O7", true}, {"", false},     {"   ", false},
      {"Text31", false}, {"five", false}, {"-", false},  {".", false},    {",5", false},
      {"&H", false},     {"&HG1", false}, {"e5", false}, {"t 12", false},
  };
  for (const auto& [text, holds] : cases) {
    EXPECT_EQ(holdsNumber(text), holds) << "text: \"" << text << "\"";
    // The converse isn't tested because it doesn't hold: "0" also reads as 0 and does hold a
    // number. That is why a caller can't use val alone to tell the two apart.
    if (!holds) {
      EXPECT_EQ(val(text), 0) << "text: \"" << text << "\"";
    }
  }
}

}  // namespace
}  // namespace model

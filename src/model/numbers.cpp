#include "model/numbers.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <system_error>

#include "model/errors.h"

namespace model {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isExponentLetter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

// Digit value in the given radix, or -1. Only ASCII counts: digits of other scripts end a number.
int digitValue(char c, int radix) {
  int v = -1;
  if (c >= '0' && c <= '9') {
    v = c - '0';
  } else if (c >= 'A' && c <= 'F') {
    v = c - 'A' + 10;
  } else if (c >= 'a' && c <= 'f') {
    v = c - 'a' + 10;
  }
  return v < radix ? v : -1;
}

std::string tooLarge(std::string_view text) {
  return "The number is too large: " + std::string(text);
}

// A decimal number split into its parts; the exponent saturates so that absurd exponents
// still decide overflow or underflow correctly.
struct Decimal {
  bool negative = false;
  std::string intDigits;
  std::string fracDigits;
  std::int64_t exponent = 0;
};

constexpr std::int64_t kExponentCap = 1'000'000'000'000;

// Reads the decimal grammar from `s` starting at `pos`; returns false when no mantissa digit was
// read. `pos` ends just after the last character that belongs to the number.
bool readDecimal(std::string_view s, std::size_t& pos, Decimal& out) {
  std::size_t i = pos;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    out.negative = s[i] == '-';
    ++i;
  }
  while (i < s.size() && isDigit(s[i])) out.intDigits += s[i++];
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && isDigit(s[i])) out.fracDigits += s[i++];
  }
  if (out.intDigits.empty() && out.fracDigits.empty()) return false;
  pos = i;
  if (i < s.size() && isExponentLetter(s[i])) {
    std::size_t j = i + 1;
    bool expNegative = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
      expNegative = s[j] == '-';
      ++j;
    }
    if (j < s.size() && isDigit(s[j])) {
      std::int64_t e = 0;
      while (j < s.size() && isDigit(s[j])) {
        if (e < kExponentCap) e = e * 10 + (s[j] - '0');
        ++j;
      }
      out.exponent = expNegative ? -e : e;
      pos = j;
    }
  }
  return true;
}

enum class Range { Ok, Overflow };

// Converts without going through the C locale. Underflow gives 0; overflow is reported.
Range toDouble(const Decimal& d, double& value) {
  std::size_t intStart = d.intDigits.find_first_not_of('0');
  std::size_t fracStart = d.fracDigits.find_first_not_of('0');
  if (intStart == std::string::npos && fracStart == std::string::npos) {
    value = 0.0;
    return Range::Ok;
  }
  // Decimal exponent of the leading significant digit.
  std::int64_t magnitude = d.exponent;
  if (intStart != std::string::npos) {
    magnitude += static_cast<std::int64_t>(d.intDigits.size() - intStart) - 1;
  } else {
    magnitude -= static_cast<std::int64_t>(fracStart) + 1;
  }
  if (magnitude > 400) return Range::Overflow;
  if (magnitude < -400) {
    value = 0.0;
    return Range::Ok;
  }
  std::string text = d.intDigits.empty() ? "0" : d.intDigits;
  if (!d.fracDigits.empty()) text += "." + d.fracDigits;
  text += "e" + std::to_string(d.exponent);
  double parsed = 0.0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  (void)ptr;
  if (ec == std::errc::result_out_of_range) {
    if (magnitude > 0) return Range::Overflow;
    parsed = 0.0;
  } else if (ec != std::errc() || !std::isfinite(parsed)) {
    return Range::Overflow;
  }
  value = d.negative ? -parsed : parsed;
  return Range::Ok;
}

// &H: four hex digits or fewer are a 16-bit two's-complement value, five to eight a 32-bit one,
// counted as written. &O has no digit rule of its own, so it goes by value: up to 0xFFFF is
// 16-bit (&O177777 is -1), up to 0xFFFFFFFF 32-bit.
double readRadix(std::string_view s, int radix, std::string_view original) {
  std::uint64_t value = 0;
  std::size_t count = 0;
  for (char c : s) {
    int v = digitValue(c, radix);
    if (v < 0) break;
    ++count;
    value = value * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(v);
    if ((radix == 16 && count > 8) || value > 0xFFFFFFFFu) throw NonFinite(tooLarge(original));
  }
  bool sixteenBit = radix == 16 ? count <= 4 : value <= 0xFFFFu;
  if (sixteenBit) return static_cast<double>(static_cast<std::int16_t>(value));
  return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
}

void requireFinite(double x, const char* what) {
  if (!std::isfinite(x)) throw NonFinite(what);
}

// The 15 significant digits of |x| (x finite and non-zero) and the decimal exponent of the first.
void significantDigits(double x, std::string& digits, int& exponent) {
  char buf[64];
  auto [end, ec] =
      std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
  (void)ec;
  std::string_view s(buf, static_cast<std::size_t>(end - buf));
  std::size_t e = s.find('e');
  digits.assign(1, s[0]);
  digits.append(s.substr(2, e - 2));
  exponent = 0;
  std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exponent);
}

// Nearest whole number to the exact product x * scale, ties to even. The product is judged
// before it is rounded to a double: 2.675 * 100 rounds to the double 267.5, yet the stored 2.675
// lies below the half, so it must go down. Exact for scales up to 1E22 (powers of ten that are
// doubles); independent of the floating-point environment's rounding mode.
double nearestEvenOfProduct(double x, double scale, double scaled) {
  double error = std::fma(x, scale, -scaled);  // x * scale - scaled, exactly
  double fl = std::floor(scaled);
  double diff = scaled - fl;
  bool up = diff > 0.5;
  if (diff == 0.5) up = error > 0.0 || (error == 0.0 && std::fmod(fl, 2.0) != 0.0);
  return up ? fl + 1.0 : fl;
}

}  // namespace

namespace {

// Engineers who write a decimal comma mean a decimal point: "12,5" is 12.5, not 12.
void commaAsPoint(std::string& s) {
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  for (std::size_t i = 1; i + 1 < s.size(); ++i)
    if (s[i] == ',' && digit(s[i - 1]) && digit(s[i + 1])) {
      s[i] = '.';
      return;
    }
}

// The text as the lenient read sees it: no blanks, tabs or line feeds, a decimal comma as a point.
std::string lenientText(std::string_view text) {
  std::string s;
  s.reserve(text.size());
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n') s += c;
  }
  commaAsPoint(s);
  return s;
}

// The radix of an &H or &O prefix; 0 when the text has none.
int radixPrefix(std::string_view s) {
  if (s.size() < 2 || s[0] != '&') return 0;
  if (s[1] == 'H' || s[1] == 'h') return 16;
  if (s[1] == 'O' || s[1] == 'o') return 8;
  return 0;
}

}  // namespace

double val(std::string_view text) {
  const std::string s = lenientText(text);
  if (const int radix = radixPrefix(s))
    return readRadix(std::string_view(s).substr(2), radix, text);
  Decimal d;
  std::size_t pos = 0;
  if (!readDecimal(s, pos, d)) return 0.0;
  double value = 0.0;
  if (toDouble(d, value) == Range::Overflow) throw NonFinite(tooLarge(text));
  return value;
}

bool holdsNumber(std::string_view text) {
  const std::string s = lenientText(text);
  if (const int radix = radixPrefix(s)) return s.size() > 2 && digitValue(s[2], radix) >= 0;
  Decimal d;
  std::size_t pos = 0;
  return readDecimal(s, pos, d);
}

std::optional<double> strictNumber(std::string_view text) {
  std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::nullopt;
  std::size_t last = text.find_last_not_of(" \t");
  std::string s(text.substr(first, last - first + 1));
  commaAsPoint(s);
  Decimal d;
  std::size_t pos = 0;
  if (!readDecimal(s, pos, d) || pos != s.size()) return std::nullopt;
  double value = 0.0;
  if (toDouble(d, value) == Range::Overflow) return std::nullopt;
  return value;
}

std::string str(double x) {
  requireFinite(x, "A result is not a finite number");
  if (x == 0.0) return "0";
  std::string digits;
  int exponent = 0;
  significantDigits(x, digits, exponent);
  digits.erase(digits.find_last_not_of('0') + 1);

  std::string out = x < 0 ? "-" : "";
  if (exponent >= -4 && exponent < 15) {
    if (exponent < 0) {
      out += "0.";
      out.append(static_cast<std::size_t>(-exponent - 1), '0');
      out += digits;
    } else {
      std::size_t intLen = static_cast<std::size_t>(exponent) + 1;
      if (digits.size() <= intLen) {
        out += digits;
        out.append(intLen - digits.size(), '0');
      } else {
        out += digits.substr(0, intLen);
        out += '.';
        out += digits.substr(intLen);
      }
    }
    return out;
  }
  out += digits[0];
  if (digits.size() > 1) {
    out += '.';
    out += digits.substr(1);
  }
  out += exponent < 0 ? "E-" : "E+";
  std::string e = std::to_string(std::abs(exponent));
  if (e.size() < 2) e.insert(0, "0");
  return out + e;
}

std::string spaced(double x) {
  std::string s = str(x);
  bool negative = x < 0;
  std::size_t zero = negative ? 1 : 0;
  if (s.compare(zero, 2, "0.") == 0) s.erase(zero, 1);
  return negative ? s : " " + s;
}

std::string messageNumber(double x) {
  std::string s = str(x);
  return x < 0 ? s : " " + s;
}

double roundHalfEven(double x, int decimals) {
  requireFinite(x, "A value to round is not a finite number");
  // Powers of ten up to 1E22 are exact doubles; the table spares pow() on the common path.
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  double scale = decimals >= 0 && decimals <= 22 ? kPowers[decimals] : std::pow(10.0, decimals);
  double scaled = x * scale;
  requireFinite(scaled, "A value to round is too large");
  return nearestEvenOfProduct(x, scale, scaled) / scale;
}

std::string format(double x, std::string_view pattern) {
  std::size_t decimals = 0;
  if (pattern == "0") {
    decimals = 0;
  } else if (pattern.size() >= 3 && pattern.substr(0, 2) == "0." &&
             pattern.find_first_not_of('0', 2) == std::string_view::npos) {
    decimals = pattern.size() - 2;
  } else {
    throw std::invalid_argument("Unsupported number pattern: " + std::string(pattern));
  }
  requireFinite(x, "A value to format is not a finite number");

  // Digits of the result as a whole number of units of the last decimal place.
  std::string units = "0";
  if (x != 0.0) {
    std::string digits;
    int exponent = 0;
    significantDigits(x, digits, exponent);
    long keep = static_cast<long>(exponent) + 1 + static_cast<long>(decimals);
    if (keep >= static_cast<long>(digits.size())) {
      units = digits + std::string(static_cast<std::size_t>(keep) - digits.size(), '0');
    } else if (keep >= 0) {
      bool up = digits[static_cast<std::size_t>(keep)] >= '5';
      units = keep > 0 ? digits.substr(0, static_cast<std::size_t>(keep)) : "0";
      if (up) {
        std::size_t i = units.size();
        while (i > 0 && units[i - 1] == '9') units[--i] = '0';
        if (i == 0) {
          units.insert(0, "1");
        } else {
          ++units[i - 1];
        }
      }
    }
  }
  if (units.size() < decimals + 1) units.insert(0, decimals + 1 - units.size(), '0');
  bool allZero = units.find_first_not_of('0') == std::string::npos;

  std::string out = (x < 0 && !allZero) ? "-" : "";
  out += units.substr(0, units.size() - decimals);
  if (decimals > 0) {
    out += '.';
    out += units.substr(units.size() - decimals);
  }
  return out;
}

double intPart(double x) { return std::floor(x); }

int roundWhole(double x) {
  double r = roundHalfEven(x, 0);
  if (r < static_cast<double>(INT_MIN) || r > static_cast<double>(INT_MAX)) {
    throw NonFinite("A whole number is out of range: " + str(x));
  }
  return static_cast<int>(r);
}

double checkedDiv(double a, double b) {
  if (b == 0.0) throw NonFinite("Division by zero");
  double r = a / b;
  requireFinite(r, "A division has no finite result");
  return r;
}

double checkedSqrt(double x) {
  if (std::isnan(x) || x < 0.0) throw NonFinite("Square root of a negative number");
  double r = std::sqrt(x);
  requireFinite(r, "A square root has no finite result");
  return r;
}

double finite(double x) {
  requireFinite(x, "A result is not a finite number");
  return x;
}

}  // namespace model

#include "bolts/web_splice_calc.h"

#include <cmath>

#include "model/numbers.h"

namespace drenmak {

namespace {

constexpr double kPi = 3.1416;

bool whole(double x) { return model::intPart(x) == x; }

// Half the sum of the squared distances of `count` equal lines `pitch` apart from their middle,
// nearest first: the lines of one half, each counted once.
double halfSumOfSquares(double count, double pitch) {
  double sum = 0;
  const int half = static_cast<int>(count) / 2;
  const bool even = static_cast<int>(count) % 2 == 0;
  for (int k = 1; k <= half; ++k) {
    const double offset = even ? (k - 0.5) * pitch : k * pitch;
    sum += offset * offset;
  }
  return sum;
}

}  // namespace

SpliceRefusal spliceRefusal(const SpliceInputs& in) {
  if (in.S2 == 0 || in.S4 == 0 || in.n1 == 0 || in.n2 == 0 || in.n == 0 || in.Vu == 0)
    return SpliceRefusal::InputError;
  if (in.n1 > 5) return SpliceRefusal::TooManyColumns;
  if (in.n2 > 9) return SpliceRefusal::TooManyRows;
  if (in.n2 < 2) return SpliceRefusal::TooFewRows;
  if (in.n1 > 1 && in.S3 == 0) return SpliceRefusal::NoColumnPitch;
  if (in.n1 > 1 && in.S3 < 0) return SpliceRefusal::InputError;
  if (in.n != 1 && in.n != 2) return SpliceRefusal::PlateCount;
  // A bolt group has whole columns and rows, at least one column, and bolts of some size.
  if (!whole(in.n1) || !whole(in.n2) || in.n1 < 1 || in.d <= 0) return SpliceRefusal::InputError;
  return SpliceRefusal::None;
}

SpliceResults spliceBoltForce(const SpliceInputs& in) {
  using model::checkedDiv;
  SpliceResults r;
  r.Ab = model::roundHalfEven(kPi * std::pow(in.d / 10, 2) / 4, 2);
  const double columnTerm = in.n2 * halfSumOfSquares(in.n1, in.S3);
  const double rowTerm = in.n1 * halfSumOfSquares(in.n2, in.S2);
  r.e = in.S4 + (in.n1 - 1) / 2 * in.S3;
  const double ymax = (in.n2 - 1) / 2 * in.S2;
  r.Ip = r.Ab * (2 * columnTerm + 2 * rowTerm);
  // Both moments as magnitudes: on the side of the joint that governs they add, whatever sign
  // a typed moment carries.
  r.Tu = std::fabs(1000 * in.Vu * r.e / in.n) + std::fabs(100000 * in.Mw / in.n);
  const double fv = std::fabs(checkedDiv(1000 * in.Vu / in.n, r.Ab * in.n2 * in.n1));
  const double xmax = r.e - in.S4;
  const double fx = std::fabs(checkedDiv(xmax * r.Tu, r.Ip));
  const double fy = checkedDiv(ymax * r.Tu, r.Ip);
  r.fuv = model::checkedSqrt(std::pow(fv + fx, 2) + std::pow(fy, 2));
  r.tuv = r.Ab * r.fuv / 1000;
  return r;
}

double splicePlateHeight(double S2, double n2) { return S2 * n2; }

bool splicePlateTooTall(double height, double hb) { return hb > 0 && height > 0.75 * hb; }

}  // namespace drenmak

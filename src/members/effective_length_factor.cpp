/*
 * Finds the effective length factor of a column from the ratio of column to beam stiffness, I/L,
 * at its two joints. effectiveLength builds GA and GB from those ratios, or takes GB straight from
 * a pinned or fixed foot, then passes both to codeK and chartK, which work independently of each
 * other. Beam sums and member lengths of 0 become 1 before they divide, so a blank member does not
 * stop the calculation.
 */
#include "members/effective_length_factor.h"

#include <cmath>

#include "model/application.h"
#include "model/numbers.h"

namespace drenmak {

namespace {

constexpr double kPi = 3.1416;

// The chart equation of the sway frame; zero at the effective length factor.
double chartEquation(double GA, double GB, double K) {
  double S = GA + GB;
  // GA and GB both 0 would otherwise divide by zero below.
  if (S == 0) S = 1;
  const double x = kPi / K;
  return (GA * GB * x * x - 36) / (6 * S) - x / std::tan(x);
}

double lengthOrOne(double L) { return L == 0 ? 1 : L; }

double beamRatio(const KBeam& b, double correction) {
  const double c = std::cos(kPi * b.angle / 180);
  return model::checkedDiv(c * c * correction * b.I, lengthOrOne(b.L));
}

double columnRatio(const KColumn& c) { return model::checkedDiv(c.I, lengthOrOne(c.L)); }

// A faFy of 0.25 leaves three quarters of Fyc * Z.
double columnMoment(const KColumn& c, double Fyc) { return Fyc * (1 - c.faFy) * c.Z; }

}  // namespace

double correctionFactor(FarEnd end) {
  if (end == FarEnd::Fixed) return 0.667;
  if (end == FarEnd::Simple) return 0.5;
  return 1;
}

double chartK(double GA, double GB) {
  // 896 candidates from 1.05 to just under 10; the bound only guards the loop itself.
  model::StepBound bound("The effective length factor search did not end.", 2000);
  // Starts above K = 1, where x would be pi and tan(x) would vanish.
  double previous = chartEquation(GA, GB, 1.01);
  // The running value accumulates the steps, as the chart K has always been read.
  for (double K = 1.05; K <= 10; K += 0.01) {
    bound.step();
    const double current = chartEquation(GA, GB, K);
    // The K returned is the candidate one step after the one with the smallest |f|.
    if (std::fabs(current) > std::fabs(previous)) return K;
    previous = current;
  }
  return 0;
}

// With GA = GB = 1 this is sqrt(17.1 / 9.5), about 1.34.
double codeK(double GA, double GB) {
  const double sum = GA + GB;
  return model::checkedSqrt(model::checkedDiv(1.6 * GA * GB + 4 * sum + 7.5, sum + 7.5));
}

EffectiveLengthResult effectiveLength(const EffectiveLengthInput& in) {
  EffectiveLengthResult r;
  r.corARight = correctionFactor(in.aRight.end);
  r.corALeft = correctionFactor(in.aLeft.end);
  r.corBRight = correctionFactor(in.bRight.end);
  r.corBLeft = correctionFactor(in.bLeft.end);

  r.ratioARight = beamRatio(in.aRight, r.corARight);
  r.ratioALeft = beamRatio(in.aLeft, r.corALeft);
  r.ratioBRight = beamRatio(in.bRight, r.corBRight);
  r.ratioBLeft = beamRatio(in.bLeft, r.corBLeft);
  r.ratioAUpper = columnRatio(in.aUpper);
  r.ratioColumn = columnRatio(in.column);
  r.ratioBLower = columnRatio(in.bLower);
  r.columnL = lengthOrOne(in.column.L);

  r.sumBeamsA = r.ratioARight + r.ratioALeft;
  r.sumColumnsA = r.ratioAUpper + r.ratioColumn;
  if (r.sumBeamsA == 0) r.sumBeamsA = 1;
  r.GA = model::checkedDiv(r.sumColumnsA, r.sumBeamsA);

  const bool continuous = in.foot == ColumnFoot::Continuous;
  if (continuous) {
    r.sumBeamsB = r.ratioBRight + r.ratioBLeft;
    r.sumColumnsB = r.ratioColumn + r.ratioBLower;
  }
  // A pinned or fixed foot sets GB outright, so the members at joint B then affect neither K.
  if (in.foot == ColumnFoot::Pinned) {
    r.GB = 10;
  } else if (in.foot == ColumnFoot::Fixed) {
    r.GB = 1;
  } else {
    if (r.sumBeamsB == 0) r.sumBeamsB = 1;
    r.GB = model::checkedDiv(r.sumColumnsB, r.sumBeamsB);
  }

  if (in.jointCheck) {
    const double columnM = columnMoment(in.column, in.Fyc);
    double beamsA = in.Fyb * in.aRight.Z + in.Fyb * in.aLeft.Z;
    if (beamsA == 0) beamsA = 1;
    r.momentRatioA = model::checkedDiv(columnMoment(in.aUpper, in.Fyc) + columnM, beamsA);
    double beamsB = in.Fyb * in.bRight.Z + in.Fyb * in.bLeft.Z;
    if (beamsB == 0) beamsB = 1;
    r.momentRatioB =
        continuous ? model::checkedDiv(columnM + columnMoment(in.bLower, in.Fyc), beamsB) : 0;
  }

  r.codeK = codeK(r.GA, r.GB);
  r.chartK = chartK(r.GA, r.GB);
  return r;
}

}  // namespace drenmak

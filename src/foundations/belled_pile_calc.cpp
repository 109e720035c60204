/*
 * Computes a short pile's uplift and compression capacities, then the settlement and springs that
 * follow from them. belledPile runs the whole sequence: it screens the input, finds the critical
 * depth, works uplift, then compression, and hands the finished Qall to deformation. The helpers
 * above it hold single formulas and share nothing but the constants. An early return gives back
 * the fields filled so far, with the outcome telling how far the work got.
 */
#include "foundations/belled_pile_calc.h"

#include <cmath>

#include "model/numbers.h"

namespace drenmak {

namespace {

// These are rounded to four decimals, and kQuarterCircle is kPi / 4, so the two must change
// together.
constexpr double kPi = 3.1416;
constexpr double kQuarterCircle = 0.7854;
constexpr double kE = 2.7183;
constexpr double kConcrete = 2500;  // kgf/m3

double power(double base, double exponent) { return model::finite(std::pow(base, exponent)); }

// The bell term leaves out pi, as the method's worked weights do.
double pileWeight(const BelledPileInputs& in) {
  return kConcrete *
         ((in.Db / 4) * (in.Db / 2) * (in.Db / 2) * (1.0 / 3) + kPi * in.Ds * in.Ds * in.L / 4);
}

double upliftCoefficient(double phi) { return 0.0147 * power(kE, 0.079 * phi); }

// r is the depth ratio L / Db and t the friction tangent. With phi 30 and r 3.333, m is 0.157 and
// the factor is 1 + 1.524 * 3.464, about 6.28.
double breakoutBq(double m, double r, double t) { return 1 + (1 + m * r) * (t * 0.9 * (r * 2)); }

// Settlement and springs under Qall; the fixity depth for a straight pile in sand.
void deformation(const BelledPileInputs& in, double Ab, double As, bool fixity,
                 BelledPileResults& r) {
  // 10000 turns Ec from kgf/cm2 into kgf/m2, so sp is in metres like sb; the sum becomes
  // centimetres at the end.
  const double sp = in.L * r.Qall / (10000 * in.Ec * As);
  // Diameters and length are taken in centimetres here, giving both springs in kgf/cm so that they
  // can be combined in series.
  const double Kshaft = kPi * (100 * in.Ds) * (100 * in.Ds) / 4 * in.Ec / (100 * in.L);
  const double Kbase = kPi * (100 * in.Db) * (100 * in.Db) / 4 * in.Ks;
  r.Kint = 1 / (1 / Kbase + 1 / Kshaft);
  // The shaft's own moment of inertia, pi D^4 / 64.
  if (fixity)
    r.fixityDepth = 1.8 * power(in.Ec * (kPi * power(100 * in.Ds, 4) / 64) / in.Ks, 0.2) / 100;
  // dasSett overrides the choice by slenderness; a ratio of exactly 5 still takes 0.4125.
  const double f = in.dasSett ? 0.85 : (in.L / in.Db > 5 ? 0.375 : 0.4125);
  const double sb = f * (1 - in.mu * in.mu) * (r.Qall / Ab) * in.Db / (10000 * in.Esoil);
  r.delta = 100 * (sp + sb);
}

double headStiffness(const BelledPileInputs& in) {
  const double k = in.Ec / in.Esoil;
  const double slender = in.L / in.Ds;
  return 19 * in.Esoil * in.Ds * power(slender, 0.67) * power(k, -slender / k) / 100 / in.SF;
}

}  // namespace

BelledPileResults belledPile(const BelledPileInputs& in) {
  // The outcome starts as BadInput, so the plain returns below need not set it.
  BelledPileResults r;
  // Written as !(v > 0) so that a NaN is refused too.
  for (double v :
       {in.Ds, in.L, in.Db, in.phi, in.gamma, in.SF, in.deltaAll, in.Esoil, in.Ec, in.mu, in.Ks})
    if (!(v > 0)) return r;
  // tan of 90 degrees or more has no meaning as a friction.
  if (!(in.C >= 0) || in.phi >= 90) return r;
  if (in.eta < 60 || in.eta > 105) {
    r.outcome = PileOutcome::EtaOutOfRange;
    return r;
  }
  // Judged from the sizes, not from the belled flag: a 0.9 m shaft needs a bell of at least about
  // 1.19 m.
  const bool straight = in.Ds + 0.29 > in.Db;
  if (straight && in.belled) {
    r.outcome = PileOutcome::BellTooSmall;
    return r;
  }
  const bool sand = in.C == 0;
  const double t = std::tan(kPi * in.phi / 180);
  const double r0 = in.L / in.Db;
  const double m = upliftCoefficient(in.phi);
  const double rs = 0.7466 * power(kE, 0.0554 * in.phi);
  double rcr = rs;
  // The ratio rises with cohesion up to the cap of 7: C = 0.2 gives 4.68, and the cap is reached
  // near C = 0.413.
  if (!sand) rcr = std::min(101.9 * (in.C * 0.107) + 2.5, 7.0);
  // Set before the depth test so that a Shallow result still carries it.
  r.Lcr = in.Db * rcr;
  if (!straight && in.belled && r0 > rcr) {
    r.outcome = PileOutcome::Shallow;
    return r;
  }
  const double W = pileWeight(in);
  double Tug = 0;
  if (sand) {
    r.Bq = breakoutBq(m, r0, t);
    Tug = W + in.L * in.gamma * in.Db * in.Db * kQuarterCircle * r.Bq;
  } else {
    // Only the friction part is held at rs; the cohesion part below uses the full depth against
    // rcr.
    const double limited = r0 > rs ? rs : r0;
    r.Bq = breakoutBq(m, limited, t);
    const double a = r0 / rcr;
    // A belled pile arrives here with a at most 1, where Bc is about 9.08.
    r.Bc = 9 * ((2.0169 * a - 0.9698 * a * a) - 0.0385);
    Tug = W + in.Db * in.Db * kQuarterCircle * (in.L * in.gamma * r.Bq + 10000 * r.Bc * in.C);
  }
  // The pile's weight is inside Tug, so it is divided by the safety factor as well.
  r.Tall = Tug / in.SF;

  const double etaR = kPi * in.eta / 180;
  const double root = std::sqrt(t * t + 1) + t;
  // For phi 30 and eta 90 the root is 1.732, its square 3 and the exponential 6.13, so Nq is about
  // 18.4.
  r.Nq = model::finite(root * root * power(kE, t * (etaR * 2)));
  const double Ab = kQuarterCircle * in.Db * in.Db, As = kQuarterCircle * in.Ds * in.Ds;
  const double q = in.L * in.gamma;
  if (sand) {
    // Subtracting q leaves the net capacity, above the soil pressure already at base level.
    r.Qall = (r.Nq * q - q) * Ab / in.SF;
  } else {
    // t is above zero because phi was checked, so the division holds.
    r.Nc = (r.Nq - 1) / t;
    r.Qall = ((r.Nq * q + r.Nc * 10000 * in.C) - q) * Ab / in.SF;
  }
  deformation(in, Ab, As, straight && sand, r);
  r.Kver = headStiffness(in);
  r.Kt = (r.Tall / 1000) / in.deltaAll;
  r.Kc = (r.Qall / 1000) / in.deltaAll;
  r.outcome = PileOutcome::Done;
  return r;
}

}  // namespace drenmak

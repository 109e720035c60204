/*
 * Works a footing's seismic bearing capacity and edge pressure, the settlement an earthquake
 * causes, and the stresses that settlement limits allow. The three calculations keep no shared
 * state and can be called separately; the settlement in centimetres is the form settlementStresses
 * takes as Se. Input without a usable value gives an empty result, but a load too far off centre
 * does not: footing returns its negative factors, and outsideFooting has to be asked.
 */
#include "foundations/footing_calc.h"

#include <algorithm>
#include <cmath>

#include "model/numbers.h"

namespace drenmak {

double maxi(double a, double b) { return b >= a ? b : a; }

double min(double a, double b) { return b <= a ? b : a; }

namespace {

constexpr double kPi = 3.1416;  // the method's tables were worked with this value

double rad(double degrees) { return degrees * kPi / 180; }
double deg(double radians) { return radians * 180 / kPi; }

}  // namespace

std::optional<Footing> footing(const FootingInput& in) {
  // A footing, its soil and its depth have no negative sizes, weights or strengths.
  if (in.phi <= 0 || in.gamma <= 0 || in.B <= 0 || in.L <= 0 || in.Df <= 0 || in.c < 0)
    return std::nullopt;
  // 1 - Kv divides; Kh takes fractional powers; at 90 degrees the wedge has no cosine.
  if (in.Kv == 1 || in.Kh < 0 || in.phi >= 90) return std::nullopt;
  Footing f;
  const double tanPhi = std::tan(rad(in.phi));
  // H is Df plus the depth of the failure wedge. For phi 30, B 2 and Df 1 the exponential is 2.477
  // and the cosine 0.5, so H is about 5.95 m.
  f.H = in.Df + 0.5 * in.B * std::exp(kPi / 2 * tanPhi) / std::cos(rad(45 + in.phi / 2));
  // 10000 brings c to kgf/m2, which makes D a pure ratio of cohesion to soil weight over H.
  f.D = model::checkedDiv(10000 * in.c, f.H * in.gamma);
  // With Kh and Kv both 0 this factor and the two below are 1, which leaves the static capacity.
  f.ec = std::exp(-4.3 * model::finite(std::pow(in.Kh, 1 + f.D)));
  f.eq = (1 - in.Kv) * std::exp(-5.3 * std::pow(in.Kh, 1.2) / (1 - in.Kv));
  f.eg = (1 - 2.0 / 3.0 * in.Kv) * std::exp(-9 * std::pow(in.Kh, 1.1) / (1 - in.Kv));
  const double Kp = std::pow(std::tan(rad(45 + in.phi / 2)), 2);
  // For phi 30, Kp is 3 and Nq about 18.4, from which Nc comes to 30.1 and Ng to 15.7.
  f.Nq = Kp * std::exp(kPi * tanPhi);
  f.Nc = (f.Nq - 1) / tanPhi;
  f.Ng = (f.Nq - 1) * std::tan(rad(1.4 * in.phi));
  f.sc = 1 + 0.2 * Kp * in.B / in.L;
  f.sq = 1 + 0.1 * Kp * in.B / in.L;
  f.dc = 1 + 0.2 * std::sqrt(Kp) * in.Df / in.B;
  f.dq = 1 + 0.1 * std::sqrt(Kp) * in.Df / in.B;
  // The terms are cohesion, surcharge and soil weight, summed in kgf/m2 and divided back to
  // kgf/cm2. The weight term borrows sq and dq.
  f.quE = model::finite((10000 * in.c * f.Nc * f.sc * f.dc * f.ec +
                         in.gamma * in.Df * f.Nq * f.sq * f.dq * f.eq +
                         0.5 * in.gamma * in.B * f.Ng * f.sq * f.dq * f.eg) /
                        10000);
  // A moment's sign only says which edge is loaded: the eccentricity is its size.
  const double ex = in.P == 0 ? 0 : std::abs(in.Mx / in.P);
  // Without a vertical load the moments are ignored and both reductions stay 1.
  const double ey = in.P == 0 ? 0 : std::abs(in.My / in.P);
  if (in.cohesive) {
    // Linear in cohesive soil, by square root otherwise: ex 0.2 on B 2 gives 0.8 here and 0.684 in
    // the other branch. The factor turns negative past B / 2 here, but only past B there.
    f.Rx = 1 - 2 * ex / in.B;
    f.Ry = 1 - 2 * ey / in.L;
  } else {
    f.Rx = 1 - std::sqrt(ex / in.B);
    f.Ry = 1 - std::sqrt(ey / in.L);
  }
  f.Qae = f.quE * f.Rx * f.Ry;
  // ex against B and ey against L, as in the reductions above.
  f.qa = 1000 * in.P / (in.B * in.L) * (1 + 6 * ex / in.B + 6 * ey / in.L) / 10000;
  return f;
}

// Each factor is tested by itself, since two negative ones would multiply to a positive Qae.
bool outsideFooting(const Footing& f) { return f.Rx < 0 || f.Ry < 0; }

std::optional<double> seismicSettlement(double phi, double Kh, double Kv, double PGV, double A,
                                        double d) {
  if (Kv == 1 || A == 0) return std::nullopt;
  const double kh = Kh / (1 - Kv);
  // Must come before the power of -4 below, which has no finite value at kh = 0.
  if (kh == 0) return 0.0;
  const double psi = deg(std::atan(kh));
  // t divides in k, so phi equal to psi is turned away next.
  const double t = std::tan(rad(phi - psi));
  if (t == 0) return std::nullopt;
  const double k = 1 / t;
  const double u = std::tan(rad(d + psi));
  const double under = (1 + t * t) * (1 + k * u);
  if (under < 0) return std::nullopt;
  const double rho = deg(std::atan((std::sqrt(under) - t) / (1 + u * (t + k))));
  const double alpha = rho + (phi - psi);
  // The leading 100 turns metres into centimetres. The power of -4 makes the result very
  // sensitive: kh 0.2 with A 0.3 gives a factor of 1.5^4, about 5.06.
  const double Se =
      100 * 0.174 * (PGV * PGV / (A * 9.81)) * std::pow(kh / A, -4) * std::tan(rad(alpha));
  if (!std::isfinite(Se)) return std::nullopt;
  return Se;
}

std::optional<SettlementStresses> settlementStresses(double B, double Df, double gamma, double N,
                                                     double de, double Se) {
  if (de == 0) return std::nullopt;
  SettlementStresses s;
  // The depth factor reaches its cap when Df equals B.
  s.Fd = std::min(1 + 0.33 * Df / B, 1.33);
  // 3.28 converts B to feet. B 2, Df 1 and N 20 give 2.396 * 1.328 * 1.165, about 3.71 kgf/cm2.
  s.q25 = B > 1.22 ? 0.01 * 11.98 * N * std::pow((3.28 * B + 1) / (3.28 * B), 2) * s.Fd
                   : 0.01 * 19.16 * N * s.Fd;
  const double overburden = 0.0001 * Df * gamma;
  s.QaSt = s.q25 + overburden;
  // Se is turned into millimetres and taken out of the 25.4 mm that q25 stands for; the remainder
  // is scaled by de. Overburden is added unscaled.
  s.QaSg = s.q25 * (25.4 - 10 * Se) / de + overburden;
  return s;
}

}  // namespace drenmak

/*
 * Sizes a double-angle connection in two stages that keep no state between calls. designAngle
 * recomputes angleStress after each change of length or thickness until the ratio is at most 1,
 * then derives the rotations from the final geometry. designWelds takes the length, eccentricity
 * and centroid as plain inputs, finds the force per centimetre on each weld and turns it into
 * millimetres through weldSize. Neither stage rejects bad input, so the matching test has to run
 * first.
 */
#include "beam_connections/angle_connection_calc.h"

#include <algorithm>
#include <cmath>

#include "model/application.h"
#include "model/numbers.h"

namespace drenmak {

using model::checkedDiv;
using model::checkedSqrt;
using model::finite;

// L, t and Fy end up in divisors of angleStress; T and g appear only in numerators and may be
// zero.
bool angleInputsMissing(const AngleInputs& in) {
  for (double x : {in.P, in.k2, in.a, in.L, in.Fy, in.H, in.b, in.Fu, in.t})
    if (x == 0) return true;
  return in.a >= in.b;
}

AngleStress angleStress(const AngleInputs& in, double L, double t) {
  const double d = in.b - in.a;
  const double Fb = (in.ultimate ? 0.9 : 0.6) * in.Fy;
  const double Fv = (in.ultimate ? 0.6 : 0.4) * in.Fy;
  AngleStress s;
  s.xbar = checkedDiv(d * d, L + 2 * d);
  s.e = in.b - s.xbar;
  // Each angle bends under half the shear. The factor 2 comes from the plastic modulus t*L*L/4,
  // the 3 from the elastic t*L*L/6.
  s.fb = checkedDiv((in.ultimate ? 2 : 3) * 1000 * in.P * s.e, L * L * t);
  s.fv = checkedDiv(1000 * in.P, 2 * t * L);
  s.ft = checkedDiv(1000 * in.T, 2 * t * L);
  const double rb = checkedDiv(s.fb, Fb);
  const double rt = checkedDiv(s.ft, Fb);
  const double rv = checkedDiv(s.fv, Fv);
  double R1 = 0;
  if (in.T > 0) {
    if (!in.ultimate)
      R1 = rb + rt;
    else if (rt < 0.2)
      R1 = rb + checkedDiv(s.ft, 2 * Fb);
    else
      R1 = 8.0 / 9.0 * rb + rt;
  }
  const double R2 = in.T != 0 ? checkedDiv(checkedSqrt(3 * s.fv * s.fv + s.ft * s.ft), Fb) : 0;
  const double R3 = finite(rb * rb + rt * rt + rv * rv);
  s.f = std::max({R1, R2, R3});
  // Shear alone can govern: P=5, b=6, a=2, L=12, t=0.6, Fy=2400 and T=0 in elastic mode give
  // R3=0.524 but 1.5*rv=0.543.
  if (s.f < 1.5 * rv) s.f = 1.5 * rv;
  return s;
}

AngleDesign designAngle(const AngleInputs& in) {
  const double Lmax = angleLengthLimit(in);
  AngleDesign r;
  r.L = in.L;
  r.t = in.t;
  r.t0 = in.t;
  r.stress = angleStress(in, r.L, r.t);
  // The angle must stay within the beam: a step that would pass the limit is not taken.
  model::StepBound lengthBound(
      "No angle length within 10000 steps of 1 cm carries the shear: "
      "check the input.",
      10000);
  while (r.stress.f > 1) {
    // With Lmax=24.5 and whole lengths the search ends at 24 and thickening takes over.
    if (r.L + 1 > Lmax) {
      r.thickened = true;
      break;
    }
    lengthBound.step();
    r.L += 1;
    r.stress = angleStress(in, r.L, r.t);
  }
  if (r.thickened) {
    model::StepBound thicknessBound(
        "No angle thickness up to 2000 cm carries the shear: check the input.", 100000);
    while (r.stress.f > 1) {
      thicknessBound.step();
      r.t += 0.02;
      r.stress = angleStress(in, r.L, r.t);
    }
  }

  const double kTheta = in.ultimate ? 8 : 12;
  const double E = in.ultimate ? 2040000 : 2100000;
  const double c = in.ultimate ? 0.4 : 0.26;
  const double e = r.stress.e;
  const double g3 = finite(in.g * in.g * in.g);
  const double L3 = finite(r.L * r.L * r.L);
  const double stiff = finite(E * r.t * r.t * r.t * L3);
  const double stiff0 = finite(E * r.t0 * r.t0 * r.t0 * L3);
  r.thetaE = checkedDiv(finite(kTheta * 1000 * in.P * e * g3), stiff);
  r.thetaY = checkedDiv(finite(kTheta * (c * in.Fy) * 2 * r.L * r.t0 * e * g3), stiff);
  r.thetaU = checkedDiv(finite(kTheta * (c * in.Fu) * 2 * r.L * r.t0 * e * g3), stiff0);
  return r;
}

bool weldInputsMissing(const WeldInputs& in) {
  return in.Q == 0 || in.Fue == 0 || in.L == 0 || in.a >= in.b;
}

// The 10 turns centimetres into millimetres: a quotient of 2.99 is cut to 2 and gives 3, and zero
// force still gives 1.
int weldSize(double f, double Fw) {
  return model::roundWhole(model::intPart(checkedDiv(10 * f, Fw))) + 1;
}

WeldDesign designWelds(const WeldInputs& in) {
  WeldDesign w;
  w.Fw = (in.ultimate ? 0.31815 : 0.2121) * in.Q * in.Fue;
  const double d = in.b - in.a;
  const double L = in.L;
  const double Lw = L + 2 * d;
  // For d=4 and L=12 this is 5696/12 - 256/20 = 461.87.
  w.Ip = finite((8 * d * d * d + 6 * d * L * L + L * L * L) / 12 -
                checkedDiv(d * d * d * d, 2 * d + L));
  // Half the shear on each angle, at the eccentricity e.
  const double M = 500 * in.P * in.e;
  const double fv = checkedDiv(1000 * in.P, 2 * Lw);
  const double fx = checkedDiv(M * (L / 2), w.Ip);
  const double fy = checkedDiv(M * (d - in.xbar), w.Ip);
  const double ft = checkedDiv(1000 * in.T, 2 * Lw);
  // Taken at the end of a return, L/2 and d - xbar from the centroid, where the turning force adds
  // to the direct shear.
  w.fwa = checkedSqrt((fx + ft) * (fx + ft) + (fv + fy) * (fv + fy));
  w.DA = weldSize(w.fwa, w.Fw);

  // Elastic method for the outstanding legs: each angle turns about its own weld under half the
  // shear at the width of the leg on the support.
  const double direct = checkedDiv(1000 * in.P, 2 * L);
  const double across =
      checkedDiv(1800 * in.P * in.b, L * L) + checkedDiv(1000 * in.T, 2 * L + in.b);
  w.fwb = checkedSqrt(direct * direct + across * across);
  w.DB = weldSize(w.fwb, w.Fw);

  const double tmm = 10 * in.t;
  w.limit = tmm > 6 ? tmm : tmm - 2;
  return w;
}

}  // namespace drenmak

/*
 * Takes a link from section to verdict: checkLink turns away input the formulas cannot use, then
 * linkBeam finds capacities, length limits and stiffness and branches on the length. Each branch
 * turns the storey rotation into a link rotation and holds it against its own limit. Forces come
 * in as ton and leave as kgf.
 */
#include "bracing/link_beam_calc.h"

#include <cmath>

#include "model/numbers.h"

namespace drenmak {

namespace {
// Fy As is in kgf, hence the 1000: 2400 x 50 gives 120 ton, and Pu = 30 gives 0.25.
double axialRatio(const LinkInput& in) { return model::checkedDiv(in.Pu, in.Fy * in.As / 1000); }

double webArea(const LinkInput& in) { return (in.db - 2 * in.tf) * in.tw; }

// Taken against the unreduced plastic shear.
double rhoPrime(const LinkInput& in) {
  if (in.Vu == 0) return 0;
  return model::checkedDiv(axialRatio(in),
                           model::checkedDiv(1000 * in.Vu, 0.6 * in.Fy * webArea(in)));
}
}  // namespace

LinkRefusal checkLink(const LinkInput& in) {
  // tf, e, Pu, Vu and theta are left out because 0 is a usable value for them.
  for (double x : {in.db, in.tw, in.Fy, in.G, in.E, in.Ix, in.Zx, in.L, in.As})
    if (x == 0) return LinkRefusal::InputError;
  // Has to come before rhoPrime, which divides by the web area.
  if (in.Pu < 0 || in.db - 2 * in.tf <= 0) return LinkRefusal::InputError;
  if (axialRatio(in) > 1) return LinkRefusal::AxialOverCapacity;
  if (rhoPrime(in) > 3.8) return LinkRefusal::RhoOver;
  return LinkRefusal::None;
}

double stiffenerSpacing(double gamma, double tw, double db) {
  const double at08 = 30 * tw - db / 5, at02 = 52 * tw - db / 5;
  if (gamma >= 0.08) return at08;
  if (gamma <= 0.02) return at02;
  // Linear between the two ends: tw = 1 and db = 40 give 22 and 44 cm, and gamma = 0.05 gives 22 +
  // 11 = 33 cm.
  return at02 * (gamma - 0.08) / -0.06 + at08 * (gamma - 0.02) / 0.06;
}

LinkResult linkBeam(const LinkInput& in) {
  LinkResult r;
  r.r = axialRatio(in);
  const double Aw = webArea(in);
  // Above 0.15 Py the axial force reduces both capacities.
  const bool reduced = r.r > 0.15;
  r.Vp = reduced ? 0.6 * in.Fy * Aw * model::checkedSqrt(1 - r.r * r.r) : 0.6 * in.Fy * Aw;
  r.Mp = reduced ? in.Fy * in.Zx * (1 - r.r) / 0.85 : in.Fy * in.Zx;
  r.rho = rhoPrime(in);
  const double x16 = model::checkedDiv(1.6 * r.Mp, r.Vp);
  const double x26 = 2.6 * r.Mp / r.Vp;
  // The factor is exactly 1 at rho = 0.5, so es does not jump there; rho = 1.5 gives 0.7.
  r.es = reduced && r.rho > 0.5 ? (1.15 - 0.3 * r.rho) * x16 : x16;
  r.eb = x26;
  const double e = in.e == 0 ? r.es : in.e;
  r.e = e;
  r.Ks = model::checkedDiv(in.G * Aw, e);
  r.Kb = model::checkedDiv(12 * in.E * in.Ix, e * e * e);
  r.Ke = model::checkedDiv(r.Ks * r.Kb, r.Ks + r.Kb);
  r.Mpv = r.Vp * e / 2;

  if (e > x26) {
    r.type = LinkType::Flexural;
    r.thetaY = model::checkedDiv(2 * r.Mp / e, r.Ke * e);
    // The rotation goes through its 4-decimal field before it is used.
    const double typed = in.theta == 0 ? 0.02 * e / in.L : in.theta;
    r.theta = model::roundHalfEven(typed, 4);
    if (r.theta == 0) r.theta = 0.02 * e / in.L;
    r.gamma = r.theta * in.L / e;
    r.limitText = "0.02";
    // The extra 0.0005 absorbs the rounding of theta: e = 200 and L = 600 give 0.0067, hence gamma
    // = 0.0201.
    r.exceeded = r.gamma > 0.0205;
    // Up to 5 Mp / Vp a flexural link still needs a stiffener 1.5 bf from each end.
    r.endStiffeners = e < 5 * r.Mp / r.Vp;
  } else if (e <= x16) {
    r.type = LinkType::Shear;
    r.theta = in.theta == 0 ? 0.08 * e / in.L : in.theta;
    r.gamma = r.theta * in.L / e;
    r.stiffeners = true;
    r.S = stiffenerSpacing(r.gamma, in.tw, in.db);
    r.thetaY = model::checkedDiv(r.Vp, r.Ke * e);
    r.limitText = "0.08";
    r.exceeded = r.gamma > 0.0805;
  } else {
    r.type = LinkType::Intermediate;
    const double V = r.Vp * (e - x26) / (x16 - x26) + (2 * r.Mp / e) * (e - x16) / (x26 - x16);
    r.thetaY = model::checkedDiv(V, r.Ke * e);
    // Meets its neighbours: 0.08 at e = 1.6 Mp / Vp and 0.02 at 2.6 Mp / Vp.
    const double limit = 0.04 * (4.4 - 1.5 * e * r.Vp / r.Mp);
    r.theta = in.theta == 0 ? limit * e / in.L : in.theta;
    r.gamma = r.theta * in.L / e;
    // Both the shear link's spacing and the flexural link's pair 1.5 bf from each end.
    r.stiffeners = true;
    r.S = stiffenerSpacing(r.gamma, in.tw, in.db);
    r.endStiffeners = true;
    r.limitText = model::str(model::roundHalfEven(limit, 3));
    r.exceeded = r.gamma > limit + 0.0005;
  }
  r.deltaY = e * r.thetaY;
  return r;
}

}  // namespace drenmak

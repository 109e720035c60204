#include "column_base/stiffened_base_plate_calc.h"

#include <algorithm>
#include <cmath>

#include "column_base/base_plate_calc.h"
#include "model/errors.h"
#include "model/numbers.h"

namespace drenmak {

using model::checkedDiv;
using model::checkedSqrt;

namespace {

// The longer of two lengths over the shorter.
double ratio(double x, double y) { return x > y ? checkedDiv(x, y) : checkedDiv(y, x); }
double smaller(double x, double y) { return x > y ? y : x; }

// A four-edge panel of sides x and y under the pressure p.
double fourEdge(double x, double y, double p) {
  const double s = smaller(x, y);
  return panelCoefficient(ratio(x, y)) * p * s * s;
}

// A three-edge panel of free side x and supported side y; a short free side works as a
// cantilever.
double threeEdge(double x, double y, double p) {
  const double r = checkedDiv(x, y);
  // The cubic turns negative near r = 0.2, so short free sides must not reach it. With x = 10 and
  // y = 40, r is 0.25 and the moment 50 p.
  if (r < 0.5) return 0.5 * p * x * x;
  return threeEdgeCoefficient(r) * p * y * y;
}

// The corner triangle's load times the distance of its centroid from the diagonal, per cm of
// the diagonal.
double corner(double c, double f, double p) {
  const double s = std::sqrt(c * c + f * f);
  const double theta = std::atan(checkedDiv(f, c));
  // The corner's distance from the diagonal less 0.33 s. For c = f = 10 that is 7.07 - 4.67 =
  // 2.40, giving 8.5 p; once one overhang exceeds about 2.65 times the other, e is negative.
  const double e = c * std::sin(theta) - std::sqrt(0.33 * c * 0.33 * c + 0.33 * f * 0.33 * f);
  if (e <= 0) return 0;
  return checkedDiv(e * f * c * p / 2, s);
}

}  // namespace

double threeEdgeCoefficient(double r) {
  if (r > 2) return 0.133;
  return 0.0393 * r * r * r - 0.1945 * r * r + 0.328 * r - 0.0605;
}

bool panelInputsValid(const PanelInputs& in) {
  return in.a > 0 && in.b > 0 && in.c > 0 && in.f > 0 && in.d1 > 0 && in.d2 > 0 && in.Fy > 0;
}

PanelMoments panelMoments(const PanelInputs& in) {
  PanelMoments r;
  // The reduction needs both flags. The lower pressure reaches every panel, but psi scales M1
  // alone, which ends at 0.67 * 0.83 = 0.556 of its full value.
  const double p = in.moment && in.uplift ? 0.83 * in.q : in.q;
  const double psi = in.moment && in.uplift ? 0.67 : 1;
  r.M1 = psi * fourEdge(in.a, in.b, p);
  if (!in.moment) {
    if (in.boxPlate) {
      r.M2 = fourEdge(in.c, in.d1, p);
      r.M3 = fourEdge(in.f, in.d2, p);
    } else {
      r.M2 = std::max(threeEdge(in.c, in.d1, p), threeEdge(in.f, in.d2, p));
      r.M3 = corner(in.c, in.f, p);
    }
  } else if (in.boxPlate) {
    r.M2 = fourEdge(in.c, in.f, p);
    r.M3 = in.axisX ? fourEdge(in.f, in.d2, p) : fourEdge(in.c, in.d1, p);
  } else {
    r.M2 = std::max(0.0, in.axisX ? threeEdge(in.f, in.d2, p) : threeEdge(in.c, in.d1, p));
    r.M3 = corner(in.c, in.f, p);
  }
  r.t = bendingThickness(std::max({r.M1, r.M2, r.M3}), in.Fy);
  return r;
}

bool stiffenerInputsValid(const StiffenerInputs& in) {
  return in.B > 0 && in.tp > 0 && in.N > 0 && in.h > 0 && in.t > 0;
}

StiffenerSection stiffenerSection(const StiffenerInputs& in) {
  const double B = in.B, tp = in.tp, N = in.N, h = in.h, t = in.t;
  StiffenerSection s;
  s.y = checkedDiv(N * t * h * (h / 2 + tp) + B * tp * tp / 2, B * tp + N * t * h);
  const double dp = s.y - tp / 2, ds = tp + h / 2 - s.y;
  s.I = B * tp * tp * tp / 12 + B * tp * dp * dp + N * (t * h * ds * ds + t * h * h * h / 12);

  double yp = 0;
  for (long step = 0;; ++step) {
    if (step == kMaxPlasticAxisSteps) throw model::SearchBound(kPlasticAxisSearchText);
    yp += 0.01;
    double above, below;
    if (yp < tp) {
      above = N * t * h + B * (tp - yp);
      below = B * yp;
    } else {
      above = N * t * (tp + h - yp);
      below = N * t * (yp - tp) + B * tp;
    }
    // The negated test also ends the search when an area is NaN.
    if (!(above > below)) break;
  }
  s.yp = yp;
  if (yp < tp) {
    s.Z = N * t * h * (h / 2 + tp - yp) + std::abs(B * (tp - yp) * (tp - yp) / 2) +
          std::abs(B * yp * yp / 2);
  } else {
    const double up = h + tp - yp, down = yp - tp;
    s.Z =
        N * t * up * up / 2 + std::abs(N * t * down * down / 2) + std::abs(B * tp * (yp - tp / 2));
  }
  s.Sx = checkedDiv(s.I, tp + h - s.y);
  return s;
}

double stiffenerDesignMoment(const StiffenerInputs& in, const StiffenerSection& s, double Fy) {
  const double E = 2040000;
  const double slenderness = checkedDiv(in.h, in.t);
  const double limit = checkedSqrt(checkedDiv(E, Fy));
  double Fcr = Fy;
  // For Fy = 2400 the two limits on h / t are about 24.5 and 44.3; h / t = 30 gives Fcr = 0.90 Fy,
  // about 2160.
  if (slenderness > 1.52 * limit)
    Fcr = checkedDiv(1.52 * E, slenderness * slenderness);
  else if (slenderness > 0.84 * limit)
    Fcr = (1.43 - 0.515 * checkedDiv(slenderness, limit)) * Fy;
  return 0.9 * Fcr * s.Sx;
}

StiffenerState stiffenerState(const StiffenerInputs& in, double Fy, double V) {
  if (0.6 * Fy * in.N * in.t * in.h < V) return StiffenerState::Shear;
  // About 30.0 for Fy = 2400, above the 24.5 where Fcr starts to fall, so a Sound stiffener may
  // already have a reduced design moment.
  if (checkedDiv(in.h, in.t) > 1.03 * checkedSqrt(checkedDiv(2040000, Fy)))
    return StiffenerState::Slender;
  return StiffenerState::Sound;
}

double stiffenerWeld(const StiffenerInputs& in, const StiffenerSection& s, double V, double Fue,
                     double Qw) {
  const double Qp = in.B * in.tp * (s.y - in.tp / 2);
  const double q = checkedDiv(V * Qp, s.I * 2 * in.N);
  // The factor 10 turns cm into mm.
  return checkedDiv(10 * q, 0.707 * 0.45 * Fue * Qw);
}

}  // namespace drenmak

#include "beam_connections/seat.h"

#include <cmath>

#include "model/numbers.h"

namespace drenmak {

using model::checkedDiv;
using model::checkedSqrt;
using model::finite;

std::optional<SeatStiffener> seatStiffener(const SeatInputs& in) {
  if (in.P == 0 || in.L == 0 || in.W == 0 || in.a == 0) return std::nullopt;
  SeatStiffener s;
  s.e = in.e == 0 ? (in.W + in.a) / 2 : in.e;
  const double r = checkedDiv(in.W, in.L);
  s.ratio = r;
  s.z = 1.39 - 2.2 * r + 1.27 * std::pow(r, 2) - 0.25 * std::pow(r, 3);
  // Fy / 10 is the stress in N/mm2 of the plate slenderness limits.
  const double root = checkedSqrt(in.Fy / 10);
  const double shear = 1000 * in.P;
  const double lever = std::abs(6 * s.e - 2 * in.W);
  if (in.triangular) {
    const double theta = std::atan(in.L / in.W);
    s.angle = 180 * theta / 3.1416;
    s.t1 = r < 1 ? in.W * root / 650 : in.W * r * root / 650;
    s.t2 = checkedDiv(shear, s.z * in.Fy * 0.6 * in.W);
    s.t3 =
        checkedDiv(shear * lever, 0.6 * in.Fy * std::pow(in.W, 2) * std::pow(std::sin(theta), 2));
  } else {
    s.t1 = checkedDiv(in.W, checkedDiv(250, root));
    s.t2 = checkedDiv(shear, 0.9 * in.Fy * (in.W - in.a));
    s.t3 = checkedDiv(shear * lever, 0.9 * in.Fy * std::pow(in.W, 2));
    s.angle = 0;
  }
  // Nothing is written unless every result is a number.
  for (double x : {s.e, s.z, s.ratio, s.t1, s.t2, s.t3, s.angle}) finite(x);
  return s;
}

std::optional<SeatWeld> seatWeld(const SeatWeldInputs& in) {
  if (in.P == 0 || in.L == 0 || in.e == 0 || in.Q == 0 || in.Fue == 0) return std::nullopt;
  SeatWeld w;
  // 0.3 Fue on the throat 0.707 D.
  w.Fw = finite(0.2121 * in.Q * in.Fue);
  // Two lines L with returns of 0.2 L: centroid 0.4167 L below the top, I = 0.25 L^3, S = 0.6 L^2
  // at the top, where the moment P e gives 4 P e / (2.4 L^2) per cm beside the shear's P / (2.4 L).
  w.f = checkedDiv(1000 * in.P * checkedSqrt(std::pow(in.L, 2) + 16 * std::pow(in.e, 2)),
                   2.4 * std::pow(in.L, 2));
  const double D = checkedDiv(w.f, w.Fw);
  // A whole number of mm, one more even when 10 D is whole already.
  w.size = finite(model::intPart(10 * D) + 1);
  return w;
}

}  // namespace drenmak

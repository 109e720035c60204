/*
 * Turns section and material inputs into hours of fire resistance by two separate formulas, each
 * refusing the inputs it cannot use before it divides.
 */
#include "members/fire_calc.h"

#include <cmath>

#include "model/numbers.h"

namespace drenmak {

std::optional<double> coatedBoxRating(const CoatedBox& in) {
  const double W = in.A * 7850 / 10000;                           // kg/m
  const double D = (2 * in.tf + in.hb) * 2 * 10 + in.b * 2 * 10;  // heated perimeter, mm
  if (D <= 0 || in.A <= 0) return std::nullopt;
  return model::finite(in.h * ((W / D) * 0.672 * in.C1 + 0.039 * in.C2));
}

FilledRating filledBoxRating(const FilledBox& in) {
  using Status = FilledRating::Status;
  if (in.fc <= 0 || in.L <= 0 || in.C <= 0 || in.K <= 0 || in.a == 0 || in.D <= 0)
    return {Status::InputError, 0};
  if (in.D > 30.5) return {Status::TooWide, 0};
  // Past this test span is positive, so the division below cannot meet 0.
  if (in.K * in.L <= 1000) return {Status::ShortColumn, 0};
  const double span = 60 * (in.K * in.L - 1000);
  const double dmm = 10 * in.D;
  const double root = dmm / in.C;
  const double hours = in.a * (in.fc + 20) / span * dmm * dmm * std::sqrt(root);
  // A NaN input makes every comparison above false and is caught here.
  if (!std::isfinite(hours)) return {Status::InputError, 0};
  return {Status::Ok, hours};
}

}  // namespace drenmak

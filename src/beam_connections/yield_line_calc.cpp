#include "beam_connections/yield_line_calc.h"

#include "model/numbers.h"

namespace drenmak {

bool yieldLineInputsGiven(const YieldLineInput& in) {
  return in.a != 0 && in.b != 0 && in.c != 0 && in.L != 0 && in.Fy != 0 && in.Rn != 0;
}

YieldLineResult yieldLinePlate(const YieldLineInput& in) {
  using model::checkedDiv;
  using model::checkedSqrt;
  const double a = in.a, b = in.b, c = in.c;
  const double T = a + b + c;
  const double F4 = 4 * in.Rn * 1000;
  const double D = model::finite(
      in.Fy * checkedDiv(4 * checkedSqrt(2 * T * a * b * (a + b)) + in.L * (a + b), a * b));
  YieldLineResult r;
  r.tw = checkedSqrt(checkedDiv(F4, D));
  // The reach that minimises the load of the mechanism whose thickness is given above.
  r.u = checkedSqrt(checkedDiv(2 * T * a * b, a + b));
  return r;
}

}  // namespace drenmak

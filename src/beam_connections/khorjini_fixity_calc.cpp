/*
 * Scales the product of two powers of size ratios: Lt 15, h 30, Lb 12 and bt 10 give 0.763 * 0.674
 * * 1.030, about 0.53.
 */
#include "beam_connections/khorjini_fixity_calc.h"

#include <cmath>

#include "model/numbers.h"

namespace drenmak {

bool khorjiniInputsGiven(const KhorjiniInput& in) { return in.h != 0 && in.Lb != 0; }

double khorjiniFixityRatio(const KhorjiniInput& in) {
  const double top = model::finite(std::pow(model::checkedDiv(in.Lt, in.h), 0.569));
  const double bottom = model::finite(std::pow(model::checkedDiv(in.Lb, in.bt), 0.163));
  return bottom * (top * 0.763);
}

}  // namespace drenmak

#include "samples.h"

namespace soundness {

const std::vector<Aside>& asides() {
  static const std::vector<Aside> all{};
  return all;
}

}  // namespace soundness

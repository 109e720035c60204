#include "samples.h"

namespace soundness {

std::vector<Sample>& samples() {
  static std::vector<Sample> all;
  return all;
}

}  // namespace soundness

#include "concrete/adhesive_product.h"

namespace drenmak {

Form50::Form50(Program& program) : Form(program, "Form50", {}) {}

}  // namespace drenmak

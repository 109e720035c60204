#include "bracing/link_beam.h"

namespace drenmak {

Form43::Form43(Program& program) : Form(program, "Form43", {}) {}

}  // namespace drenmak

#include "concrete/wall_shear_amplification.h"

namespace drenmak {

Form69::Form69(Program& program) : Form(program, "Form69", {}) {}

}  // namespace drenmak

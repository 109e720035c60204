#include "concrete/slab_reinforcement.h"

namespace drenmak {

Form62::Form62(Program& program) : Form(program, "Form62", {}) {}

}  // namespace drenmak

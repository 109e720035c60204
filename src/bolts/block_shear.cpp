#include "bolts/block_shear.h"

namespace drenmak {

Form65::Form65(Program& program) : Form(program, "Form65", {}) {}

}  // namespace drenmak

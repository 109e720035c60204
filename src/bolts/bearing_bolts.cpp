#include "bolts/bearing_bolts.h"

namespace drenmak {

Form24::Form24(Program& program) : Form(program, "Form24", {}) {}

}  // namespace drenmak

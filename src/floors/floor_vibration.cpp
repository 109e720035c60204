#include "floors/floor_vibration.h"

namespace drenmak {

Form8::Form8(Program& program) : Form(program, "Form8", {}) {}

}  // namespace drenmak

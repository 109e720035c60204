#include "loads/tank_forces.h"

namespace drenmak {

Form51::Form51(Program& program) : Form(program, "Form51", {}) {}

}  // namespace drenmak

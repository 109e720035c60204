#include "loads/nonstructural_force.h"

namespace drenmak {

Form41::Form41(Program& program) : Form(program, "Form41", {}) {}

}  // namespace drenmak

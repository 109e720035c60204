#include "foundations/seismic_footing.h"

namespace drenmak {

Form7::Form7(Program& program) : Form(program, "Form7", {}) {}

}  // namespace drenmak

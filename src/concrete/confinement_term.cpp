#include "concrete/confinement_term.h"

namespace drenmak {

Form63::Form63(Program& program) : Form(program, "Form63", {}) {}

}  // namespace drenmak

#include "members/reduced_beam_section.h"

namespace drenmak {

Form56::Form56(Program& program) : Form(program, "Form56", {}) {}

}  // namespace drenmak

#include "beam_connections/splice_weld.h"

namespace drenmak {

Form74::Form74(Program& program) : Form(program, "Form74", {}) {}

}  // namespace drenmak

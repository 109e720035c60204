#include "floors/deck_formwork.h"

namespace drenmak {

Form60::Form60(Program& program) : Form(program, "Form60", {}) {}

}  // namespace drenmak

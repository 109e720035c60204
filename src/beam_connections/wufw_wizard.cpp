#include "beam_connections/wufw_wizard.h"

namespace drenmak {

Form27::Form27(Program& program) : Form(program, "Form27", {}) {}

}  // namespace drenmak

#include "foundations/subgrade_modulus.h"

namespace drenmak {

formKS::formKS(Program& program) : Form(program, "formKS", {}) {}

}  // namespace drenmak

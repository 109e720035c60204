#include "foundations/subgrade_modulus.h"

#include "app/foundation_menu.h"

namespace drenmak {

formKS::formKS(Program& program) : Form(program, "formKS", {.caption = "Ks.Dyn"}) {
  onUnload = [this] { app().form54().show(); };
}

}  // namespace drenmak

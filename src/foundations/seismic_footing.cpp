#include "foundations/seismic_footing.h"

#include "app/foundation_menu.h"

namespace drenmak {

Form7::Form7(Program& program) : Form(program, "Form7", {.caption = "AL-KarniI & Richards"}) {
  onUnload = [this] { app().form54().show(); };
}

}  // namespace drenmak

#include "foundations/belled_pile.h"

#include "app/foundation_menu.h"

namespace drenmak {

Form55::Form55(Program& program)
    : Form(program, "Form55",
           {.caption =
                "Shallow Belled Pile - Meyerhof & Adams (1968) - Janbu (1976) - Das (1980)"}) {
  onUnload = [this] { app().form54().show(); };
}

}  // namespace drenmak

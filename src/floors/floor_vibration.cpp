#include "floors/floor_vibration.h"

#include "app/main_menu.h"
#include "floors/composite_beam.h"

namespace drenmak {

Form8::Form8(Program& program) : Form(program, "Form8", {.caption = "Floor Vibration"}) {
  // Opened from the composite floor beam, that dialog simply stays in front.
  onUnload = [this] {
    if (!app().form22().visible()) app().form4().show();
  };
}

}  // namespace drenmak

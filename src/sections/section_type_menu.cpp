#include "sections/section_type_menu.h"

#include "app/main_menu.h"
#include "app/sketch.h"

namespace drenmak {

namespace {

// A cross in a frame, in pixels of the image.
Sketch closeCross() {
  Sketch s(16, 14);
  s.box(0.5, 0.5, 15.5, 13.5, 0x808080);
  s.line(4, 3, 12, 11);
  s.line(12, 3, 4, 11);
  return s;
}

}  // namespace

Form47::Form47(Program& program)
    : Form(program, "Form47",
           {.caption = "SECTIONS", .width = 3420, .height = 3735, .back = model::kWhite}) {
  registerPicture(kClosePicture, closeCross());
  // The close picture only hides the menu; closing the window unloads it.
  Image2.onClick = [this] {
    app().form4().show();
    hide();
  };
  onUnload = [this] {
    app().form4().show();
    hide();
  };
}

}  // namespace drenmak

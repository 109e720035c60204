#pragma once

#include "app/form.h"

namespace drenmak {

class Form37 final : public Form {
 public:
  explicit Form37(Program& program);

  // The lower-plate panel of the eccentric-brace road, shown by the eccentric-brace menu.
  model::PictureBox Picture2{
      *this,
      "Picture2",
      {.visible = false, .left = 120, .top = 120, .width = 4335, .height = 2655}};
  // "1" when the eccentric-brace menu opened the dialog, "0" from the main menu.
  model::TextBox Text14{
      *this, "Text14",
      model::Props{
          .text = "0", .visible = false, .left = 120, .top = 120, .width = 495, .height = 285}
          .inside(Picture2)};
};

}  // namespace drenmak

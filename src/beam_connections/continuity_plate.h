#pragma once

#include "app/form.h"

namespace drenmak {

class Form10 final : public Form {
 public:
  explicit Form10(Program& program);

  // "1" when the connection menu opened the dialog: closing it then shows the menu again.
  model::TextBox Text30{
      *this, "Text30", {.visible = false, .left = 120, .top = 120, .width = 615, .height = 285}};
};

}  // namespace drenmak

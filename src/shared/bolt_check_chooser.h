#pragma once

#include "app/form.h"

namespace drenmak {

class Form18 final : public Form {
 public:
  explicit Form18(Program& program);

  // The third choice, to the end-plate designer: never visible; the main menu enables it and
  // the calculators that open the dialog disable it.
  model::OptionButton Option2{*this,
                              "Option2",
                              {.caption = "اتصالات و وصله فلنجي",
                               .visible = false,
                               .left = 240,
                               .top = 1080,
                               .width = 3000,
                               .height = 300,
                               .rightToLeft = true,
                               .font = "Tahoma",
                               .fontSize = 8.25}};
};

}  // namespace drenmak

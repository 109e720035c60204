#pragma once

#include "app/form.h"

namespace drenmak {

// The section type menu: a borderless white dialog, left through its close picture.
class Form47 final : public Form {
 public:
  explicit Form47(Program& program);

  static constexpr const char* kClosePicture = "sections.close";

  model::Label Label1{*this,
                      "Label1",
                      {.caption = "SECTIONS",
                       .back = model::kWhite,
                       .left = 120,
                       .top = 120,
                       .width = 1095,
                       .height = 255}};
  model::Image Image2{
      *this,
      "Image2",
      {.left = 3120, .top = 120, .width = 240, .height = 210, .picture = kClosePicture}};
};

}  // namespace drenmak

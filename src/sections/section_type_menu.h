/*
 * Declares a fixed-size form whose controls are members built in place, each registering with the
 * form under its own name. The nine buttons sit inside Picture1 and differ only in number, picture
 * and tip, so a single macro lays them out. A click ends in choose(), which calls the two other
 * private methods.
 */
#pragma once

#include "app/form.h"
#include "sections/section_pictures.h"

namespace drenmak {

// The section type menu: nine arrangement buttons; the chosen one sets the builder up, tells
// the family picker its code and the families that fit, and opens the picker.
class Form47 final : public Form {
 public:
  explicit Form47(Program& program);

  model::Label Label1{*this,
                      "Label1",
                      {.caption = "SECTIONS",
                       .back = model::kWhite,
                       .left = 120,
                       .top = 120,
                       .width = 1095,
                       .height = 240}};
  model::Image Image2{*this,
                      "Image2",
                      {.left = 3120,
                       .top = 120,
                       .width = 240,
                       .height = 210,
                       .picture = closePicture(),
                       .toolTip = "Back to the main menu"}};
  model::PictureBox Picture1{
      *this, "Picture1",
      model::Props{.back = model::kWhite, .border = false}.at(20, 360, 3375, 3375)};
// The number gives picture and place, three to a row, in Picture1's coordinates. For n = 5, column
// 4 % 3 = 1 and row 4 / 3 = 1, so left and top are both 120 + 1080 = 1200.
#define DRENMAK_ARRANGEMENT(C, n, tip)                                                \
  model::CommandButton C{                                                             \
      *this, #C,                                                                      \
      model::Props{.back = model::kWhite, .picture = sectionImage(n), .toolTip = tip} \
          .at(120 + ((n)-1) % 3 * 1080, 120 + ((n)-1) / 3 * 1080, 975, 975)           \
          .inside(Picture1)}
  DRENMAK_ARRANGEMENT(Command1, 1, "One I-section with plates");
  DRENMAK_ARRANGEMENT(Command2, 2, "Two I-sections side by side under cover plates");
  DRENMAK_ARRANGEMENT(Command3, 3, "Three I-sections side by side under cover plates");
  DRENMAK_ARRANGEMENT(Command4, 4, "Two I-sections joined by a lying one, without cover plates");
  DRENMAK_ARRANGEMENT(Command5, 5, "Two I-sections joined by a lying one, with cover plates");
  DRENMAK_ARRANGEMENT(Command6, 6, "An I-section between two channels, with cover plates");
  DRENMAK_ARRANGEMENT(Command7, 7, "Box section");
  DRENMAK_ARRANGEMENT(Command8, 8, "Two channels back to back, with cover plates");
  DRENMAK_ARRANGEMENT(Command9, 9, "Two channels toe to toe, with cover plates");
#undef DRENMAK_ARRANGEMENT

 private:
  // Runs setUpBuilder and enableFamilies before the picker opens; the code is 1 to 9, as the
  // buttons give it.
  void choose(int code);
  void setUpBuilder(int code);
  void enableFamilies(int code);
};

}  // namespace drenmak

#pragma once
// The profile family picker: keeps the section type code and fills the builder's grid from the
// table of the family pressed.

#include "app/form.h"

namespace drenmak {

class Form45 final : public Form {
 public:
  explicit Form45(Program& program);

  // The fill routines: each copies one table of the section database into the builder's grid.
  void ipe();
  void inp1();
  void ipb();
  void uu();
  void box();
  void IPBi();
  void CPE();
  void CPB();

  model::Label Label1{*this,
                      "Label1",
                      {.caption = "PROFILE",
                       .back = model::kWhite,
                       .left = 120,
                       .top = 120,
                       .width = 1095,
                       .height = 255,
                       .bold = true}};
  model::Image Image2;
  model::TextBox Text1{*this, "Text1",
                       model::Props{.text = "1", .visible = false}.at(1320, 120, 420, 285)};
#define DRENMAK_FAMILY(C, cap, column, row)                                     \
  model::CommandButton C{*this, #C,                                             \
                         model::Props{.caption = cap, .back = model::kGrey}.at( \
                             120 + (column)*1080, 480 + (row)*660, 975, 540)}
  DRENMAK_FAMILY(Command2, "INP", 0, 0);
  DRENMAK_FAMILY(Command1, "IPE", 1, 0);
  DRENMAK_FAMILY(Command3, "IPB", 2, 0);
  DRENMAK_FAMILY(Command6, "IPBi", 0, 1);
  DRENMAK_FAMILY(Command8, "CPE", 1, 1);
  DRENMAK_FAMILY(Command9, "CPB", 2, 1);
  DRENMAK_FAMILY(Command4, "UNP", 0, 2);
  DRENMAK_FAMILY(Command7, "I+U", 1, 2);
  DRENMAK_FAMILY(Command5, "BOX", 2, 2);
#undef DRENMAK_FAMILY

 private:
  // `centroidColumn`: the column, past the grid's, of a channel's centroid distance e (cm).
  void fill(const char* table, int columns, int gridWidth, int colWidth, int centroidColumn = -1);
  void family(int headerImage, void (Form45::*routine)());
  void chooseBox();
  void bringUpBuilder();
};

}  // namespace drenmak

#pragma once
// The slab reinforcement calculator: the steel of one face of a slab or shell strip in one
// direction from its bending and twisting moments and membrane forces, with the reinforcement
// ratio checked against its usual limits. Reached from the concrete menu and from the concrete
// member calculator, whose steel and section it takes when it opens.

#include "app/form.h"
#include "app/layout.h"

namespace drenmak {

class Form62 final : public Form {
 public:
  explicit Form62(Program& program);

  static constexpr const char* kInputErrorText = "error in input date..!";
  static constexpr const char* kStripPicture = "slab_reinforcement.strip";
  std::string inputErrorText() const override { return kInputErrorText; }

  model::PictureBox Picture1{*this, "Picture1", picture()};
  model::TextBox Text6{*this, "Text6", row(kLayout.field(0, ""))};
  model::TextBox Text7{*this, "Text7", row(kLayout.field(1, ""))};
  model::TextBox Text8{*this, "Text8", row(kLayout.field(2, ""))};
  model::TextBox Text9{*this, "Text9", row(kLayout.field(3, ""))};
  model::TextBox Text1{*this, "Text1", row(kLayout.field(4, ""))};
  model::TextBox Text3{*this, "Text3", row(kLayout.field(5, ""))};
  model::TextBox Text2{*this, "Text2", row(kLayout.field(6, ""))};
  model::TextBox Text5{*this, "Text5", row(kLayout.field(7, ""))};
  model::CommandButton Command1{*this, "Command1", row(kLayout.wideButton(8, "Call"))};
  model::TextBox Text4{*this, "Text4", row(kLayout.field(9, ""))};
  model::TextBox Text10{*this, "Text10", row(kLayout.field(10, ""))};

  model::ControlArray<model::Label> Label1{*this,
                                           "Label1",
                                           {{0, row(kLayout.caption(0, "Fy="))},
                                            {1, row(kLayout.caption(1, "D="))},
                                            {2, row(kLayout.caption(2, "B="))},
                                            {3, row(kLayout.caption(3, "d'="))},
                                            {4, row(kLayout.caption(4, "m11="))},
                                            {5, row(kLayout.caption(5, "m12="))},
                                            {6, row(kLayout.caption(6, "f11="))},
                                            {7, row(kLayout.caption(7, "f12="))},
                                            {9, row(kLayout.caption(9, "As="))},
                                            {10, row(kLayout.caption(10, "ro="))}}};
  model::ControlArray<model::Label> Label2{*this,
                                           "Label2",
                                           {{0, row(kLayout.unit(0, "kg/cm2"))},
                                            {1, row(kLayout.unit(1, "cm"))},
                                            {2, row(kLayout.unit(2, "cm"))},
                                            {3, row(kLayout.unit(3, "cm"))},
                                            {4, row(kLayout.unit(4, "t.m"))},
                                            {5, row(kLayout.unit(5, "t.m"))},
                                            {6, row(kLayout.unit(6, "t/m"))},
                                            {7, row(kLayout.unit(7, "t/m"))},
                                            {9, row(kLayout.unit(9, "cm2"))}}};

  // Takes the concrete member calculator's steel and section, and follows them while both
  // stay open: as it opens, and again when the calculator's "Shell Reinf" shows it.
  void followMember();

 private:
  static constexpr RowLayout kLayout{
      .captionWidth = 720, .noteWidth = 0, .fieldWidth = 1200, .unitWidth = 720};
  static constexpr int kRows = 11;
  static constexpr int kPictureHeight = 1500;
  static constexpr int kTop = kLayout.margin + kPictureHeight;

  static model::Props row(model::Props p) {
    p.top += kTop;
    return p;
  }
  static model::Props picture();

  void load();
  void calculate();
};

}  // namespace drenmak

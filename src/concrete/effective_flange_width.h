#pragma once
// The effective width of the flange of a T- or C-shaped wall (Rojas et al.) from the flange
// length, the web length and the wall height. It stands alone: its result is only shown.

#include "app/form.h"
#include "app/layout.h"

namespace drenmak {

class Form72 final : public Form {
 public:
  explicit Form72(Program& program);

  static constexpr const char* kInputErrorText = "error in input data..!";
  static constexpr const char* kFigure = "effective_flange_width.plans";
  std::string inputErrorText() const override { return kInputErrorText; }

  model::PictureBox Picture1{*this, "Picture1", figure()};
  model::TextBox Text1{*this, "Text1", kLayout.field(kFirst, "300")};
  model::TextBox Text2{*this, "Text2", kLayout.field(kFirst + 1, "300")};
  model::TextBox Text3{*this, "Text3", kLayout.field(kFirst + 2, "20")};
  model::CommandButton Command1{*this, "Command1", kLayout.wideButton(kFirst + 3, "Calculate")};
  model::TextBox Text4{*this, "Text4", kLayout.field(kFirst + 4, "").withBack(model::kGrey)};

  // Captions: 0 Lf, 1 Lw, 2 Hw, 3 Beff.
  model::ControlArray<model::Label> Label1{*this,
                                           "Label1",
                                           {{0, kLayout.caption(kFirst, "Lf=")},
                                            {1, kLayout.caption(kFirst + 1, "Lw=")},
                                            {2, kLayout.caption(kFirst + 2, "Hw=")},
                                            {3, kLayout.caption(kFirst + 4, "Beff=")}}};
  // Units in the same order.
  model::ControlArray<model::Label> Label2{*this,
                                           "Label2",
                                           {{0, kLayout.unit(kFirst, "cm")},
                                            {1, kLayout.unit(kFirst + 1, "cm")},
                                            {2, kLayout.unit(kFirst + 2, "m")},
                                            {3, kLayout.unit(kFirst + 4, "cm")}}};

 private:
  static constexpr RowLayout kLayout{.captionWidth = 600, .noteWidth = 1680};
  // The figure takes the height of the first rows.
  static constexpr int kFirst = 4;
  static constexpr int kRows = kFirst + 5;

  static model::Props figure();

  void calculate();
};

}  // namespace drenmak

#pragma once
// The rigidity check of a footing strip: from its width and thickness, the concrete modulus, the
// subgrade modulus and a cracking factor, the moment of inertia, the relative stiffness factor
// beta and the greatest length for the rigid method.

#include "app/form.h"
#include "app/layout.h"

namespace drenmak {

class Form73 final : public Form {
 public:
  explicit Form73(Program& program);

  static constexpr const char* kInputErrorText = "error in input data..!";
  static constexpr const char* kFigure = "foundation_rigidity.strip";
  std::string inputErrorText() const override { return kInputErrorText; }

  model::PictureBox Picture1{*this, "Picture1", figure()};
  model::TextBox Text1{*this, "Text1", kLayout.field(kFirst, "")};
  model::TextBox Text2{*this, "Text2", kLayout.field(kFirst + 1, "")};
  model::TextBox Text3{*this, "Text3", kLayout.field(kFirst + 2, "250000")};
  model::TextBox Text4{*this, "Text4", kLayout.field(kFirst + 3, "")};
  model::TextBox Text8{*this, "Text8", kLayout.field(kFirst + 4, "1")};
  model::CommandButton Command1{*this, "Command1", kLayout.wideButton(kFirst + 5, "Calculate")};
  model::TextBox Text5{*this, "Text5", result(0)};
  model::TextBox Text6{*this, "Text6", result(1)};
  model::TextBox Text7{*this, "Text7", result(2)};

  // Captions: 0 B1, 1 h, 2 Ec, 3 Ks, 4 Mf, 5 If, 6 beta (Symbol font), 7 Lmax.
  model::ControlArray<model::Label> Label1{*this,
                                           "Label1",
                                           {{0, kLayout.caption(kFirst, "B1=")},
                                            {1, kLayout.caption(kFirst + 1, "h=")},
                                            {2, kLayout.caption(kFirst + 2, "Ec=")},
                                            {3, kLayout.caption(kFirst + 3, "Ks=")},
                                            {4, kLayout.caption(kFirst + 4, "M.f=")},
                                            {5, kLayout.caption(kResults, "If=")},
                                            {6, betaCaption()},
                                            {7, kLayout.caption(kResults + 2, "Lmax=")}}};
  // Units: 0 B1, 1 h, 2 Ec, 3 Ks, 4 If, 5 Lmax.
  model::ControlArray<model::Label> Label2{*this,
                                           "Label2",
                                           {{0, kLayout.unit(kFirst, "cm")},
                                            {1, kLayout.unit(kFirst + 1, "cm")},
                                            {2, kLayout.unit(kFirst + 2, "kgf/cm2")},
                                            {3, kLayout.unit(kFirst + 3, "kgf/cm3")},
                                            {4, kLayout.unit(kResults, "m4")},
                                            {5, kLayout.unit(kResults + 2, "m ")}}};
  // Notes: 0 of Mf, 1 of Lmax.
  model::ControlArray<model::Label> Label3{*this,
                                           "Label3",
                                           {{0, kLayout.note(kFirst + 4, "cracking factor")},
                                            {1, kLayout.note(kResults + 2, "for rigid method")}}};

 private:
  static constexpr RowLayout kLayout{.captionWidth = 720, .noteWidth = 1500};
  // The figure takes the height of the first rows.
  static constexpr int kFirst = 5;
  static constexpr int kResults = kFirst + 6;
  static constexpr int kRows = kResults + 3;

  static model::Props figure();
  static model::Props result(int row);
  static model::Props betaCaption();

  void calculate();
};

}  // namespace drenmak

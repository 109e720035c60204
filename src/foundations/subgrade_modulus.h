#pragma once
// The dynamic modulus of subgrade reaction in two steps: "Cal G" gives the shear modulus from
// the soil density, the shear-wave velocity and G/G0; "Cal Ks" turns G (computed or typed),
// Poisson's ratio and the foundation width into Ks.

#include "app/form.h"
#include "app/layout.h"

namespace drenmak {

class formKS final : public Form {
 public:
  explicit formKS(Program& program);

  static constexpr const char* kInputErrorText = "error in input data...!";
  // G/G0 reduces G0: a ratio above 1 has no meaning.
  static constexpr const char* kRatioText = "G/G0 is a reduction ratio: it must not exceed 1..!";
  std::string inputErrorText() const override { return kInputErrorText; }

  model::TextBox Text1{*this, "Text1", kLayout.field(0, "1.9")};
  model::TextBox Text2{*this, "Text2", kLayout.field(1, "")};
  model::TextBox Text3{*this, "Text3", kLayout.field(2, "0.3")};
  model::TextBox Text4{*this, "Text4", kLayout.field(3, "")};
  model::TextBox Text5{*this, "Text5", kLayout.field(4, "")};
  model::Line Line1{*this, "Line1", separator(kCalG)};
  model::CommandButton Command1{*this, "Command1", onLine(kCalG, "Cal G")};
  model::TextBox Text8{*this, "Text8", kLayout.field(kCalG + 1, "").withBack(model::kGrey)};
  model::TextBox Text6{*this, "Text6", kLayout.field(kCalG + 2, "")};
  model::Line Line2{*this, "Line2", separator(kCalKs)};
  model::CommandButton Command2{*this, "Command2", onLine(kCalKs, "Cal Ks")};
  model::TextBox Text7{*this, "Text7", kLayout.field(kCalKs + 1, "").withBack(model::kGrey)};

  // Captions: 0 gamma and 2 nu in the Symbol font; 1 Vs, 3 G/G0, 4 B, 5 G0, 6 G, 7 Ks.
  model::ControlArray<model::Label> Label1{*this,
                                           "Label1",
                                           {{0, greek(0, "g=")},
                                            {1, kLayout.caption(1, "Vs=")},
                                            {2, greek(2, "n=")},
                                            {3, kLayout.caption(3, "ratio=")},
                                            {4, kLayout.caption(4, "B=")},
                                            {5, kLayout.caption(kCalG + 1, "G0=")},
                                            {6, kLayout.caption(kCalG + 2, "G=")},
                                            {7, kLayout.caption(kCalKs + 1, "Ks=")}}};
  model::ControlArray<model::Label> Label2{*this,
                                           "Label2",
                                           {{0, kLayout.unit(0, "gr/cm3 or t/m3")},
                                            {1, kLayout.unit(1, "m/s")},
                                            {2, kLayout.unit(2, "poisson's ratio")},
                                            {3, kLayout.unit(3, "G/G0")},
                                            {4, kLayout.unit(4, "m")},
                                            {5, kLayout.unit(kCalG + 1, "Mpa")},
                                            {6, kLayout.unit(kCalG + 2, "Mpa")},
                                            {7, kLayout.unit(kCalKs + 1, "kgr/cm3 ")}}};

 private:
  static constexpr RowLayout kLayout{.captionWidth = 720, .noteWidth = 0, .unitWidth = 1560};
  static constexpr int kCalG = 5, kCalKs = kCalG + 3, kRows = kCalKs + 2;

  static model::Props greek(int row, const char* letter);
  static model::Props separator(int row);
  static model::Props onLine(int row, const char* caption);

  void calG();
  void calKs();

  // The G that Cal G wrote last since the dialog was loaded; empty when the user typed over it.
  std::string writtenG;
};

}  // namespace drenmak

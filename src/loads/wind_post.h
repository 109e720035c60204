#pragma once
// The wall post dialog: the factored moment and the required section modulus of a post simply
// supported at both ends, carrying the final facade pressure handed in by the wind load
// calculator on a strip of facade.

#include "app/form.h"
#include "app/layout.h"

namespace drenmak {

class Form58 final : public Form {
 public:
  explicit Form58(Program& program);

  // The wind-load calculator's text, for a strip width or post height not given.
  static constexpr const char* kInputErrorText = "error in input data...!";
  std::string inputErrorText() const override { return kInputErrorText; }

  // The pressure handed in, kgf/m2; it takes effect at the next press of the button.
  model::TextBox Text5{*this, "Text5", kL.field(0, "Text5").hidden()};
  model::TextBox Text1{*this, "Text1", kL.field(0, "")};
  model::TextBox Text2{*this, "Text2", kL.field(1, "")};
  model::CommandButton Command1{*this, "Command1", kL.wideButton(2, "Cal Mu, Zx")};
  model::TextBox Text3{*this, "Text3", kL.field(3, "").withBack(model::kGrey)};
  model::TextBox Text4{*this, "Text4", kL.field(4, "").withBack(model::kGrey)};

  // 0 S, 1 h, 2 Mu, 3 Zx.
  model::ControlArray<model::Label> Label1{*this,
                                           "Label1",
                                           {{0, kL.caption(0, "S=")},
                                            {1, kL.caption(1, "h=")},
                                            {2, kL.caption(3, "Mu=")},
                                            {3, kL.caption(4, "Zx=")}}};
  model::ControlArray<model::Label> Label2{*this,
                                           "Label2",
                                           {{0, kL.unit(0, "m")},
                                            {1, kL.unit(1, "m")},
                                            {2, kL.unit(3, "Ton,m")},
                                            {3, kL.unit(4, "cm3")}}};
  // 0 S, 1 h, 2 beside the button, 3 Mu, 4 Zx.
  model::ControlArray<model::Label> Label3{
      *this,
      "Label3",
      {{0, kL.note(0, "عرض  بادگير", true)},
       {1, kL.note(1, "ارتفاع وال پست (ديوار)", true)},
       {2, kL.note(2, "محاسبه بر اساس اتصال دو سر ساده", true)},
       {3, kL.note(3, "لنگر وارد بر وال پست", true)},
       {4, kL.note(4, "اساس مقطع مورد نياز وال پست", true)}}};

 private:
  static constexpr RowLayout kL{.captionWidth = 480, .noteWidth = 2520};
  static constexpr int kRows = 5;

  void calculate();
};

}  // namespace drenmak

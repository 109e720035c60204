#pragma once
// The amplification of a shear wall's design shear: from hw/lw and the storeys above the
// critical section, the flexural overstrength and dynamic factors; "OK" multiplies the wall's
// shear by their product (at most 3) and hands it back.

#include "app/form.h"
#include "app/layout.h"

namespace drenmak {

class Form69 final : public Form {
 public:
  explicit Form69(Program& program);

  static constexpr const char* kInputErrorText = "error in input data..!";
  static constexpr const char* kStoreysText = "ns < 0.00028 hwcs..!";
  static constexpr const char* kFactorText = " ضريب تشديد";
  std::string inputErrorText() const override { return kInputErrorText; }

  model::TextBox Text1{*this, "Text1", kLayout.field(0, "")};
  model::TextBox Text2{*this, "Text2", kLayout.field(1, "")};
  model::OptionButton Option1{*this, "Option1", option(0, "تحليل ديناميکي")};
  model::OptionButton Option2{*this, "Option2", option(1, "تحليل استاتيکي")};
  model::TextBox Text3{*this, "Text3", kLayout.field(3, "").withBack(model::kLightCyan)};
  model::TextBox Text4{*this, "Text4", kLayout.field(4, "").withBack(model::kGrey)};
  model::CommandButton Command1{*this, "Command1", button(0, "Calculate")};
  model::CommandButton Command2{*this, "Command2", button(1, "OK")};

  // Captions: 0 hw/lw, 1 ns, 2 and 3 the two omegas in the Symbol font.
  model::ControlArray<model::Label> Label1{*this,
                                           "Label1",
                                           {{0, kLayout.caption(0, "hw/lw=")},
                                            {1, kLayout.caption(1, "ns=")},
                                            {2, omega(3, "W=")},
                                            {3, omega(4, "w=")}}};
  // What each field is, in the same order.
  model::ControlArray<model::Label> Label2{*this,
                                           "Label2",
                                           {{0, note(0, "ارتفاع به طول ديوار")},
                                            {1, note(1, "تعداد طبقه")},
                                            {2, note(3, "ضريب اضافه مقاومت خمشي")},
                                            {3, note(4, "ضريب ديناميکي")}}};

 private:
  static constexpr RowLayout kLayout{.captionWidth = 600, .unitWidth = 2040};
  static constexpr int kRows = 6;

  static model::Props option(int place, const char* caption);
  static model::Props omega(int row, const char* letter);
  static model::Props note(int row, const char* text);
  static model::Props button(int place, const char* caption);

  void calculate();
  void amplify();
  void clearFactors();
};

}  // namespace drenmak

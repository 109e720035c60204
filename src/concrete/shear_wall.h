#pragma once
// The shear wall calculator: the in-plane shear strength of a wall with two layers of
// horizontal bars, either from a bar diameter to the design strength ("Vn Calc." ticked) or
// from a factored shear to the bar diameter it needs. It opens the amplification of the shear
// and the effective flange width.

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "app/form.h"

namespace drenmak {

class Form68 final : public Form {
 public:
  explicit Form68(Program& program);

  static constexpr const char* kInputErrorText = "error in input data..!";
  static constexpr const char* kSpacingText = " حداکثر فاصله آرماتور عرضي 35 سانتيمتر است";
  static constexpr const char* kMinimumText =
      "مقدار آرماتور محاسباتي ناچيز شده و مقدار حداقل استفاده شد";
  static constexpr const char* kDemandLimitText =
      "مقاومت برشي از مقدار حدکثر فراتر رفت و مقدار حداکثر جايگزين شد";
  static constexpr const char* kCapacityLimitText =
      "مقاومت برشي از مقدار حدکثر فراتر رفته و جايگزين شد";
  static constexpr const char* kFigure = "shear_wall.bars";
  std::string inputErrorText() const override { return kInputErrorText; }

  // Inputs.
  model::TextBox Text1{*this, "Text1", input(0, "4000")};
  model::TextBox Text2{*this, "Text2", input(1, "250")};
  model::TextBox Text3{*this, "Text3", input(2, "")};
  model::TextBox Text8{*this, "Text8", input(3, "")};
  model::TextBox Text9{*this, "Text9", input(4, "")};
  model::TextBox Text5{*this, "Text5", input(5, "")};
  model::TextBox Text6{*this, "Text6", input(6, "").disabled()};
  model::TextBox Text4{*this, "Text4", input(7, "")};
  model::TextBox Text7{*this, "Text7", input(8, "0.75")};
  model::CheckBox Check1{*this, "Check1", limitBox()};
  model::CheckBox Check2{*this, "Check2", modeBox()};

  model::CommandButton Command1{*this, "Command1", calButton()};
  model::CommandButton Command2{*this, "Command2", sideButton(0, "تشديد")};
  model::CommandButton Command3{*this, "Command3", sideButton(1, "عرض موثر")};

  // Results.
  model::TextBox Text10{*this, "Text10", result(0)};
  model::TextBox Text11{*this, "Text11", result(1)};
  model::TextBox Text12{*this, "Text12", result(2)};
  model::TextBox Text15{*this, "Text15", result(3)};
  model::TextBox Text16{*this, "Text16", result(4)};
  model::TextBox Text13{*this, "Text13", result(5)};
  // The bar grid and the ratio definitions, with the ratio written on it.
  model::PictureBox Picture1{*this, "Picture1", figure()};
  model::TextBox Text14{*this, "Text14", ratioField()};

  // Captions left of the fields: 0 Fyt, 1 f'c, 2 bw, 3 hw, 4 Lw, 5 Vu, 6 db, 7 S2, 8 Q,
  // 9 Vmax, 10 alfa, 11 Q.Vn, 12 Q.Vs, 13 Q.Vc, 14 Q.V.max, 15 dbmin, 16 the "=" of the ratio.
  model::ControlArray<model::Label> Label1{*this, "Label1", captions()};
  // Units right of the fields, in the same order; 8 is the note of Q, 9 the note of the
  // limit box, 16 the layers of the ratio.
  model::ControlArray<model::Label> Label2{*this, "Label2", units()};

  // For the amplification: the shear the user gave, also when Text5 already shows it amplified,
  // so that a second "OK" amplifies it once again from the start and not twice.
  double shearToAmplify();
  // The amplified shear of `given`, handed back into Text5 by `handBack`: a later "OK" starts
  // from `given` again.
  void takeAmplifiedShear(double given, const std::function<bool()>& handBack);

 private:
  using Labels = std::vector<std::pair<int, model::Props>>;
  static model::Props input(int row, const char* text);
  static model::Props result(int row);
  static model::Props limitBox();
  static model::Props modeBox();
  static model::Props calButton();
  static model::Props sideButton(int place, const char* caption);
  static model::Props figure();
  model::Props ratioField();
  Labels captions();
  Labels units();

  void switchMode();
  void calculate();
  void amplify();
  void inputChanged();

  // The shear the user gave before the last amplification, while Text5 shows the amplified
  // value; any other change of Text5 forgets it.
  std::optional<double> givenShear_;
  bool writingShear_ = false;
  // The bar diameter the last design wrote, until an input changes.
  std::string writtenDb_;
};

}  // namespace drenmak

#pragma once
// The deck as formwork: a trapezoidal steel deck carrying the wet concrete, its own weight and a
// construction live load over one, two or three spans. "Cal" shows the equivalent thickness of
// the floor and writes the deck's moment of inertia, its design moment strength and the ratio of
// the factored moment to it. Opened by the composite floor beam's "Deck Cal" with the beam
// spacing as span; it hands nothing back.

#include <utility>
#include <vector>

#include "app/form.h"

namespace drenmak {

class Form60 final : public Form {
 public:
  explicit Form60(Program& program);

  static constexpr const char* kInputErrorText = "error in input data...!";
  static constexpr const char* kThicknessText = " = ضخامت معادل سقف بتني";
  static constexpr const char* kPicture = "deck_formwork.profile";
  std::string inputErrorText() const override { return kInputErrorText; }

  model::PictureBox Picture1{*this, "Picture1", picture()};
  model::OptionButton Option1{*this, "Option1", option(0, "يک دهانه")};
  model::OptionButton Option2{*this, "Option2", option(1, "دو دهانه")};
  model::OptionButton Option3{*this, "Option3", option(2, "سه دهانه")};

  model::TextBox Text1{*this, "Text1", field(0, 0, "12")};
  model::TextBox Text2{*this, "Text2", field(0, 1, "12")};
  model::TextBox Text3{*this, "Text3", field(0, 2, "7.5")};
  model::TextBox Text4{*this, "Text4", field(1, 0, "6.5")};
  model::TextBox Text5{*this, "Text5", field(1, 1, "30")};
  model::TextBox Text6{*this, "Text6", field(1, 2, "0.08")};
  model::TextBox Text7{*this, "Text7", field(2, 0, "2350")};
  model::TextBox Text8{*this, "Text8", field(2, 1, "200")};
  model::TextBox Text12{*this, "Text12", field(2, 2, "100")};
  model::Line Line1{*this, "Line1", rule()};
  model::TextBox Text9{*this, "Text9", result(0)};
  model::TextBox Text11{*this, "Text11", result(1)};
  model::TextBox Text10{*this, "Text10", ratio()};
  model::CommandButton Command1{*this, "Command1", calButton()};

  // Captions and units by place: columns of three inputs, then the results row.
  model::ControlArray<model::Label> Label1{*this, "Label1", captions()};
  model::ControlArray<model::Label> Label2{*this, "Label2", units()};

 private:
  using Labels = std::vector<std::pair<int, model::Props>>;
  static model::Props picture();
  model::Props option(int row, const char* caption);
  static model::Props field(int column, int row, const char* text);
  static model::Props rule();
  static model::Props result(int column);
  static model::Props ratio();
  static model::Props calButton();
  static Labels captions();
  static Labels units();

  void followBottomFlange();
  void calculate();
};

}  // namespace drenmak

#pragma once
// The shallow pile calculator: for a short concrete pile, belled or straight, in sand or in soil
// with cohesion, the allowable uplift and compressive capacities, the elastic settlement, the
// axial springs and, for a straight pile in sand, the least depth for fixity.

#include <vector>

#include "app/form.h"

namespace drenmak {

struct BelledPileInputs;

class Form55 final : public Form {
 public:
  explicit Form55(Program& program);

  static constexpr const char* kInputErrorText = "error in input data..!";
  static constexpr const char* kEtaText = "eta must lie between 60 and 105 Deg..!";
  static constexpr const char* kBellText = "قطر صندوقچه کم است";
  static constexpr const char* kFixityText = " m =";
  static constexpr const char* kFixityNote = "حداقل عمق شمع براي گيرداري";
  static constexpr const char* kEtaHint = "( 60 < eta < 105 ) ";
  static constexpr const char* kShallowText = "روابط براي شمع سطحي صادقند";
  static constexpr const char* kBelledPicture = "belled_pile.belled";
  static constexpr const char* kStraightPicture = "belled_pile.straight";
  static constexpr model::Color kNavy = 0x800000;
  std::string inputErrorText() const override { return kInputErrorText; }

  model::PictureBox Picture1{*this, "Picture1", picture()};
  model::PictureBox Picture2{*this, "Picture2", straightPicture()};
  model::CheckBox Check2{*this, "Check2", bellBox()};

  model::Frame Frame1{*this, "Frame1", frame(0, "Inputs")};
  model::TextBox Text1{*this, "Text1", in(0, "0.9")};
  model::TextBox Text6{*this, "Text6", in(1, "1.2")};
  model::TextBox Text2{*this, "Text2", in(2, "4")};
  model::TextBox Text3{*this, "Text3", in(3, "30")};
  model::TextBox Text4{*this, "Text4", in(4, "0")};
  model::TextBox Text5{*this, "Text5", in(5, "1800")};
  model::TextBox Text22{*this, "Text22", in(6, "0.3")};
  model::TextBox Text19{*this, "Text19", in(7, "200")};
  model::TextBox Text20{*this, "Text20", concreteModulus()};
  model::TextBox Text11{*this, "Text11", in(8, "2.5").withBack(0xC0FFFF)};
  model::TextBox Text9{*this, "Text9", in(9, "4")};
  model::TextBox Text18{*this, "Text18", in(10, "90")};
  model::TextBox Text25{*this, "Text25", in(12, "6")};
  model::CommandButton Command1{*this, "Command1", side(10, "Calculate")};
  model::CheckBox Check1{*this, "Check1", side(11, "Das Sett")};
  model::Label Label15{*this, "Label15", etaHint()};

  model::Frame Frame2{*this, "Frame2", frame(1, "Outputs")};
  model::TextBox Text10{*this, "Text10", out(0)};
  model::TextBox Text7{*this, "Text7", out(1)};
  model::TextBox Text13{*this, "Text13", out(2)};
  model::TextBox Text8{*this, "Text8", out(3)};
  model::TextBox Text12{*this, "Text12", out(4)};
  model::TextBox Text14{*this, "Text14", out(5)};
  model::TextBox Text15{*this, "Text15", out(6)};
  model::TextBox Text16{*this, "Text16", out(7)};
  model::TextBox Text17{*this, "Text17", out(8)};
  model::TextBox Text21{*this, "Text21", out(9).disabled()};
  model::TextBox Text24{*this, "Text24", out(10)};
  model::TextBox Text23{*this, "Text23", out(11, 0xC0FFFF)};
  model::Line Line1{*this, "Line1", separator()};

  // Captions left of the fields, inputs then outputs; Kver's is `Label16`.
  model::ControlArray<model::Label> Label1{*this, "Label1", captions()};
  // Units; 10, 12 and 17 follow the mode.
  model::ControlArray<model::Label> Label2{*this, "Label2", units()};
  // Persian captions at the right ends, and the unit of Tug (7); 0, 7, 12, 14 and 20 follow the
  // mode.
  model::ControlArray<model::Label> Label18{*this, "Label18", notes()};
  model::Label Label16{*this, "Label16", kverCaption()};

 private:
  using Labels = std::vector<std::pair<int, model::Props>>;
  static model::Props picture();
  model::Props straightPicture();
  model::Props bellBox();
  static model::Props frame(int column, const char* caption);
  model::Props in(int row, const char* text);
  model::Props concreteModulus();
  model::Props side(int row, const char* caption);
  model::Props etaHint();
  model::Props out(int row, model::Color back = model::kGrey);
  model::Props separator();
  model::Props kverCaption();
  Labels captions();
  Labels units();
  Labels notes();

  bool belled();
  BelledPileInputs inputs();
  void switchMode();
  void clearOutputs();
  void enableUplift(bool on);
  void setShallowWarning(bool on);
  void markBell(bool tooSmall);
  // `asked`: the user pressed "Calculate" or "Das Sett"; only then do messages come up, never
  // while a field is being typed in.
  void calculate(bool asked);
  void shaftChanged();
  void bellChanged();
  void gated(model::TextBox& field, bool inRange);
};

}  // namespace drenmak

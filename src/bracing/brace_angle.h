#pragma once
// The brace angle: a storey height and a bay length give the angle of the brace to the
// horizontal in whole degrees, handed back to the brace connection dialog that asked. An X brace
// spans the whole bay, a V brace half of it.

#include "app/form.h"
#include "app/layout.h"

namespace drenmak {

class Form14 final : public Form {
 public:
  explicit Form14(Program& program);

  static constexpr const char* kInputErrorText = "error in input data...!";
  std::string inputErrorText() const override { return kInputErrorText; }

  // Who asked for this opening gets the result, even with another brace dialog on the screen;
  // Any leaves the choice to what is visible.
  enum class Caller { Any, Corner, Chevron };
  // Opened for another caller than the one it serves, the dialog loads afresh: the brace type
  // and the hidden box of the one are not the other's.
  void openFor(Caller caller);

  model::TextBox Text1{*this, "Text1", kRows.field(0, "")};
  model::TextBox Text2{*this, "Text2", kRows.field(1, "")};
  model::TextBox Text3{*this, "Text3", kRows.field(2, "").withBack(model::kGrey)};
  model::CheckBox Check1{*this, "Check1", braceBox()};
  model::Label Label8{*this, "Label8", vLabel()};
  model::CommandButton Command1{*this, "Command1", button(0, "Cal")};
  model::CommandButton Command2{*this, "Command2", button(1, "Ok")};
  model::ControlArray<model::Label> Label1{
      *this,
      "Label1",
      {{0, kRows.caption(0, "H=")}, {1, kRows.caption(1, "L=")}, {2, kRows.caption(2, "Alpha=")}}};
  model::ControlArray<model::Label> Label2{
      *this,
      "Label2",
      {{0, kRows.unit(0, "m")}, {1, kRows.unit(1, "m")}, {2, kRows.unit(2, "Deg")}}};
  model::ControlArray<model::Label> Label3{
      *this,
      "Label3",
      {{0, kRows.note(0, "ارتفاع طبقه", true)}, {1, kRows.note(1, "طول افقي دهانه", true)}}};

 private:
  static constexpr RowLayout kRows{.captionWidth = 660,
                                   .noteWidth = 1260,
                                   .buttonWidth = 900,
                                   .buttonPitch = 1080,
                                   .margin = 120,
                                   .rowStep = 405,
                                   .fieldWidth = 900,
                                   .unitWidth = 480};
  static model::Props braceBox();
  static model::Props vLabel();
  static model::Props button(int place, const char* caption);

  bool forCorner();
  void braceType();
  void calculate();
  void handBack();

  Caller caller_ = Caller::Any;
};

}  // namespace drenmak

#pragma once
// The shear capacity dialog: instead of a shear from loads, a beam-end connection or a bolt group
// may take the shear strength of the beam web. "Calc..." works it out and hands it to every
// visible dialog that asks for it, then closes.

#include "app/form.h"
#include "app/layout.h"
#include "shared/design_shear.h"

namespace drenmak {

class Form2 final : public Form {
 public:
  explicit Form2(Program& program);

  // Rows top to bottom.
  model::Label Label1{*this, "Label1", kLayout.caption(0, "Shear Area =")};
  model::TextBox Text1{*this, "Text1", kLayout.field(0, "")};
  model::Label Label2{*this, "Label2", kLayout.unit(0, "cm2")};
  model::CommandButton Command2{*this, "Command2", kLayout.button(0, 0, "Stahl")};
  model::CommandButton Command3{*this, "Command3", kLayout.button(0, 1, "PG")};
  model::Label Label3{*this, "Label3", kLayout.caption(1, "Ry (ضريب افزايش مقاومت)=")};
  model::TextBox Text3{*this, "Text3", kLayout.field(1, "1")};
  // The beam depth (cm) from the picker, for the angle designer; and the requester flag of the
  // beam connection calculator as it stood when this dialog was loaded.
  model::TextBox Text4{*this, "Text4", hiddenField(0, "Text4")};
  model::TextBox Text5{*this, "Text5", hiddenField(1, "0")};
  model::CheckBox Check2{*this, "Check2",
                         kLayout.box(2, "معادل وصله 1401", kLayout.fieldLeft(), true)};
  model::Label Label4{*this, "Label4", kLayout.caption(3, "Fy =")};
  model::TextBox Text2{*this, "Text2", kLayout.field(3, "2400")};
  model::Label Label5{*this, "Label5", kLayout.unit(3, "kgf/cm2")};
  model::CheckBox Check1{*this, "Check1", kLayout.box(4, "مقاومت نهايي  ", kLayout.fieldLeft())};
  model::Label Label6{*this, "Label6", kLayout.caption(5, "Cv.Q =")};
  model::TextBox Text6{*this, "Text6", kLayout.field(5, "1")};
  model::CommandButton Command1{*this, "Command1", kLayout.wideButton(6, "Calc...")};

 private:
  // The buttons fill the note column.
  static constexpr RowLayout kLayout{.captionWidth = 2160, .noteWidth = 2 * 840};

  static model::Props hiddenField(int place, const char* text);

  void load();
  WebShearInputs inputs();
  void calculate();

  // The angle designer.
  void modeFromForm12();
  void toForm12();
  model::Application::Handed shearInTon(model::TextBox& target);
};

}  // namespace drenmak

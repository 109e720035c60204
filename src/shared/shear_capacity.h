#pragma once
// The shear capacity dialog: instead of a shear from loads, a beam-end connection or a bolt group
// may take the shear strength of the beam web. "Calc..." works it out and hands it to every
// visible dialog that asks for it, then closes.

#include "app/form.h"

namespace drenmak {

class Form2 final : public Form {
 public:
  explicit Form2(Program& program);

  // Rows top to bottom.
  model::Label Label1{*this, "Label1", captionAt(0, "Shear Area =")};
  model::TextBox Text1{*this, "Text1", fieldAt(0, "")};
  model::Label Label2{*this, "Label2", unitAt(0, "cm2")};
  model::CommandButton Command2{*this, "Command2", buttonAt(0, 0, "Stahl")};
  model::CommandButton Command3{*this, "Command3", buttonAt(0, 1, "PG")};
  model::Label Label3{*this, "Label3", captionAt(1, "Ry (ضريب افزايش مقاومت)=")};
  model::TextBox Text3{*this, "Text3", fieldAt(1, "1")};
  // The beam depth (cm) from the picker, for the angle designer; and the requester flag of the
  // beam connection calculator as it stood when this dialog was loaded.
  model::TextBox Text4{*this, "Text4", hiddenField(0, "Text4")};
  model::TextBox Text5{*this, "Text5", hiddenField(1, "0")};
  model::CheckBox Check2{*this, "Check2", boxAt(2, "معادل وصله 1401", true)};
  model::Label Label4{*this, "Label4", captionAt(3, "Fy =")};
  model::TextBox Text2{*this, "Text2", fieldAt(3, "2400")};
  model::Label Label5{*this, "Label5", unitAt(3, "kgf/cm2")};
  model::CheckBox Check1{*this, "Check1", boxAt(4, "مقاومت نهايي  ", false)};
  model::Label Label6{*this, "Label6", captionAt(5, "Cv.Q =")};
  model::TextBox Text6{*this, "Text6", fieldAt(5, "1")};
  model::CommandButton Command1{*this, "Command1", calculateButton(6)};

 private:
  static model::Props captionAt(int row, const char* text);
  static model::Props fieldAt(int row, const char* text);
  static model::Props unitAt(int row, const char* text);
  static model::Props boxAt(int row, const char* text, bool bold);
  static model::Props buttonAt(int row, int place, const char* text);
  static model::Props calculateButton(int row);
  static model::Props hiddenField(int place, const char* text);

  void load();
  void calculate();

  // Hand-overs into dialogs whose fields are not built yet; each comment lists the writes.
  void modeFromForm12();
  void toForm12(double P);
  void toForm17(double P);
  void toForm24(double P);
};

}  // namespace drenmak

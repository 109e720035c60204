#pragma once
// The capacity-design moment dialog: from the beam that frames into a moment connection it
// works out the probable maximum moment at the plastic hinge, the shear that goes with it and
// the moment at the column face, and hands them to the first visible calculator that opened it.
// Some callers turn it into a calculator of the shear at the column face (the gravity-shear
// set-up); nothing in the dialog undoes that until it is unloaded.

#include <functional>
#include <string>
#include <vector>

#include "app/form.h"
#include "app/layout.h"
#include "shared/capacity_design.h"

namespace drenmak {

class Form3 final : public Form {
 public:
  explicit Form3(Program& program);

  static constexpr const char* kInputErrorText = "Error in input data..! ";
  static constexpr const char* kMissingDataText = " ! تمام اطلاعات قبلي بايد وارد شده باشد";
  // The plastic hinges must leave a length of beam between them.
  static constexpr const char* kHingeSpanText =
      "Error in input data..!  Ln must be greater than 2 L1 (2 Sh)";
  static constexpr const char* kMinSpliceShearText =
      "ton <--  برش تير از ضابطه جديد مبحث دهم کمتر شده است";

  std::string inputErrorText() const override { return kInputErrorText; }

  // The gravity-shear set-up, applied by a caller right after it has shown the dialog: the
  // extended end plate (with Cpr 1.4), the WUF-W wizard, and the shear-estimate chooser's short
  // form, which keeps the hinge distance and names the field only "V Gravity =".
  enum class SetUp { EndPlate, Wufw, Short };
  void applyGravityShearSetUp(SetUp kind);
  // The set-up in two parts, for a caller that hands the values over: the values (the mode,
  // and Cpr and the hinge distance where the set-up fixes them), then what is shown.
  std::vector<model::Application::Handed> gravityShearValues(SetUp kind);
  void showGravityShearSetUp(SetUp kind);

  // Rows top to bottom; the captions are those of the allowable mode.
  model::Label Label1{*this, "Label1", kLayout.caption(0, "S (Section Module) =")};
  model::TextBox Text1{*this, "Text1", kLayout.field(0, "")};
  model::Label Label2{*this, "Label2", kLayout.unit(0, "cm3")};
  model::CommandButton Command2{*this, "Command2", kLayout.button(0, 0, "Stahl")};
  model::CommandButton Command4{*this, "Command4", kLayout.button(0, 1, "PG")};
  model::CheckBox Check1{*this, "Check1", kLayout.box(1, "مقاومت نهايي 92 و 01  ", kLayout.margin)};
  model::Label Label3{*this, "Label3", kLayout.caption(2, "Fy =")};
  model::TextBox Text2{*this, "Text2", kLayout.field(2, "2400")};
  model::Label Label4{*this, "Label4", kLayout.unit(2, "kgf/cm2")};
  model::Label Label11{*this, "Label11", kLayout.caption(3, "hb=")};
  model::TextBox Text12{*this, "Text12", kLayout.field(3, "")};
  model::Label Label12{*this, "Label12", kLayout.unit(3, "cm")};
  model::Label Label14{*this, "Label14", kLayout.note(3, "ارتفاع تير", true)};
  model::Label Label15{*this, "Label15", kLayout.caption(4, "Fu=")};
  model::TextBox Text8{*this, "Text8", kLayout.field(4, "3600")};
  model::Label Label17{*this, "Label17", kLayout.unit(4, "kgf/cm2")};
  // 0 Ry, 1 alpha, 2 Cpr, 4 the note on special moment frames.
  model::ControlArray<model::Label> Label5{
      *this,
      "Label5",
      {{0, kLayout.caption(5, "Ry ( Fye به  Fy ضريب تبديل )=")},
       {1, kLayout.caption(6, "alpha (ضريب تنش مجاز خمشي)=")},
       {2, kLayout.caption(7, "Cpr (ضريب اضافه مقاومت)=")},
       {4, kLayout.note(7, "براي قاب خمشي ويژه", true)}}};
  model::TextBox Text3{*this, "Text3", kLayout.field(5, "1.15")};
  model::Label Label7{*this, "Label7", kLayout.note(5, "( Mes = 1.1 . 0.6  .Mexp )")};
  model::TextBox Text4{*this, "Text4", kLayout.field(6, "0.66")};
  model::Label Label6{*this, "Label6",
                      kLayout.note(6, "(0.6 . Mexp = 0.6 . Z . Fye = 0.6 . 1.1 . S . Fye)")};
  model::TextBox Text5{*this, "Text5", kLayout.field(7, "1.1")};
  model::CheckBox Check3{*this, "Check3",
                         kLayout.box(8, "قاب خمشي متوسط ويرايش 1401", kLayout.margin)};
  model::Label Label18{*this, "Label18", kLayout.caption(9, "Ln=")};
  model::TextBox Text10{*this, "Text10", kLayout.field(9, "500")};
  model::Label Label19{*this, "Label19", kLayout.unit(9, "cm")};
  model::Label Label24{*this, "Label24", kLayout.note(9, "طول آزاد تير - بر تا بر ستون", true)};
  model::Label Label16{*this, "Label16", kLayout.caption(10, "L1=")};
  model::TextBox Text9{*this, "Text9", kLayout.field(10, "50")};
  model::Label Label25{*this, "Label25", kLayout.unit(10, "cm")};
  model::Label Label26{*this, "Label26",
                       kLayout.note(10, "فاصله محل تشکيل مفصل پلاستيک تير از بر ستون", true)};
  model::Label Label8{*this, "Label8", kLayout.caption(11, "Vo.L1=")};
  model::TextBox Text6{*this, "Text6", kLayout.field(11, "").withBack(model::kGrey)};
  // 0 the unit of Text6, 1 the unit of Text7.
  model::ControlArray<model::Label> Label10{
      *this, "Label10", {{0, kLayout.unit(11, "Kgf.cm")}, {1, kLayout.unit(12, "Kgf.cm")}}};
  model::Label Label21{*this, "Label21", arrow(11)};
  model::CheckBox Check2{*this, "Check2", autoBox(11)};
  model::Label Label20{*this, "Label20", gravityTitle(12)};
  model::Label Label9{*this, "Label9", gravityCaption(12, "Mw=")};
  model::TextBox Text7{*this, "Text7", kLayout.field(12, "")};
  model::Label Label13{*this, "Label13", kLayout.note(12, "(Wg.L1^2/2) , Wg=بارثقلي")};
  model::Label Label22{*this, "Label22", kLayout.caption(13, "Vw=")};
  model::TextBox Text15{*this, "Text15", kLayout.field(13, "").withBack(model::kGrey)};
  model::Label Label23{*this, "Label23", kLayout.unit(13, "kg")};
  model::CommandButton Command3{*this, "Command3", gravityCalButton(13)};
  model::CommandButton Command1{*this, "Command1", calculateButton(14)};

  // The profile's other dimensions, cm and cm4, between the pickers and the calculation.
  model::TextBox Text11{*this, "Text11", hiddenField(0, "Text11")};  // web thickness tw
  model::TextBox Text13{*this, "Text13", hiddenField(1, "Text13")};  // flange thickness tf
  model::TextBox Text14{*this, "Text14", hiddenField(2, "text14")};  // flange width bf
  model::TextBox Text16{*this, "Text16", hiddenField(3, "Text16")};  // flat web depth h - 2c
  model::TextBox Text17{*this, "Text17", hiddenField(4, "Text17")};  // moment of inertia Ix

 private:
  static constexpr RowLayout kLayout{
      .captionWidth = 2760, .noteWidth = 3960, .buttonWidth = 1000, .buttonPitch = 1080};

  static model::Props gravityCalButton(int row);
  static model::Props arrow(int row);
  static model::Props autoBox(int row);
  static model::Props gravityTitle(int row);
  static model::Props gravityCaption(int row, const char* text);
  static model::Props calculateButton(int row);
  static model::Props hiddenField(int place, const char* text);

  // The values of the fields that go into the calculation or are handed on as read.
  struct Beam {
    CapacityInputs in;
    double bf = 0, hw = 0;
  };

  void switchMode();
  void strengthChanged();
  void frame1401Clicked();
  void autoHingeShear();
  void clearHingeShear();
  void spanChanged();
  void gravityCal();
  void calculate();
  // Which of the profile's thicknesses and Ix a value is worked from: one that does not need them
  // does not read them, and goes over when the beam was typed without them.
  struct Profile {
    bool tw, tf, Ix;  // all false when not named
  };
  CapacityInputs readInputs(Profile profile);
  Beam readBeam();
  bool ultimate() { return Check1.value() == 1; }

  // One per calculator served by "Calculate..", in the order they are tested; each hands back
  // that calculator's fields as they are built. False when nothing could be handed over.
  void toForm1(const Beam& b);
  void toForm17();
  void toForm24();
  bool toForm27(const CapacityResults& r);
  void toForm32();
  void toForm19(const CapacityResults& r);
  // A result rounded to 2 decimals, worked out afresh from this dialog's fields and the parts of
  // the profile it needs (the web moment, the minimum splice shear).
  model::Application::Handed result(model::TextBox& target,
                                    std::function<double(const CapacityResults&)> value,
                                    Profile profile = {});
  static model::Application::Handed asRead(model::TextBox& target, model::TextBox& source);
  void backInto(model::Dialog& calculator, std::vector<model::Application::Handed> values);
  void warnMinSpliceShear(const CapacityResults& r);
};

}  // namespace drenmak

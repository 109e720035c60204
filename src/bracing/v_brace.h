/*
 * Declares the dialog's controls as members that build themselves: each takes the form, a name and
 * a Props that a layout helper makes from a row or place. Inputs sit in one frame, results in a
 * second, and the pictures stand to the right of both. The private methods carry the work:
 * gussetInputs gathers a VGussetInput, the structure that vGusset sizes the plate from, and
 * beamForcesNow yields the forces of one loading case at a time.
 */
#pragma once
// The V brace connection: the gusset plate where the two braces of a V or inverted-V bay meet
// the beam at mid-span, each brace a pair of channels. The dialog always works in ultimate mode;
// the brace forces go on to the beam connection forces sheet and the bolt checks.

#include "app/form.h"
#include "app/layout.h"

namespace drenmak {

// Named only, which is enough to declare methods returning these types by value; code that defines
// or calls those methods needs the full definitions.
struct VGussetInput;
struct VBeamForces;

// Members are initialised in the order they are declared, whatever their names. A frame therefore
// has to stand above the controls placed inside it, as Frame1 does above the fields that in()
// builds.
class Form9 final : public Form {
 public:
  explicit Form9(Program& program);

  static constexpr const char* kInputErrorText = "error in input data...!";
  // Matches the WeldOverFlange refusal, which is tested before any sizing. Equal sizes pass: an 8
  // mm weld on an 8 mm flange is accepted, 9 mm is not.
  static constexpr const char* kWeldOverFlangeText =
      " !بعد جوش مهاربنداز ضخامت بال مهاربند بيشتر شده است ";
  // The plate thickness is a result, so this can be judged only after sizing. VGusset gives t in
  // cm but the weld is in mm: 0.8 cm is 8 mm.
  static constexpr const char* kThinPlateText = " !بعد جوش مهاربند از ضخامت ورق بيشتر شده است";
  std::string inputErrorText() const override { return kInputErrorText; }

  // ---- inputs
  model::Frame Frame1{*this, "Frame1", inputFrame()};
  // The number passed to in() sets the row, not the number in the name: Text2 is on row 0 and
  // Text1 on row 1.
  model::TextBox Text2{*this, "Text2", in(0, "2400")};
  model::TextBox Text1{*this, "Text1", in(1, "")};
  model::TextBox Text9{*this, "Text9", in(2, "")};
  model::TextBox Text7{*this, "Text7", in(3, "")};
  model::TextBox Text3{*this, "Text3", in(4, "0.75")};
  // Shares row 4 with Text3, starting at the unit column.
  model::CheckBox Check4{*this, "Check4", kIn.box(4, "1401", kIn.unitLeft()).inside(Frame1)};
  model::TextBox Text4{*this, "Text4", in(5, "4200")};
  model::OptionButton Option1{*this, "Option1", electrode(0, "E60")};
  model::OptionButton Option2{*this, "Option2", electrode(1, "E70")};
  model::TextBox Text18{*this, "Text18", in(6, "")};
  model::TextBox Text21{*this, "Text21", in(7, "")};
  model::TextBox Text10{*this, "Text10", in(8, "1.15")};
  model::TextBox Text15{*this, "Text15", in(9, "2100000")};
  model::TextBox Text28{*this, "Text28", in(10, "0.65")};
  model::TextBox Text17{*this, "Text17", in(11, "")};
  model::TextBox Text20{*this, "Text20", in(12, "8")};
  model::CheckBox Check2{*this, "Check2", modeBox()};
  model::Frame Frame3{*this, "Frame3", beamForcesFrame()};
  model::CheckBox Check3{*this, "Check3", vBox()};
  model::CommandButton Command5{*this, "Command5", beamForcesButton()};
  model::CommandButton Command2{*this, "Command2", aid(0, "Alpha Cal")};
  model::CommandButton Command3{*this, "Command3", aid(1, "Stahl")};
  model::CommandButton Command4{*this, "Command4", aid(2, "Cal Fcre")};
  model::CommandButton Command1{*this, "Command1", calculateButton()};
  // Hidden carriers of the brace angle dialog: storey height and bay length (m).
  model::TextBox Text23{*this, "Text23", model::Props{}.hidden().inside(Frame1)};
  model::TextBox Text27{*this, "Text27", model::Props{}.hidden().inside(Frame1)};
  model::ControlArray<model::Label> Label1{*this, "Label1", inputCaptions()};
  model::ControlArray<model::Label> Label2{*this, "Label2", inputUnits()};
  model::ControlArray<model::Label> Label3{*this, "Label3", inputNotes()};

  // ---- outputs
  model::Frame Frame2{*this, "Frame2", outputFrame()};
  model::TextBox Text5{*this, "Text5", out(0)};
  model::TextBox Text26{*this, "Text26", out(1)};
  model::TextBox Text12{*this, "Text12", out(2)};
  model::TextBox Text11{*this, "Text11", out(3)};
  model::TextBox Text8{*this, "Text8", out(4)};
  model::TextBox Text6{*this, "Text6", out(5)};
  model::TextBox Text22{*this, "Text22", out(6)};
  model::TextBox Text14{*this, "Text14", out(7)};
  model::TextBox Text16{*this, "Text16", out(8)};
  model::TextBox Text13{*this, "Text13", out(9)};
  model::CommandButton Command6{*this, "Command6", boltsButton()};
  // The hand-over code for the bolt chooser: 1 this dialog, 2 and 3 the forces sheet's boxes.
  model::TextBox Text29{*this, "Text29", model::Props{}.hidden().inside(Frame2)};
  model::ControlArray<model::Label> Label4{*this, "Label4", outputLabels()};

  // ---- pictures: the inverted V, the V over it, and the notes
  model::PictureBox Picture2{*this, "Picture2", drawing(kChevronPicture)};
  // Starts hidden so that the inverted V shows first; only one of the two drawings can be seen in
  // this place.
  model::PictureBox Picture3{*this, "Picture3", drawing(kVPicture).hidden()};
  model::PictureBox Picture1{*this, "Picture1", notesPicture()};
  model::ControlArray<model::Label> Label5{*this, "Label5", notes()};

 private:
  static constexpr const char* kChevronPicture = "Form9.Picture2";
  static constexpr const char* kVPicture = "Form9.Picture3";
  static constexpr RowLayout kIn{.captionWidth = 900,
                                 .noteWidth = 2300,
                                 .margin = 240,
                                 .rowStep = 375,
                                 .fieldWidth = 900,
                                 .unitWidth = 780};
  // The text fields use rows 0 to 12, which leaves 13 to 18 for the rest of the frame.
  static constexpr int kInRows = 19;
  static constexpr RowLayout kOut{.captionWidth = 600,
                                  .noteWidth = 2200,
                                  .margin = 240,
                                  .rowStep = 375,
                                  .fieldWidth = 900,
                                  .unitWidth = 1000};
  static constexpr int kOutRows = 12;
  // Positions are chained: if kIn.width() grows by 100, the results and, through kPicLeft, the
  // pictures move right by 100.
  static constexpr int kOutLeft = 120 + kIn.width() + 120;
  static constexpr int kPicLeft = kOutLeft + kOut.width() + 120, kPicWidth = 3900;

  model::Props in(int row, const char* text) { return kIn.field(row, text).inside(Frame1); }
  model::Props electrode(int place, const char* caption);
  model::Props modeBox();
  model::Props vBox();
  model::Props beamForcesButton();
  model::Props aid(int place, const char* caption);
  model::Props calculateButton();
  model::Props out(int row);
  model::Props boltsButton();
  // Static because it runs for the first control, before any other member exists to refer to.
  static model::Props inputFrame();
  model::Props beamForcesFrame();
  static model::Props outputFrame();
  static model::Props drawing(const char* picture);
  static model::Props notesPicture();
  std::vector<std::pair<int, model::Props>> inputCaptions();
  std::vector<std::pair<int, model::Props>> inputUnits();
  std::vector<std::pair<int, model::Props>> inputNotes();
  std::vector<std::pair<int, model::Props>> outputLabels();
  std::vector<std::pair<int, model::Props>> notes();

  void load();
  void ultimateMode();
  void calFcre();
  // Units differ by field: A in cm2, B and Hb in cm, D and tf in mm, alpha in degrees. A beam
  // depth of 0 is accepted, while 0 in any other number is refused.
  VGussetInput gussetInputs();
  // vGusset requires input that vGussetRefusal accepts, and still throws when a search passes its
  // bound or the geometry gives no finite number.
  void calculate();
  // The hidden carriers hold metres, whereas the gusset calculation works in cm: 4.5 m is 450 cm.
  double braceLength();
  VBeamForces beamForcesNow(bool compression);
  void beamForces();
  void bolts();
};

}  // namespace drenmak

/*
 * Builds a dialog whose window consists of its control members: their default initialisers get
 * position and text from layout helpers, which also put them inside a frame or picture. Numbers
 * typed at the left are gathered by inputs() into one CornerGussetInput, the argument of both
 * general() and square(). The two results have separate output frames, Frame4 and Frame2, each
 * with its own four force fields and two bolt buttons for the next step. Members are constructed
 * in declaration order, so each container stands ahead of its contents.
 */
#pragma once
// The corner brace connection: the welded gusset plate that joins a brace of two channels to a
// beam-column corner or to a column base. "Calculate" draws the general outline, or a rectangle
// for braces inside the square-plate window; the interface forces go on to the bolt checks.
// The dialog always works in ultimate mode.

#include "app/form.h"
#include "app/layout.h"

namespace drenmak {

// Incomplete types are enough here for a return type, a parameter and a pointer to member. Code
// that defines or calls those methods needs the full definitions.
struct CornerGussetInput;
struct CornerBeamForcesInput;
struct CornerBeamForces;

// Default member initialisers see the whole class, which is why the public controls can use kIn,
// kOut and the private helpers declared far below them.
class Form6 final : public Form {
 public:
  explicit Form6(Program& program);

  static constexpr const char* kInputErrorText = "error in input data...!";
  // Fits a beam depth of exactly zero: generalGussetRefusal reports BeamDepth for it unless the
  // column base is chosen, while a negative depth already fails as plain Input.
  static constexpr const char* kBeamDepthText = "error in input data...! Hb=0";
  // The calculation cuts the brace weld leg to whole millimetres before comparing it with the
  // flange: 8.9 counts as 8 and passes a flange of 8, while 9 is refused. A leg of 0.9 becomes 0
  // and is refused as Input instead.
  static constexpr const char* kWeldOverFlangeText =
      " !بعد جوش مهاربند از ضخامت بال بيشتر شده است ";
  static constexpr const char* kWindowText = "زواياي کم و زياد براي ورق مربعي درست وارد نشده اند";
  // Some outline lengths of generalGusset are differences and may fall below zero. With Ag = 30,
  // L6 = 5 and L1 = 40, L2 is 30 + 5 - 40 = -5, an inward length and not an error.
  static constexpr const char* kNegativeText = "اعداد منفي يعني مقادير به سمت داخل ورق هستند";
  // generalGusset tries whole legs from 4 mm up to D2max and leaves D2 empty when none carries the
  // edge forces; a D2max of 3 tries none at all. squareGusset has no such outcome: it enlarges the
  // plate by 1 cm each way and tries again.
  static constexpr const char* kPlateWeldText = " بعدجوش حداکثر جوابگو نيست";
  std::string inputErrorText() const override { return kInputErrorText; }

  // ---- inputs
  model::Frame Frame1{*this, "Frame1", inputFrame()};
  model::TextBox Text2{*this, "Text2", in(0, "2400")};
  model::TextBox Text1{*this, "Text1", in(1, "")};
  model::TextBox Text3{*this, "Text3", in(2, "0.75")};
  // Stands in the unit column of row 2, beside Text3, so a unit label on that row would overlap
  // it.
  model::CheckBox Check5{*this, "Check5", kIn.box(2, "1401", kIn.unitLeft()).inside(Frame1)};
  model::TextBox Text4{*this, "Text4", in(3, "4200")};
  model::OptionButton Option1{*this, "Option1", electrode(0, "E60")};
  model::OptionButton Option2{*this, "Option2", electrode(1, "E70")};
  model::TextBox Text7{*this, "Text7", in(4, "")};
  model::TextBox Text24{*this, "Text24", in(5, "")};
  model::TextBox Text25{*this, "Text25", in(6, "")};
  // Occupies the same row 6 as Text25, so only one of the two can be shown at a time. The labels
  // must switch with them: Label20 and Label21 belong to this box, Label59 and Label60 to the
  // other.
  model::TextBox Text9{*this, "Text9", in(6, "0").hidden()};
  model::TextBox Text27{*this, "Text27", in(7, "1.15")};
  model::TextBox Text29{*this, "Text29", in(8, "")};
  model::TextBox Text10{*this, "Text10", in(9, "")};
  model::TextBox Text15{*this, "Text15", in(10, "2100000")};
  model::TextBox Text31{*this, "Text31", in(11, "").withBack(model::kWhite)};
  model::TextBox Text17{*this, "Text17", in(12, "")};
  model::TextBox Text20{*this, "Text20", in(13, "10")};
  model::TextBox Text28{*this, "Text28", in(14, "10").withBack(model::kWhite)};
  model::TextBox Text60{*this, "Text60", in(15, "0.6")};
  model::CheckBox Check2{*this, "Check2", modeBox(16, "مقاومت نهايي 92و01", model::kRed)};
  model::CheckBox Check1{*this, "Check1", modeBox(17, "اتصال به کف ستون", model::kDefaultColor)};
  model::Frame Frame3{*this, "Frame3", beamForcesFrame()};
  model::CheckBox Check4{*this, "Check4", corner(0, " Vکنج فشاري ")};
  model::CheckBox Check3{*this, "Check3", corner(1, " Vکنج کششي")};
  model::CommandButton Command5{*this, "Command5", beamFcButton()};
  model::CommandButton Command2{*this, "Command2", aid(0, "Stahl")};
  model::CommandButton Command3{*this, "Command3", aid(1, "P - Cal")};
  model::CommandButton Command4{*this, "Command4", aid(2, "Alpha Cal")};
  model::CommandButton Command6{*this, "Command6", aid(3, "Bolt")};
  model::CommandButton Command1{*this, "Command1", calculateButton()};
  // Hidden carriers: storey height (m), X-brace flag, hand-over code for the bolt chooser.
  model::TextBox Text30{*this, "Text30", model::Props{}.hidden().inside(Frame1)};
  model::TextBox Text36{*this, "Text36", model::Props{.text = "0"}.hidden().inside(Frame1)};
  model::TextBox Text61{*this, "Text61", model::Props{}.hidden().inside(Frame1)};
  // 0.. the captions of the input rows; Label20 and Label21 are those of the column-base Hb.
  model::ControlArray<model::Label> Label1{*this, "Label1", inputCaptions()};
  model::ControlArray<model::Label> Label2{*this, "Label2", inputUnits()};
  model::ControlArray<model::Label> Label3{*this, "Label3", inputNotes()};
  // The 1 is the element's index in the array, so neither this array nor Label60 has an element 0.
  model::ControlArray<model::Label> Label59{
      *this, "Label59", {{1, kIn.caption(6, "Hb=").inside(Frame1)}}};
  model::ControlArray<model::Label> Label60{
      *this, "Label60", {{1, kIn.unit(6, "cm").inside(Frame1)}}};
  model::Label Label20{*this, "Label20", kIn.caption(6, "Hb=").hidden().inside(Frame1)};
  model::Label Label21{*this, "Label21", kIn.unit(6, "cm").hidden().inside(Frame1)};

  // ---- square-plate outputs
  model::Frame Frame2{*this, "Frame2", outputFrame()};
  model::TextBox Text5{*this, "Text5", out2(0)};
  model::TextBox Text12{*this, "Text12", out2(1)};
  model::TextBox Text11{*this, "Text11", out2(2)};
  model::TextBox Text26{*this, "Text26", out2(3)};
  model::TextBox Text8{*this, "Text8", out2(4)};
  model::TextBox Text6{*this, "Text6", out2(5)};
  model::TextBox Text14{*this, "Text14", out2(6)};
  model::TextBox Text16{*this, "Text16", out2(7)};
  model::TextBox Text13{*this, "Text13", out2(8)};
  model::TextBox Text23{*this, "Text23", out2(9)};
  model::Label Label56{*this, "Label56", kOut.note(0, "تنش مجاز جوش ", true).inside(Frame2)};
  model::TextBox Text37{*this, "Text37", force(Frame2, kSquareForceRow, 0)};
  model::TextBox Text38{*this, "Text38", force(Frame2, kSquareForceRow, 1)};
  model::TextBox Text39{*this, "Text39", force(Frame2, kSquareForceRow + 1, 0)};
  model::TextBox Text40{*this, "Text40", force(Frame2, kSquareForceRow + 1, 1)};
  // Starts disabled together with Command8, whereas the matching pair in Frame4 starts enabled.
  // The two frames therefore need separate handling when buttons are switched.
  model::CommandButton Command7{*this, "Command7",
                                boltButton(Frame2, kSquareForceRow + 2, 0, "Col Bolts").disabled()};
  model::CommandButton Command8{
      *this, "Command8", boltButton(Frame2, kSquareForceRow + 2, 1, "Beam Bolts").disabled()};
  // The lever radius and arms, whole numbers; "Beam Fc" reads them.
  model::TextBox Text33{*this, "Text33", model::Props{}.hidden().inside(Frame2)};
  model::TextBox Text34{*this, "Text34", model::Props{}.hidden().inside(Frame2)};
  model::TextBox Text35{*this, "Text35", model::Props{}.hidden().inside(Frame2)};
  model::ControlArray<model::Label> Label4{*this, "Label4", squareLabels()};

  // ---- general outputs, over the square-plate ones
  model::Frame Frame4{*this, "Frame4", generalFrame()};
  model::TextBox Text41{*this, "Text41", out4(0)};
  model::TextBox Text42{*this, "Text42", out4(1)};
  model::TextBox Text43{*this, "Text43", out4(2)};
  model::TextBox Text44{*this, "Text44", out4(3)};
  model::TextBox Text45{*this, "Text45", out4(4)};
  model::TextBox Text46{*this, "Text46", out4(5)};
  model::TextBox Text47{*this, "Text47", out4(6)};
  model::TextBox Text48{*this, "Text48", out4(7)};
  model::TextBox Text49{*this, "Text49", out4(8)};
  model::TextBox Text50{*this, "Text50", out4(9)};
  model::TextBox Text51{*this, "Text51", out4(10)};
  model::TextBox Text52{*this, "Text52", out4(11)};
  model::TextBox Text53{*this, "Text53", out4(12)};
  model::TextBox Text54{*this, "Text54", force(Frame4, kGeneralForceRow, 0)};
  model::TextBox Text55{*this, "Text55", force(Frame4, kGeneralForceRow, 1)};
  model::TextBox Text56{*this, "Text56", force(Frame4, kGeneralForceRow + 1, 0)};
  model::TextBox Text57{*this, "Text57", force(Frame4, kGeneralForceRow + 1, 1)};
  model::CommandButton Command9{*this, "Command9",
                                boltButton(Frame4, kGeneralForceRow + 2, 0, "Col Bolts")};
  model::CommandButton Command10{*this, "Command10",
                                 boltButton(Frame4, kGeneralForceRow + 2, 1, "Beam Bolts")};
  model::ControlArray<model::Label> Label5{*this, "Label5", generalLabels()};

  // ---- pictures
  model::PictureBox Picture1{*this, "Picture1", stressPicture()};
  // A caption and its field are tied only by the row number: row 0 joins Label44 to Text19, and
  // row 1 joins Label45 to Text18. Move both or neither.
  model::Label Label44{*this, "Label44", inPicture(0, "Fa(kgf/cm2)=")};
  model::TextBox Text19{*this, "Text19", pictureField(0)};
  model::Label Label45{*this, "Label45", inPicture(1, "KL/r (plate)=")};
  model::TextBox Text18{*this, "Text18", pictureField(1)};
  model::Label Label46{*this, "Label46", pictureNote()};
  model::PictureBox Picture3{*this, "Picture3", baseDrawing()};
  model::PictureBox Picture4{*this, "Picture4", generalDrawing()};
  model::PictureBox Picture2{*this, "Picture2", notesPicture()};
  // Lower and upper angle of the square-plate window, in degrees. With the initial 40 and 50, a
  // brace at 45 lies inside the window and one at 30 lies outside.
  model::TextBox Text58{*this, "Text58", windowField(0, "40")};
  model::TextBox Text59{*this, "Text59", windowField(1, "50")};
  // The square-plate window note, in pieces around its two bounds, and the legends.
  model::ControlArray<model::Label> Label42{*this, "Label42", notes()};

  // Dialog-level state: both survive closing and opening the dialog.
  bool beamForcesAvailable() const { return beamForcesFlag_; }
  bool kEdited() const { return kEdited_; }

 private:
  // Designated initialisers have to follow the field order of RowLayout, and fields left out keep
  // its defaults.
  static constexpr RowLayout kIn{.captionWidth = 1200,
                                 .noteWidth = 2300,
                                 .margin = 240,
                                 .rowStep = 375,
                                 .fieldWidth = 900,
                                 .unitWidth = 780};
  static constexpr int kInRows = 22;
  static constexpr RowLayout kOut{.captionWidth = 700,
                                  .noteWidth = 2500,
                                  .buttonWidth = 1300,
                                  .buttonPitch = 1500,
                                  .margin = 240,
                                  .rowStep = 375,
                                  .fieldWidth = 900,
                                  .unitWidth = 600};
  // Force fields take two rows and the bolt buttons the row after them: 11 to 13 in Frame2 and 14
  // to 16 in Frame4. The last used row is thus 16, which makes kOutRows 17. Results end at rows 9
  // and 12, leaving one row free above each force block.
  static constexpr int kSquareForceRow = 11, kGeneralForceRow = 14, kOutRows = 17;
  // Each left edge adds up the block before it and the gaps of 120, so widening kIn or kOut shifts
  // everything to its right. Unlike the control initialisers, these constants can use only what is
  // declared above them, so both layouts must come first.
  static constexpr int kOutLeft = 120 + kIn.width() + 120;
  static constexpr int kPicLeft = kOutLeft + kOut.width() + 120, kPicWidth = 3900;

  model::Props in(int row, const char* text) { return kIn.field(row, text).inside(Frame1); }
  model::Props electrode(int place, const char* caption);
  model::Props modeBox(int row, const char* caption, model::Color fore);
  model::Props corner(int place, const char* caption);
  model::Props aid(int place, const char* caption);
  model::Props out2(int row);
  model::Props out4(int row);
  model::Props force(model::Frame& frame, int row, int place);
  model::Props boltButton(model::Frame& frame, int row, int place, const char* caption);
  model::Props inPicture(int row, const char* caption);
  model::Props pictureField(int row);
  model::Props pictureNote();
  model::Props windowField(int place, const char* text);
  // Static helpers cannot name a member as container; those that put a control inside a particular
  // frame or picture of this dialog are ordinary methods.
  static model::Props inputFrame();
  model::Props beamForcesFrame();
  model::Props beamFcButton();
  model::Props calculateButton();
  static model::Props outputFrame();
  model::Props generalFrame();
  static model::Props stressPicture();
  model::Props baseDrawing();
  static model::Props generalDrawing();
  static model::Props notesPicture();
  std::vector<std::pair<int, model::Props>> inputCaptions();
  std::vector<std::pair<int, model::Props>> inputUnits();
  std::vector<std::pair<int, model::Props>> inputNotes();
  // Holds bare pointers and copies no text, so the strings must outlive the row; literals do.
  struct OutputRow {
    const char *caption, *unit, *note;
  };
  // One builder serves both frames. forceRow must be the constant used for that frame's force
  // fields, or captions and boxes drift apart.
  std::vector<std::pair<int, model::Props>> outputLabels(model::Frame& frame,
                                                         const std::vector<OutputRow>& rows,
                                                         int forceRow, const char* heading);
  std::vector<std::pair<int, model::Props>> squareLabels();
  std::vector<std::pair<int, model::Props>> generalLabels();
  std::vector<std::pair<int, model::Props>> notes();

  void load();
  void ultimateMode();
  void braceTension();
  void columnBase();
  void calculate();
  // Units are mixed on purpose to match CornerGussetInput: Pc and Pt in tons, weld legs and flange
  // in mm, depths in cm. The calculation multiplies the tons by 1000 itself, so converting here
  // would count the factor twice.
  CornerGussetInput inputs();
  // generalGusset relies on generalGussetRefusal having passed, which guarantees positive
  // strengths and an angle between 0 and 90. Even then it can throw model::NonFinite or
  // model::SearchBound.
  void general(const CornerGussetInput& in);
  // Works on its own copy, so changes to it do not reach the caller. squareGusset ignores Pt and
  // derives its tension as 2 A1 Fy Ry: 2 x 10 x 2400 x 1.15 = 55200 kgf.
  void square(CornerGussetInput in);
  void enableBeamForces();
  double braceLength();
  void pCal();
  // The pointer to member selects which double of CornerBeamForces is meant, so one method can
  // serve several forces.
  CornerBeamForcesInput beamForcesInput(double CornerBeamForces::*force);
  void sheetCaptions(Form31& sheet);
  void cornerChanged();
  void beamForces();
  void bolts(const char* code);
  // The roles swap between the edges: shear is the vertical force on the column edge but the
  // horizontal one on the beam edge, and tension is the other of the pair. Both parameters have
  // the same type, so the compiler will not notice a wrong order.
  void squareBolts(model::TextBox& shear, model::TextBox& tension);

  bool beamForcesFlag_ = false;
  // A calculation has run in this opening: only then does the lever radius hold a number, and
  // the remembered beam-forces availability may enable "Beam Fc" again.
  bool kEdited_ = false;
};

}  // namespace drenmak

/*
 * Builds the dialog from control members and declares the handlers that turn its boxes into inputs
 * for the two designs. The class keeps no numbers apart from the boxes: calculateAngles reads the
 * input boxes, runs designAngle and writes the result boxes, and calculateWelds takes the length,
 * eccentricity and centroid back from those results. The angle design therefore has to run first;
 * the weld button starts disabled and is enabled once the angle inputs pass their test. Positions
 * come from the row layouts and constants at the end of the class, so a new row needs the matching
 * row count raised.
 */
#pragma once
// The angle connection: a simple shear connection of a beam web to a column by a pair of
// angles. "Calulate..!" lengthens (and, at the length limit, thickens) the angles until their
// stress ratio is at most 1 and reports their rotations; "Calculate" sizes the welds of the
// leg on the beam web (A) and of the outstanding legs (B). Opened by the web-angle box of the
// beam connection calculator; "P cal" asks the P dialogs for the shear.

#include "app/form.h"
#include "app/layout.h"

namespace drenmak {

// Members are constructed in declaration order, so a frame has to stand above the controls placed
// inside it. The layout constants may follow them, because default member initialisers see the
// whole class.
class Form12 final : public Form {
 public:
  // The controls exist before the body runs; the body then registers the picture and attaches the
  // handlers. Text9, Text14 and Text16[0] are listed as results of the angle calculation and again
  // as inputs of the weld calculation.
  explicit Form12(Program& program);

  static constexpr const char* kInputErrorText = "error in input data...!";
  // Shown before any search when the starting length exceeds H - 2k: with H=30 and 2k=5, 25 passes
  // and 26 stops the design.
  static constexpr const char* kLengthLimitText = " L > Lmax . .! (H-2k)";
  // Shown when the length limit was reached with the stress ratio still above 1. The results are
  // filled in all the same, with the thickness found in Text15.
  static constexpr const char* kThicknessText =
      "ابعاد معرفي شده جوابگو نمي باشد پس طول و يا شماره نبشي را زياد کرده و يا ضخامت را به عدد "
      "محاسبه شده در پايين تغيير دهيد ";
  // One message covers both welds; the red box, Text10 or Text17, tells which size is over the
  // limit.
  static constexpr const char* kWeldLimitText =
      " !بعد جوش از حداکثر مجاز بيشتر شده است شماره يا طول نبشي را بيشتر کنيد";
  static constexpr const char* kPicture = "angle_connection.angles";

  // The same words that both calculate handlers show when their own input test fails.
  std::string inputErrorText() const override { return kInputErrorText; }

  // ---- Inputs
  model::Frame Frame1{*this, "Frame1", frame("Inputs", kFrameLeft, kTop, kIn, kInRows)};
  model::Label Label1{*this, "Label1", kIn.caption(0, "P=").inside(Frame1)};
  // Both designs read this shear, and choosing Option1 or Option2 overwrites it.
  model::TextBox Text1{*this, "Text1", kIn.field(0, "").inside(Frame1)};
  model::Label Label2{*this, "Label2", kIn.unit(0, "Ton").inside(Frame1)};
  model::CommandButton Command3{*this, "Command3", kIn.button(0, 0, "P cal").inside(Frame1)};
  model::Label Label3{*this, "Label3", kIn.caption(1, "H=").inside(Frame1)};
  model::TextBox Text6{*this, "Text6", kIn.field(1, "0").inside(Frame1)};
  model::Label Label4{*this, "Label4", kIn.unit(1, "Cm").inside(Frame1)};
  model::Label Label5{*this, "Label5", kIn.note(1, "ارتفاع تير", true).inside(Frame1)};
  model::Label Label6{*this, "Label6", kIn.caption(2, "No=").inside(Frame1)};
  // The list index is also the index into kAngles. Picking 80x80x8 writes g=5.74, t=0.8 and b=8
  // over whatever was typed and puts the starting length back to 5.
  model::ComboBox Combo1{*this, "Combo1", angleList()};
  model::Label Label7{*this, "Label7", kIn.caption(3, "g=").inside(Frame1)};
  model::TextBox Text2{*this, "Text2", kIn.field(3, "").inside(Frame1)};
  model::Label Label8{*this, "Label8", kIn.unit(3, "Cm").inside(Frame1)};
  model::Label Label9{*this, "Label9", kIn.caption(4, "Fy=").inside(Frame1)};
  model::TextBox Text4{*this, "Text4", kIn.field(4, "2400").inside(Frame1)};
  model::Label Label10{*this, "Label10", kIn.unit(4, "Kg/cm2").inside(Frame1)};
  model::Label Label11{*this, "Label11", kIn.caption(5, "b=").inside(Frame1)};
  model::TextBox Text19{*this, "Text19", kIn.field(5, "0").inside(Frame1)};
  model::Label Label12{*this, "Label12", kIn.unit(5, "Cm").inside(Frame1)};
  model::Label Label13{*this, "Label13", kIn.note(5, "عرض نبشي", true).inside(Frame1)};
  model::Label Label14{*this, "Label14", kIn.caption(6, "t=").inside(Frame1)};
  // The thickness search starts here but does not write back, unlike the length search. Text15
  // turns red when the thickness found is larger than this one.
  model::TextBox Text7{*this, "Text7", kIn.field(6, "0").inside(Frame1)};
  model::Label Label15{*this, "Label15", kIn.unit(6, "Cm").inside(Frame1)};
  model::Label Label16{*this, "Label16", kIn.note(6, "ضخامت نبشي", true).inside(Frame1)};
  model::Label Label17{*this, "Label17", kIn.caption(7, "2k=").inside(Frame1)};
  model::TextBox Text3{*this, "Text3", kIn.field(7, "5").inside(Frame1)};
  model::Label Label18{*this, "Label18", kIn.unit(7, "Cm").inside(Frame1)};
  model::Label Label19{*this, "Label19",
                       kIn.note(7, "حداقل اختلاف ارتفاع نبشي با ارتفاع تير", true).inside(Frame1)};
  model::Label Label20{*this, "Label20", kIn.caption(8, "Fu=").inside(Frame1)};
  model::TextBox Text26{*this, "Text26", kIn.field(8, "3600").inside(Frame1)};
  model::Label Label21{*this, "Label21", kIn.unit(8, "kgf/cm2").inside(Frame1)};
  model::Label Label22{*this, "Label22", kIn.caption(9, "L=").inside(Frame1)};
  // Start of the length search, overwritten with the designed length afterwards. The search only
  // lengthens, so after a result of 12 a lighter load still gives at least 12 until a smaller
  // value is entered or an angle is picked again.
  model::TextBox Text5{*this, "Text5", kIn.field(9, "5").inside(Frame1)};
  model::Label Label23{*this, "Label23", kIn.unit(9, "Cm").inside(Frame1)};
  model::Label Label24{*this, "Label24",
                       kIn.note(9, "ارتفاع پيشنهادي نبشي (اوليه)", true).inside(Frame1)};
  model::Label Label25{*this, "Label25", kIn.caption(10, "a=").inside(Frame1)};
  // Must be smaller than b, since b - a is the part of the leg lying on the beam web: 4 cm for b=6
  // and a=2.
  model::TextBox Text8{*this, "Text8", kIn.field(10, "2").inside(Frame1)};
  model::Label Label26{*this, "Label26", kIn.unit(10, "Cm ").inside(Frame1)};
  model::Label Label27{*this, "Label27",
                       kIn.note(10, "فاصله انتهاي تير تا ستون", true).inside(Frame1)};
  model::Label Label28{*this, "Label28", kIn.caption(11, "T=").inside(Frame1)};
  // The one force that may be zero; the input tests leave it out.
  model::TextBox Text24{*this, "Text24", kIn.field(11, "0").inside(Frame1)};
  model::Label Label29{*this, "Label29", kIn.unit(11, "Ton").inside(Frame1)};
  model::Label Label30{*this, "Label30",
                       kIn.note(11, "کشش يا فشار در طول تير", true).inside(Frame1)};
  // The design mode; written by the beam connection calculator and the P dialogs.
  model::CheckBox Check1{*this, "Check1", modeBox()};
  model::CommandButton Command1{*this, "Command1",
                                kIn.wideButton(13, "Calulate..!").inside(Frame1)};

  // ---- Outputs
  model::ControlArray<model::Frame> Frame3{
      *this, "Frame3", {{0, frame("Outputs", kRightLeft, kTop, kOut, kOutRows, kRotHeight)}}};
  model::Label Label31{*this, "Label31", kOut.caption(0, "f=").inside(Frame3[0])};
  model::TextBox Text13{*this, "Text13", result(kOut, 0, Frame3[0])};
  model::Label Label32{*this, "Label32",
                       kOut.note(0, "(<1) نسبت تنش در نبشي", true).inside(Frame3[0])};
  model::Label Label33{*this, "Label33", kOut.caption(1, "X=").inside(Frame3[0])};
  // The weld design reads this box back as shown, rounded to two decimals, so a change of rounding
  // here also changes the welds.
  model::TextBox Text14{*this, "Text14", result(kOut, 1, Frame3[0])};
  model::Label Label34{*this, "Label34", kOut.unit(1, "Cm").inside(Frame3[0])};
  model::Label Label35{*this, "Label35",
                       kOut.note(1, "(A)مرکز سطح جوش نبشي", true).inside(Frame3[0])};
  model::Label Label36{*this, "Label36", kOut.caption(2, "e=").inside(Frame3[0])};
  // Read back by the weld design, rounded to two decimals, as the lever arm of the shear on weld
  // A.
  model::ControlArray<model::TextBox> Text16{*this, "Text16", {{0, result(kOut, 2, Frame3[0])}}};
  model::Label Label37{*this, "Label37", kOut.unit(2, "Cm").inside(Frame3[0])};
  model::Label Label38{*this, "Label38",
                       kOut.note(2, "خروج از مرکزيت بار", true).inside(Frame3[0])};
  model::Label Label39{*this, "Label39", kOut.caption(3, "t=").inside(Frame3[0])};
  model::TextBox Text15{*this, "Text15", result(kOut, 3, Frame3[0])};
  model::Label Label40{*this, "Label40", kOut.unit(3, "Cm").inside(Frame3[0])};
  model::Label Label41{*this, "Label41", kOut.note(3, "ضخامت نبشي", true).inside(Frame3[0])};
  model::Label Label42{*this, "Label42", kOut.caption(4, "L=").inside(Frame3[0])};
  // Rounded to whole centimetres, then copied to Text5 and read by the weld design. While it holds
  // no length, calculateWelds stops with the input error.
  model::TextBox Text9{*this, "Text9", result(kOut, 4, Frame3[0])};
  model::Label Label43{*this, "Label43", kOut.unit(4, "Cm").inside(Frame3[0])};
  model::Label Label44{*this, "Label44", kOut.note(4, "طول نبشي", true).inside(Frame3[0])};

  model::Frame Frame5{*this, "Frame5", rotationFrame()};
  model::Label Label45{*this, "Label45",
                       kRot.note(0, "دوران الاستيک و نهايي نبشي", true).inside(Frame5)};
  model::Label Label46{*this, "Label46", kRot.caption(1, "teta.U=").inside(Frame5)};
  // The colour is decided on the unrounded rotation, while the box shows three decimals: 0.0253
  // reads 0.025 and is still green.
  model::TextBox Text25{*this, "Text25", result(kRot, 1, Frame5)};
  model::Label Label47{*this, "Label47", kRot.unit(1, "rad").inside(Frame5)};
  model::Label Label48{*this, "Label48", kRot.note(1, "> 0.025").inside(Frame5)};
  model::Label Label49{*this, "Label49", kRot.caption(2, "teta.Y=").inside(Frame5)};
  // Coloured from the unrounded value as well, so 0.0084 reads 0.008 and is green.
  model::TextBox Text23{*this, "Text23", result(kRot, 2, Frame5)};
  model::Label Label50{*this, "Label50", kRot.unit(2, "rad").inside(Frame5)};
  model::Label Label51{*this, "Label51", kRot.note(2, "> 0.008").inside(Frame5)};
  model::Label Label52{*this, "Label52", kRot.caption(3, "teta.E=").inside(Frame5)};
  model::TextBox Text27{*this, "Text27", result(kRot, 3, Frame5)};
  model::Label Label53{*this, "Label53", kRot.unit(3, "rad").inside(Frame5)};
  model::Label Label54{*this, "Label54", kRot.note(3, "دوران موجود", true).inside(Frame5)};

  // ---- The brace-force cases of the corner gusset's beam
  model::Frame Frame4{*this, "Frame4", caseFrame()};
  // Takes shear from Text6 and axial force from Text9 of Form31. It is preselected, but the copy
  // is made by the click handler.
  model::OptionButton Option1{*this, "Option1", caseOption(0, "Case I (Vtb max,Hcb)", 1)};
  model::OptionButton Option2{*this, "Option2", caseOption(1, "Case II (Vtb ,Hcb max)", 0)};

  model::PictureBox Picture2{*this, "Picture2", picture()};
  model::Label Label55{*this, "Label55",
                       pictureNote(0, " در بالاي نبشي نبايد از چهار برابر Bخط جوش برگشت در جوش ")};
  model::Label Label56{*this, "Label56", pictureNote(1, "بعد جوش يا نصف عرض بال نبشي بيشتر گردد")};
  model::Label Label57{*this, "Label57",
                       pictureNote(2, "!بعد جوش نبشي به جان را با ضخامت جان کنترل کنيد")};

  // ---- Weld design
  model::Frame Frame2{*this, "Frame2",
                      frame("Weld Design", kFrameLeft, kWeldTop, kWeld, kWeldRows)};
  model::Label Label58{*this, "Label58", kWeld.caption(0, "Fue=").inside(Frame2)};
  // The chosen text itself is parsed as the electrode strength, so the items must remain plain
  // numbers.
  model::ComboBox Combo2{*this, "Combo2", electrodeList()};
  model::Label Label59{*this, "Label59", kWeld.unit(0, "kgf/cm2").inside(Frame2)};
  model::Label Label60{*this, "Label60", kWeld.caption(1, "Q=").inside(Frame2)};
  model::TextBox Text11{*this, "Text11", kWeld.field(1, "0.75").inside(Frame2)};
  // Ticking writes 1.0 to Text11 and unticking writes 0.75, replacing a factor typed by hand.
  model::CheckBox Check2{*this, "Check2", editionBox()};
  model::Label Label61{*this, "Label61", kWeld.note(1, "ضريب بازرسي جوش", true).inside(Frame2)};
  model::CommandButton Command2{*this, "Command2",
                                kWeld.wideButton(2, "Calculate").disabled().inside(Frame2)};
  model::Label Label62{*this, "Label62", kWeld.caption(3, "Fw=").inside(Frame2)};
  // For example, Q=0.75 with Fue=4200 gives 0.2121 * 0.75 * 4200 = 668.12, or 1002.17 in ultimate
  // mode.
  model::TextBox Text18{*this, "Text18", result(kWeld, 3, Frame2)};
  model::Label Label63{*this, "Label63", kWeld.unit(3, "kgf/cm2").inside(Frame2)};
  model::Label Label64{*this, "Label64", kWeld.caption(4, "fwa=").inside(Frame2)};
  model::TextBox Text20{*this, "Text20", result(kWeld, 4, Frame2)};
  model::Label Label65{*this, "Label65", kWeld.unit(4, "kgf/cm2").inside(Frame2)};
  model::Label Label66{*this, "Label66", kWeld.caption(5, "D (بعد جوش A)=").inside(Frame2)};
  model::TextBox Text10{*this, "Text10", result(kWeld, 5, Frame2)};
  model::Label Label67{*this, "Label67", kWeld.unit(5, "mm").inside(Frame2)};
  model::Label Label68{*this, "Label68", kWeld.caption(6, "fwb=").inside(Frame2)};
  model::TextBox Text21{*this, "Text21", result(kWeld, 6, Frame2)};
  model::Label Label69{*this, "Label69", kWeld.unit(6, "kgf/cm2").inside(Frame2)};
  model::Label Label70{*this, "Label70", kWeld.caption(7, "D (بعد جوش B)=").inside(Frame2)};
  model::TextBox Text17{*this, "Text17", result(kWeld, 7, Frame2)};
  model::Label Label71{*this, "Label71", kWeld.unit(7, "mm").inside(Frame2)};
  model::Label Label72{*this, "Label72", kWeld.caption(8, "IpA=").inside(Frame2)};
  model::TextBox Text22{*this, "Text22", result(kWeld, 8, Frame2)};
  model::Label Label73{*this, "Label73", kWeld.unit(8, "cm4").inside(Frame2)};

 private:
  static constexpr int kTop = 120;
  static constexpr int kFrameLeft = 120;
  static constexpr RowLayout kIn{
      .captionWidth = 600, .noteWidth = 3060, .margin = 240, .fieldWidth = 900, .unitWidth = 720};
  static constexpr int kInRows = 14;
  static constexpr RowLayout kWeld{
      .captionWidth = 1200, .noteWidth = 2460, .margin = 240, .fieldWidth = 900, .unitWidth = 720};
  static constexpr int kWeldRows = 9;
  static constexpr int kWeldTop = kTop + kIn.height(kInRows) + 120;
  static constexpr RowLayout kOut{
      .captionWidth = 600, .noteWidth = 2400, .margin = 240, .fieldWidth = 900, .unitWidth = 480};
  static constexpr int kOutRows = 5;
  static constexpr RowLayout kRot{
      .captionWidth = 720, .noteWidth = 2040, .margin = 240, .fieldWidth = 900, .unitWidth = 480};
  // Room for the four rows 0 to 3 of Frame5: 240 + 1620 + 120 = 1980. Frame3 is made taller by the
  // same amount, because Frame5 sits inside it below the output rows.
  static constexpr int kRotHeight = 240 + 4 * 405 + 120;
  static constexpr int kRightLeft = kFrameLeft + kIn.width() + 120;
  static constexpr int kCaseTop = kTop + kOut.height(kOutRows) + kRotHeight + 120;
  static constexpr int kCaseHeight = 645;
  static constexpr int kPictureTop = kCaseTop + kCaseHeight + 120;
  // The picture takes the height left over, so that its bottom edge meets that of the weld frame;
  // more output rows make it shorter.
  static constexpr int kPictureHeight = kWeldTop + kWeld.height(kWeldRows) - kPictureTop;

  // extra adds height below the counted rows, as Frame3 needs for the rotation frame.
  static model::Props frame(const char* caption, int left, int top, const RowLayout& l, int rows,
                            int extra = 0);
  static model::Props result(const RowLayout& l, int row, model::Control& in);
  // Fills the list in kAngles order, which angleChosen depends on.
  model::Props angleList();
  model::Props electrodeList();
  model::Props rotationFrame();
  model::Props editionBox();
  model::Props modeBox();
  static model::Props caseFrame();
  // Two options share the frame with 120 at the left, between them and at the right, hence the 360
  // taken off before halving.
  model::Props caseOption(int place, const char* caption, int value);
  static model::Props picture();
  // Lines count from the top of a block of three that hangs from the picture's bottom edge, so a
  // fourth note needs the 3 in the formula changed.
  model::Props pictureNote(int line, const char* caption);

  void load();
  // Clears hiddenForAngles before looking at form6, so the flag does not survive an early return
  // and affect a later closing.
  void closing();
  void angleChosen();
  // Enables the weld button after the input test but before the length test. The result boxes are
  // written only when both tests pass.
  void calculateAngles();
  void calculateWelds();
  // Registers this dialog and the calculator's Text39 value through handBack before form30 is
  // shown.
  void pCal();
  void caseChosen(model::TextBox& shear, model::TextBox& axial);
};

}  // namespace drenmak

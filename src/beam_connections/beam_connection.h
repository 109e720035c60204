/*
 * Builds a calculator window out of control members and runs its calculations straight from their
 * text. The constructor binds the handlers, which read numbers from the input fields, pass them to
 * free design functions and write rounded results into the result fields. No separate design
 * object is kept: later steps such as the weld, the export and the hand-overs read the fields
 * again, including values rounded by an earlier step. On the flange-plate side a successful
 * calculation has to come first, since it enables the continuity plate button and fills the field
 * that the export tests.
 */
#pragma once
// The beam connection calculator. Its left half designs a stiffened seat for a simple
// connection (allowable-stress design) with its weld, or hands the beam over to the web-angle
// or web-plate dialogs; its right half designs a welded top and bottom flange-plate moment
// connection, hands it to the continuity plate calculator and exports the plate sizes. Design
// forces and beam data arrive from the force dialogs, the profile picker and the section check.

#include "app/form.h"

namespace drenmak {

// Members are constructed in declaration order. A frame or picture box therefore stands ahead of
// the controls placed inside it, and moving one below its children would hand them a parent that
// is not built yet.
class Form1 final : public Form {
 public:
  // The controls already exist, holding their picture names, when the body registers the pictures
  // under those names. The body also lists, per button, the fields a calculation reads and the
  // ones it writes; a field added to a calculation has to be added to the matching list as well.
  explicit Form1(Program& program);

  // Shown when the seat or the flange-plate function returns no value, and also returned by
  // inputErrorText().
  static constexpr const char* kInputErrorText = "error in input data...!";
  // Covers two cases: no weld result at all, and a weld size that is zero or negative, which a
  // negative P produces.
  static constexpr const char* kWeldInputText = "erro..! please Input data..! ";
  static constexpr const char* kNoWidthText = "erro..! please Input W ";
  // Used when the web check fails although the beam's Fy is not zero; a zero Fy gets the longer
  // message below instead.
  static constexpr const char* kWebErrorText = "error in calculate Tw...!";
  // The beam's yield stress is a hidden field that only "M Cal" fills.
  static constexpr const char* kWebFyText =
      "error in calculate Tw...! The web check needs the beam's Fy, which only \"M Cal\" brings: "
      "calculate the beam there (it also writes M and P).";
  static constexpr const char* kDoneText = "Done";
  static constexpr const char* kDoneTitle = "Information";
  // Results that are no design: the stiffener coefficient's formula ends short of W / L = 2.5.
  static constexpr const char* kSeatRatioText =
      "error in input data: W / L is beyond the stiffener formula (z is not above 0); keep W / L "
      "at most 2...!";
  static constexpr const char* kSeatNegativeText =
      "error in input data: the seat gives a negative thickness; P and W - a must be greater "
      "than zero...!";
  // Export takes an empty T field (Text22) as the sign that there is no current design.
  static constexpr const char* kNotCalculatedText =
      "Please calculate the connection before exporting it !";
  // Vector pictures, in the picture library under these names.
  static constexpr const char* kSeatPicture = "beam_connection.seat";
  static constexpr const char* kSeatWeldPicture = "beam_connection.seat_weld";
  static constexpr const char* kTopPlatePicture = "beam_connection.top_plate";

  std::string inputErrorText() const override { return kInputErrorText; }

  // The stiffener pictures and captions alternate with the stiffener type; the angle dialog
  // shows the triangular ones again when it hands the calculator back.
  void showTriangularSet();
  // Exact mirror of showTriangularSet(): the same controls with the opposite visibility. A control
  // added to one method must be added to the other, or captions of both stiffener types end up on
  // top of each other. The triangular set is larger because Label34 and Label35 have no chamfered
  // counterpart.
  void showChamferedSet();

  // Set while the web-angle box keeps this calculator hidden behind the angle dialog, whose
  // closing brings it back; survives unload only as false.
  bool hiddenForAngles = false;

  // The web-plate dialogs (the bolted and welded shear tabs) serve this calculator while it is
  // on the screen: they close with it, and their closing puts it back to the triangular seat
  // stiffener.
  void tieWebPlate(model::Dialog& tab);
  // Clears Check8 before ticking Check1. The first write ends at once in webPlateClicked(), the
  // second runs stiffenerClicked(), which brings the triangular formulas back. Nothing happens
  // unless the application allows this tab to hand back here.
  void webPlateClosed(model::Dialog& tab);

  // ---- Simple connection: the stiffened seat
  model::Label Label1{*this, "Label1", heading("Simple Connection", 120)};
  model::Frame Frame1{*this, "Frame1",
                      model::Props{.caption = "Inputs (ASD Method)"}.at(120, 360, 3480, 3960)};
  model::Label Label2{*this, "Label2", label("P=", 120, 0, 600, &Frame1)};
  // Shared by the seat, its weld, the web check and the angle dialog. The web check takes its
  // absolute value; the seat and the weld use the sign and refuse the negative results it leads
  // to.
  model::TextBox Text1{*this, "Text1", input("", 720, 0, 900, &Frame1)};
  model::Label Label3{*this, "Label3", label("ton", 1680, 0, 660, &Frame1)};
  // Sets the marker Text39 to "1" before the force dialog is shown, so the dialog already finds
  // who asked for the shear.
  model::CommandButton Command3{*this, "Command3", button("P cal", 2400, 0, 960, &Frame1)};
  model::Label Label4{*this, "Label4", label("L=", 120, 1, 600, &Frame1)};
  model::TextBox Text2{*this, "Text2", input("", 720, 1, 900, &Frame1)};
  model::Label Label5{*this, "Label5", label("cm", 1680, 1, 660, &Frame1)};
  model::Label Label6{*this, "Label6", label("W=", 120, 2, 600, &Frame1)};
  // A change here or in Text8 overwrites e with (W + a) / 2, the middle of the stretch from a to
  // W. With W = 20 and a = 2 the seat bears from 2 to 20 and e becomes 11.
  model::TextBox Text3{*this, "Text3", input("", 720, 2, 900, &Frame1)};
  model::Label Label7{*this, "Label7", label("cm", 1680, 2, 660, &Frame1)};
  model::Label Label8{*this, "Label8", label("e=", 120, 3, 600, &Frame1)};
  // Both an input and an output: it is filled by the default from W and a, by the 0.6 W box, by
  // hand, and by calculateSeat(), which writes back the e it used, rounded to two decimals. The
  // weld calculation reads whatever stands here.
  model::TextBox Text4{*this, "Text4", input("", 720, 3, 900, &Frame1)};
  model::Label Label9{*this, "Label9", label("cm", 1680, 3, 660, &Frame1)};
  model::CheckBox Check3{*this, "Check3", check("e = 0.6 W", 2400, 3, 1020, &Frame1)};
  model::Label Label10{*this, "Label10", label("Fy=", 120, 4, 600, &Frame1)};
  model::ControlArray<model::TextBox> Text5{
      *this, "Text5", {{0, input("2400", 720, 4, 900, &Frame1)}}};
  model::Label Label11{*this, "Label11", label("Kg/cm2", 1680, 4, 780, &Frame1)};
  model::Label Label12{*this, "Label12", label("a=", 120, 5, 600, &Frame1)};
  model::TextBox Text8{*this, "Text8", input("2", 720, 5, 900, &Frame1)};
  model::Label Label13{*this, "Label13", label("cm --->", 1680, 5, 720, &Frame1)};
  model::Label Label14{*this, "Label14",
                       persian("فاصله انتهاي تير تا ستون", 720, 6, 2640, &Frame1)};
  model::CommandButton Command1{*this, "Command1", button("Calulate..!", 720, 7, 1620, &Frame1)};
  model::CheckBox Check4{*this, "Check4", persianCheck("اتصال با نبشي جان", 120, 8, 3240, &Frame1)};
  model::CheckBox Check8{*this, "Check8", persianCheck("اتصال با ورق جان", 120, 9, 3240, &Frame1)};
  // Who asked the P dialogs for a shear: "1" this dialog's "P cal", "0" the angle dialog's.
  model::TextBox Text39{*this, "Text39", input("0", 2400, 5, 600, &Frame1).hidden()};

  // Decides alone which formulas calculateSeat() uses: ticked means triangular, cleared means
  // chamfered.
  model::CheckBox Check1{*this, "Check1", stiffenerBox("سخت کننده مثلثي", 420)};
  model::CheckBox Check2{*this, "Check2", stiffenerBox("سخت کننده مثلثي با پخي", 780)};
  model::PictureBox Picture1{
      *this, "Picture1",
      model::Props{.back = model::kWhite, .picture = kSeatPicture}.at(3720, 1140, 2880, 3180)};

  model::Frame Frame2{*this, "Frame2",
                      model::Props{.caption = "Results (ASD Method)"}.at(120, 4440, 6480, 2880)};
  model::Label Label15{*this, "Label15", label("z=", 120, 0, 600, &Frame2, kResultPitch)};
  model::TextBox Text6{*this, "Text6", result(720, 0, 780, &Frame2, kResultPitch)};
  // The printed formula falls as W/L grows: it gives 0.21 at W/L = 1, 0.07 at 2 and about -0.08 at
  // 2.5. As t2 divides by z, calculateSeat() refuses a triangular stiffener whose z is not above
  // zero.
  model::Label Label25{*this, "Label25",
                       label("z = 1.39 - 2.2 (W/L) + 1.27 (W/L)^2 - 0.25 (W/L)^3", 1560, 0, 4800,
                             &Frame2, kResultPitch)};
  model::Label Label16{*this, "Label16", label("W/L=", 120, 1, 600, &Frame2, kResultPitch)};
  model::TextBox Text7{*this, "Text7", result(720, 1, 780, &Frame2, kResultPitch)};
  model::Label Label17{*this, "Label17", label("Angle=", 120, 2, 600, &Frame2, kResultPitch)};
  model::TextBox Text12{*this, "Text12", result(720, 2, 780, &Frame2, kResultPitch)};
  model::Label Label18{*this, "Label18", label("Degree", 1560, 2, 660, &Frame2, kResultPitch)};
  model::Label Label19{*this, "Label19", label("t1=", 120, 3, 600, &Frame2, kResultPitch)};
  model::TextBox Text9{*this, "Text9", result(720, 3, 780, &Frame2, kResultPitch)};
  model::Label Label20{*this, "Label20", label("cm", 1530, 3, 360, &Frame2, kResultPitch)};
  model::Label Label21{*this, "Label21",
                       persian("کنترل کمانش", 1920, 3, 1350, &Frame2, kResultPitch)};
  model::Label Label22{*this, "Label22", label("t2=", 120, 4, 600, &Frame2, kResultPitch)};
  model::TextBox Text10{*this, "Text10", result(720, 4, 780, &Frame2, kResultPitch)};
  model::Label Label23{*this, "Label23", label("cm", 1530, 4, 360, &Frame2, kResultPitch)};
  model::Label Label24{*this, "Label24",
                       persian("کنترل لهيدگي", 1920, 4, 1350, &Frame2, kResultPitch)};
  model::Label Label27{*this, "Label27", label("t3=", 120, 5, 600, &Frame2, kResultPitch)};
  model::TextBox Text11{*this, "Text11", result(720, 5, 780, &Frame2, kResultPitch)};
  model::Label Label28{*this, "Label28", label("cm", 1530, 5, 360, &Frame2, kResultPitch)};
  model::Label Label36{*this, "Label36",
                       persian("کنترل تنش ترکيبي", 1920, 5, 1350, &Frame2, kResultPitch)};

  // The triangular stiffener's formulas and their captions.
  model::Label Label34{*this, "Label34",
                       persian("کنترل کمانش موضعي", 3300, 1, 1800, &Frame2, kResultPitch)};
  model::Label Label35{*this, "Label35", label("------>", 5160, 1, 900, &Frame2, kResultPitch)};
  model::Label Label26{
      *this, "Label26",
      persian("(N/mm2) کنترل کمانش براي ورق مثلثي  ", 3300, 2, 3060, &Frame2, kResultPitch)};
  // The picture name is a plain string repeated in registerPictures(), unlike the seat, weld and
  // top plate pictures, which share a constant. Rename it in both places together.
  model::PictureBox Picture5{*this, "Picture5", formula("beam_connection.t1_triangular", 3)};
  model::Label Label31{*this, "Label31", formulaCaption("براي ورق مثلثي ", 4)};
  model::PictureBox Picture7{*this, "Picture7", formula("beam_connection.t2_triangular", 4)};
  model::Label Label33{*this, "Label33", formulaCaption("براي ورق مثلثي", 5)};
  // The bending term |6e - 2W| vanishes at e = W/3, for example W = 18 and e = 6, and grows on
  // either side of it. With W = 20 and e = 12 it is |72 - 40| = 32.
  model::PictureBox Picture2{*this, "Picture2", formula("beam_connection.t3_triangular", 5)};
  // The chamfered stiffener's, in the same places.
  model::ControlArray<model::Label> Label29{
      *this,
      "Label29",
      {{0, persian("براي ورق مثلثي با پخي", 3300, 2, 3060, &Frame2, kResultPitch).hidden()}}};
  model::Label Label30{*this, "Label30", formulaCaption("براي ورق مثلثي با پخي", 4).hidden()};
  model::Label Label32{*this, "Label32", formulaCaption("براي ورق مثلثي با پخي", 5).hidden()};
  model::PictureBox Picture4{*this, "Picture4",
                             formula("beam_connection.t1_chamfered", 3).hidden()};
  model::PictureBox Picture3{*this, "Picture3",
                             formula("beam_connection.t2_chamfered", 4).hidden()};
  model::PictureBox Picture6{*this, "Picture6",
                             formula("beam_connection.t3_chamfered", 5).hidden()};

  // ---- the seat weld
  model::Frame Frame3{*this, "Frame3",
                      model::Props{.caption = "Weld (ASD Method)"}.at(120, 7440, 3480, 2520)};
  model::Label Label37{*this, "Label37", label("Fue=", 120, 0, 1080, &Frame3)};
  // Loading the form selects the first entry, 4200, and the weld calculation reads the number from
  // the selected text.
  model::ComboBox Combo2{*this, "Combo2",
                         model::Props{.list = {"4200", "4900"}, .style = 2}
                             .at(1260, row(0) - 30, 900, 315)
                             .inside(Frame3)};
  model::Label Label38{*this, "Label38", label("kgf/cm2", 2220, 0, 1140, &Frame3)};
  model::Label Label39{*this, "Label39", label("Q=", 120, 1, 1080, &Frame3)};
  model::TextBox Text14{*this, "Text14", input("0.75", 1260, 1, 900, &Frame3)};
  // Writes Text14 on both changes, 1.0 when ticked and 0.75 when cleared, replacing a factor typed
  // by hand.
  model::CheckBox Check10{*this, "Check10", check("1401", 2220, 1, 780, &Frame3)};
  model::Label Label40{*this, "Label40", persian("ضريب بازرسي جوش", 1260, 2, 2100, &Frame3)};
  model::CommandButton Command2{*this, "Command2", button("Calulate..!", 1260, 3, 1620, &Frame3)};
  model::Label Label41{*this, "Label41", label("Fw=", 120, 4, 1080, &Frame3)};
  model::TextBox Text16{*this, "Text16", result(1260, 4, 900, &Frame3)};
  model::Label Label42{*this, "Label42", label("kgf/cm2", 2220, 4, 1140, &Frame3)};
  model::Label Label43{*this, "Label43", label("D (بعد جوش)=", 120, 5, 1080, &Frame3)};
  model::TextBox Text15{*this, "Text15", result(1260, 5, 900, &Frame3)};
  model::Label Label44{*this, "Label44", label("mm", 2220, 5, 1140, &Frame3)};
  model::PictureBox Picture8{
      *this, "Picture8",
      model::Props{.back = model::kWhite, .picture = kSeatWeldPicture}.at(3720, 7500, 2880, 2460)};

  // ---- Rigid connection: welded top and bottom flange plates
  model::Label Label45{*this, "Label45", heading("Rigid with Top and Bottom Plates (WFP)", 6720)};
  model::Frame Frame4{*this, "Frame4", model::Props{.caption = "Inputs"}.at(6720, 360, 3600, 6480)};
  model::Label Label46{*this, "Label46", label("M=", 120, 0, 720, &Frame4)};
  model::TextBox Text17{*this, "Text17", input("", 840, 0, 900, &Frame4)};
  model::Label Label47{*this, "Label47", label("Ton.m", 1800, 0, 720, &Frame4)};
  model::CommandButton Command4{*this, "Command4", button("M Cal", 2580, 0, 900, &Frame4)};
  model::Label Label48{*this, "Label48", label("H=", 120, 1, 720, &Frame4)};
  // A change resets b to half of H, so 40 gives b = 20; a different b must be typed after H. The
  // depth also feeds the web check, the continuity plate and, unless the beam check is on the
  // screen, the angle dialog.
  model::TextBox Text18{*this, "Text18", input("", 840, 1, 900, &Frame4)};
  model::Label Label49{*this, "Label49", label("cm", 1800, 1, 720, &Frame4)};
  model::Label Label50{*this, "Label50", label("b =", 120, 2, 720, &Frame4)};
  model::TextBox Text26{*this, "Text26", input("", 840, 2, 900, &Frame4)};
  model::Label Label51{*this, "Label51", label("cm", 1800, 2, 720, &Frame4)};
  model::Label Label52{*this, "Label52", label("Fypl=", 120, 3, 720, &Frame4)};
  // The number in the braces is the element's index, not a count: the single box is reached as
  // Text19[1], while Text5 uses index 0 and Label69 index 3.
  model::ControlArray<model::TextBox> Text19{
      *this, "Text19", {{1, input("2400", 840, 3, 900, &Frame4)}}};
  model::Label Label53{*this, "Label53", label("Kg/cm2", 1800, 3, 780, &Frame4)};
  model::Label Label54{*this, "Label54", label("Q1=", 120, 4, 720, &Frame4)};
  model::TextBox Text21{*this, "Text21", input("0.85", 840, 4, 900, &Frame4)};
  model::Label Label55{*this, "Label55", persian(" بازرسي", 1800, 4, 720, &Frame4)};
  // Sets both inspection factors at once, 1.0 and 1.0 when ticked, 0.85 and 0.75 when cleared, and
  // shows or hides Label74 with them.
  model::CheckBox Check9{*this, "Check9", check("1401", 2580, 4, 900, &Frame4)};
  model::OptionButton Option1{*this, "Option1", option("E60", 840, 5)};
  model::OptionButton Option2{*this, "Option2", option("E70", 1800, 5)};
  model::Label Label56{*this, "Label56", label("Fue=", 120, 6, 720, &Frame4)};
  // Written by the E60 and E70 buttons and by the seismic box (4900 ticked, 4200 cleared). The
  // last one used wins, so the value can differ from the electrode button that is selected.
  model::TextBox Text20{*this, "Text20", input("4900", 840, 6, 900, &Frame4)};
  model::Label Label57{*this, "Label57", label("kgf/cm2", 1800, 6, 780, &Frame4)};
  model::Label Label58{*this, "Label58", label("Q2=", 120, 7, 720, &Frame4)};
  model::TextBox Text36{*this, "Text36", input("0.75", 840, 7, 900, &Frame4)};
  model::Label Label59{*this, "Label59", persian(" بازرسي", 1800, 7, 720, &Frame4)};
  model::Label Label60{*this, "Label60", label("a =", 120, 8, 720, &Frame4)};
  // In millimetres, while the lengths around it are in centimetres; it is passed to the
  // calculation and to the export as typed.
  model::TextBox Text34{*this, "Text34", input("10", 840, 8, 900, &Frame4)};
  model::Label Label61{*this, "Label61", label("mm", 1800, 8, 720, &Frame4)};
  model::Label Label62{*this, "Label62", label("S1=", 120, 9, 720, &Frame4)};
  model::TextBox Text37{*this, "Text37", input("1.5", 840, 9, 900, &Frame4)};
  model::Label Label63{*this, "Label63", label("cm", 1800, 9, 720, &Frame4)};
  model::Label Label64{*this, "Label64", label("S2=", 120, 10, 720, &Frame4)};
  model::TextBox Text38{*this, "Text38", input("3", 840, 10, 900, &Frame4)};
  model::Label Label65{*this, "Label65", label("cm", 1800, 10, 720, &Frame4)};
  model::Label Label66{*this, "Label66", label("Cv.Qv=", 120, 11, 720, &Frame4)};
  model::TextBox Text41{*this, "Text41", input("1", 840, 11, 900, &Frame4)};
  // Created cleared, then ticked and disabled when the form loads, so the user cannot change it.
  // That first tick changes the value and so runs modeToForm10(). The mode also goes to the flange
  // plates, the moment dialog, the angle dialog and the continuity plate.
  model::CheckBox Check6{*this, "Check6",
                         persianCheck("مقاومت نهايي 92و01", 120, 12, 3360, &Frame4)};
  model::CheckBox Check5{*this, "Check5",
                         persianCheck("طول ورق براساس نشريه 264", 120, 13, 3360, &Frame4)};
  model::CheckBox Check7{*this, "Check7", persianCheck("لرزه اي", 120, 14, 3360, &Frame4, 1)};
  model::CommandButton Command5{*this, "Command5", button("Calculate..", 840, 15, 1620, &Frame4)};
  model::Label Label67{*this, "Label67", label("Tw=", 120, 16, 720, &Frame4)};
  model::TextBox Text42{*this, "Text42", result(840, 16, 900, &Frame4)};
  model::Label Label70{*this, "Label70", label("cm", 1800, 16, 720, &Frame4)};
  // The beam's yield stress, from the capacity-design moment dialog; "Text13" reads as 0.
  model::TextBox Text13{*this, "Text13", input("Text13", 2580, 16, 900, &Frame4).hidden()};

  model::Frame Frame5{*this, "Frame5",
                      model::Props{.caption = "Results"}.at(10440, 360, 3240, 4320)};
  model::Label Label71{*this, "Label71", label("Fw=", 120, 0, 720, &Frame5)};
  model::TextBox Text23{*this, "Text23", result(840, 0, 1080, &Frame5)};
  model::Label Label72{*this, "Label72", label("kgf/cm2", 1980, 0, 1140, &Frame5)};
  model::Label Label73{*this, "Label73", label("T = ", 120, 1, 720, &Frame5)};
  // Besides showing T, this field supplies the continuity plate's force and tells exportResults()
  // whether a design is present.
  model::TextBox Text22{*this, "Text22", result(840, 1, 1080, &Frame5)};
  model::Label Label75{*this, "Label75", label("kgf", 1980, 1, 1140, &Frame5)};
  model::Label Label76{*this, "Label76", label("Lw=", 120, 2, 720, &Frame5)};
  model::TextBox Text24{*this, "Text24", result(840, 2, 1080, &Frame5)};
  model::Label Label77{*this, "Label77", label("cm", 1980, 2, 1140, &Frame5)};
  model::Label Label78{*this, "Label78", label("<------------------", 840, 3, 1080, &Frame5)};
  model::Label Label79{*this, "Label79", persian("کل طول جوش", 1980, 3, 1140, &Frame5)};
  model::Label Label80{*this, "Label80", label("bA=", 120, 4, 720, &Frame5)};
  // Holds the same bA as Text35 on the drawing. The export reads this one, the continuity plate
  // reads the other, so both must be written together.
  model::TextBox Text25{*this, "Text25", result(840, 4, 1080, &Frame5)};
  model::Label Label81{*this, "Label81", label("cm", 1980, 4, 1140, &Frame5)};
  model::Label Label82{*this, "Label82", label("b.bot=", 120, 5, 720, &Frame5)};
  model::TextBox Text33{*this, "Text33", result(840, 5, 1080, &Frame5)};
  model::Label Label83{*this, "Label83", label("cm", 1980, 5, 1140, &Frame5)};
  model::Label Label84{*this, "Label84", label("Ltop=", 120, 6, 720, &Frame5)};
  model::TextBox Text27{*this, "Text27", result(840, 6, 1080, &Frame5)};
  model::Label Label85{*this, "Label85", label("cm", 1980, 6, 1140, &Frame5)};
  model::Label Label86{*this, "Label86", label("t.top=", 120, 7, 720, &Frame5)};
  model::TextBox Text28{*this, "Text28", result(840, 7, 1080, &Frame5)};
  model::Label Label87{*this, "Label87", label("cm", 1980, 7, 1140, &Frame5)};
  // Its visibility doubles as the edition flag: calculateFlangePlates() looks at it to paint the
  // two length fields yellow instead of grey.
  model::Label Label74{*this, "Label74",
                       persian("طول ورقها بايد برابر باشد", 120, 8, 3000, &Frame5).hidden()};
  model::Label Label88{*this, "Label88", label("Lbot=", 120, 9, 720, &Frame5)};
  model::TextBox Text31{*this, "Text31", result(840, 9, 1080, &Frame5)};
  model::Label Label89{*this, "Label89", label("cm", 1980, 9, 1140, &Frame5)};
  model::Label Label90{*this, "Label90", label("t.bot=", 120, 10, 720, &Frame5)};
  model::TextBox Text32{*this, "Text32", result(840, 10, 1080, &Frame5)};
  model::Label Label91{*this, "Label91", label("cm", 1980, 10, 1140, &Frame5)};

  // The top plate seen from above, column face at the top: the results sit on the drawing.
  model::PictureBox Picture9{
      *this, "Picture9",
      model::Props{.back = model::kWhite, .picture = kTopPlatePicture}.at(10440, 4800, 3240, 5160)};
  model::TextBox Text29{*this, "Text29", onPlate(1020, 300, 900)};  // bA/Q1, whole cm
  // The caption is replaced on a successful calculation, according to whether Check5 selects the
  // length rule of publication 264.
  model::Label Label68{*this, "Label68",
                       model::Props{.caption = "2.5 cm", .back = model::kWhite}
                           .at(2535, 315, 690, 255)
                           .inside(Picture9)};
  model::TextBox Text30{*this, "Text30", onPlate(30, 1320, 570)};    // Lbr
  model::TextBox Text35{*this, "Text35", onPlate(1020, 1950, 900)};  // bA
  // No method of this class fills it; the value is handed back from the continuity plate
  // calculator.
  model::TextBox Text40{*this, "Text40", onPlate(120, 3960, 720)};   // continuity plate
  model::ControlArray<model::Label> Label69{*this,
                                            "Label69",
                                            {{3, model::Props{.caption = "cm ضخامت ورق پيوستگي",
                                                              .visible = false,
                                                              .back = model::kWhite,
                                                              .rightToLeft = true}
                                                     .at(900, 3990, 2220, 255)
                                                     .inside(Picture9)}}};
  // Disabled until calculateFlangePlates() succeeds, because the hand-over copies the force and
  // thicknesses from the result fields.
  model::CommandButton Command6{
      *this, "Command6",
      model::Props{.caption = "Cont. Plate"}.at(120, 4620, 1440, 375).inside(Picture9).disabled()};
  // Enabled from the start; exportResults() itself refuses when there is no design.
  model::CommandButton Command7{
      *this, "Command7",
      model::Props{.caption = "Export"}.at(1680, 4620, 1440, 375).inside(Picture9)};

 private:
  // The wider pitch equals the 420 height of the formula pictures, so they stack without overlap:
  // row 3 runs from 1500 to 1920 and row 4 starts at 1920.
  static constexpr int kPitch = 360, kResultPitch = 420;
  // Top of row r of a frame, twips.
  static constexpr int row(int r, int pitch = kPitch) { return 300 + r * pitch; }
  static model::Props heading(const char* caption, int left);
  // Sits 30 below the row top and is 255 high, so it ends level with the 285 high text box beside
  // it.
  static model::Props label(const char* caption, int left, int r, int width, model::Control* in,
                            int pitch = kPitch);
  static model::Props persian(const char* caption, int left, int r, int width, model::Control* in,
                              int pitch = kPitch);
  static model::Props input(const char* text, int left, int r, int width, model::Control* in,
                            int pitch = kPitch);
  static model::Props result(int left, int r, int width, model::Control* in, int pitch = kPitch);
  static model::Props check(const char* caption, int left, int r, int width, model::Control* in);
  static model::Props persianCheck(const char* caption, int left, int r, int width,
                                   model::Control* in, int value = 0);
  // Starts 30 above the row top and is 345 high, which leaves it 30 beyond a text box at the top
  // and at the bottom.
  static model::Props button(const char* caption, int left, int r, int width, model::Control* in);
  static model::Props stiffenerBox(const char* caption, int top);
  // Not static, like the three helpers after it, because it places the control inside a frame or
  // picture box of this object.
  model::Props option(const char* caption, int left, int r);
  model::Props formula(const char* picture, int r);
  model::Props formulaCaption(const char* caption, int r);
  model::Props onPlate(int left, int top, int width);

  // Checks in a fixed order before writing anything: no result, then z not above zero (triangular
  // only), then a negative thickness. A refused seat thus leaves the fields untouched.
  void calculateSeat();
  void calculateSeatWeld();
  // Uses the absolute moment, so the sign of M does not matter here. On failure it returns before
  // any field or colour changes; on success it also writes b back and finally enables the
  // continuity plate button.
  void calculateFlangePlates();
  // Runs after calculateFlangePlates() on the same press whatever that one's outcome, so one click
  // can bring up two messages.
  void checkWebThickness();
  void mCal();
  // Converts M from ton.m to kgf.cm by the factor 100000, so 12.5 becomes 1250000. The moment of
  // inertia is parsed strictly: text that is no number is passed on as empty, not as 0. The mode
  // box on the plate is disabled only after the mode has been handed over.
  void contPlate();
  // Restores the working directory before looking at the answer, so a cancelled dialog is covered
  // too. A file name still equal to the default "*.txt" counts as no choice.
  void exportResults();
  // Keeps one stiffener type ticked while Check8 is clear. Clearing Check1 ticks Check2, whose
  // handler sets Check1 to the 0 it already has and shows the chamfered set, and the chain stops
  // there.
  void stiffenerClicked();
  void chamferClicked();
  // Opens the angle dialog and hands over the shear: P = 10 arrives as 15 in ultimate mode and as
  // typed otherwise. The depth gets a single source, H from here or the beam check's value when
  // that form is visible, so the two hand-overs do not compete for the same field.
  void webAnglesClicked();
  // Does nothing when the box is cleared. When it is ticked, the stiffener handlers see Check8 set
  // and so do not tick each other again while both are being cleared.
  void webPlateClicked();
  // Locks e while the box is ticked and computes it at the click, so W = 20 gives 12. With W = 0
  // it shows a message and clears the box, whose handler then unlocks e again.
  void eccentricityClicked();
  // Form10 follows the design mode of the flange plates.
  void modeToForm10();
};

}  // namespace drenmak

/*
 * Declares the calculator dialog as a class whose controls are data members, each built in place
 * with its position and starting text, mostly by small layout helpers. Members are constructed in
 * the order they are declared, so a frame or picture has to stand above the controls placed inside
 * it. One set of column fields feeds the plate, panel zone and box column calculations, which have
 * their own buttons. The private handlers write into the result fields, and governing_ carries the
 * last plate thickness across a closing of the dialog.
 */
#pragma once
// The continuity plate and panel zone calculator. For a beam flange force on an H column it
// sizes the pair of continuity plates (allowable or ultimate mode), the panel zone web and,
// while the beam connection calculator is open, the rotational stiffness of its flange-plate
// connection and of the frame; its lower frame gives the wall and diaphragm thickness of a
// built-up box column. Opened from the connection menu, or pre-filled by the beam connection
// calculator and the moment-connection wizards, to which it hands the plate thickness back.

#include <optional>
#include <string>
#include <vector>

#include "app/form.h"
#include "beam_connections/continuity_calc.h"

namespace drenmak {

// Three columns side by side: inputs and plate results from 120 to 5760, the diagram from 5880 to
// 10680, the panel zone and box column from 10800 to 15480. A new row in the first column shifts
// nothing by itself, as each control carries its own row number.
class Form10 final : public Form {
 public:
  // The handlers it installs capture this, so they hold only for the object at this address. They
  // are attached after the controls exist, so the starting states given to the controls below must
  // already agree with each other.
  explicit Form10(Program& program);

  // Shared by the plate, column shear, panel zone and box column calculations, and returned by
  // inputErrorText().
  static constexpr const char* kInputErrorText = "error in input data...!";
  // The stiffness alone has no value (Ib 0 with a beam length, Hs = db or 2 db, plates without
  // stiffness); the plate thicknesses above it stand.
  static constexpr const char* kNoStiffnessText =
      "error in input data: no rotational stiffness for these Ib, Lb, Hs and db...!";
  // k is measured from the outer face of the flange and so includes tbc: with tbc = 2 a k of 1.5
  // is refused.
  static constexpr const char* kKBelowFlangeText = "k must be bigger than tbc ...! ";
  // Low and high name the two limits, 0.4 and 0.75, not the axial load: both texts appear when the
  // high-ratio option is chosen with a ratio that does not exceed its limit.
  static constexpr const char* kAxialLowText = "Pu/Pc > 0.4 ! ";
  static constexpr const char* kAxialHighText = "Pu/Pc > 0.75 ! ";
  // Used twice: after the required flange thickness in the ultimate-mode message, and as the note
  // under tcf in the box column frame.
  static constexpr const char* kFlangeThicknessText =
      "ضخامت لازم براي بال ستون به منظور حذف ورق پيوستگي";
  static constexpr const char* kRectangularPlateText =
      "روابط سختي اتصال صرفا براي شکل ورق روسري کله گاوي است نه مستطيلي";
  static constexpr const char* kNotNeededText = "سخت کننده مقاومتي لازم نيست";
  static constexpr const char* kSeismicNotNeededText = "سخت کننده لرزه اي لازم نيست";
  static constexpr const char* kAllowableClauseText = "7-1-11-1-10 ضخامت طبق بند ";
  static constexpr const char* kUltimateClauseText = "ضخامت ورق بر اساس 10-2-9-10 ";
  static constexpr const char* kSeismicClauseText = "ضخامت ورق بر اساس 10-3-8-5  ";
  // The constructor registers the drawing under this key, and Picture1 names its picture by it.
  static constexpr const char* kDiagram = "continuity_plate.diagram";

  std::string inputErrorText() const override { return kInputErrorText; }

  // The governing plate thickness of the last calculation, kept for the whole run; it is handed
  // back only while the inputs it was worked out for are still on screen.
  std::optional<double> governingThickness() const {
    // Empty means that nothing has been calculated yet, while 0 means that a calculation found no
    // plate necessary.
    return governing_ ? std::optional<double>(governing_->thickness) : std::nullopt;
  }

  // ---- the H column and the connection
  model::ControlArray<model::Label> Label1{*this,
                                           "Label1",
                                           {{0, inputCaption(0, "Bc=")},
                                            {1, inputCaption(1, "tbc=")},
                                            {2, inputCaption(2, "twc=")},
                                            {3, inputCaption(3, "k=")},
                                            {4, inputCaption(4, "Hc=")},
                                            {5, inputCaption(5, "tb=")},
                                            {6, inputCaption(6, "M=")},
                                            {7, inputCaption(7, "T=")},
                                            {8, inputCaption(8, "Fy=")},
                                            {9, inputCaption(9, "db(cm)=")},
                                            {10, inputCaption(10, "Lb(cm)=")},
                                            {12, inputCaption(12, "Hs(cm)=")},
                                            {13, inputCaption(13, "bf(cm)=")}}};
  // The numbers in the names do not follow the rows; the argument of input() does, and it matches
  // the key of the caption in Label1. So Text6 is tbc in row 1 and Text2 is twc in row 2.
  model::TextBox Text1{*this, "Text1", input(0)};
  model::TextBox Text6{*this, "Text6", input(1)};
  model::TextBox Text2{*this, "Text2", input(2)};
  model::TextBox Text3{*this, "Text3", input(3)};
  model::TextBox Text5{*this, "Text5", input(4)};
  // tb also serves as the connection plate for the seismic thickness while the beam connection
  // calculator is not visible; see connectionPlate().
  model::TextBox Text12{*this, "Text12", input(5)};
  model::TextBox Text9{*this, "Text9", input(6)};
  // T can be typed, handed over or worked out as M / db; a change of M works it out again whenever
  // db is above 0.
  model::TextBox Text10{*this, "Text10", input(7)};
  // 2400 kgf/cm2 stands until the user or a caller with a positive yield stress replaces it.
  model::TextBox Text15{*this, "Text15", input(8, "2400")};
  model::TextBox Text21{*this, "Text21", input(9)};
  model::TextBox Text25{*this, "Text25", input(10)};
  model::Label Label41{*this, "Label41", inputCaption(11, "Ib(cm4)=")};
  model::TextBox Text26{*this, "Text26", input(11)};
  // Needed even for the plates alone: checkStiffenerInputs() treats a storey height of 0 as
  // missing.
  model::TextBox Text22{*this, "Text22", input(12, "300")};
  // Only the ultimate mode uses bf, yet it is part of the snapshot in either mode, so editing it
  // after an allowable run also stops the hand-back.
  model::TextBox Text29{*this, "Text29", input(13)};
  model::ControlArray<model::Label> Label2{*this,
                                           "Label2",
                                           {{0, unit(0, "cm")},
                                            {1, unit(1, "cm")},
                                            {2, unit(2, "cm")},
                                            {3, unit(3, "cm")},
                                            {4, unit(4, "cm")},
                                            {5, unit(5, "cm")},
                                            {6, unit(6, "kgf.cm")},
                                            {7, unit(7, "kgf")},
                                            {8, unit(8, "kgf/cm2")}}};
  // The keys are row numbers with gaps, so Label3[12] is the storey height although it is the
  // eighth entry.
  model::ControlArray<model::Label> Label3{*this,
                                           "Label3",
                                           {{0, describe(0, "عرض بال ستون")},
                                            {1, describe(1, "ضخامت بال ستون")},
                                            {2, describe(2, "ضخامت جان ستون")},
                                            {3, describe(3, "ارتفاع ماهيچه بال ستون ")},
                                            {4, describe(4, "عمق (بعد) ستون")},
                                            {5, describe(5, "ضخامت ورق اتصال ")},
                                            {8, describe(8, "مقاومت فولاد ستون و سخت کننده")},
                                            {12, describe(12, "متوسط ارتفاع طبقه ")}}};

  // Ultimate mode; set only by the dialogs that open this one.
  model::CheckBox Check2{*this, "Check2", box(14, "مقاومت نهايي 92 و 01", 1).disabled()};
  model::CheckBox Check1{*this, "Check1", box(15, "ستون آي شکل قوطي شده ", 0)};
  // A button is taller than a row: it stands between the box above and the result below.
  model::CommandButton Command1{
      *this, "Command1", model::Props{.caption = "Cal"}.at(kFieldLeft, top(16) - 45, 1200, 375)};
  model::CommandButton Command2{
      *this, "Command2",
      model::Props{.caption = "M.Cal", .visible = false}.at(2400, top(16) - 45, 1200, 375)};

  // ---- results: allowable mode above, ultimate mode in the frame
  model::Frame Frame1{*this, "Frame1",
                      model::Props{.caption = "Outputs"}.at(120, top(21), kColumnWidth, 1080)};
  model::ControlArray<model::Label> Label4{*this,
                                           "Label4",
                                           {{0, inputCaption(17, "t (stif) =")},
                                            {1, inputCaption(18, "t (stif) =")},
                                            {2, frameCaption(0, "t(stif)=")},
                                            {3, frameCaption(1, "t(stif)=")}}};
  // Text4 is the thickness for strength and Text7 the seismic one; Text13 and Text14 hold the same
  // pair for the ultimate mode.
  model::TextBox Text4{*this, "Text4", result(17)};
  model::TextBox Text7{*this, "Text7", result(18)};
  model::ControlArray<model::Label> Label5{
      *this,
      "Label5",
      {{0, unit(17, "cm")}, {1, unit(18, "cm")}, {2, frameUnit(0)}, {3, frameUnit(1)}}};

  model::TextBox Text13{*this, "Text13", frameResult(0)};
  model::TextBox Text14{*this, "Text14", frameResult(1)};

  // ---- rotational stiffness, on the diagram
  model::PictureBox Picture1{
      *this, "Picture1",
      model::Props{.back = model::kWhite, .picture = kDiagram}.at(kDiagramLeft, 120, 4800, 8325)};
  model::Label Label36{*this, "Label36",
                       onDiagram(kStiffnessTop + 315, "Ks=", false, 255, 120, 540)};
  model::TextBox Text23{*this, "Text23", stiffness(kStiffnessTop + 300)};
  model::Label Label37{*this, "Label37",
                       onDiagram(kStiffnessTop + 315, "kTon.m/rad", false, 255, 1800, 1200)};
  model::Label Label39{*this, "Label39",
                       onDiagram(kStiffnessTop + 1455, "Kf=", false, 255, 120, 540)};
  model::TextBox Text24{*this, "Text24", stiffness(kStiffnessTop + 1440)};
  model::Label Label38{*this, "Label38",
                       onDiagram(kStiffnessTop + 1455, "kTon.m/rad", false, 255, 1800, 1200)};
  model::ControlArray<model::Label> Label14{
      *this,
      "Label14",
      {{0, onDiagram(kStiffnessTop + 2220,
                     "عرض ورق پيوستگي برابر عرض ستون منهاي ضخامت جان فرض شده است ", true, 420)},
       {1, onDiagram(kStiffnessTop + 2700,
                     "طول ورق پيوستگي برابر فاصله خالص دو بال ستون فرض شده و ضخامت ورق پيوستگي "
                     "نيز بر اساس اتصال دو طرف تير ارائه مي گردد",
                     true, 660)}}};

  // ---- panel zone
  model::Frame Frame2{*this, "Frame2",
                      model::Props{.caption = "Panel Zone Control (Doubler plate) For H Shapes"}.at(
                          kPanelLeft, 120, kColumnWidth - 960, 5100)};
  model::ControlArray<model::Label> Label6{*this,
                                           "Label6",
                                           {{0, inPanel(315, "Vu=", 120, 540, false)},
                                            {1, inPanel(315, "Ton", 1620, 420, false)},
                                            {2, inPanel(315, "برش ستون", 2100, 1260, true)}}};
  // Vu in ton, typed by the user or written by Check3 from M, Lb, Hs and Hc. Both panel zone
  // calculations read it.
  model::TextBox Text18{*this, "Text18", model::Props{}.at(660, 300, 900, 285).inside(Frame2)};
  model::CheckBox Check3{*this, "Check3",
                         model::Props{.caption = "Cal"}.at(3480, 300, 840, 285).inside(Frame2)};
  // Option1 set and Option2 clear go with Frame3 enabled and Frame4 disabled below. No click
  // handler is attached yet during construction, so these four starting states have to be changed
  // together.
  model::OptionButton Option1{*this, "Option1",
                              panelOption(720, "اثر چشمه اتصال در تحليل لحاظ نشده است", 1)};
  model::OptionButton Option2{*this, "Option2",
                              panelOption(1050, "اثر چشمه اتصال در تحليل لحاظ شده است", 0)};
  model::Frame Frame3{*this, "Frame3",
                      model::Props{}.at(120, 1440, kColumnWidth - 1200, 1680).inside(Frame2)};
  // The same rule within the sub-frames: Option3 set goes with the disabled Text19, and Option5
  // with Text20.
  model::OptionButton Option3{*this, "Option3", axialOption(Frame3, 120, "Pu <= 0.4 Pc", 1)};
  model::OptionButton Option4{*this, "Option4", axialOption(Frame3, 2160, "Pu > 0.4 Pc", 0)};
  model::TextBox Text19{*this, "Text19", inSub(Frame3, 720, 1080, 900).disabled()};
  model::CommandButton Command3{*this, "Command3", subButton(Frame3)};
  model::TextBox Text16{*this, "Text16", inSub(Frame3, 1200, 1080, 900).withBack(model::kGrey)};
  model::Frame Frame4{
      *this, "Frame4",
      model::Props{}.at(120, 3240, kColumnWidth - 1200, 1680).inside(Frame2).disabled()};
  model::OptionButton Option5{*this, "Option5", axialOption(Frame4, 120, "Pu <= 0.75 Pc", 1)};
  model::OptionButton Option6{*this, "Option6", axialOption(Frame4, 2160, "Pu > 0.75 Pc", 0)};
  model::TextBox Text20{*this, "Text20", inSub(Frame4, 720, 1080, 900).disabled()};
  model::CommandButton Command4{*this, "Command4", subButton(Frame4)};
  model::TextBox Text17{*this, "Text17", inSub(Frame4, 1200, 1080, 900).withBack(model::kGrey)};
  // Captions of the two sub-frames: Pu/Pc, twc and its unit.
  model::ControlArray<model::Label> Label7{*this,
                                           "Label7",
                                           {{0, subLabel(Frame3, 750, "Pu/Pc =", 120, 900)},
                                            {1, subLabel(Frame3, 1230, "twc=", 120, 900)},
                                            {2, subLabel(Frame3, 1230, "cm", 2040, 420)},
                                            {3, subLabel(Frame4, 750, "Pu/Pc =", 120, 900)},
                                            {4, subLabel(Frame4, 1230, "twc=", 120, 900)},
                                            {5, subLabel(Frame4, 1230, "cm", 2040, 420)}}};

  // ---- built-up box column
  model::Frame Frame5{*this, "Frame5",
                      model::Props{.caption = "Built up Box Section"}.at(kPanelLeft, 5340,
                                                                         kColumnWidth - 960, 2460)};
  // Reads the column fields without k; a tb of 0 is accepted, while a 0 in Fy, T, twc, Bc, Hc or
  // tbc brings the input error message.
  model::CommandButton Command5{
      *this, "Command5", model::Props{.caption = "Cal"}.at(120, 300, 1080, 375).inside(Frame5)};
  model::ControlArray<model::Label> Label8{*this,
                                           "Label8",
                                           {{0, inBox(0, "tcf=", 120, 780)},
                                            {1, inBox(0, "cm", 1920, 420)},
                                            {2, inBox(1, "t(stif)=", 120, 780)},
                                            {3, inBox(1, "cm", 1920, 420)}}};
  // Text27 and Text28 are alternatives to each other: the wall thickness that does without plates,
  // or the thickness of the plates.
  model::TextBox Text27{*this, "Text27", boxResult(0)};
  model::TextBox Text28{*this, "Text28", boxResult(1)};

  // Captions of the clauses and the notes; 5 and 6 are the allowable-mode warnings.
  model::ControlArray<model::Label> Label13{
      *this,
      "Label13",
      {{5, warning(19, "طبق بند 10-1-11-1-6 يک جفت سخت کننده در جان ستون لازم است")},
       {6, warning(20, "طبق بند 10-1-11-1-2 يک جفت سخت کننده در جان ستون لازم است")},
       {7, describe(17, kAllowableClauseText)},
       {8, describe(18, "5-3-1-8-3-10 ضخامت طبق بند ")},
       {10, frameNote(0, "ضخامت ورق بر اساس 10-2-9-10  ")},
       {11, frameNote(1, kSeismicClauseText)},
       {14, onDiagram(kStiffnessTop, "سختي دوراني اتصال", true)},
       {18, onDiagram(kStiffnessTop + 630,
                      "(سختي اتصال: ورق روسري، ورق زيرسري و چشمه اتصال به صورت فنرهاي سري)", true,
                      420)},
       {16, onDiagram(kStiffnessTop + 1140, "سختي دوراني قاب", true)},
       {17, onDiagram(kStiffnessTop + 1770, "بند 5-3-2-1 نشريه 360", true)},
       {19, boxNote(0, kFlangeThicknessText)},
       {20, boxNote(1, "ضخامت ورق پيوستگي براساس ضابطه مبحث دهم ويرايش 1401")}}};

  // ---- hidden
  // "1" when the connection menu opened the dialog: closing it then shows the menu again.
  model::TextBox Text30{*this, "Text30", hiddenField(0, "")};
  // The flange plate thickness the openers hand over; the moment dialog looks at it.
  model::TextBox Text8{*this, "Text8", hiddenField(1, "Text8")};
  // The beam depth of the profile chosen for the moment dialog.
  model::TextBox Text11{*this, "Text11", hiddenField(2, "Text11")};

 private:
  // kPitch is the field height of 285 plus a gap of 60.
  static constexpr int kMargin = 120, kPitch = 345;
  static constexpr int kColumnWidth = 5640;
  // Fields are 960 wide: 1080 + 960 = 2040, which leaves 60 before the units at 2100.
  static constexpr int kFieldLeft = 1080, kUnitLeft = 2100, kNoteLeft = 2880;
  static constexpr int kDiagramLeft = 5880, kPanelLeft = 10800;
  static constexpr int kStiffnessTop = 4200;
  // Row 0 starts at 120, and row 21, where Frame1 begins, at 120 + 21 * 345 = 7365.
  static constexpr int top(int row) { return kMargin + row * kPitch; }

  static model::Props inputCaption(int row, const char* text);
  static model::Props input(int row, const char* text = "");
  static model::Props unit(int row, const char* text);
  static model::Props describe(int row, const char* text);
  static model::Props box(int row, const char* text, int value);
  static model::Props result(int row);
  static model::Props warning(int row, const char* text);
  // Not static, because it places the label inside the member Frame1; among the member
  // initializers it may be used only after that frame. The same holds for the other non-static
  // layout helpers with Picture1, Frame2 and Frame5.
  model::Props frameCaption(int row, const char* text);
  model::Props frameResult(int row);
  model::Props frameUnit(int row);
  model::Props frameNote(int row, const char* text);
  model::Props onDiagram(int top, const char* text, bool persian, int height = 255, int left = 120,
                         int width = 4560);
  model::Props stiffness(int top);
  model::Props inPanel(int top, const char* text, int left, int width, bool persian);
  model::Props panelOption(int top, const char* text, int value);
  static model::Props axialOption(model::Frame& in, int left, const char* text, int value);
  static model::Props inSub(model::Frame& in, int top, int left, int width);
  static model::Props subLabel(model::Frame& in, int top, const char* text, int left, int width);
  static model::Props subButton(model::Frame& in);
  model::Props inBox(int row, const char* text, int left, int width);
  model::Props boxNote(int row, const char* text);
  model::Props boxResult(int row);
  static model::Props hiddenField(int place, const char* text);

  // Bound to onLoad; it overwrites fields only where a caller has something to give, except Lb and
  // bf, which are set each time.
  void load();
  void handBack();
  void calculate();
  void calculateAllowable(const StiffenerInputs& in);
  void calculateUltimate(const StiffenerInputs& in);
  // Gives results only while the beam connection calculator is visible, as five of its inputs are
  // read from that dialog.
  void calculateStiffness();
  void calculateColumnShear();
  void calculatePanelZone(bool includedInAnalysis);
  void calculateBoxColumn();
  void forceFromMoment();
  // What the plate thickness depends on, as it stands on screen.
  std::vector<std::string> thicknessInputs();
  double connectionPlate();

  // What passes between this dialog and the moment-connection wizards.
  std::optional<double> fyFromForm27();
  std::optional<double> fyFromForm32();
  void flangeWidthFromForm27();
  void flangeWidthFromForm32();

  // The dialog's own variable: survives closing.
  struct Governing {
    // Unrounded; handBack() rounds it to two decimals, so 1.238 goes out as 1.24.
    double thickness = 0;
    // What thicknessInputs() returned at the time of the calculation; the comparison must use the
    // same function again, since the entries are told apart only by position.
    std::vector<std::string> inputs;
  };
  // Set by each plate calculation that completes; a refused or failing one leaves the previous
  // entry.
  std::optional<Governing> governing_;
};

}  // namespace drenmak

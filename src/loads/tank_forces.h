/*
 * Lays out a dialog with a picture across the top and two frames below it, inputs on the left and
 * results on the right, and declares the handlers behind its buttons. The class keeps no numbers
 * of its own, so what one calculation leaves for the next stands in the text boxes. The first
 * "Cal" comes before the second, because the forces build on the masses. Positions follow from the
 * constants near the end of the class, and a change to one width or row count moves whatever is
 * computed from it.
 */
#pragma once
// The liquid tank force calculator "Tank's Force": a rectangular or cylindrical tank's liquid
// becomes an impulsive and a sloshing mass per plan direction ("Cal" of the inputs), and then,
// with the spectral accelerations and the behaviour factors, impulsive and sloshing forces
// ("Cal" of "Sa & R"). The accelerations are typed, fetched one by one from the seismic
// coefficient dialog, or taken from the floor acceleration dialog for a tank on a floor.

#include "app/form.h"
#include "app/layout.h"

namespace drenmak {

// Members are built in the order of declaration, so a frame has to stay above the controls that
// name it: Frame1 above Text1, Frame3 above Text18. The layout constants may stand below their
// first use, because default member initialisers are compiled as if the class were already
// complete.
class Form51 final : public Form {
 public:
  explicit Form51(Program& program);

  static constexpr const char* kInputErrorText = "error in input data...!";
  std::string inputErrorText() const override { return kInputErrorText; }

  // Pictures are given to the boxes by key, not as drawings: this one goes to Picture1 and
  // kFactors to Picture2.
  static constexpr const char* kModel = "drenmak.tank_model";
  static constexpr const char* kFactors = "drenmak.tank_behaviour_factors";

  // The two-mass model, the plans and the section, across the top.
  model::PictureBox Picture1{*this, "Picture1",
                             model::Props{.back = model::kWhite, .picture = kModel}.at(
                                 kMargin, kMargin, kWidth - 2 * kMargin, kPictureHeight)};

  // ---- inputs
  model::Frame Frame1{
      *this, "Frame1",
      model::Props{.caption = "Inputs"}.at(kMargin, kFramesTop, kInputsWidth, kFramesHeight)};
  // The only one of the two shapes that starts chosen. The fields below start in the matching
  // state, with L and B open and D disabled.
  model::OptionButton Option1{*this, "Option1", shape(0, "مخزن مستطيلي", true)};
  model::OptionButton Option2{*this, "Option2", shape(1, "مخزن استوانه اي")};
  model::TextBox Text1{*this, "Text1", kIn.field(2, "").inside(Frame1)};
  model::TextBox Text2{*this, "Text2", kIn.field(3, "").inside(Frame1)};
  // D, which a rectangular tank does not use. It starts disabled because Option1 starts chosen;
  // changing the default shape means changing this too.
  model::TextBox Text10{*this, "Text10", kIn.field(4, "").disabled().inside(Frame1)};
  model::TextBox Text3{*this, "Text3", kIn.field(5, "").inside(Frame1)};
  // ML, the density of the liquid in kg/m3. The default of 1000 is that of water.
  model::TextBox Text4{*this, "Text4", kIn.field(6, "1000").inside(Frame1)};
  // b, a plain ratio without a unit label. Its row 7 also holds the first "Cal" button and the
  // hidden Text21.
  model::TextBox Text27{*this, "Text27", kIn.field(7, "0.67").inside(Frame1)};
  model::CommandButton Command1{*this, "Command1", kIn.button(7, 0, "Cal").inside(Frame1)};
  // The hand-over code of the requests to the seismic coefficient dialog.
  model::TextBox Text21{*this, "Text21", kIn.field(7, "Text21").hidden().inside(Frame1)};

  // ---- spectral accelerations and behaviour factors
  model::Frame Frame3{*this, "Frame3", accelerationsFrame()};
  // Sa(i), the acceleration of the impulsive mass. One value serves both directions, while the
  // sloshing mass has Sc(x) in Text19 and Sc(y) in Text20.
  model::TextBox Text18{*this, "Text18", kSa.field(0, "").inside(Frame3)};
  model::CommandButton Command2{*this, "Command2", fetchButton(0)};
  model::TextBox Text19{*this, "Text19", kSa.field(1, "").inside(Frame3)};
  model::CommandButton Command3{*this, "Command3", fetchButton(1)};
  model::TextBox Text20{*this, "Text20", kSa.field(2, "").inside(Frame3)};
  model::CommandButton Command4{*this, "Command4", fetchButton(2)};
  // Rc, for the sloshing mass; Ri is one row below in Text22. The factor table in Picture2 shows
  // them the other way round, Ri first, so take care when copying values across.
  model::TextBox Text17{*this, "Text17", kSa.field(3, "1").inside(Frame3)};
  model::ComboBox Combo1{*this, "Combo1", material()};
  // Ri, for the impulsive mass. The defaults Ri = 2 and Rc = 1 are the table's row for a concrete
  // tank with a fixed or hinged base.
  model::TextBox Text22{*this, "Text22", kSa.field(4, "2").inside(Frame3)};
  model::CommandButton Command6{*this, "Command6", helpButton()};
  model::CheckBox Check1{*this, "Check1",
                         kSa.box(5, "استفاده از طيف طبقه", kSa.fieldLeft()).inside(Frame3)};
  model::CommandButton Command5{*this, "Command5", kSa.wideButton(6, "Cal").inside(Frame3)};

  // ---- outputs
  model::Frame Frame2{*this, "Frame2",
                      model::Props{.caption = "Outputs", .back = model::kGrey}.at(
                          kOutputsLeft, kFramesTop, kOutputsWidth, kFramesHeight)};
  // The numbers in the names of the output boxes do not follow their places: Wix is Text7, Wiy
  // Text9, Wcx Text8 and Wcy Text11. Go by the column and row, which are the same in Label4.
  model::TextBox Text7{*this, "Text7", output(0, 0)};
  model::TextBox Text9{*this, "Text9", output(1, 0)};
  model::TextBox Text8{*this, "Text8", output(0, 1)};
  model::TextBox Text11{*this, "Text11", output(1, 1)};
  model::TextBox Text5{*this, "Text5", output(0, 2)};
  model::TextBox Text6{*this, "Text6", output(1, 2)};
  model::TextBox Text13{*this, "Text13", output(0, 3)};
  model::TextBox Text14{*this, "Text14", output(1, 3)};
  model::TextBox Text15{*this, "Text15", output(0, 4)};
  model::TextBox Text16{*this, "Text16", output(1, 4)};
  // Wt has no direction, so it stands alone in the left column and the right half of row 5 stays
  // empty.
  model::TextBox Text12{*this, "Text12", output(0, 5)};
  model::Frame Frame4{*this, "Frame4", forcesFrame()};
  // The forces count their rows from 0 again: Pi(x) and Pi(y) on row 0, Pc(x) and Pc(y) on row 1.
  model::TextBox Text23{*this, "Text23", force(0, 0)};
  model::TextBox Text24{*this, "Text24", force(1, 0)};
  model::TextBox Text25{*this, "Text25", force(0, 1)};
  model::TextBox Text26{*this, "Text26", force(1, 1)};
  // The behaviour factors of tanks, over the whole outputs frame until "?" or a click hides it.
  model::PictureBox Picture2{*this, "Picture2",
                             model::Props{.back = model::kWhite, .picture = kFactors}
                                 .at(kOutputsLeft, kFramesTop, kOutputsWidth, kFramesHeight)
                                 .hidden()};

  // Captions of the inputs, 0 to 5: L, B, D, HL, ML, b.
  model::ControlArray<model::Label> Label1{*this,
                                           "Label1",
                                           {{0, inCaption(2, "L(x)=")},
                                            {1, inCaption(3, "B(y)=")},
                                            {2, inCaption(4, "D=")},
                                            {3, inCaption(5, "HL=")},
                                            {4, inCaption(6, "ML=")},
                                            {5, inCaption(7, "b=")}}};
  // Index i belongs to input row i + 2, since rows 0 and 1 hold the shape options; index 3 is
  // therefore HL on row 5. There is no index 5 because b has no unit.
  model::ControlArray<model::Label> Label2{*this,
                                           "Label2",
                                           {{0, kIn.unit(2, "m").inside(Frame1)},
                                            {1, kIn.unit(3, "m").inside(Frame1)},
                                            {2, kIn.unit(4, "m").inside(Frame1)},
                                            {3, kIn.unit(5, "m").inside(Frame1)},
                                            {4, kIn.unit(6, "kg/m3").inside(Frame1)}}};
  // Captions of "Sa & R", 0 to 4: Sa(i), Sc(x), Sc(y), Rc, Ri.
  model::ControlArray<model::Label> Label3{*this,
                                           "Label3",
                                           {{0, saCaption(0, "Sa(i)=")},
                                            {1, saCaption(1, "Sc(x)=")},
                                            {2, saCaption(2, "Sc(y)=")},
                                            {3, saCaption(3, "Rc=")},
                                            {4, saCaption(4, "Ri=")}}};
  // Captions of the outputs, in the order of the fields above.
  model::ControlArray<model::Label> Label4{*this,
                                           "Label4",
                                           {{0, outCaption(0, 0, "Wix=")},
                                            {1, outCaption(1, 0, "Wiy=")},
                                            {2, outCaption(0, 1, "Wcx=")},
                                            {3, outCaption(1, 1, "Wcy=")},
                                            {4, outCaption(0, 2, "Tc(x)=")},
                                            {5, outCaption(1, 2, "Tc(y)=")},
                                            {6, outCaption(0, 3, "hi(x)=")},
                                            {7, outCaption(1, 3, "hi(y)=")},
                                            {8, outCaption(0, 4, "hc(x)=")},
                                            {9, outCaption(1, 4, "hc(y)=")},
                                            {10, outCaption(0, 5, "Wt=")},
                                            {11, forceCaption(0, 0, "Pi(x)=")},
                                            {12, forceCaption(1, 0, "Pi(y)=")},
                                            {13, forceCaption(0, 1, "Pc(x)=")},
                                            {14, forceCaption(1, 1, "Pc(y)=")}}};
  // Indexes and places run parallel to Label4: index 7 is column 1, row 3 in both, giving "hi(y)="
  // and "m". An output added to one array needs its entry in the other.
  model::ControlArray<model::Label> Label5{*this,
                                           "Label5",
                                           {{0, outUnit(0, 0, "ton")},
                                            {1, outUnit(1, 0, "ton")},
                                            {2, outUnit(0, 1, "ton")},
                                            {3, outUnit(1, 1, "ton")},
                                            {4, outUnit(0, 2, "sec")},
                                            {5, outUnit(1, 2, "sec")},
                                            {6, outUnit(0, 3, "m")},
                                            {7, outUnit(1, 3, "m")},
                                            {8, outUnit(0, 4, "m")},
                                            {9, outUnit(1, 4, "m")},
                                            {10, outUnit(0, 5, "ton")},
                                            {11, forceUnit(0, 0)},
                                            {12, forceUnit(1, 0)},
                                            {13, forceUnit(0, 1)},
                                            {14, forceUnit(1, 1)}}};

 private:
  static constexpr int kMargin = 120;
  static constexpr RowLayout kIn{.captionWidth = 720, .noteWidth = 1665, .margin = 240};
  // The note column is 285 narrower than that of kIn, as these rows sit in a frame that is itself
  // within the inputs frame.
  static constexpr RowLayout kSa{.captionWidth = 720, .noteWidth = 1380, .margin = 240};
  // "Sa & R" takes rows 8 and below of the inputs frame.
  static constexpr int kSaRow = 8, kSaRows = 7;
  // kSaRows counts rows 0 to 6, from Sa(i) down to the second "Cal". A new row needs a higher
  // count here, and the form then grows with it.
  static constexpr int kSaHeight = kSa.height(kSaRows) - 60;
  static constexpr int kInputsWidth = kIn.width();
  // Adds up the rows above "Sa & R", that frame's own height and one margin below it. The outputs
  // frame and Picture2 take the same height, so the two sides end level.
  static constexpr int kFramesHeight = kIn.top(kSaRow) - 60 + kSaHeight + kMargin;
  static constexpr int kOutputsLeft = kMargin + kInputsWidth + kMargin;
  // Has to hold both output columns: two of kOutColumn take 4440, which leaves 180 over.
  static constexpr int kOutputsWidth = 4620;
  // The inputs width plus 4980, that is three margins of 120 and the outputs width of 4620.
  static constexpr int kWidth = kOutputsLeft + kOutputsWidth + kMargin;
  // At 15 twips to the pixel this is 168 pixels. The model is drawn at fixed pixel positions with
  // its ground hatching down to 150, so a much lower box would not hold it.
  static constexpr int kPictureHeight = 2520;
  // 120 + 2520 + 120 = 2760, the common top edge of both frames.
  static constexpr int kFramesTop = kMargin + kPictureHeight + kMargin;
  static constexpr int kHeight = kFramesTop + kFramesHeight + kMargin;
  // The outputs in two columns, x on the left and y on the right.
  static constexpr int kOutColumn = 2220, kOutRowStep = 405, kOutTop = 300;
  // The first row after the outputs, which fill rows 0 to 5.
  static constexpr int kForcesRow = 6;

  // The helpers from here on run inside member initialisers, before the constructor body. They may
  // rely only on members declared above the control being built.
  model::Props shape(int row, const char* caption, bool chosen = false);
  model::Props inCaption(int row, const char* caption);
  model::Props accelerationsFrame();
  model::Props saCaption(int row, const char* caption);
  // Rows 0, 1 and 2 are Sa(i), Sc(x) and Sc(y), the same numbers that fetchAcceleration takes as
  // codes.
  model::Props fetchButton(int row);
  model::Props material();
  model::Props helpButton();
  // Column first, then row, unlike kIn.button, which is given the row first. Both are plain ints,
  // so a swap compiles: (1, 0) is Wiy but (0, 1) is Wcx.
  model::Props output(int column, int row);
  model::Props outCaption(int column, int row, const char* caption);
  model::Props outUnit(int column, int row, const char* unit);
  model::Props forcesFrame();
  model::Props force(int column, int row);
  model::Props forceCaption(int column, int row, const char* caption);
  model::Props forceUnit(int column, int row);

  void load();
  void shapeChosen(bool rectangular);
  void calculateTank();
  void calculateForces();
  // Sa(i) (code 0) or the sloshing acceleration along x (1) or y (2) from the seismic
  // coefficient dialog.
  void fetchAcceleration(int code);
  void floorSpectrumClicked();
};

}  // namespace drenmak

/*
 * Declares the dialog as a set of control members whose initialisers also lay it out: a row number
 * gives the place of a field, its caption and its unit. Members are built in the order of
 * declaration, and that order matters here, because several helpers hand an earlier member on as
 * the container. Picture1 therefore comes before Label17, Frame1 before the inputs, and both
 * frames before the notes. The handlers that join the controls are set in the constructor's body,
 * when the controls exist.
 */
#pragma once
// The seismic footing calculator: the seismic bearing capacity of a rectangular footing under an
// axial load and two moments, reduced for eccentricity and checked against the edge pressure;
// the seismic settlement and the allowable stresses limited by settlement. "PGV" takes the peak
// ground velocity and A from the seismic coefficient dialog.

#include "app/form.h"
#include "app/layout.h"

namespace drenmak {

class Form7 final : public Form {
 public:
  explicit Form7(Program& program);

  static constexpr const char* kInputErrorText = "error in input data...!";
  static constexpr const char* kCohesionText = "Please change C value..!";
  static constexpr const char* kOutsideText =
      "The load lies outside the footing: reduce the moments or enlarge the footing..!";
  // The picture names are used twice, in the properties of a control and in the registration of
  // its drawing.
  static constexpr const char* kBanner = "seismic_footing.banner";
  static constexpr const char* kSptTable = "seismic_footing.spt";
  static constexpr const char* kSptIcon = "seismic_footing.spt_icon";
  std::string inputErrorText() const override { return kInputErrorText; }

  // Index 0 is the banner, which also holds Label17; index 1 is the help icon. A click on either
  // shows or hides Picture9.
  model::ControlArray<model::PictureBox> Picture1{
      *this, "Picture1", {{0, banner()}, {1, sptIcon()}}};
  model::Label Label17{*this, "Label17", bannerCaption()};

  model::Frame Frame1{*this, "Frame1", inputsFrame()};
  model::TextBox Text1{*this, "Text1", in(0, "35")};
  model::TextBox Text2{*this, "Text2", in(1, "0.2")};
  // Takes over A whenever a nonzero A is entered in Text27.
  model::TextBox Text3{*this, "Text3", in(2, "0.35")};
  model::TextBox Text4{*this, "Text4", in(3, "0")};
  model::TextBox Text5{*this, "Text5", in(4, "1800")};
  model::TextBox Text26{*this, "Text26", in(5, "")};
  model::TextBox Text27{*this, "Text27", in(6, "")};
  // The starting value is half of the 35 in Text1, the same ratio that the handler of Text1
  // applies to later changes.
  model::TextBox Text29{*this, "Text29", in(7, "17.5")};
  model::TextBox Text31{*this, "Text31", in(8, "")};
  model::TextBox Text6{*this, "Text6", in(9, "")};
  model::TextBox Text7{*this, "Text7", in(10, "")};
  model::TextBox Text8{*this, "Text8", in(11, "1")};
  model::TextBox Text21{*this, "Text21", in(12, "")};
  model::TextBox Text22{*this, "Text22", in(13, "")};
  model::TextBox Text23{*this, "Text23", in(14, "")};
  model::TextBox Text33{*this, "Text33", in(15, "25.4")};
  // Follows the cohesion in Text2: a nonzero value ticks it and zero clears it. Its state goes to
  // the calculation as the cohesive flag.
  model::CheckBox Check1{*this, "Check1", box(16, "خاک چسبنده")};
  model::CheckBox Check2{*this, "Check2", box(17, "فقط نشست")};
  model::CommandButton Command1{*this, "Command1", button(0, "Calculate")};
  model::CommandButton Command2{*this, "Command2", button(1, "PGV")};

  model::Frame Frame2{*this, "Frame2", outputsFrame()};
  model::TextBox Text9{*this, "Text9", out(0)};
  model::TextBox Text10{*this, "Text10", out(1)};
  model::TextBox Text11{*this, "Text11", out(2)};
  model::TextBox Text12{*this, "Text12", out(3)};
  model::TextBox Text13{*this, "Text13", out(4)};
  model::TextBox Text14{*this, "Text14", out(5)};
  model::TextBox Text15{*this, "Text15", out(6)};
  model::TextBox Text16{*this, "Text16", out(7)};
  model::TextBox Text17{*this, "Text17", out(8)};
  model::TextBox Text18{*this, "Text18", out(9)};
  model::TextBox Text19{*this, "Text19", out(10)};
  model::TextBox Text20{*this, "Text20", out(11)};
  // Grey until qa has been compared with Qae; it returns to grey when the load falls outside the
  // footing.
  model::TextBox Text24{*this, "Text24", out(12)};
  model::TextBox Text25{*this, "Text25", strong(13, 0x80FF80)};
  model::TextBox Text28{*this, "Text28", out(14)};
  model::TextBox Text30{*this, "Text30", out(15, 0xFFFF80)};
  model::TextBox Text32{*this, "Text32", strong(16, 0x00FF00)};

  // Input captions, in the order of the rows.
  model::ControlArray<model::Label> Label1{*this, "Label1", inputCaptions()};
  // The index is the row, so index 8 does not exist.
  model::ControlArray<model::Label> Label2{*this, "Label2", inputUnits()};
  model::ControlArray<model::Label> Label3{*this, "Label3", outputCaptions()};
  model::ControlArray<model::Label> Label4{*this, "Label4", outputUnits()};
  // Row captions of B, L, Df and QaSt.
  model::ControlArray<model::Label> Label5{*this, "Label5", notes()};
  model::Label Label6{*this, "Label6", kOut.note(0, "D=C/G.H").inside(Frame2)};

  // The help table of penetration counts, over the upper part of the dialog.
  model::PictureBox Picture9{*this, "Picture9", sptTable()};

 private:
  // Lengths are in twips, 15 to a pixel in the window: a field of 975 is 65 pixels wide.
  static constexpr RowLayout kIn{
      .captionWidth = 720, .noteWidth = 900, .margin = 240, .fieldWidth = 975, .unitWidth = 720};
  // The unit column is 60 wider than that of the inputs, just as the outputs frame is 60 wider
  // (4260 against 4200).
  static constexpr RowLayout kOut{
      .captionWidth = 720, .noteWidth = 900, .margin = 240, .fieldWidth = 975, .unitWidth = 780};
  // The 19 rows are 16 fields, two check boxes and the row of buttons. Both frames take their
  // height from this count, so they end level.
  static constexpr int kBannerHeight = 600, kFrameTop = kBannerHeight + 120, kInRows = 19;

  using Labels = std::vector<std::pair<int, model::Props>>;
  // The static helpers need no other control. The others pass a frame or picture of this object as
  // container, so they may be called only after that member in the declaration order.
  static model::Props banner();
  model::Props bannerCaption();
  static model::Props sptIcon();
  static model::Props sptTable();
  static model::Props inputsFrame();
  static model::Props outputsFrame();
  model::Props in(int row, const char* text);
  model::Props box(int row, const char* caption);
  model::Props button(int place, const char* caption);
  model::Props out(int row, model::Color back = model::kGrey);
  model::Props strong(int row, model::Color back);
  Labels inputCaptions();
  Labels inputUnits();
  Labels outputCaptions();
  Labels outputUnits();
  Labels notes();

  void cohesionBoxClicked();
  void calculate();
  void openSeismicCoefficient();
};

}  // namespace drenmak

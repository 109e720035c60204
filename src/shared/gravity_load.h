#pragma once
// The gravity load dialog: a dead and a live floor load, factored and spread over the loaded
// width, give the gravity shear and moment at a beam end. "Ok" hands them to whichever caller
// is visible: the capacity-design moment dialog, the beam connection calculator, the angle
// designer or the beam check.

#include "app/form.h"
#include "app/layout.h"

namespace drenmak {

class Form29 final : public Form {
 public:
  explicit Form29(Program& program);

  static constexpr const char* kInputErrorText = "error in input data...!";
  // Hinges (or splices) that meet or pass each other leave no span to load.
  static constexpr const char* kShortSpanText =
      "error in input data...!  Ln must be at least 2 S (twice the hinge or splice distance)";
  std::string inputErrorText() const override { return kInputErrorText; }

  // The road that opened the dialog. Between the uses of one road it is only hidden and keeps
  // its loads; another road finds it afresh, without that road's mode, splice box, span or
  // chevron mark.
  enum class Road { None, Moment, MomentSplice, PChooser, BeamCorner, BeamChevron, BeamSection };
  void openFor(Road road);

  model::Label Label1{*this, "Label1", title()};
  model::CheckBox Check1{*this, "Check1", modeBox()};
  // The combination row: fD DEAD + fL LIVE = q.
  model::TextBox Text1{*this, "Text1", combination(0, 600).withText("1.2")};
  model::Label Label2{*this, "Label2", combination(660, 660, true).withCaption("DEAD +")};
  model::TextBox Text2{*this, "Text2", combination(1380, 600).withText("0.5")};
  model::Label Label3{*this, "Label3", combination(2040, 660, true).withCaption("LIVE =")};
  model::TextBox Text5{*this, "Text5", combination(2760, 900).withText("630")};
  model::TextBox Text3{*this, "Text3", kLayout.field(2, "500")};
  model::TextBox Text4{*this, "Text4", kLayout.field(3, "200")};
  model::TextBox Text6{*this, "Text6", kLayout.field(4, "")};
  model::TextBox Text7{*this, "Text7", kLayout.field(5, "")};
  model::CheckBox Check2{*this, "Check2", kLayout.box(6, "وصله", kLayout.fieldLeft()).hidden()};
  model::TextBox Text8{*this, "Text8", kLayout.field(7, "0")};
  model::CommandButton Command1{*this, "Command1", kLayout.wideButton(8, "Calculate")};
  model::Frame Frame1{*this, "Frame1", outputFrame()};
  model::Label Label8{*this, "Label8", kOut.caption(0, "Mw=").inside(Frame1)};
  model::TextBox Text9{*this, "Text9", kOut.field(0, "").withBack(model::kGrey).inside(Frame1)};
  model::Label Label11{*this, "Label11",
                       kOut.note(0, "V لنگر وسط دهانه مهاربند ", true)
                           .withFore(model::kRed)
                           .hidden()
                           .inside(Frame1)};
  model::Label Label9{*this, "Label9", kOut.caption(1, "Vw=").inside(Frame1)};
  model::TextBox Text10{*this, "Text10", kOut.field(1, "").withBack(model::kGrey).inside(Frame1)};
  // 0 "kg.m" of Mw, 1 "kg" of Vw.
  model::ControlArray<model::Label> Label10{
      *this,
      "Label10",
      {{0, kOut.unit(0, "kg.m").inside(Frame1)}, {1, kOut.unit(1, "kg").inside(Frame1)}}};
  model::CommandButton Command2{*this, "Command2", kLayout.wideButton(kRows - 1, "Ok")};

  // Captions: 0 DEAD, 1 LIVE, 2 S, 3 Ln, 4 the hinge distance.
  model::ControlArray<model::Label> Label4{*this,
                                           "Label4",
                                           {{0, kLayout.caption(2, "DEAD=")},
                                            {1, kLayout.caption(3, "LIVE=")},
                                            {2, kLayout.caption(4, "S=")},
                                            {3, kLayout.caption(5, "Ln=")},
                                            {4, kLayout.caption(7, "S=")}}};
  // Metres of S, Ln and the hinge distance.
  model::ControlArray<model::Label> Label5{
      *this,
      "Label5",
      {{0, kLayout.unit(4, "m")}, {1, kLayout.unit(5, "m")}, {2, kLayout.unit(7, "m")}}};
  // Notes of S, Ln and the hinge distance; 2 turns into the splice distance with the splice box.
  model::ControlArray<model::Label> Label6{*this,
                                           "Label6",
                                           {{0, kLayout.note(4, "عرض بارگير", true)},
                                            {1, kLayout.note(5, "طول آزاد", true)},
                                            {2, kLayout.note(7, "طول بحراني", true)}}};
  // Units of DEAD, LIVE and q.
  model::ControlArray<model::Label> Label7{
      *this,
      "Label7",
      {{0, kLayout.unit(2, "Kg/m2")},
       {1, kLayout.unit(3, "Kg/m2")},
       {2, combination(3720, 780, true).withCaption("Kg/m2")}}};

 private:
  Road road_ = Road::None;
  static constexpr int kRows = 14;
  static constexpr RowLayout kLayout{.captionWidth = 1320, .noteWidth = 1500};
  // The outputs frame spans rows 9 to 12.
  static constexpr int kFrameRow = 9;
  static constexpr int kTitleWidth = 1800;
  static constexpr RowLayout kOut{.captionWidth = 1200, .noteWidth = 1260, .margin = 240};

  static model::Props combination(int left, int width, bool label = false);
  static model::Props outputFrame();
  static model::Props title();
  static model::Props modeBox();

  void load();
  void setFactors();
  void combine();
  void calculate();
  void handBack();
  void route();

  // The angle designer and the beam check.
  void modeFromForm12();
  void toForm12();
  void toForm34();
};

}  // namespace drenmak

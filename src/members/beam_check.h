#pragma once
// The beam check: the web of an I-beam under a concentrated force (local yielding, crippling,
// shear) and, under a chevron brace, the beam's flexure. Opened by the forces sheet's "Check"
// and by the section check's "Web Control"; which brace calculator is visible picks the road.

#include "app/form.h"
#include "app/layout.h"
#include "members/beam_check_calc.h"

namespace drenmak {

class Form34 final : public Form {
 public:
  explicit Form34(Program& program);

  // Rows top to bottom: caption, field, unit, then a Persian note or buttons.
  model::ControlArray<model::Label> Label7{*this,
                                           "Label7",
                                           {{0, kLayout.caption(0, "E=")},
                                            {1, kLayout.caption(1, "Fy=")},
                                            {2, kLayout.caption(2, "lb=")},
                                            {3, kLayout.caption(3, "k=")},
                                            {4, kLayout.caption(4, "Vtf=")},
                                            {8, kLayout.caption(6, "tf=")},
                                            {9, kLayout.caption(7, "d=")},
                                            {6, hiddenRow(kLayout.caption(8, "Z="))},
                                            {10, kLayout.caption(9, "Cv.Qv=")},
                                            {11, kLayout.caption(10, "tw1=")},
                                            {12, kLayout.caption(11, "tw2=")},
                                            {7, hiddenRow(kLayout.caption(12, "Mu/Mn=="))}}};
  model::ControlArray<model::Label> Label8{*this,
                                           "Label8",
                                           {{0, kLayout.unit(0, "Kgf/cm2")},
                                            {1, kLayout.unit(1, "Kgf/cm2")},
                                            {2, kLayout.unit(2, "cm")},
                                            {3, kLayout.unit(3, "cm")},
                                            {4, kLayout.unit(4, "ton")},
                                            {8, kLayout.unit(6, "cm")},
                                            {9, kLayout.unit(7, "cm")},
                                            {5, hiddenRow(kLayout.unit(8, "cm3"))},
                                            {11, kLayout.unit(10, "cm")},
                                            {12, kLayout.unit(11, "cm")}}};
  // The gravity row, relabelled on the chevron road.
  model::ControlArray<model::Label> Label9{*this, "Label9", {{1, kLayout.caption(5, "Vg=")}}};
  model::ControlArray<model::Label> Label10{*this, "Label10", {{1, kLayout.unit(5, "ton")}}};
  model::ControlArray<model::Label> Label11{
      *this,
      "Label11",
      {{0, kLayout.note(2, "طول نشيمن", true)},
       {1, kLayout.note(4, "نيروي متمرکز", true)},
       {10, gravityNote()},
       {2, kLayout.note(6, "ضخامت بال", true)},
       {3, kLayout.note(7, "ارتفاع تير", true)},
       {4, hiddenRow(kLayout.note(8, "اساس مقطع پلاستيک", true))},
       {5, kLayout.note(9, "ضرايب مقاومت برشي", true)},
       {6, kLayout.note(10, "کنترل تسليم در محل اتصال", true)},
       {8, kLayout.note(11, "کنترل برش جان در محل اتصال", true)},
       {7, hiddenRow(kLayout.note(12, "نسبت ممان به ممان مقطع", true))}}};

  model::TextBox Text1{*this, "Text1", kLayout.field(0, "2040000")};
  model::TextBox Text2{*this, "Text2", kLayout.field(1, "2400")};
  model::ControlArray<model::TextBox> Text3{*this, "Text3", {{0, kLayout.field(2, "")}}};
  model::TextBox Text4{*this, "Text4", kLayout.field(3, "")};
  model::CommandButton Command4{*this, "Command4", kLayout.button(3, 0, "Stahl")};
  model::CommandButton Command5{*this, "Command5", kLayout.button(3, 1, "PG")};
  model::TextBox Text6{*this, "Text6", kLayout.field(4, "")};
  model::TextBox Text9{*this, "Text9", kLayout.field(5, "")};
  model::CommandButton Command2{*this, "Command2", kLayout.button(5, 0, "Cal")};
  model::TextBox Text5{*this, "Text5", kLayout.field(6, "")};
  model::TextBox Text8{*this, "Text8", kLayout.field(7, "")};
  model::TextBox Text13{*this, "Text13", hiddenRow(kLayout.field(8, ""))};
  model::TextBox Text10{*this, "Text10", kLayout.field(9, "").withBack(model::kGrey)};
  model::TextBox Text7{*this, "Text7", kLayout.field(10, "").withBack(model::kGrey)};
  model::TextBox Text11{*this, "Text11", kLayout.field(11, "").withBack(model::kGrey)};
  model::TextBox Text14{*this, "Text14", resultRow(12)};
  // Ends where "X Shape" begins: the chevron road shows both.
  model::CheckBox Check2{
      *this, "Check2",
      kLayout.box(13, "1401", kLayout.fieldLeft())
          .at(kLayout.fieldLeft(), kLayout.top(13) + 30, kLayout.fieldWidth, kLayout.boxHeight)};
  model::CheckBox Check1{*this, "Check1",
                         hiddenRow(kLayout.box(13, "X Shape", kLayout.unitLeft()))};
  model::CommandButton Command1{*this, "Command1", kLayout.wideButton(14, "Cal")};
  // Hidden in the design, and nothing shows it: opens the angle connection for this beam end.
  model::CommandButton Command3{*this, "Command3", kLayout.button(14, 0, "Connection").hidden()};

  // Hand-over fields; each reads 0 until an opener writes it.
  model::TextBox Text16{*this, "Text16", handOver(0, "Text16")};  // span L (m)
  model::TextBox Text18{*this, "Text18", handOver(1, "Text18")};  // V-brace unbalanced force
  model::TextBox Text17{*this, "Text17", handOver(2, "Text17")};  // X-brace unbalanced force
  model::TextBox Text19{*this, "Text19", handOver(3, "Text19")};  // Case I "Vtb max=" (ton)
  model::TextBox Text15{*this, "Text15", handOver(4, "Text15")};  // gravity moment (kg.m)
  model::TextBox Text12{*this, "Text12", handOver(5, "Text12")};  // corner "Htc =" (ton)

  // 0 the braced frame with the connections marked; 1 a small picture nothing shows. Picture2,
  // in the same place, explains yielding and crippling under a force and the depth k.
  model::ControlArray<model::PictureBox> Picture1{
      *this,
      "Picture1",
      {{0, model::Props{.back = model::kWhite, .picture = kFramesPicture, .border = false}.at(
               kLayout.width(), kLayout.margin, kPictureWidth,
               kLayout.height(kRows) - 2 * kLayout.margin)},
       {1, model::Props{.visible = false, .border = false}.at(kLayout.width(), kLayout.margin, 600,
                                                              600)}}};
  model::PictureBox Picture2{
      *this, "Picture2",
      model::Props{
          .visible = false, .back = model::kWhite, .picture = kCripplingPicture, .border = false}
          .at(kLayout.width(), kLayout.margin, kPictureWidth,
              kLayout.height(kRows) - 2 * kLayout.margin)};

  // What the opening road gives this dialog, set on every opening: a caller test may have
  // loaded it hidden on another road, or another road may have left it open. The gravity row
  // takes the moment on the chevron road and the shear on the others; off the chevron road the
  // rows of its flexure check start hidden; the section check's picture starts hidden, "Stahl"
  // and "PG" shown.
  void setUpRoad();
  // No brace calculator asked for it: the section check's road.
  bool sectionRoad() { return road() == BeamRoad::SectionCheck; }

  // The shear factor: survives unload; 0.9 once closed, 1.0 after "Stahl", 0 after "PG".
  double shearFactor = 0;
  // The beam-end shear of the last check (ton), for the angle connection; survives unload.
  double beamEndShear = 0;

 private:
  static constexpr RowLayout kLayout{.captionWidth = 900, .noteWidth = 2700};
  static constexpr int kRows = 15;
  static constexpr int kPictureWidth = 4200;
  static constexpr const char* kCripplingPicture = "beam_check.crippling";
  static constexpr const char* kFramesPicture = "beam_check.frames";

  static model::Props hiddenRow(model::Props p) {
    p.visible = false;
    return p;
  }
  static model::Props resultRow(int row);
  static model::Props gravityNote();
  static model::Props handOver(int place, const char* text);

  BeamRoad road();
  bool ultimateMode(BeamRoad road);
  void closing();
  void calculate();
  void xShapeClicked();
  void gravity();
  double xBraceLoad();
  void angleConnection();
};

}  // namespace drenmak

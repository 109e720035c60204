#pragma once
// The facade wind load calculator: the pressure on a facade element, the internal pressure or
// suction of the building's openings and the final pressure, recalculated as the inputs change.
// "Zx Cal" hands the final pressure to the wall post dialog.

#include "app/form.h"
#include "app/layout.h"
#include "loads/wind_calc.h"

namespace drenmak {

class Form53 final : public Form {
 public:
  explicit Form53(Program& program);

  static constexpr const char* kDynamicMethod = "بايد از روش ديناميکي استفاده شود";

  // ---- inputs
  model::Frame Frame1{*this, "Frame1", inputsFrame()};
  model::PictureBox Picture1{*this, "Picture1", formulaPicture()};
  model::ComboBox Combo2{*this, "Combo2", importance()};
  model::TextBox Text1{*this, "Text1", kL.field(kFirst + 1, "0.47").inside(Frame1)};
  model::TextBox Text2{*this, "Text2", kL.field(kFirst + 2, "").inside(Frame1)};
  model::TextBox Text4{*this, "Text4", factor(kFirst + 3, "1")};
  model::TextBox Text5{*this, "Text5", factor(kFirst + 4, "2.5")};
  model::TextBox Text6{*this, "Text6", factor(kFirst + 5, "0.9")};
  model::TextBox Text7{*this, "Text7", factor(kFirst + 6, "0.85")};
  model::OptionButton Option1{*this, "Option1",
                              box(kExposureRow + 1, "فضاي باز و ساحلي", 1, Frame1)};
  model::OptionButton Option2{*this, "Option2",
                              box(kExposureRow + 2, "فضاي متراکم و شهري", 0, Frame1)};
  model::OptionButton Option3{*this, "Option3",
                              box(kExposureRow + 3, "فضاي بينابين باز و متراکم", 0, Frame1)};
  model::TextBox Text3{*this, "Text3", factor(kCeRow, "")};
  model::CheckBox Check1{*this, "Check1", box(kCeRow + 1, "اثر بازشو ها لحاظ شود", 0, Frame1)};
  model::CommandButton Command1{*this, "Command1",
                                kL.wideButton(kCeRow + 2, "Calculate").inside(Frame1)};

  // ---- openings
  model::Frame Frame2{*this, "Frame2", openingFrame()};
  model::TextBox Text8{*this, "Text8", kL.field(0, "0").withBack(model::kGrey).inside(Frame2)};
  model::TextBox Text9{*this, "Text9", kL.field(1, "2").withBack(model::kGrey).inside(Frame2)};
  model::OptionButton Option4{*this, "Option4",
                              box(kKindRow + 1, "بازشو کمتر از 0.1 نما", 1, Frame2)};
  model::OptionButton Option5{*this, "Option5",
                              box(kKindRow + 2, "ساختمانهاي معمولي با پنجره هاي بازشو", 0, Frame2)};
  model::OptionButton Option6{*this, "Option6", box(kKindRow + 3, "بازشو هاي بزرگ", 0, Frame2)};
  model::CheckBox Check2{*this, "Check2", box(kKindRow + 4, "بازشو رو به نما", 1, Frame2, 0, 2)};
  model::CheckBox Check3{*this, "Check3", box(kKindRow + 4, "بازشو پشت به نما", 0, Frame2, 1, 2)};

  // ---- outputs
  model::Frame Frame3{*this, "Frame3", outputsFrame()};
  model::TextBox Text10{*this, "Text10", output(0)};
  model::TextBox Text11{*this, "Text11", output(1)};
  model::TextBox Text12{*this, "Text12", output(2, true)};
  // Hands Pt on: only while there is one.
  model::CommandButton Command2{*this, "Command2",
                                kL.wideButton(3, "Zx Cal").inside(Frame3).disabled()};
  model::PictureBox Picture2{*this, "Picture2", buildingPicture()};

  // 0 Iw, 1 q, 2 Z, 3 Ct, 4 Cg, 5 Cp, 6 Cd, 7 Ce, 8 Cpi, 9 Cgi, 10 P, 11 Pi, 12 Pt.
  model::ControlArray<model::Label> Label1{*this,
                                           "Label1",
                                           {{0, kL.caption(kFirst, "Iw=").inside(Frame1)},
                                            {1, kL.caption(kFirst + 1, "q=").inside(Frame1)},
                                            {2, kL.caption(kFirst + 2, "Z=").inside(Frame1)},
                                            {3, kL.caption(kFirst + 3, "Ct=").inside(Frame1)},
                                            {4, kL.caption(kFirst + 4, "Cg=").inside(Frame1)},
                                            {5, kL.caption(kFirst + 5, "Cp=").inside(Frame1)},
                                            {6, kL.caption(kFirst + 6, "Cd=").inside(Frame1)},
                                            {7, kL.caption(kCeRow, "Ce=").inside(Frame1)},
                                            {8, kL.caption(0, "Cpi=").inside(Frame2)},
                                            {9, kL.caption(1, "Cgi=").inside(Frame2)},
                                            {10, kL.caption(0, "P=").inside(Frame3)},
                                            {11, kL.caption(1, "Pi=").inside(Frame3)},
                                            {12, kL.caption(2, "Pt=").inside(Frame3)}}};
  // 0 q, 1 Z, 2 P, 3 Pi, 4 Pt.
  model::ControlArray<model::Label> Label2{*this,
                                           "Label2",
                                           {{0, kL.unit(kFirst + 1, "kN/m2").inside(Frame1)},
                                            {1, kL.unit(kFirst + 2, "m").inside(Frame1)},
                                            {2, kL.unit(0, "kg/m2").inside(Frame3)},
                                            {3, kL.unit(1, "kg/m2").inside(Frame3)},
                                            {4, kL.unit(2, "kg/m2").inside(Frame3)}}};
  // 0 to 6 beside Iw to Cd, 7 over the exposure options, 8 beside the opening kinds,
  // 9 to 11 beside P, Pi and Pt.
  model::ControlArray<model::Label> Label3{
      *this,
      "Label3",
      {{0, kL.note(kFirst, "ضريب اهميت عضو", true).inside(Frame1)},
       {1, kL.note(kFirst + 1, "فشار مبناي باد", true).inside(Frame1)},
       {2, kL.note(kFirst + 2, "ارتفاع عضو", true).inside(Frame1)},
       {3, kL.note(kFirst + 3, "ضريب پستي و بلندي", true).inside(Frame1)},
       {4, kL.note(kFirst + 4, "ضريب اثر تند باد", true).inside(Frame1)},
       {5, kL.note(kFirst + 5, "ضريب فشار", true).inside(Frame1)},
       {6, kL.note(kFirst + 6, "ضريب هم راستايي", true).inside(Frame1)},
       {7, heading(kExposureRow, "ضريب اثر تغيير سرعت --->").inside(Frame1)},
       {8, heading(kKindRow, "ضريب اثر بازشو --->").inside(Frame2)},
       {9, kL.note(0, "فشار روي نما", true).inside(Frame3)},
       {10, kL.note(1, "فشار يا مکش داخلي", true).inside(Frame3)},
       {11, kL.note(2, "فشار نهايي ", true).inside(Frame3)}}};

 private:
  // Both columns: a caption, a field, its unit and a Persian note, inside a frame.
  static constexpr RowLayout kL{
      .captionWidth = 480, .noteWidth = 1800, .margin = 240, .unitWidth = 720};
  static constexpr int kGap = 120;
  // Rows of the inputs frame: the formula picture over the first two, then Iw to Cd, the
  // exposure heading and options, Ce, the openings box and "Calculate".
  static constexpr int kFirst = 2;
  static constexpr int kExposureRow = kFirst + 7;
  static constexpr int kCeRow = kExposureRow + 4;
  static constexpr int kInRows = kCeRow + 3;
  // Rows of the openings frame: Cpi, Cgi, the kinds' heading, three kinds and the two sides.
  static constexpr int kKindRow = 2;
  static constexpr int kOpeningRows = kKindRow + 5;

  static int columnWidth() { return kL.width(); }
  static int inputsHeight() { return kL.top(kInRows) + 60; }
  static int openingHeight() { return kL.top(kOpeningRows) + 60; }
  static int rightLeft() { return kGap + columnWidth() + kGap; }
  static int outputsTop() { return kGap + openingHeight() + kGap; }
  static int outputsHeight() { return inputsHeight() - openingHeight() - kGap; }

  model::Props inputsFrame();
  model::Props formulaPicture();
  model::Props importance();
  model::Props factor(int row, const char* text);
  model::Props box(int row, const char* text, int value, model::Control& frame, int place = 0,
                   int of = 1);
  model::Props heading(int row, const char* text);
  model::Props openingFrame();
  model::Props outputsFrame();
  model::Props output(int row, bool bold = false);
  model::Props buildingPicture();

  enum class TestSet { A, B, C };
  bool testSetPasses(TestSet set);
  void recalculate(TestSet set);
  void clearResults();
  void importanceChanged();
  void heightChanged();
  OpeningKind openingKind();
  void writeCpi();
  void sideClicked(model::CheckBox& clicked, model::CheckBox& other);
  WindInputs inputs();
  void calculate();
  void handToWallPost();
};

}  // namespace drenmak

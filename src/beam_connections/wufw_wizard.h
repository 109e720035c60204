#pragma once
// The WUF-W wizard: a welded flange, welded web moment connection of a beam to a column, with
// an optional beam splice near the column, led step by step. It works out the web thickness the
// shear needs and the flange force itself; everything else it hands to the shared dialogs (the
// moment dialog, the web splice bolts, the bolt checks, the splice weld, the cover and
// continuity plates) and collects their results into its own fields, which they find while the
// wizard is visible.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/form.h"

namespace drenmak {

class Form27 final : public Form {
 public:
  explicit Form27(Program& program);

  static constexpr const char* kInputErrorText = "error in input data...!";
  static constexpr const char* kPicture = "wufw_wizard.connection";
  std::string inputErrorText() const override { return kInputErrorText; }

  // The bolt step flag Text15 names the flange step; otherwise the web step.
  bool flangeBoltStep();
  // The beam flange width, once the moment dialog has written one: before that its hidden field
  // holds its own name, which is no width.
  std::string flangeWidthText();
  std::string flangeThicknessText();
  // What the bolt dialogs write with their bolts: the captions of the web or flange bolt row back
  // to their design texts, and the splice joint's distance from the column and the splice plate
  // length, each shown with its label once its value is not 0.
  enum class BoltRow { Web, Flange };
  void boltRowCaptions(BoltRow row);
  // A bolt row a bolt dialog hands back when it closes; a value left out is not written. The
  // splice (the joint's distance from the column, the splice plate length) belongs to the flange
  // row: without one its boxes go empty and hidden. Nothing is written (false) unless `from` was
  // opened for that row's step and designed for the values this opening handed it. The flange
  // row opens the way to the cover plate.
  struct BoltDesign {
    std::optional<std::string> count, diameter, grade, planes;
    std::optional<std::pair<double, double>> splice;
  };
  bool takeBolts(model::Dialog& from, BoltRow row, const BoltDesign& design);
  // The row of the step `check` was opened for; none when it was opened for no step here.
  std::optional<BoltRow> rowFor(const model::Dialog& check) const;
  // The cover plate's force: half the flange force for the two plates its double-plate box says,
  // or the whole for one; rounded to two decimals until the box is clicked.
  void handCoverPlate(bool clicked);

  // ---- geometry (twips): the frame of fields on the left, the drawing on the right
  static constexpr int kRowStep = 390;
  static constexpr int kCaptionLeft = 120, kCaptionWidth = 1200;
  static constexpr int kFieldLeft = 1380, kFieldWidth = 1000;
  static constexpr int kUnitLeft = 2440, kUnitWidth = 700;
  static constexpr int kNoteLeft = 3200, kNoteWidth = 2580;
  static constexpr int kButtonLeft = 5880, kButtonWidth = 1320;
  static constexpr int kFrameWidth = 7320, kRows = 21;
  static constexpr int kFrameHeight = 240 + kRows * kRowStep + 60;
  static constexpr int kPictureLeft = 120 + kFrameWidth + 120, kPictureWidth = 4320;

  model::Frame Frame1{*this, "Frame1",
                      model::Props{.caption = "Calculate"}.at(120, 60, kFrameWidth, kFrameHeight)};

  // ---- step 1: forces, beam and web thickness
  model::Label Label2{*this, "Label2",
                      stepAt(0, "گام اول : محاسبه ممان و برش نهايي و کنترل کفايت جان تير")};
  model::Label Label3{*this, "Label3", captionAt(1, "Vu=")};
  model::TextBox Text1{*this, "Text1", fieldAt(1, "")};
  model::Label Label4{*this, "Label4", unitAt(1, "Ton")};
  model::Label Label5{*this, "Label5",
                      model::Props{.caption = "x", .alignment = 2}
                          .at(kNoteLeft, rowLabelTop(1), 240, 255)
                          .inside(Frame1)};
  model::TextBox Text16{
      *this, "Text16",
      model::Props{.text = "1"}.at(kNoteLeft + 300, rowTop(1), 600, 315).inside(Frame1)};
  model::CommandButton Command1{*this, "Command1", buttonAt(1, "Cal  Vu")};
  model::Label Label6{*this, "Label6", captionAt(2, "H=")};
  model::TextBox Text2{*this, "Text2", fieldAt(2, "")};
  model::Label Label7{*this, "Label7", unitAt(2, "Cm")};
  model::CheckBox Check3{*this, "Check3",
                         model::Props{.caption = "وصله", .rightToLeft = true, .bold = true}
                             .at(kNoteLeft, rowTop(2) + 15, 1000, 285)
                             .inside(Frame1)};
  model::Label Label8{*this, "Label8", captionAt(3, "Cv.Qv=")};
  model::TextBox Text20{*this, "Text20", fieldAt(3, "1")};
  model::Label Label9{*this, "Label9", captionAt(4, "Fy,Fu=")};
  model::TextBox Text4{*this, "Text4", fieldAt(4, "2400")};
  model::TextBox Text29{
      *this, "Text29",
      model::Props{.text = "3600"}.at(kUnitLeft, rowTop(4), kFieldWidth, 315).inside(Frame1)};
  model::Label Label11{*this, "Label11",
                       model::Props{.caption = "kg/cm2"}
                           .at(kUnitLeft + kFieldWidth + 60, rowLabelTop(4), 800, 255)
                           .inside(Frame1)};
  model::Label Label12{*this, "Label12", captionAt(5, "Tw=")};
  model::TextBox Text3{*this, "Text3", resultAt(5)};
  model::Label Label18{*this, "Label18", unitAt(5, "Cm")};
  model::Label Label19{*this, "Label19", noteAt(5, "ضخامت مورد نياز جان")};
  model::CommandButton Command2{*this, "Command2", buttonAt(5, "Cal  Tw")};

  // ---- step 2: the web splice
  model::Label Label20{*this, "Label20", stepAt(6, "گام دوم : طراحي پيچ يا جوش وصله جان")};
  model::ControlArray<model::Label> Label13{
      *this, "Label13", {{0, captionAt(7, "M=")}, {1, captionAt(15, "M=")}}};
  model::ControlArray<model::Label> Label14{
      *this, "Label14", {{0, captionAt(8, "N=")}, {1, captionAt(16, "N=")}}};
  model::ControlArray<model::Label> Label15{
      *this, "Label15", {{0, captionAt(9, "Bolt=")}, {1, captionAt(17, "Bolt=")}}};
  model::ControlArray<model::Label> Label1{*this,
                                           "Label1",
                                           {{2, noteAt(8, "تعداد پيچ هر طرف اتصال جان")},
                                            {3, noteAt(9, "نوع پيچ اتصال جان")},
                                            {4, noteAt(7, "شماره پيچ اتصال جان")},
                                            {5, noteAt(15, "شماره پيچ اتصال بال")},
                                            {6, noteAt(16, "تعداد پيچ هر طرف اتصال بال")},
                                            {7, noteAt(17, "نوع پيچ اتصال بال")}}};
  model::TextBox Text9{*this, "Text9", resultAt(7)};
  model::TextBox Text10{*this, "Text10", resultAt(8)};
  model::TextBox Text11{*this, "Text11", resultAt(9)};
  model::CommandButton Command4{*this, "Command4", buttonAt(7, "Bolt Design").disabled()};
  model::CommandButton Command9{*this, "Command9", buttonAt(8, "Weld Design").disabled()};

  // ---- step 3: the flange force
  model::Label Label21{*this, "Label21",
                       stepAt(10, "گام سوم : محاسبه ممان نهاي تير و کشش متناظر آن در بال")};
  model::Label Label22{*this, "Label22", captionAt(11, "Q=")};
  model::TextBox Text7{*this, "Text7", fieldAt(11, "0.9")};
  model::Label Label23{*this, "Label23", noteAt(11, "کاهش مقاومت")};
  model::CheckBox Check1{*this, "Check1",
                         model::Props{.caption = "1401"}
                             .at(kButtonLeft, rowTop(11) + 15, kButtonWidth, 285)
                             .inside(Frame1)};
  model::Label Label24{*this, "Label24", captionAt(12, "Mu=")};
  model::TextBox Text6{*this, "Text6", resultAt(12)};
  model::Label Label25{*this, "Label25", unitAt(12, "Ton.m")};
  model::CheckBox Check2{
      *this, "Check2",
      model::Props{.caption = "Mu = Mp"}.at(kNoteLeft, rowTop(12) + 15, 1400, 285).inside(Frame1)};
  model::CommandButton Command3{*this, "Command3", buttonAt(12, "Cal  Tu")};
  model::Label Label26{*this, "Label26", captionAt(13, "Tu=")};
  model::TextBox Text8{*this, "Text8", fieldAt(13, "")};
  model::Label Label27{*this, "Label27", unitAt(13, "Ton")};
  model::Label Label28{*this, "Label28", noteAt(13, "کشش در بال")};

  // ---- step 4: the flange splice, the cover and continuity plates
  model::Label Label29{*this, "Label29", stepAt(14, "گام چهارم : طراحي پيچ يا جوش وصله بال")};
  model::TextBox Text12{*this, "Text12", resultAt(15)};
  model::TextBox Text13{*this, "Text13", fieldAt(16, "").withBack(model::kLightCyan)};
  model::TextBox Text14{*this, "Text14", resultAt(17)};
  model::CommandButton Command5{*this, "Command5", buttonAt(15, "Bolt Design").disabled()};
  model::CommandButton Command10{*this, "Command10", buttonAt(16, "Weld Design").disabled()};
  model::Label Label30{*this, "Label30", captionAt(18, "--> t (cm)=")};
  model::TextBox Text22{*this, "Text22", resultAt(18)};
  model::Label Label31{*this, "Label31", noteAt(18, "ورق اتصال بال با پيچ")};
  model::CommandButton Command7{*this, "Command7", buttonAt(18, "Cover Plate").disabled()};
  model::Label Label32{*this, "Label32", captionAt(19, "--> t (cm)=")};
  model::TextBox Text19{*this, "Text19", resultAt(19)};
  model::Label Label33{*this, "Label33", noteAt(19, " ورق پيوستگي")};
  model::CommandButton Command6{*this, "Command6", buttonAt(19, "Cont. Plate").disabled()};

  // ---- hidden: carried between the steps; a design text reads 0
  model::TextBox Text27{*this, "Text27", hiddenField("Text27")};
  model::TextBox Text32{*this, "Text32", hiddenField("Text32")};
  model::TextBox Text26{*this, "Text26", hiddenField("Text26")};
  model::TextBox Text15{*this, "Text15", hiddenField("1")};
  model::TextBox Text28{*this, "Text28", hiddenField("Text28")};
  model::TextBox Text18{*this, "Text18", hiddenField("Text18")};
  model::TextBox Text17{*this, "Text17", hiddenField("Text17")};
  model::TextBox Text5{*this, "Text5", hiddenField("Text5")};
  model::TextBox Text23{*this, "Text23", hiddenField("Text23")};
  model::TextBox Text30{*this, "Text30", hiddenField("Text30")};
  model::TextBox Text31{*this, "Text31", hiddenField("Text31")};
  model::TextBox Text21{*this, "Text21", hiddenField("1")};

  // ---- the drawing, with the splice joint and plate length the bolt checks write
  model::PictureBox Picture1{*this, "Picture1",
                             model::Props{.back = model::kWhite, .picture = kPicture}.at(
                                 kPictureLeft, 120, kPictureWidth, kFrameHeight - 60)};
  model::TextBox Text24{*this, "Text24", inPicture(5400, 700, "")};
  model::Label Label16{
      *this, "Label16",
      model::Props{.caption = "cm  فاصله درز وصله از ستون", .visible = false, .rightToLeft = true}
          .at(900, 5445, 3200, 255)
          .inside(Picture1)};
  model::TextBox Text25{*this, "Text25", inPicture(5850, 700, "")};
  model::Label Label17{
      *this, "Label17",
      model::Props{.caption = " cm حداقل طول ورق وصله بال", .visible = false, .rightToLeft = true}
          .at(900, 5895, 3200, 255)
          .inside(Picture1)};
  model::Label Label34{*this, "Label34",
                       model::Props{.caption = ":نکته ", .rightToLeft = true, .bold = true}
                           .at(120, 6600, 4000, 255)
                           .inside(Picture1)};
  model::Label Label35{
      *this, "Label35",
      model::Props{.caption = ".ورق اتصال بال و يا جان مي توانند هر کدام دوتايي يا تک باشند",
                   .rightToLeft = true}
          .at(120, 6900, 4000, 500)
          .inside(Picture1)};

 private:
  static constexpr int rowTop(int row) { return 240 + row * kRowStep; }
  static constexpr int rowLabelTop(int row) { return rowTop(row) + 45; }
  model::Props stepAt(int row, const char* text);
  model::Props captionAt(int row, const char* text);
  model::Props fieldAt(int row, const char* text);
  model::Props resultAt(int row);
  model::Props unitAt(int row, const char* text);
  model::Props noteAt(int row, const char* text);
  model::Props buttonAt(int row, const char* text);
  static model::Props hiddenField(const char* text);
  model::Props inPicture(int top, int width, const char* text);

  void spliceClick();
  void muEqualsMpClick();
  void calTw();
  void calTu();
  void tuChanged();
  // The inputs of "Cal  Tu" empty a flange force worked out from them, not one the user typed.
  bool tuWorkedOut();
  void webBolts();
  void flangeBolts();
  void webWeld();
  void flangeWeld();
  void coverPlate();
  void contPlate();

  // What the wizard hands the splice weld and the cover plate after showing them.
  void webWeldToForm74();
  void flangeWeldToForm74();
  void weldFollows(std::vector<model::Application::Handed> values);

  bool tuTyped_ = false;
  bool workingTu_ = false;
};

}  // namespace drenmak

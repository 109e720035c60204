#pragma once
// The bolted flange plate (BFP) moment connection, step by step: the moment and shear at the
// column face from the moment dialog, the web thickness, the web bolts on a shear tab, the
// flange bolts, the flange plate and the continuity plate. The wizard itself computes only the
// web thickness and the flange force; the other dialogs hand their results back into it.

#include <optional>
#include <string>

#include "app/form.h"
#include "app/layout.h"

namespace drenmak {

class Form32 final : public Form {
 public:
  explicit Form32(Program& program);

  static constexpr const char* kInputErrorText = "error in input data...!";
  std::string inputErrorText() const override { return kInputErrorText; }

  // A bolt row a bolt dialog hands back when it closes; a value left out is not written. Nothing
  // is written (false) unless `from` was opened for that row's step and designed for the values
  // this opening handed it. The flange row opens the way to the cover plate.
  enum class BoltRow { Web, Flange };
  struct BoltDesign {
    std::optional<std::string> count, diameter, grade;
  };
  bool takeBolts(model::Dialog& from, BoltRow row, const BoltDesign& design);
  // The row of the step `check` was opened for; none when it was opened for no step here.
  std::optional<BoltRow> rowFor(const model::Dialog& check) const;

  // ---- step 1: shear, moment and the web
  model::Label Label1{*this, "Label1",
                      kRows.header(0, "گام اول : محاسبه ممان و برش نهايي و کنترل کفايت جان تير")};
  model::Label Label2{*this, "Label2", kRows.caption(1, "Vu=")};
  model::TextBox Text1{*this, "Text1", kRows.field(1, "")};
  model::Label Label3{*this, "Label3", kRows.unit(1, "Ton")};
  model::CommandButton Command1{*this, "Command1", kRows.wideNote(1, "Cal  Vu && Mu")};
  model::Label Label4{*this, "Label4", kRows.caption(2, "H=")};
  model::TextBox Text2{*this, "Text2", kRows.field(2, "")};
  model::Label Label5{*this, "Label5", kRows.unit(2, "Cm")};
  model::Label Label6{*this, "Label6", kRows.caption(3, "Cv.Qv=")};
  model::TextBox Text20{*this, "Text20", kRows.field(3, "1")};
  model::Label Label7{*this, "Label7", kRows.caption(4, "Fy,Fu=")};
  model::TextBox Text4{*this, "Text4", pair(4, 0, "2400")};
  model::TextBox Text22{*this, "Text22", pair(4, 1, "3600")};
  model::Label Label8{*this, "Label8", kRows.unit(4, "kg/cm2")};
  model::Label Label9{*this, "Label9", kRows.caption(5, "Tw=")};
  model::TextBox Text3{*this, "Text3", result(5)};
  model::Label Label10{*this, "Label10", kRows.unit(5, "Cm")};
  model::CommandButton Command2{*this, "Command2", kRows.button(5, 0, "Cal  Tw")};
  model::Label Label11{*this, "Label11", kRows.noteAfter(5, 1, "ضخامت مورد نياز جان")};

  // ---- step 2: web bolts
  model::Label Label12{*this, "Label12", kRows.header(6, "گام دوم : طراحي پيچ جان")};
  model::Label Label13{*this, "Label13", kRows.caption(7, "M=")};
  model::TextBox Text9{*this, "Text9", result(7)};
  model::CommandButton Command4{*this, "Command4", kRows.button(7, 0, "Bolt Design")};
  model::Label Label14{*this, "Label14", kRows.noteAfter(7, 1, "شماره پيچ اتصال جان")};
  model::Label Label15{*this, "Label15", kRows.caption(8, "N=")};
  model::TextBox Text10{*this, "Text10", result(8)};
  model::Label Label16{*this, "Label16", kRows.noteAfter(8, 1, "تعداد پيچ اتصال جان")};
  model::Label Label17{*this, "Label17", kRows.caption(9, "Bolt=")};
  model::TextBox Text11{*this, "Text11", result(9)};
  model::Label Label18{*this, "Label18", kRows.noteAfter(9, 1, "نوع پيچ اتصال جان")};

  // ---- step 3 and 4: the moment, the flange force and the flange bolts
  model::Label Label19{*this, "Label19",
                       kRows.header(10, "گام سوم : محاسبه ممان و  پيچ اتصال بال تحت کشش بال")};
  model::Label Label20{*this, "Label20", kRows.caption(11, "Mu=")};
  model::TextBox Text6{*this, "Text6", result(11)};
  model::Label Label21{*this, "Label21", kRows.unit(11, "Ton.m")};
  model::Label Label22{*this, "Label22", kRows.caption(12, "Tu=")};
  model::TextBox Text8{*this, "Text8", kRows.field(12, "")};
  model::Label Label23{*this, "Label23", kRows.unit(12, "Ton")};
  model::Label Label24{*this, "Label24", kRows.noteAfter(12, 1, "کشش در بال")};
  model::Label Label25{*this, "Label25", kRows.caption(13, "M=")};
  model::TextBox Text12{*this, "Text12", result(13)};
  model::CommandButton Command5{*this, "Command5", kRows.button(13, 0, "Bolt Design")};
  model::Label Label26{*this, "Label26", kRows.noteAfter(13, 1, "شماره پيچ اتصال بال")};
  model::Label Label27{*this, "Label27", kRows.caption(14, "N=")};
  model::TextBox Text13{*this, "Text13", kRows.field(14, "").withBack(model::kLightCyan)};
  model::Label Label28{*this, "Label28", kRows.noteAfter(14, 1, "تعداد پيچ اتصال بال")};
  model::Label Label29{*this, "Label29", kRows.caption(15, "Bolt=")};
  model::TextBox Text14{*this, "Text14", result(15)};
  model::Label Label30{*this, "Label30", kRows.noteAfter(15, 1, "نوع پيچ اتصال بال")};

  // ---- step 5: the plates
  model::Label Label31{*this, "Label31", kRows.header(16, "گام پنجم : طراحي ضخامت ورق اتصال")};
  model::CommandButton Command7{*this, "Command7", kRows.button(17, 0, "Cover Plate").disabled()};
  model::Label Label32{*this, "Label32", kRows.caption(17, "--> t (cm)=")};
  model::TextBox Text21{*this, "Text21", result(17)};
  model::Label Label33{*this, "Label33", kRows.noteAfter(17, 1, " ورق بال")};
  model::CommandButton Command6{*this, "Command6", kRows.button(18, 0, "Cont. Plate").disabled()};
  model::Label Label34{*this, "Label34", kRows.caption(18, "--> t (cm)=")};
  model::TextBox Text19{*this, "Text19", result(18)};
  model::Label Label35{*this, "Label35", kRows.noteAfter(18, 1, " پيوستگي")};

  // ---- hidden: the bolt step flag, and the beam as the moment dialog used it
  model::TextBox Text15{*this, "Text15", hiddenField("1")};
  model::TextBox Text5{*this, "Text5", hiddenField("Text5")};
  model::TextBox Text18{*this, "Text18", hiddenField("Text18")};
  model::TextBox Text17{*this, "Text17", hiddenField("Text17")};

 private:
  struct Rows : RowLayout {
    // A step title across the whole row.
    model::Props header(int row, const char* text) const {
      return {.caption = text,
              .left = margin,
              .top = labelTop(row),
              .width = width() - 2 * margin,
              .height = labelHeight,
              .rightToLeft = true,
              .bold = true};
    }
    // A note after `buttons` buttons of the note column.
    model::Props noteAfter(int row, int buttons, const char* text) const {
      const int left = noteLeft() + buttons * buttonPitch;
      return {.caption = text,
              .left = left,
              .top = labelTop(row),
              .width = noteLeft() + noteWidth - left,
              .height = labelHeight,
              .rightToLeft = true};
    }
    model::Props wideNote(int row, const char* text) const {
      return model::Props{.caption = text}.at(noteLeft(), top(row) - 30, noteWidth, buttonHeight);
    }
  };
  static constexpr Rows kRows{{.captionWidth = 1500,
                               .noteWidth = 3400,
                               .buttonWidth = 1200,
                               .buttonPitch = 1260,
                               .unitWidth = 660}};
  static constexpr int kRowCount = 19;

  static model::Props pair(int row, int place, const char* text);
  static model::Props result(int row);
  static model::Props hiddenField(const char* text);

  void webThickness();
  void flangeForce();
  void webBolts();
  void flangeBolts();
  void coverPlate();
  void continuityPlate();
};

}  // namespace drenmak

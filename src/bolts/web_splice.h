/*
 * Collects the shear, moment and bolt layout in one framed column of rows and turns them into the
 * force of the most stressed bolt. Picking a diameter or editing a count first rewrites dependent
 * boxes. calculate() then reads the boxes afresh, has spliceRefusal() screen them and passes them
 * to spliceBoltForce(). Results reach the screen after all of them prove finite, and that also
 * opens the way to the bolt checks. Unloading runs handBack(), which needs no calculation but does
 * need the wizard to be on show.
 */
#pragma once
// The web-splice bolt group: n1 columns by n2 rows of bolts on each side of a beam web splice,
// one or two splice plates. "Cal" gives the force of the most stressed bolt, "Control" leads to
// the bolt checks, and closing hands the bolt count and diameter to the WUF-W wizard.

#include <optional>
#include <string>

#include "app/form.h"
#include "app/layout.h"
#include "bolts/bolt_rows.h"

namespace drenmak {

// Members are built in declaration order, and in() places a control inside Frame1[5], so Frame1
// has to stay ahead of the controls that use it.
class Form44 final : public Form {
 public:
  explicit Form44(Program& program);

  static constexpr const char* kInputErrorText = "error in input data...!";
  static constexpr const char* kTooManyColumns = "please use n1 < or = 5";
  static constexpr const char* kTooManyRows = "please use n2 < or = 9";
  // This refusal also puts 2 into the n2 box. An n2 of 0 never gets here: it is caught earlier as
  // an input error and the box is left alone.
  static constexpr const char* kTooFewRows = "حداقل رديف پيچ 2 مي باشد";
  static constexpr const char* kNoColumnPitch = "فاصله افقي مرکز پيچها را مشخص کنيد";
  static constexpr const char* kPlateCount = "تعداد ورقهاي وصله 1 يا 2 مي باشد";
  // A notice, not a refusal: the results are still written. The height goes in front, so S2 = 6
  // and n2 = 3 under a 20 cm beam show 18cm, above the limit of 15.
  static constexpr const char* kTallPlate =
      "ارتفاع تقريبي ورق از هفتاد و پنج درصد ارتفاع تير بيشتر شده است";
  std::string inputErrorText() const override { return kInputErrorText; }

  // Picture1 takes this name before the constructor body registers the drawing under it, so both
  // must use the same constant.
  static constexpr const char* kSplicePicture = "web_splice.splice";

  model::ControlArray<model::Frame> Frame1{*this, "Frame1", {{5, frame()}}};
  model::Label Label1{*this, "Label1", in(kRows.caption(0, "Vu="))};
  model::TextBox Text7{*this, "Text7", in(kRows.field(0, ""))};
  model::Label Label2{*this, "Label2", in(kRows.unit(0, "ton"))};
  model::Label Label3{*this, "Label3", in(kRows.caption(1, "Mw="))};
  // May stay 0, and its sign does not matter because the moment is added by its size.
  model::TextBox Text1{*this, "Text1", in(kRows.field(1, "0"))};
  model::Label Label4{*this, "Label4", in(kRows.unit(1, "ton.m"))};
  model::Label Label5{*this, "Label5", in(kRows.caption(2, "n="))};
  model::TextBox Text8{*this, "Text8", in(kRows.field(2, "1"))};
  model::Label Label6{*this, "Label6", in(kRows.note(2, "تعداد ورق وصله جان", true))};
  model::Label Label7{*this, "Label7", in(kRows.caption(3, "M="))};
  model::ComboBox Combo1{*this, "Combo1", in(boltDiameterList(kRows, 3))};
  model::Label Label8{*this, "Label8", in(kRows.unit(3, "mm"))};
  model::Label Label9{*this, "Label9", in(kRows.note(3, "قطر (شماره) پيچ", true))};
  model::Label Label10{*this, "Label10", in(kRows.caption(4, "S2="))};
  model::TextBox Text2{*this, "Text2", in(kRows.field(4, ""))};
  model::Label Label11{*this, "Label11", in(kRows.unit(4, "cm"))};
  model::Label Label12{*this, "Label12", in(kRows.note(4, "فاصله قائم مرکز پيچها", true))};
  model::Label Label13{*this, "Label13", in(kRows.caption(5, "S3="))};
  // Disabled while n1 is 1: a single column has no pitch, and the value then drops out of both the
  // checks and the formulas.
  model::TextBox Text3{*this, "Text3", in(kRows.field(5, ""))};
  model::Label Label14{*this, "Label14", in(kRows.unit(5, "cm"))};
  model::Label Label15{*this, "Label15", in(kRows.note(5, "فاصله افقي مرکز پيچها", true))};
  model::Label Label16{*this, "Label16", in(kRows.caption(6, "S4="))};
  model::TextBox Text4{*this, "Text4", in(kRows.field(6, ""))};
  model::Label Label17{*this, "Label17", in(kRows.unit(6, "cm"))};
  model::Label Label18{*this, "Label18", in(kRows.note(6, "فاصله ستون پيچ تا وصله", true))};
  model::Label Label19{*this, "Label19", in(kRows.caption(7, "n1="))};
  model::TextBox Text5{*this, "Text5", in(count(7, "2"))};
  model::Label Label20{*this, "Label20", in(kRows.note(7, "تعداد ستون پيچ (قائم)", true))};
  model::Label Label21{*this, "Label21", in(kRows.caption(8, "n2="))};
  model::TextBox Text6{*this, "Text6", in(count(8, "3"))};
  model::Label Label22{*this, "Label22", in(kRows.note(8, "تعداد رديف پيچ (افقي)", true))};
  // Display of n1 x n2 for one side. calculate() and handBack() work from the two counts instead,
  // so typing here changes neither.
  model::TextBox Text13{*this, "Text13", in(count(9, "6"))};
  model::Label Label23{*this, "Label23", in(kRows.note(9, "تعداد کل پيچ در يک سمت", true))};
  model::CommandButton Command1{*this, "Command1", in(boltButton(kRows, 10, 0, "Cal"))};
  model::CommandButton Command2{*this, "Command2",
                                in(boltButton(kRows, 10, 1, "Control").disabled())};
  model::Label Label24{*this, "Label24", in(kRows.caption(11, "Ip="))};
  // With d = 20, S2 = S3 = 6, n1 = 2 and n2 = 3, the area is 3.14 and Ip = 3.14 x (2 x 27 + 2 x
  // 72) = 621.72.
  model::TextBox Text11{*this, "Text11", in(boltResult(kRows, 11))};
  model::Label Label25{*this, "Label25", in(kRows.unit(11, "cm4"))};
  model::Label Label26{*this, "Label26", in(kRows.note(11, "ممان اينرسي قطبي پيچها", true))};
  model::Label Label27{*this, "Label27", in(kRows.caption(12, "Tu="))};
  // Per splice plate, and divided by 100000 because the calculation works in kgf.cm.
  model::TextBox Text9{*this, "Text9", in(boltResult(kRows, 12))};
  model::Label Label28{*this, "Label28", in(kRows.unit(12, "ton.m"))};
  model::Label Label29{*this, "Label29", in(kRows.note(12, "لنگر پيچشي کل", true))};
  model::Label Label30{*this, "Label30", in(kRows.caption(13, "fuv="))};
  model::TextBox Text10{*this, "Text10", in(boltResult(kRows, 13))};
  model::Label Label31{*this, "Label31", in(kRows.unit(13, "kg/cm2"))};
  model::Label Label32{*this, "Label32", in(kRows.note(13, "تنش برشي هر پيچ", true))};
  model::Label Label33{*this, "Label33", in(kRows.caption(14, "tuv="))};
  model::TextBox Text12{*this, "Text12", in(boltResult(kRows, 14))};
  model::Label Label34{*this, "Label34", in(kRows.unit(14, "ton"))};
  model::Label Label35{*this, "Label35", in(kRows.note(14, "<  Rnv"))};
  model::PictureBox Picture1{*this, "Picture1", in(picture())};

 private:
  // Rows 0 to 14. Frame and window heights both follow from it, so an added row needs it raised.
  static constexpr int kRowCount = 15;
  // Inside the frame, below its caption.
  static constexpr RowLayout kRows{
      .captionWidth = 600, .noteWidth = 2160, .margin = 240, .unitWidth = 720};
  static constexpr int kPictureWidth = 3000;

  model::Props in(model::Props p) { return p.inside(Frame1[5]); }
  static model::Props frame();
  static model::Props count(int row, const char* text);
  static model::Props picture();

  // Overwrites pitches already typed; d = 20 gives 6, 6 and 3 cm.
  void spacingDefaults();
  void countsChanged();
  void calculate();
  void handBack();

  // The WUF-W wizard's beam depth.
  std::optional<double> wizardDepth();
};

}  // namespace drenmak

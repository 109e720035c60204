/*
 * Sizes a bolted flange plate and checks the beam flange holes, from values typed here and values
 * read live from the open wizard. load() seeds the flange thickness and hole spacings, the change
 * handlers refresh them, and calculate() feeds the plate's own strengths to the sizing and the
 * wizard's strengths to the hole checks. load(), spacingChanged() and calculate() reach the
 * wizard's numbers through wizard(), so they agree on which one is served. Text6 links calculation
 * to closing: calculate() writes it, and handBack() changes nothing while it is empty.
 */
#pragma once
// The bolted plate that carries a beam flange force, for the WUF-W or the BFP wizard, whichever
// is open: its thickness, then the bolt holes in the beam flange. Closing hands the thickness
// back to the wizard.

#include <optional>

#include "app/form.h"
#include "app/layout.h"
#include "beam_connections/cover_plate_calc.h"

namespace drenmak {

// The constructor's handlers capture this, so the form must stay at one address for as long as
// they can fire.
class Form33 final : public Form {
 public:
  explicit Form33(Program& program);

  static constexpr const char* kInputErrorText = "error in input data...!";
  static constexpr const char* kLinesText = "تعداد مجاز رديف پيچ 2 و 4 است";
  static constexpr const char* kSpacingText = "! فواصل سوراخها از عرض بال بيشتر شده است";
  static constexpr const char* kBeamSpacingText = "! فواصل سوراخها از عرض بال تير بيشتر شده است";
  static constexpr const char* kBlockShearText = "! سطح موثر بال تير براي برش قالبي کافي نيست";
  static constexpr const char* kBearingText = "! مقاومت اتکايي سوراخهاي بال تير کافي نيست";
  static constexpr const char* kEdgeText = "! مقاومت پارگي فاصله سوراخها تا لبه بال تير کافي نيست";
  static constexpr const char* kInnerText = "! مقاومت پارگي فاصله داخلي سوراخهاي بال تير کافي نيست";
  static constexpr const char* kLongGroupText = " طول گروه پيچ از ارتفاع تير بيشتر شده است";
  static constexpr const char* kFlexureText = "اثرسوراخ بال درکاهش مقاومت تير لحاظ گردد";
  static constexpr const char* kBearingCheckOpenText =
      "Close the bearing-type bolt check before designing the plate.";
  std::string inputErrorText() const override { return kInputErrorText; }

  model::Label Label1{*this, "Label1", kRows.caption(0, "Fy=")};
  model::TextBox Text4{*this, "Text4", kRows.field(0, "2400")};
  model::Label Label2{*this, "Label2", kRows.unit(0, "kg/cm2")};
  model::Label Label3{*this, "Label3", kRows.note(0, "تنش تسليم ورق اتصال", true)};
  model::Label Label4{*this, "Label4", kRows.caption(1, "Fu=")};
  model::TextBox Text5{*this, "Text5", kRows.field(1, "3600")};
  model::Label Label5{*this, "Label5", kRows.unit(1, "kg/cm2")};
  model::Label Label6{*this, "Label6", kRows.note(1, "تنش نهايي ورق اتصال", true)};
  model::Label Label7{*this, "Label7", kRows.caption(2, "Tu=")};
  // Force the plate is sized for. The flange hole checks use the wizard's own Tu instead, so
  // typing here changes tpl but not the demands in Text15 to Text17.
  model::TextBox Text7{*this, "Text7", kRows.field(2, "")};
  model::Label Label8{*this, "Label8", kRows.unit(2, "ton")};
  model::Label Label9{*this, "Label9", kRows.note(2, "کشش در ورق اتصال", true)};
  model::Label Label10{*this, "Label10", kRows.caption(3, "b=")};
  model::TextBox Text1{*this, "Text1", kRows.field(3, "")};
  model::Label Label11{*this, "Label11", kRows.unit(3, "cm")};
  model::Label Label12{*this, "Label12", kRows.note(3, "عرض ورق اتصال", true)};
  model::Label Label13{*this, "Label13", kRows.caption(4, "bf=")};
  model::TextBox Text18{*this, "Text18", kRows.field(4, "")};
  model::Label Label14{*this, "Label14", kRows.unit(4, "cm")};
  model::Label Label15{*this, "Label15", kRows.note(4, "عرض بال تير", true)};
  model::Label Label16{*this, "Label16", kRows.caption(5, "n=")};
  model::TextBox Text2{*this, "Text2", kRows.field(5, "2")};
  model::Label Label17{*this, "Label17", kRows.note(5, "تعداد رديف پيچ", true)};
  model::Label Label18{*this, "Label18", kRows.caption(6, "db=")};
  model::TextBox Text3{*this, "Text3", kRows.field(6, "")};
  model::Label Label19{*this, "Label19", kRows.unit(6, "mm")};
  model::Label Label20{*this, "Label20", kRows.note(6, "قطر پيچ", true)};
  model::Label Label21{*this, "Label21", kRows.caption(7, "dd=")};
  // Added to db for the hole: db = 20 and dd = 2 give (20 + 2) / 10 = 2.2 cm. A new db overwrites
  // it with 2 below 23 mm, otherwise 3. Zero is accepted here, unlike in the other inputs.
  model::TextBox Text8{*this, "Text8", kRows.field(7, "3")};
  model::Label Label22{*this, "Label22", kRows.unit(7, "mm")};
  model::Label Label23{*this, "Label23", kRows.note(7, "اضافه قطر سوراخ", true)};
  model::Label Label24{*this, "Label24", kRows.caption(8, "tf=")};
  model::TextBox Text9{*this, "Text9", kRows.field(8, "")};
  model::Label Label25{*this, "Label25", kRows.unit(8, "cm")};
  model::Label Label26{*this, "Label26", kRows.note(8, "ضخامت بال تير", true)};
  model::Label Label27{*this, "Label27", kRows.caption(9, "s=")};
  model::TextBox Text10{*this, "Text10", kRows.field(9, "")};
  model::Label Label28{*this, "Label28", kRows.unit(9, "cm")};
  model::Label Label29{*this, "Label29", kRows.note(9, "فاصله مرکز به مرکز سوراخها", true)};
  model::Label Label30{*this, "Label30", kRows.caption(10, "g=")};
  model::TextBox Text11{*this, "Text11", kRows.field(10, "")};
  model::Label Label31{*this, "Label31", kRows.unit(10, "cm")};
  model::Label Label32{*this, "Label32", kRows.note(10, " فاصه مرکز سوراخها تا لبه بال", true)};
  // Starts ticked, but load() clears and disables it for the BFP wizard; calculate() counts it
  // only for WUF-W.
  model::CheckBox Check1{*this, "Check1", doubleBox()};
  model::CommandButton Command1{*this, "Command1", kRows.wideButton(12, "Calculate")};
  model::Label Label33{*this, "Label33", kRows.caption(13, "tpl=")};
  model::TextBox Text6{*this, "Text6", kRows.field(13, "").withBack(model::kGrey)};
  model::Label Label34{*this, "Label34", kRows.unit(13, "cm")};
  model::Label Label35{*this, "Label35", kRows.note(13, "ضخامت ورق مورد نياز", true)};
  model::Label Label36{*this, "Label36", kRows.caption(14, "Q.Rn=")};
  model::TextBox Text12{*this, "Text12", pair(14, 0)};
  model::Label Label37{*this, "Label37", greater(14)};
  // The signs in all three strength rows compare with this box. That holds because Text15, Text16
  // and Text17 receive the same demand; a demand of its own for one row would need its own
  // comparison.
  model::TextBox Text15{*this, "Text15", pair(14, 1)};
  model::Label Label38{*this, "Label38", kRows.unit(14, "ton")};
  model::Label Label39{*this, "Label39", kRows.note(14, "مقاومت برش قالبي بال تير", true)};
  model::Label Label40{*this, "Label40", kRows.caption(15, "Q.Rn=")};
  model::TextBox Text13{*this, "Text13", pair(15, 0)};
  model::Label Label41{*this, "Label41", greater(15)};
  model::TextBox Text16{*this, "Text16", pair(15, 1)};
  model::Label Label42{*this, "Label42", kRows.unit(15, "ton")};
  model::Label Label43{*this, "Label43", kRows.note(15, "مقاومت اتکايي سوراخ بال", true)};
  model::Label Label44{*this, "Label44", kRows.caption(16, "Q.Rn=")};
  // Shows the smaller of the edge and inner tear-out strengths, in tons: 31200 and 28400 kg give
  // 28.4.
  model::TextBox Text14{*this, "Text14", pair(16, 0)};
  model::Label Label45{*this, "Label45", greater(16)};
  model::TextBox Text17{*this, "Text17", pair(16, 1)};
  model::Label Label46{*this, "Label46", kRows.unit(16, "ton")};
  model::Label Label47{*this, "Label47", kRows.note(16, "مقاومت پارگي سوراخ بال", true)};

 private:
  static constexpr RowLayout kRows{.captionWidth = 720, .noteWidth = 2700, .fieldWidth = 1400};
  // Rows 0 to 16. The window height follows from this count, so a new row must raise it.
  static constexpr int kRowCount = 17;
  static constexpr int kSign = 180;  // room for the ">" between strength and demand

  // Place 0 is the strength and 1 the demand. Each is (1400 - 180) / 2 = 610 wide, and the second
  // starts 790 in, so the pair ends flush with the full-width fields.
  static model::Props pair(int row, int place);
  static model::Props greater(int row);
  static model::Props doubleBox();

  // What the plate takes from the wizard it serves.
  struct Wizard {
    PlateCaller caller = PlateCaller::Bfp;
    // Fy and Fu here belong to the beam flange; the plate's are in Text4 and Text5.
    double H = 0, Fy = 0, Fu = 0, Tu = 0, N = 0, db = 0, tf = 0, bf = 0;
  };
  std::optional<Wizard> wizard();
  // Differs from fromForm27() in the caller and in the source of Fu: Text22 here, Text29 there.
  Wizard fromForm32();
  Wizard fromForm27();

  void load();
  // Ignores a diameter that is not above 0. Otherwise s = 3 db and g = 1.5 db, with mm turned to
  // cm: db = 20 gives 6 and 3, replacing spacings typed earlier.
  void diameterChanged();
  void spacingChanged();
  void doublePlates();
  // The zero test must stay first and keep N and H: both are 0 when no wizard is open, so it
  // returns before w is dereferenced.
  void calculate();
  void handBack();
};

}  // namespace drenmak

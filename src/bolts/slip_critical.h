#pragma once
// The slip-critical bolt check: the design slip resistance of one pretensioned bolt, reduced for
// a tension acting with the shear, the number of bolts for the shear, and the least hole spacing
// and edge distance. The bolt-check dispatcher fills it from the calculator that asked; closing
// it hands the bolts back to the moment-connection wizards or shows the dispatcher again.

#include <string>

#include "app/form.h"
#include "app/layout.h"
#include "bolts/connection_preset.h"
#include "bolts/pretension.h"
#include "bolts/slip_critical_calc.h"
#include "bolts/wizard_link.h"

namespace drenmak {

class Form17 final : public Form {
 public:
  explicit Form17(Program& program);

  static constexpr const char* kInputErrorText = "error in input data..!";
  std::string inputErrorText() const override { return kInputErrorText; }
  static constexpr const char* kNoResistanceText = "به علت کشش زياد مقاومت برشي صفر شد";
  static constexpr const char* kHoleWarningText = " اين نوع سوراخ براي کاربرد لرزه اي مجاز نيست";
  static constexpr const char* kLargestDiameterText = "حداکثر قطر مجاز پيچ 27 ميليمتر است";
  // A count given (typed into N, or the bolts of the layout judged) that does not carry the shear.
  static constexpr const char* kTooFewText =
      "!پيچهاي موجود جوابگو نيستند تعداد را زياد و يا صفر کرده تا طراحي شود";
  static constexpr const char* kFormulaPicture = "slip_critical.formula";
  static constexpr const char* kNotesPicture = "slip_critical.notes";

  model::Label Label12{*this, "Label12", heading()};

  // Inputs, top to bottom.
  model::TextBox Text1{*this, "Text1", kLayout.field(1, "0.3")};
  model::OptionButton Option6{*this, "Option6", slipClass(0, " Class A")};
  model::OptionButton Option7{*this, "Option7", slipClass(1, "Class B")};
  model::TextBox Text2{*this, "Text2", kLayout.field(2, "1.13")};
  model::TextBox Text3{*this, "Text3", kLayout.field(3, "1")};
  model::ComboBox Combo1{*this, "Combo1", diameterBox()};
  model::ComboBox Combo2{*this, "Combo2", gradeBox()};
  model::TextBox Text13{*this, "Text13", kLayout.field(6, "8000")};
  model::TextBox Text4{*this, "Text4", kLayout.field(7, "91")};
  model::TextBox Text5{*this, "Text5", kLayout.field(8, "1")};
  model::TextBox Text6{*this, "Text6", kLayout.field(9, "")};
  model::TextBox Text10{*this, "Text10", kLayout.field(10, "0")};
  model::CommandButton Command1{*this, "Command1", kLayout.wideButton(11, "Cal")};

  // Results.
  // Shows "1" when opened (written on load); emptied with the other results, it is empty.
  model::TextBox Text9{*this, "Text9", result(12, "")};
  model::TextBox Text7{*this, "Text7", result(13, "")};
  model::TextBox Text8{*this, "Text8", result(14, "")};
  model::TextBox Text11{*this, "Text11", result(15, "")};
  model::TextBox Text12{*this, "Text12", result(16, "")};

  // The resistance formula, and the notes on its terms with the shear estimate and the tension
  // note placed on them.
  model::PictureBox Picture1{*this, "Picture1", formulaPicture()};
  model::PictureBox Picture2{*this, "Picture2", notesPicture()};
  model::CommandButton Command2{*this, "Command2",
                                onNotes(kEstimateTop, 0, 1500, 375).withCaption("محاسبه برش ")};
  // The bolts of the layout the check was handed to judge (a wizard's web bolt dialog).
  model::TextBox LayoutCount{*this, "LayoutCount", kLayout.field(0, "").hidden()};
  // The calculated flag: "1" once "Cal" has run.
  model::TextBox Text14{*this, "Text14",
                        onNotes(kEstimateTop, 1680, 600, 315).withText("0").hidden()};

  // Hole type (no caption) and cut edge.
  model::Frame Frame2{*this, "Frame2", frame(kHoleTop, 3, "")};
  model::OptionButton Option1{*this, "Option1",
                              inFrame(0, "سوراخ استاندارد و يا لوبيايي کوتاه عمود برنيرو", Frame2)};
  model::OptionButton Option2{
      *this, "Option2", inFrame(1, "سوراخ بزرگ شده و يا لوبيايي کوتاه موازي با نيرو", Frame2)};
  model::OptionButton Option3{*this, "Option3", inFrame(2, "سوراخ لوبيايي بلند", Frame2)};
  model::Frame Frame1{*this, "Frame1", frame(kEdgeTop, 3, "Cut Edge")};
  model::OptionButton Option4{*this, "Option4",
                              chosen(inFrame(0, "ورق بريده شده با قيچي (گيوتين)", Frame1))};
  model::OptionButton Option5{
      *this, "Option5", inFrame(1, "ورق بريده شده با شعله يا اره و يا لبه نورد شده ", Frame1)};
  model::CheckBox Check3{*this, "Check3", inFrame(2, "ويرايش 1401", Frame1).withFore(model::kRed)};

  // Captions beside the fields; 2 stands on the notes picture.
  model::ControlArray<model::Label> Label9{*this,
                                           "Label9",
                                           {{0, muCaption()},
                                            {1, kLayout.caption(2, "Du=")},
                                            {2, onNotes(kKscTop, 0, 720, 255).withCaption("=Ksc")},
                                            {3, kLayout.caption(3, "hf=")},
                                            {4, kLayout.caption(4, "M=")},
                                            {5, kLayout.caption(5, "Bolt=")},
                                            {6, kLayout.caption(6, "Fu=")},
                                            {7, kLayout.caption(7, "Tb=")},
                                            {8, kLayout.caption(8, "ns=")},
                                            {9, kLayout.caption(9, "Vu=")},
                                            {10, kLayout.caption(10, "Tu=")},
                                            {11, kLayout.caption(12, "Ksc=")},
                                            {12, kLayout.caption(13, "Rnv=")},
                                            {13, kLayout.caption(14, "N=")},
                                            {14, kLayout.caption(15, "d1=")},
                                            {15, kLayout.caption(16, "d2=")}}};
  // Persian notes; 0 points at the shear estimate, 4 stands on the notes picture.
  model::ControlArray<model::Label> Label10{
      *this,
      "Label10",
      {{0, kLayout.note(9, "برش نهايي     --->", true)},
       {1, kLayout.note(4, "قطر (شماره) پيچ", true)},
       {2, kLayout.note(5, "نوع پيچ", true)},
       {3, kLayout.note(10, "کشش نهايي", true)},
       {4, tensionNote()},
       {5, kLayout.note(14, "تعداد پيچ لازم", true).withFore(model::kRed)},
       {6, kLayout.note(15, "حداقل فاصله مرکز سوراخها", true)},
       {7, kLayout.note(16, "حداقل فاصله مرکز سوراخها تا لبه -->", true)}}};
  model::ControlArray<model::Label> Label11{*this,
                                            "Label11",
                                            {{0, kLayout.unit(4, "mm")},
                                             {1, kLayout.unit(6, "kgf/cm2")},
                                             {2, kLayout.unit(7, "KN")},
                                             {3, kLayout.unit(9, "Ton")},
                                             {4, kLayout.unit(10, "Ton")},
                                             {5, kLayout.unit(13, "Ton")},
                                             {6, kLayout.unit(15, "mm")},
                                             {7, kLayout.unit(16, "mm")}}};

 private:
  static constexpr RowLayout kLayout{.captionWidth = 720, .noteWidth = 2760};
  static constexpr int kRows = 17;
  // The right-hand column: the formula, the notes, the hole and edge frames.
  static constexpr int kRightLeft = kLayout.width();
  static constexpr int kRightWidth = 4560;
  static constexpr int kFormulaTop = 525, kFormulaHeight = 900;
  static constexpr int kNotesTop = 1500, kNotesHeight = 2700;
  static constexpr int kKscTop = 2880, kEstimateTop = 3735;
  static constexpr int kHoleTop = 4320, kEdgeTop = 5580;
  static constexpr int kOptionStep = 300;

  static model::Props heading();
  static model::Props slipClass(int place, const char* caption);
  static model::Props muCaption();
  static model::Props diameterBox();
  static model::Props gradeBox();
  static model::Props result(int row, const char* text);
  static model::Props formulaPicture();
  static model::Props notesPicture();
  model::Props onNotes(int top, int left, int width, int height);
  model::Props tensionNote();
  static model::Props frame(int top, int options, const char* caption);
  static model::Props inFrame(int place, const char* caption, model::Frame& frame);
  static model::Props chosen(model::Props p) {
    p.value = 1;
    return p;
  }

  void loaded();
  bool connectionAsked();
  void calculate();
  SlipInputs inputs();
  // A count typed into N is checked at once.
  void countTyped();
  // Says when the count found or typed does not carry the shear, or is more than the layout
  // judged has, and judges that layout.
  void verdict(double N, bool enough);
  void writeResults(double Rnv, double Ksc);
  bool writing_ = false;
  bool calculated();
  void refreshEdge(bool warn);
  void closing();

  // Hand-backs into the moment-connection wizards.
  void toForm27();
  void toForm32();

  PretensionFields pretension_{Combo1, Combo2, Text13, Text4};
  // The brace and splice calculators use high-strength A490 bolts.
  WizardTie wizard_{*this};
  ConnectionPreset preset_{[this] { return connectionAsked(); },
                           [this](bool connection) { Combo2.setListIndex(connection ? 1 : 0); }};
};

}  // namespace drenmak

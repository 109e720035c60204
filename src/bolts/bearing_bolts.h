#pragma once
// The bearing-type bolt check: a bolt group under a factored shear and tension, sized when no
// count is given and checked when one is, with the bearing and tear-out of one hole and the
// minimum hole spacings. It opens the block-shear check pre-filled, and on closing hands the
// bolts back to the moment-connection wizard that asked, or returns to the bolt-check chooser.

#include "app/form.h"
#include "app/layout.h"
#include "bolts/connection_preset.h"
#include "bolts/wizard_link.h"

namespace drenmak {

class Form24 final : public Form {
 public:
  explicit Form24(Program& program);

  static constexpr const char* kInputErrorText = "error in input data..!";
  static constexpr const char* kPlanesText = " تعداد صفحات برش در اين قسمت حداکثر 2 مي تواند باشد";
  static constexpr const char* kTooFewText =
      "!پيچهاي موجود جوابگو نيستند تعداد را زياد و يا صفر کرده تا طراحي شود";
  static constexpr const char* kLargeBfpBoltText = "حداکثر قطر مجاز پيچ 27 ميليمتر است";
  static constexpr const char* kInsideThread = "داخل رزوه";
  static constexpr const char* kOutsideThread = "خارج رزوه";
  static constexpr const char* kTablePicture = "bearing_bolts.strength_table";
  static constexpr const char* kTableIcon = "bearing_bolts.table_icon";

  std::string inputErrorText() const override { return kInputErrorText; }

  // ---- Inputs
  model::Frame Frame1{*this, "Frame1", inputFrame()};
  model::ComboBox Combo1{
      *this, "Combo1",
      list(0, {" 5", " 6", " 8", "10", "12", "16", "20", "22", "24", "27", "30", "36"})};
  model::TextBox Text9{*this, "Text9", input(1, "6000")};
  model::TextBox Text5{*this, "Text5", input(2, "0.75")};
  model::TextBox Text1{*this, "Text1", input(3, "0.75")};
  model::ComboBox Combo2{*this, "Combo2", list(4, {"0.45", "0.55"})};
  // The thread condition that goes with the shear ratio.
  model::Label Label1{*this, "Label1", kIn.unit(4, kInsideThread).inside(Frame1)};
  model::TextBox Text6{*this, "Text6", input(5, "")};
  model::CommandButton Command2{*this, "Command2", estimateButton()};
  model::TextBox Text10{*this, "Text10", input(6, "")};
  model::TextBox Text19{*this, "Text19", input(7, "1")};
  model::TextBox Text4{*this, "Text4", input(8, "3600")};
  model::TextBox Text13{*this, "Text13", input(9, "")};
  model::TextBox Text16{*this, "Text16", input(10, "1")};
  model::Frame Frame3{*this, "Frame3", cutEdgeFrame()};
  model::OptionButton Option4{*this, "Option4", cutEdge(0, "ورق بريده شده با قيچي (گيوتين)", 1)};
  model::OptionButton Option5{*this, "Option5",
                              cutEdge(1, "ورق بريده شده با شعله يا اره و يا لبه نورد شده ")};
  model::CheckBox Check1{*this, "Check1", cutEdge(2, "ويرايش 1401").withFore(model::kRed)};
  model::CommandButton Command1{*this, "Command1",
                                kIn.wideButton(kCutEdgeRow + 3, "Cal").inside(Frame1)};
  // Captions of the inputs, and their units.
  model::ControlArray<model::Label> Label2{*this,
                                           "Label2",
                                           {{0, inCaption(0, "M=")},
                                            {1, inCaption(1, "Fub=")},
                                            {2, inCaption(2, "Q1=")},
                                            {3, inCaption(3, "Q2=")},
                                            {4, inCaption(4, "Q3=")},
                                            {5, inCaption(5, "Vu=")},
                                            {6, inCaption(6, "Tu=")},
                                            {7, inCaption(7, "ns=")},
                                            {8, inCaption(8, "Fup=")},
                                            {9, inCaption(9, "t.pl=")},
                                            {10, inCaption(10, "lc=")}}};
  model::ControlArray<model::Label> Label3{*this,
                                           "Label3",
                                           {{0, unit(0, "mm")},
                                            {1, unit(1, "kgf/cm2")},
                                            {5, unit(5, "Ton")},
                                            {6, unit(6, "Ton")},
                                            {8, unit(8, "kgf/cm2")},
                                            {9, unit(9, "cm")},
                                            {10, unit(10, "cm")}}};
  // What each input is (by element, not by row: 3 names the shear ratio of Combo2).
  model::ControlArray<model::Label> Label20{
      *this,
      "Label20",
      {{0, note(0, "قطر (شماره) پيچ")},
       {1, note(1, "تنش کششي نهايي مصالح پيچ", kIconWidth + kIn.gap)},
       {2, note(2, "ضريب کاهش مقاومت نهايي  پيچ")},
       {4, note(3, "ضريب کاهش مقاومت اسمي کشش پيچ")},
       {3, note(4, "ضريب کاهش مقاومت اسمي برش پيچ")},
       {5, note(5, "برش نهايي", kEstimateWidth + kIn.gap)},
       {6, note(6, "کشش نهايي")},
       {8, note(8, "تنش کششي نهايي مصالح ورق اتصال")},
       {9, note(9, "ضخامت ورق اتصال")},
       {10, note(10, "فاصله آزاد بين سوراخها")}}};
  // A click shows the table of bolt strengths over the inputs; a click on the table hides it.
  model::ControlArray<model::PictureBox> Picture1{*this, "Picture1", {{1, tableIcon()}}};

  // ---- Outputs
  model::Frame Frame2{*this, "Frame2", outputFrame()};
  model::TextBox Text7{*this, "Text7", result(0)};
  model::TextBox Text3{*this, "Text3", result(1)};
  // A count typed here is checked; 0 or nothing sizes the group.
  model::TextBox Text8{*this, "Text8",
                       kOut.field(2, "").withBack(model::kLightCyan).inside(Frame2)};
  model::TextBox Text17{*this, "Text17", result(3)};
  model::TextBox Text18{*this, "Text18", result(4)};
  model::TextBox Text11{*this, "Text11", result(5)};
  model::TextBox Text12{*this, "Text12", result(6)};
  model::TextBox Text14{*this, "Text14", result(7)};
  model::TextBox Text15{*this, "Text15", result(8)};
  model::CommandButton Command3{*this, "Command3",
                                kOut.wideButton(kOutRows, "برش قالبي").disabled().inside(Frame2)};
  model::ControlArray<model::Label> Label4{*this,
                                           "Label4",
                                           {{0, outCaption(0, "F'nv=")},
                                            {1, outCaption(1, "F'nT=")},
                                            {2, outCaption(2, "N=")},
                                            {3, outCaption(3, "Rv=")},
                                            {4, outCaption(4, "Rt=")},
                                            {5, outCaption(5, "d1=")},
                                            {6, outCaption(6, "d2=")},
                                            {7, outCaption(7, "Q.Rn=")},
                                            {8, outCaption(8, "Vnu=")}}};
  model::ControlArray<model::Label> Label5{*this,
                                           "Label5",
                                           {{0, outUnit(0, "kgf/cm2")},
                                            {1, outUnit(1, "kgf/cm2")},
                                            {3, outUnit(3, "ton")},
                                            {4, outUnit(4, "ton")},
                                            {5, outUnit(5, "mm")},
                                            {6, outUnit(6, "mm")},
                                            {7, outUnit(7, "Ton")},
                                            {8, outUnit(8, "Ton")}}};
  model::ControlArray<model::Label> Label6{
      *this,
      "Label6",
      {{2, kOut.note(2, "<--- تعداد پيچ لازم").inside(Frame2)},
       {5, kOut.note(5, "حداقل فاصله مرکز سوراخها", true).inside(Frame2)},
       {6, kOut.note(6, "حداقل فاصله مرکز سوراخها تا لبه ", true).inside(Frame2)},
       {7, kOut.note(7, "نيروي لهيدگي و پارگي سوراخ", true).inside(Frame2)}}};

  // "1" once a calculation has passed the input test: only then do the cut-edge choices
  // refresh the edge distance.
  model::TextBox Text2{*this, "Text2", kOut.field(0, "0").hidden()};
  // The bolts of the layout the check was handed to judge (a wizard's web bolt dialog): a count
  // above them finds the layout short.
  model::TextBox LayoutCount{*this, "LayoutCount", kOut.field(0, "").hidden()};
  // The table of bolt strengths, over the whole input frame.
  model::PictureBox Picture2{*this, "Picture2", tablePicture()};

 private:
  static constexpr RowLayout kIn{.captionWidth = 600, .noteWidth = 2760, .margin = 240};
  static constexpr RowLayout kOut{.captionWidth = 660, .noteWidth = 2520, .margin = 240};
  static constexpr int kInRows = 15;
  static constexpr int kOutRows = 9;
  static constexpr int kCutEdgeRow = 11;
  static constexpr int kIconWidth = 420;
  static constexpr int kEstimateWidth = 1140;
  static constexpr int kGap = 120;

  static model::Props inputFrame();
  static model::Props outputFrame();
  model::Props cutEdgeFrame();
  model::Props list(int row, std::vector<std::string> entries);
  model::Props input(int row, const char* text);
  model::Props inCaption(int row, const char* text);
  model::Props unit(int row, const char* text);
  model::Props note(int row, const char* text, int reserved = 0);
  model::Props cutEdge(int row, const char* text, int value = 0);
  model::Props estimateButton();
  model::Props tableIcon();
  model::Props result(int row);
  model::Props outCaption(int row, const char* text);
  model::Props outUnit(int row, const char* text);
  static model::Props tablePicture();

  void load();
  bool connectionAsked();
  void presetBolts(bool connection);
  void threadCondition();
  void calculate();
  void refreshEdgeDistance();
  double edgeDistance();
  void blockShear();
  void judgeLayout(double N, bool tooFew);
  void handBack();

  // Hand-backs into the moment-connection wizards.
  void toForm27();
  void toForm32();
  // A count the calculation found belongs to the inputs it was found from; a typed one stays.
  void forgetFoundCount();
  bool countTyped_ = false;
  bool forgetting_ = false;
  // The last calculation found the layout it judged short: no diameter goes to its row.
  bool layoutShort_ = false;

  WizardTie wizard_{*this};
  ConnectionPreset preset_{[this] { return connectionAsked(); },
                           [this](bool connection) { presetBolts(connection); }};
};

}  // namespace drenmak

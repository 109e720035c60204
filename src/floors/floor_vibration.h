#pragma once
// The floor vibration calculator: a floor of steel joists under a concrete topping, flat or on
// a ribbed steel deck. "Calculate" gives the creep factors, the concrete moduli, the composite
// section of a joist, its deflection (against span / 240) and natural frequency and the walking
// acceleration ratio ap/g. "Stahl" takes the joist from the profile picker; "Deck" hands the
// floor to the composite floor beam calculator.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "app/form.h"
#include "app/layout.h"

namespace drenmak {

class Form8 final : public Form {
 public:
  explicit Form8(Program& program);

  static constexpr const char* kInputErrorText = "error in input data...!";
  static constexpr const char* kTablePicture = "floor_vibration.table";
  static constexpr const char* kCreepPicture = "floor_vibration.creep";
  static constexpr const char* kDeflectionPicture = "floor_vibration.deflection";
  static constexpr const char* kPanelPicture = "floor_vibration.panel";
  std::string inputErrorText() const override { return kInputErrorText; }

  model::Frame Frame1{*this, "Frame1", inputsFrame()};
  model::TextBox Text1{*this, "Text1", input(0, "40")};
  model::TextBox Text2{*this, "Text2", input(1, "5")};
  model::TextBox Text3{*this, "Text3", input(2, "35")};
  model::TextBox Text4{*this, "Text4", input(3, "4")};
  model::TextBox Text5{*this, "Text5", input(4, "7")};
  model::TextBox Text6{*this, "Text6", input(5, "8")};
  model::CheckBox Check2{*this, "Check2", box(kRibRow, "عرشه")};
  model::TextBox Text41{*this, "Text41", input(kRibRow, "")};
  model::Label Label40{*this, "Label40",
                       kIn.note(kRibRow, "cm ارتفاع کنگره ", true).inside(Frame1)};
  model::TextBox Text7{*this, "Text7", input(7, "")};
  model::TextBox Text8{*this, "Text8", input(8, "")};
  model::TextBox Text9{*this, "Text9", input(9, "2040000")};
  model::TextBox Text10{*this, "Text10", input(10, "")};
  model::TextBox Text11{*this, "Text11", input(11, "")};
  model::TextBox Text12{*this, "Text12", input(12, "")};
  model::CommandButton Command2{*this, "Command2", stahlButton()};
  model::TextBox Text40{*this, "Text40", flangeField()};
  model::TextBox Text13{*this, "Text13", input(13, "210")};
  model::TextBox Text14{*this, "Text14", input(14, "0.02").withBack(model::kWhite)};
  model::TextBox Text15{*this, "Text15", input(15, "29").withBack(model::kWhite)};
  model::TextBox Text16{*this, "Text16", input(16, "2")};
  model::TextBox Text17{*this, "Text17", input(17, "7850")};
  model::TextBox Text18{*this, "Text18", input(18, "700")};
  model::TextBox Text19{*this, "Text19", input(19, "")};
  model::CheckBox Check1{*this, "Check1", box(20, "دهانه  پيوسته")};
  model::CommandButton Command1{*this, "Command1", button(0, "Calculate")};
  model::CommandButton Command3{*this, "Command3", button(1, "Deck")};

  model::Frame Frame2{*this, "Frame2", outputsFrame()};
  model::TextBox Text20{*this, "Text20", output(0)};
  model::TextBox Text21{*this, "Text21", output(1)};
  model::TextBox Text22{*this, "Text22", output(2)};
  model::TextBox Text23{*this, "Text23", output(3)};
  model::TextBox Text24{*this, "Text24", output(4)};
  model::TextBox Text25{*this, "Text25", output(5)};
  model::TextBox Text26{*this, "Text26", output(6)};
  model::TextBox Text27{*this, "Text27", output(7)};
  model::TextBox Text38{*this, "Text38", output(8)};
  model::TextBox Text28{*this, "Text28", output(9)};
  model::TextBox Text29{*this, "Text29", output(10)};
  model::TextBox Text30{*this, "Text30", output(11)};
  model::TextBox Text39{*this, "Text39", output(12)};
  model::TextBox Text31{*this, "Text31", output(13)};
  model::TextBox Text32{*this, "Text32", output(14)};
  model::TextBox Text33{*this, "Text33", output(kDeflectionRow)};
  model::TextBox Text42{*this, "Text42", besideNote(kDeflectionRow)};
  model::TextBox Text34{*this, "Text34", output(16)};
  model::TextBox Text35{*this, "Text35", output(17)};
  model::TextBox Text36{*this, "Text36", output(18)};
  model::TextBox Text37{*this, "Text37", output(kAccelerationRow)};
  model::Label Label41{*this, "Label41", limitCaption()};

  // Captions left of the fields and Persian captions right of them, indexed by row: 1 and 2 of
  // the inputs, 3 and 4 of the outputs.
  model::ControlArray<model::Label> Label1{*this, "Label1", inputCaptions()};
  model::ControlArray<model::Label> Label2{*this, "Label2", inputNotes()};
  model::ControlArray<model::Label> Label3{*this, "Label3", outputCaptions()};
  model::ControlArray<model::Label> Label4{*this, "Label4", outputNotes()};

  // Reference figures: occupancy table, creep factors, deflection and frequency, panel.
  model::PictureBox Picture1{*this, "Picture1", figure(0, kTablePicture)};
  model::PictureBox Picture2{*this, "Picture2", figure(1, kCreepPicture)};
  model::PictureBox Picture3{*this, "Picture3", figure(2, kDeflectionPicture)};
  model::PictureBox Picture4{*this, "Picture4", figure(3, kPanelPicture)};

 private:
  using Labels = std::vector<std::pair<int, model::Props>>;
  static constexpr RowLayout kIn{.captionWidth = 1320,
                                 .noteWidth = 2700,
                                 .margin = 300,
                                 .rowStep = 375,
                                 .fieldWidth = 1020,
                                 .unitWidth = 0};
  static constexpr RowLayout kOut{.captionWidth = 1260,
                                  .noteWidth = 3060,
                                  .margin = 300,
                                  .rowStep = 375,
                                  .fieldWidth = 1140,
                                  .unitWidth = 0};
  static constexpr int kRibRow = 6;
  static constexpr int kDeflectionRow = 15;
  static constexpr int kAccelerationRow = 19;
  static constexpr int kRows = 22;
  static constexpr int kStahlWidth = 840;   // the button column right of the Persian captions
  static constexpr int kBesideWidth = 900;  // Text42, at the end of its row

  model::Props input(int row, const char* text) { return kIn.field(row, text).inside(Frame1); }
  model::Props output(int row) { return kOut.field(row, "").withBack(model::kGrey).inside(Frame2); }
  model::Props box(int row, const char* caption);
  model::Props stahlButton();
  model::Props flangeField();
  model::Props button(int place, const char* caption);
  model::Props besideNote(int row);
  model::Props limitCaption();
  static model::Props inputsFrame();
  static model::Props outputsFrame();
  static model::Props figure(int place, const char* picture);
  Labels inputCaptions();
  Labels inputNotes();
  Labels outputCaptions();
  Labels outputNotes();

  void load();
  void calculate();
  // Hands the floor over to the composite floor beam.
  void deck();
  // The deck box handed to the beam switches the beam's mode, which puts that mode's slab,
  // spacing and rib height there and, through what the beam hands this floor, here. The fields
  // this floor hands are kept as they stood before the switch and put back after it, in the same
  // user action, so that the beam gets them instead.
  void keepBeforeSwitch(const std::vector<model::TextBox*>& fields);
  void putBackAfterSwitch();
  std::vector<std::pair<model::TextBox*, std::string>> beforeSwitch_;
  long switchedIn_ = -1;
};

}  // namespace drenmak

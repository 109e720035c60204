/*
 * Declares a dialog whose controls are built by their own member initializers. The layout
 * functions produce the Props of a row, each() copies them into the four frames, and the single
 * controls take a frame index directly. An index from 0 to 3 ties a frame to its fields, combo,
 * check boxes and button, so one set of handlers serves all four. The electrode and edition
 * handlers act by writing the Fue and Q fields, which calculate then reads along with the others.
 */
#pragma once
// The fillet weld group calculator: four arrangements of all-welded connections under a moment
// and a shear, each in a frame of its own with its drawing, inputs, electrode, design mode and
// edition, and its own "Calculate" giving the fillet size. Element i of each field array belongs
// to Type i + 1.

#include <string>
#include <utility>
#include <vector>

#include "app/form.h"
#include "app/layout.h"

namespace drenmak {

class Form39 final : public Form {
 public:
  explicit Form39(Program& program);

  // Used by the override below and by calculate(), so both give the same message.
  static constexpr const char* kInputErrorText = "error in input data...!";
  std::string inputErrorText() const override { return kInputErrorText; }

  // Vector pictures of the four arrangements, in the picture library under these names.
  static constexpr const char* kTypePictures[4] = {"weld_group.type1", "weld_group.type2",
                                                   "weld_group.type3", "weld_group.type4"};

  // Keep the frames ahead of the other controls: members are built in declaration order, and the
  // controls below name a frame as their parent.
  model::Frame Frame1{*this, "Frame1", frame(0)};
  model::Frame Frame2{*this, "Frame2", frame(1)};
  model::Frame Frame3{*this, "Frame3", frame(2)};
  model::Frame Frame4{*this, "Frame4", frame(3)};

  model::PictureBox Picture1{*this, "Picture1", picture(0)};
  // The index here is not the frame's: element 0 shows the second arrangement and element 1 the
  // third, while the first and fourth have picture boxes of their own.
  model::ControlArray<model::PictureBox> Picture2{
      *this, "Picture2", {{0, picture(1)}, {1, picture(2)}}};
  model::PictureBox Picture3{*this, "Picture3", picture(3)};

  model::ControlArray<model::Label> Label1{*this, "Label1", each(kRows.caption(0, "b="))};
  model::ControlArray<model::TextBox> Text1{*this, "Text1", each(kRows.field(0, ""), 0)};
  model::ControlArray<model::Label> Label2{*this, "Label2", each(kRows.unit(0, "cm"))};
  model::ControlArray<model::Label> Label3{*this, "Label3", each(kRows.caption(1, "d="))};
  model::ControlArray<model::TextBox> Text2{*this, "Text2", each(kRows.field(1, ""), 1)};
  model::ControlArray<model::Label> Label4{*this, "Label4", each(kRows.unit(1, "cm"))};
  model::ControlArray<model::Label> Label5{*this, "Label5", each(kRows.caption(2, "V="))};
  // The field numbers do not follow the rows: Text5 is V in row 2, Text4 is M in row 3 and Text3
  // is Fue in row 4.
  model::ControlArray<model::TextBox> Text5{*this, "Text5", each(kRows.field(2, ""), 2)};
  model::ControlArray<model::Label> Label6{*this, "Label6", each(kRows.unit(2, "Ton"))};
  model::ControlArray<model::Label> Label7{*this, "Label7", each(kRows.caption(3, "M="))};
  model::ControlArray<model::TextBox> Text4{*this, "Text4", each(kRows.field(3, ""), 3)};
  model::ControlArray<model::Label> Label8{*this, "Label8", each(kRows.unit(3, "Ton.m"))};
  model::ControlArray<model::Label> Label9{*this, "Label9", each(kRows.caption(4, "Fue="))};
  // The starting 4200 is the value chooseElectrode writes for the first list entry, E60.
  model::ControlArray<model::TextBox> Text3{*this, "Text3", each(kRows.field(4, "4200"), 4)};
  model::ControlArray<model::Label> Label10{*this, "Label10", each(kRows.unit(4, "kg/cm2"))};
  model::ComboBox Combo1{*this, "Combo1", electrode(0)};
  model::ComboBox Combo2{*this, "Combo2", electrode(1)};
  model::ComboBox Combo3{*this, "Combo3", electrode(2)};
  model::ComboBox Combo4{*this, "Combo4", electrode(3)};
  model::ControlArray<model::Label> Label11{*this, "Label11",
                                            each(persianNote(5, kRows.unitLeft(), "نوع الکترود"))};
  model::ControlArray<model::Label> Label12{*this, "Label12", each(kRows.caption(6, "Q="))};
  // The starting 0.75 is what setEdition writes for an unticked edition box.
  model::ControlArray<model::TextBox> Text6{*this, "Text6", each(kRows.field(6, "0.75"), 6)};
  model::CheckBox Check5{*this, "Check5", editionBox(0)};
  model::CheckBox Check6{*this, "Check6", editionBox(1)};
  model::CheckBox Check7{*this, "Check7", editionBox(2)};
  model::CheckBox Check8{*this, "Check8", editionBox(3)};
  model::ControlArray<model::Label> Label13{*this, "Label13",
                                            each(persianNote(6, kRows.noteLeft(), "بازرسي"))};
  model::CheckBox Check1{*this, "Check1", modeBox(0)};
  model::CheckBox Check2{*this, "Check2", modeBox(1)};
  model::CheckBox Check3{*this, "Check3", modeBox(2)};
  model::CheckBox Check4{*this, "Check4", modeBox(3)};
  model::CommandButton Command1{*this, "Command1", calculateButton(0)};
  model::CommandButton Command2{*this, "Command2", calculateButton(1)};
  model::CommandButton Command3{*this, "Command3", calculateButton(2)};
  model::CommandButton Command4{*this, "Command4", calculateButton(3)};
  model::ControlArray<model::Label> Label14{*this, "Label14", each(kRows.caption(9, "a="))};
  model::ControlArray<model::TextBox> Text7{*this, "Text7",
                                            each(kRows.field(9, "").withBack(model::kGrey), 9)};
  model::ControlArray<model::Label> Label15{*this, "Label15", each(kRows.unit(9, "mm"))};

 private:
  // One frame's rows: caption, field and unit on the left, the drawing to the right of the
  // first five rows.
  static constexpr RowLayout kRows{.captionWidth = 600, .margin = 240, .unitWidth = 780};
  // Rows run from 0 to 9, with the result in the last. The frame height is taken from this count,
  // so a new row must raise it.
  static constexpr int kRowCount = 10;
  static constexpr int kPictureLeft = kRows.noteLeft() + 120;
  // The frame size follows from the picture and the rows, and the form size from the frame, so a
  // wider picture widens the whole dialog.
  static constexpr int kPictureWidth = 1800, kPictureHeight = kRows.rowStep * 5 - 90;
  static constexpr int kFrameWidth = kPictureLeft + kPictureWidth + 120;
  static constexpr int kFrameHeight = kRows.top(kRowCount - 1) + kRows.fieldHeight + 180;
  static constexpr int kMargin = 120;

  using Elements = std::vector<std::pair<int, model::Props>>;

  model::Frame& frameOf(int i);
  // The same design in each of the four frames; `row` orders the keyboard within a frame.
  Elements each(model::Props p, int row = -1);
  // Each frame has a block of 100 and each row a block of 10, so tabOf(2, 6, 1) is 1261. Row and
  // sub must stay below 10, or the numbers run into the next block.
  static int tabOf(int i, int row, int sub = 0) { return 1000 + 100 * i + 10 * row + sub; }

  static model::Props frame(int i);
  model::Props picture(int i);
  model::Props electrode(int i);
  model::Props editionBox(int i);
  model::Props modeBox(int i);
  model::Props calculateButton(int i);
  static model::Props persianNote(int row, int left, const char* text);

  model::ComboBox& combo(int i);
  model::CheckBox& mode(int i);
  model::CheckBox& edition(int i);
  model::CommandButton& command(int i);

  void load();
  void chooseElectrode(int i);
  void setEdition(int i);
  void calculate(int i);
};

}  // namespace drenmak

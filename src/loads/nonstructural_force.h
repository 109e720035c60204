/*
 * Builds one dialog as a grid of rows: inputs first, then the component kind, the Calculate button
 * and six results. Each control is made by a default member initializer from the form, its name
 * and its design properties, before the constructor body runs. A quantity's field, caption, unit
 * and note are separate controls that line up only because they use the same row expression, so
 * moving a row means changing all of them. A, 1 + S and H can also arrive from Form26, which
 * writes them into this form's text boxes as it unloads.
 */
#pragma once
// The non-structural component force calculator: the design force, seismic coefficient and floor
// accelerations of a component at a height of a building, and the wall post that holds it. "Cal"
// fetches A, 1 + S and the roof height from the seismic coefficient dialog.

#include "app/form.h"
#include "app/layout.h"

namespace drenmak {

// Form26 depends on this class by member name: its hand-back takes references to Text1, Text2 and
// Text7, so these must stay public and keep their meaning. It also tests whether this form is
// visible, and then its showDiagram leaves the export and "C" buttons as they are instead of
// enabling them.
class Form41 final : public Form {
 public:
  explicit Form41(Program& program);

  std::string inputErrorText() const override;

  // Colours are laid out as 0xBBGGRR, so the high byte is blue; 0x0000FF would give red.
  static constexpr model::Color kBlue = 0xFF0000;

  model::TextBox Text1{*this, "Text1", kL.field(kTop, "")};
  model::CommandButton Command1{*this, "Command1", calButton()};
  // Holds 1 + S, not S: the hand-back adds the 1, so a site factor of 1.5 arrives here as 2.5.
  model::TextBox Text2{*this, "Text2", kL.field(kTop + 1, "")};
  model::TextBox Text3{*this, "Text3", kL.field(kTop + 2, "")};
  model::ComboBox Combo1{*this, "Combo1", combo(kTop + 3, {"1.0", "1.4"})};
  model::ComboBox Combo2{*this, "Combo2", combo(kTop + 4, {"1.0", "1.5", "2.5", "3.5"})};
  model::ComboBox Combo3{*this, "Combo3", combo(kTop + 5, {"1.0", "1.25", "2.5"})};
  model::TextBox Text5{*this, "Text5", kL.field(kTop + 6, "3.0")};
  // Roof height H, though Text6 (Z) is the row below. The hand-back writes it only when Form26 has
  // a nonzero height; otherwise the value here stays. Writing it fires this box's change handler.
  model::TextBox Text7{*this, "Text7", kL.field(kTop + 7, "")};
  model::TextBox Text6{*this, "Text6", kL.field(kTop + 8, "")};
  // Declared before the three options because their initializers pass it to inside(), and members
  // are constructed in declaration order.
  model::Frame Frame1{*this, "Frame1", kindFrame()};
  model::OptionButton Option1{*this, "Option1",
                              kind(0, "ديوار خارجي، آسانسور").withFore(model::kRed).inside(Frame1)};
  model::OptionButton Option2{*this, "Option2",
                              kind(1, "تيغه غير مسلح  بنايي").withFore(kBlue).inside(Frame1)};
  model::OptionButton Option3{*this, "Option3", kind(2, "غيره").inside(Frame1)};
  model::CommandButton Command2{*this, "Command2", kL.wideButton(kOutRow - 1, "Calculate")};
  // Names do not follow the rows here. From the top the results are Sah, Saz, Cn, Vpu, Mu and Zx,
  // in Text10, Text12, Text11, Text8, Text4 and Text9.
  model::TextBox Text10{*this, "Text10", output(kOutRow)};
  model::TextBox Text12{*this, "Text12", output(kOutRow + 1)};
  model::TextBox Text11{*this, "Text11", output(kOutRow + 2)};
  model::TextBox Text8{*this, "Text8", output(kOutRow + 3)};
  model::TextBox Text4{*this, "Text4", output(kOutRow + 4)};
  model::TextBox Text9{*this, "Text9", output(kOutRow + 5)};
  model::PictureBox Picture1{*this, "Picture1", formulaPicture()};
  model::PictureBox Picture2{*this, "Picture2", buildingPicture()};

  // Indices 0 to 8 follow the input rows and 9 to 14 the result rows: index 12 is row kOutRow + 3,
  // beside Text8.
  model::ControlArray<model::Label> Label1{*this,
                                           "Label1",
                                           {{0, kL.caption(kTop, "A=")},
                                            {1, kL.caption(kTop + 1, "1+S=")},
                                            {2, kL.caption(kTop + 2, "Wp=")},
                                            {3, kL.caption(kTop + 3, "Ip=")},
                                            {4, kL.caption(kTop + 4, "Rpu=")},
                                            {5, kL.caption(kTop + 5, "ap=")},
                                            {6, kL.caption(kTop + 6, "h=")},
                                            {7, kL.caption(kTop + 7, "H=")},
                                            {8, kL.caption(kTop + 8, "Z=")},
                                            {9, kL.caption(kOutRow, "Sah=")},
                                            {10, kL.caption(kOutRow + 1, "Saz=")},
                                            {11, kL.caption(kOutRow + 2, "Cn=")},
                                            {12, kL.caption(kOutRow + 3, "Vpu=")},
                                            {13, kL.caption(kOutRow + 4, "Mu=")},
                                            {14, kL.caption(kOutRow + 5, "Zx=")}}};
  // The index is not a row offset, since rows without a unit are skipped: index 1 stands at kTop +
  // 6. The accelerations have their unit, g, in their notes instead.
  model::ControlArray<model::Label> Label2{*this,
                                           "Label2",
                                           {{0, kL.unit(kTop + 2, "ton")},
                                            {1, kL.unit(kTop + 6, "m")},
                                            {2, kL.unit(kTop + 7, "m")},
                                            {3, kL.unit(kTop + 8, "m")},
                                            {4, kL.unit(kOutRow + 3, "ton")},
                                            {5, kL.unit(kOutRow + 4, "ton.m")},
                                            {6, kL.unit(kOutRow + 5, "cm3")}}};
  // A, Wp and Vpu have no note, so these indices also run out of step with the rows.
  model::ControlArray<model::Label> Label3{
      *this,
      "Label3",
      {{0, kL.note(kTop + 1, "ضريب شتاب", true)},
       {1, kL.note(kTop + 3, "ضريب اهميت عضو", true)},
       {2, kL.note(kTop + 4, "ضريب رفتار عضو", true)},
       {3, kL.note(kTop + 5, "ضريب بزرگنمايي عضو", true)},
       {4, kL.note(kTop + 6, "ارتفاع طبقه", true)},
       {5, kL.note(kTop + 7, "ارتفاع بام", true)},
       {6, kL.note(kTop + 8, "ارتفاع مرکز عضو", true)},
       {7, kL.note(kOutRow, "(g) شتاب افقي تراز", true)},
       {8, kL.note(kOutRow + 1, "(g) شتاب قائم تراز", true)},
       {9, kL.note(kOutRow + 2, "ضريب ", true)},
       {10, kL.note(kOutRow + 4, "لنگر وارد بر وال پست", true)},
       {11, kL.note(kOutRow + 5, "اساس مقطع مورد نياز وال پست", true)}}};

 private:
  // The control initializers above can use these constants because they are evaluated with the
  // class complete. The constants themselves must stay in order, each after those it is computed
  // from.
  static constexpr RowLayout kL{.captionWidth = 600, .noteWidth = 2700};
  // The formula picture takes the first rows.
  static constexpr int kTop = 2;
  // The three component kinds take rows 9 to 11 under it.
  static constexpr int kKindRow = kTop + 9;
  // With kTop = 2 the kinds start at row 11, the Calculate button is at kOutRow - 1 = 14 and the
  // results begin at 15.
  static constexpr int kOutRow = kTop + 13;
  // One past the last row: 15 + 6 = 21, with Zx on row 20.
  static constexpr int kRows = kOutRow + 6;
  // The building picture stands right of the rows.
  static constexpr int kPictureWidth = 3300;
  static constexpr int width() { return kL.width() + kPictureWidth + kL.margin; }

  // This and the other builders below are static and run while members are still being
  // constructed, so they can use only their arguments and static data.
  static model::Props calButton();
  static model::Props combo(int row, std::vector<std::string> list);
  static model::Props kindFrame();
  // Having no instance, it cannot reach Frame1; each option therefore adds inside(Frame1) itself.
  // Places count from 0.
  static model::Props kind(int place, const char* text);
  static model::Props output(int row);
  static model::Props formulaPicture();
  static model::Props buildingPicture();
  static void registerPictures();

  void load();
  void fillHeight();
  // The values come back through Form26's unload handler, and only if this form is still visible
  // then.
  void fetchSeismicCoefficient();
  void calculate();
};

}  // namespace drenmak
